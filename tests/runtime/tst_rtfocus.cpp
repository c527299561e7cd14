/*
 * Checks where the keyboard focus goes on a form with text boxes, a button, a picture box, a label
 * and menus, and how a KeyPress handler sees and alters typed characters. The handlers log into
 * one shared list that init empties before each test and data row, so the tests can compare the
 * order of LostFocus, Click and KeyPress. Control names travel through the test tables as text and
 * are turned into widgets by controlNamed once the form exists. A focus test has to wait for the
 * active window first, as Qt reports a focus widget only for that one.
 */
#include "common/runtime/CommandButton.h"
#include "common/runtime/FormWindow.h"
#include "common/runtime/Label.h"
#include "common/runtime/MenuItem.h"
#include "common/runtime/PictureBox.h"
#include "common/runtime/Ref.h"
#include "common/runtime/Runtime.h"
#include "common/runtime/TextBox.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

// Only the two text boxes log LostFocus, so focus leaving the button or the picture box adds
// nothing here.
QStringList events;

// Built with the button first, so that only the tab order puts the text box first.
class Focused : public rt::Form {
public:
    Focused() : rt::Form({.caption = "焦点", .width = 7500, .height = 4500}) {}

    rt::Ref<rt::CommandButton> Command1{*this};
    rt::Ref<rt::Label> Label1{*this};
    rt::Ref<rt::TextBox> Text1{*this};
    rt::Ref<rt::PictureBox> Picture1{*this};
    rt::Ref<rt::TextBox> Text2{*this};
    rt::Ref<rt::MenuItem> mnuGo{*this};
    rt::Ref<rt::MenuItem> mnuMore{*this};
    rt::Ref<rt::MenuItem> mnuItem{*this};

    // What KeyPress does with the code it gets: -1 leaves it.
    int replaceKey = -1;

protected:
    void createControls() override
    {
        mnuGo.bind(new rt::MenuItem(*this, {.name = "mnuGo", .caption = "前进"}));
        mnuMore.bind(
            new rt::MenuItem(*this, {.name = "mnuMore", .caption = "更多", .submenu = true}));
        // Built on mnuMore instead of the form, which makes it an entry of that submenu; mnuMore
        // must therefore be bound first.
        mnuItem.bind(new rt::MenuItem(*mnuMore.get(), {.name = "mnuItem", .caption = "一项"}));
        Command1.bind(new rt::CommandButton(*this, client(),
                                            {.rect = {300, 1200, 1500, 450}, .caption = "按钮"}));
        Label1.bind(
            new rt::Label(*this, client(), {.rect = {300, 0, 3000, 300}, .caption = "标签"}));
        Text1.bind(new rt::TextBox(*this, client(), {.rect = {300, 450, 3000, 375}}));
        Picture1.bind(new rt::PictureBox(*this, client(), {.rect = {300, 1950, 3000, 1500}}));
        Text2.bind(new rt::TextBox(*this, client(), {.rect = {3600, 450, 3000, 375}}));
        // Comes after all the binds because it takes the bound pointers. The label is left out, so
        // Tab doesn't stop there.
        tabOrder({Text1.get(), Command1.get(), Picture1.get(), Text2.get()});

        Command1->onClick([] { events << "Command1.Click"; });
        Label1->onClick([] { events << "Label1.Click"; });
        Text1->onLostFocus([] { events << "Text1.LostFocus"; });
        Text2->onLostFocus([] { events << "Text2.LostFocus"; });
        // The code arrives by reference, and what the handler leaves in it decides what is
        // inserted. It is logged before it is replaced, so the log holds what was typed and not
        // the substitute. A code of 0 drops the character.
        Text1->onKeyPress([this](std::int16_t &key) {
            events << QStringLiteral("Text1.KeyPress %1").arg(key);
            if (replaceKey >= 0)
                key = std::int16_t(replaceKey);
        });
        mnuGo->onClick([] { events << "mnuGo.Click"; });
        mnuItem->onClick([] { events << "mnuItem.Click"; });
    }
};

// A second window to take over the input.
class Other : public rt::Form {
public:
    Other() : rt::Form({.caption = "另一个", .width = 3000, .height = 1500}) {}
    rt::Ref<rt::TextBox> Text1{*this};

protected:
    void createControls() override
    {
        Text1.bind(new rt::TextBox(*this, client(), {.rect = {300, 300, 1500, 375}}));
    }
};

// The rows of a test table are built before there is a form, so they can name a control but not
// point to it. An unknown name gives null.
QWidget *controlNamed(Focused &f, const QString &name)
{
    if (name == "Command1")
        return f.Command1.get();
    if (name == "Label1")
        return f.Label1.get();
    if (name == "Text1")
        return f.Text1.get();
    if (name == "Picture1")
        return f.Picture1.get();
    if (name == "Text2")
        return f.Text2.get();
    return nullptr;
}

} // namespace

class RtFocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }
    void init() { events.clear(); }

    void firstShowFocusesTheFirstInTabOrder()
    {
        ProgramRun run;
        Focused &f = rt::form<Focused>();
        f.Show();
        QVERIFY(waitActive(f));
        QCOMPARE(QApplication::focusWidget(), f.Text1.get());
        // Showing the form mustn't run a LostFocus, which would happen if the focus went to Text1
        // and then moved on.
        QVERIFY(events.isEmpty());
    }

    void clickMovesTheFocusAfterLostFocus_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<QStringList>("expected");
        // LostFocus of the box that is left must come before the Click of the button, so a Click
        // handler can count on it having run.
        QTest::newRow("button") << "Command1"
                                << "Command1" << QStringList{"Text1.LostFocus", "Command1.Click"};
        QTest::newRow("text box") << "Text2"
                                  << "Text2" << QStringList{"Text1.LostFocus"};
        QTest::newRow("picture box") << "Picture1"
                                     << "Picture1" << QStringList{"Text1.LostFocus"};
        // A label takes the click without taking the focus, so there is a Click but no LostFocus.
        QTest::newRow("label") << "Label1"
                               << "Text1" << QStringList{"Label1.Click"};
        // The box has the focus already, so the click must log nothing.
        QTest::newRow("the box itself") << "Text1"
                                        << "Text1" << QStringList{};
    }
    void clickMovesTheFocusAfterLostFocus()
    {
        QFETCH(QString, target);
        QFETCH(QString, focusAfter);
        QFETCH(QStringList, expected);
        ProgramRun run;
        Focused &f = rt::form<Focused>();
        f.Show();
        QVERIFY(waitActive(f));
        QCOMPARE(QApplication::focusWidget(), f.Text1.get());

        click(controlNamed(f, target));

        QCOMPARE(events, expected);
        QCOMPARE(QApplication::focusWidget(), controlNamed(f, focusAfter));
    }

    void tabFollowsTheTabOrder()
    {
        ProgramRun run;
        Focused &f = rt::form<Focused>();
        f.Show();
        QVERIFY(waitActive(f));
        // Starts behind Text1, which has the focus after the first show, and comes back to it at
        // the end, so the wrap from the last control to the first is covered.
        const QList<QWidget *> order = {f.Command1.get(), f.Picture1.get(), f.Text2.get(),
                                        f.Text1.get()};
        for (QWidget *next : order) {
            // Sent to whichever widget has the focus at that moment, so each Tab goes on from
            // where the one before ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Also shows that Tab itself runs no KeyPress in a text box.
        QCOMPARE(events, (QStringList{"Text1.LostFocus", "Text2.LostFocus"}));
    }

    void menusLeaveTheFocus()
    {
        ProgramRun run;
        Focused &f = rt::form<Focused>();
        f.Show();
        QVERIFY(waitActive(f));

        chooseMenu(f, "mnuGo");
        // The missing Text1.LostFocus matters as much as the Click: choosing from a menu doesn't
        // count as leaving the text box.
        QCOMPARE(events, QStringList{"mnuGo.Click"});
        QCOMPARE(QApplication::focusWidget(), f.Text1.get());

        chooseSubmenu(f, "mnuMore", "mnuItem");
        // Tries again for a while with events running, because the focus need not be back at once
        // when the submenu has closed.
        QTRY_COMPARE(QApplication::focusWidget(), f.Text1.get());
        QCOMPARE(events, (QStringList{"mnuGo.Click", "mnuItem.Click"}));
    }

    void reshownWindowGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("otherWindowMeanwhile");
        QTest::newRow("first text box, another window meanwhile") << "Text1" << true;
        QTest::newRow("second text box, another window meanwhile") << "Text2" << true;
        QTest::newRow("first text box, nothing else shown") << "Text1" << false;
    }
    void reshownWindowGivesTheFocusBack()
    {
        QFETCH(QString, focused);
        QFETCH(bool, otherWindowMeanwhile);
        ProgramRun run;
        Focused &f = rt::form<Focused>();
        f.Show();
        QVERIFY(waitActive(f));
        click(controlNamed(f, focused));
        // Clicking Text2 has just made Text1 lose the focus; that entry belongs to the set-up.
        events.clear();

        Other &other = rt::form<Other>();
        if (otherWindowMeanwhile) {
            other.Show();
            QVERIFY(waitActive(other));
        }
        f.Hide();
        // Lets the hiding take effect before the window is shown again, so the two don't merge
        // into one step.
        QCoreApplication::processEvents();
        f.Show();
        QVERIFY(waitActive(f));

        // Applies to the next comparison alone. With Continue the test goes on to the check of the
        // events, and a comparison that passes after all is reported as an unexpected pass.
        if (!otherWindowMeanwhile && QGuiApplication::platformName() == "offscreen")
            QEXPECT_FAIL("",
                         "offscreen keeps a hidden window as its focus window and does not "
                         "activate it again",
                         Continue);
        QCOMPARE(QApplication::focusWidget(), controlNamed(f, focused));
        // Neither hiding the form nor another window taking the input may run LostFocus; only a
        // move within the form does.
        QCOMPARE(events, QStringList{});
    }

    void keyPressGetsAndChangesTheCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("replaceKey");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("text");
        // The column codes lists what the handler should receive, separated by blanks, and text is
        // what the box should hold in the end. In the replacing rows the two differ: "ab" logs 97
        // 98 but leaves XX.
        QTest::newRow("letter") << "a" << -1 << "97"
                                << "a";
        QTest::newRow("capital and digit") << "Z5" << -1 << "90 53"
                                           << "Z5";
        QTest::newRow("blank") << " " << -1 << "32"
                               << " ";
        QTest::newRow("Chinese") << "宋" << -1 << QString::number(u'宋') << "宋";
        QTest::newRow("swallowed") << "ab" << 0 << "97 98"
                                   << "";
        QTest::newRow("replaced") << "ab" << int('X') << "97 98"
                                  << "XX";
        QTest::newRow("replaced by Chinese") << "a" << int(u'题') << "97"
                                             << "题";
    }
    void keyPressGetsAndChangesTheCode()
    {
        QFETCH(QString, typed);
        QFETCH(int, replaceKey);
        QFETCH(QString, codes);
        QFETCH(QString, text);
        ProgramRun run;
        Focused &f = rt::form<Focused>();
        f.replaceKey = replaceKey;
        f.Show();
        QVERIFY(waitActive(f));

        type(typed);

        QStringList expected;
        // Passes through 16 bits like the parameter of the handler, so a character above 32767
        // would be expected as the same negative number that the handler logs.
        for (const QString &code : codes.split(' '))
            expected << "Text1.KeyPress " + QString::number(std::int16_t(code.toInt()));
        QCOMPARE(events, expected);
        QCOMPARE(f.Text1->Text(), text);
    }

    void keyPressOfEnter_data()
    {
        QTest::addColumn<int>("key");
        // Qt has separate key codes for the two Enter keys, and both must reach the handler as 13.
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }
    void keyPressOfEnter()
    {
        QFETCH(int, key);
        ProgramRun run;
        Focused &f = rt::form<Focused>();
        f.Show();
        QVERIFY(waitActive(f));
        f.Text1->SetText("原文");
        QTest::keyClick(f.Text1.get(), Qt::Key(key));
        QCOMPARE(events, QStringList{"Text1.KeyPress 13"});
        // Enter runs KeyPress but adds no line break and leaves the existing text as it was.
        QCOMPARE(f.Text1->Text(), "原文");
    }
};

QTEST_MAIN(RtFocusTest)
#include "tst_rtfocus.moc"
