/*
 * Drives the section menu and the numbered buttons of the section windows as an examinee would,
 * then checks which windows show and hide, in what order, and what they display. Each test makes a
 * ProgramRun before it touches a window, gets to its starting window through goToSection or logIn,
 * acts, and compares the outcome. The outcome is read in three ways: the list of visible forms,
 * the events a WindowEvents records, and the text of programState before and after. A WindowEvents
 * is made only once the starting window is reached, so the shows and hides of the login stay out
 * of its record.
 */
#include "shell/Captions.h"
#include "shell/Form2.h"
#include "shell/SectionWindow.h"

#include "tests/support/ExamWindows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"
#include "tests/support/WindowEvents.h"

#include "common/runtime/FormWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The name is read as Latin-1 and the caption as UTF-16; itemsInOrder converts them that way
// before comparing.
struct MenuEntry {
    const char *name;
    const char16_t *caption;
};

// The section menu, left to right.
const MenuEntry SectionMenu[] = {
    {"dxt", u"选择题"},      {"mn1", u""}, {"tct", u"填充题"},    {"mn2", u""},
    {"cxtc", u"程序填充"},   {"mn3", u""}, {"bct", u"编程题"},    {"mn4", u""},
    {"chaxun", u"查询答案"}, {"mu5", u""}, {"mend", u"结束考试"},
};

// These must stay the entries of SectionMenu with an empty caption. The last one is mu5, not mn5.
const QStringList Spacers = {"mn1", "mn2", "mn3", "mn4", "mu5"};

// The section menu's item of each section window's own section.
QString ownItem(const QString &window)
{
    // chxtc and chxtc2 share the item cxtc, so both reach the last return; so would an unknown
    // name.
    if (window == "xz")
        return "dxt";
    if (window == "tc")
        return "tct";
    if (window == "bct1")
        return "bct";
    return "cxtc";
}

// What an examinee does on a window: a menu item by its name, or a button by its number.
void act(const QString &on, const QString &item)
{
    // Length alone tells the two apart, because the shortest menu name has three letters: "3"
    // presses Command3, while "tct" goes to the menu.
    if (item.size() == 1)
        click(sectionButton(sectionNamed(on), item.toInt()));
    else
        chooseMenu(formNamed(on), item);
}

// The two events of one switch, in the order expected: from xz to tc with showFirst set, "show tc"
// and then "hide xz".
QStringList switchEvents(const QString &from, const QString &to, bool showFirst)
{
    if (showFirst)
        return {"show " + to, "hide " + from};
    return {"hide " + from, "show " + to};
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs first and fills the rows
// for the slot it is named after, which then runs once per row.
class SectionMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    void itemsInOrder_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : sectionNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void itemsInOrder()
    {
        QFETCH(QString, window);
        ProgramRun run;
        QVERIFY(goToSection(window));
        QMenuBar *bar = formNamed(window).window().menuBar();
        const QList<QAction *> actions = bar->actions();
        // This has to come before the loop: a failed QCOMPARE leaves the test, so SectionMenu is
        // not indexed past its eleven entries.
        QCOMPARE(actions.size(), std::size(SectionMenu));
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const QString name = QLatin1String(SectionMenu[i].name);
            QCOMPARE(actions[i]->objectName(), name);
            QCOMPARE(actions[i]->text(), QString::fromUtf16(SectionMenu[i].caption));
            // Only the window's own item is disabled. The spacers stay enabled although they do
            // nothing, and on chxtc2 the disabled item is cxtc.
            QCOMPARE(actions[i]->isEnabled(), name != ownItem(window));
            QVERIFY(actions[i]->isVisible());
            // chaxun opens a submenu on bct1 alone; on the other windows it must be a plain item.
            const bool submenu = window == "bct1" && name == "chaxun";
            QCOMPARE(actions[i]->menu() != nullptr, submenu);
            // isVisible only reads the action's flag. The width shows that the bar really gave the
            // item room, even a spacer without text.
            QVERIFY(bar->actionGeometry(actions[i]).width() > 0);
        }
    }

    void programmingAnswersAreASubmenu()
    {
        ProgramRun run;
        QVERIFY(goToSection("bct1"));
        SectionWindow &w = sectionNamed("bct1");
        QMenu *submenu = menuAction(w, "chaxun")->menu();
        // Both this check and the count below guard what follows: the pointer is used next, and
        // items[1] needs two entries.
        QVERIFY(submenu);
        const QList<QAction *> items = submenu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->objectName(), QStringLiteral("mrun"));
        QCOMPARE(items[0]->text(), QStringLiteral("程序运行样例"));
        QCOMPARE(items[1]->objectName(), QStringLiteral("mcode"));
        QCOMPARE(items[1]->text(), QStringLiteral("程序代码"));
        QVERIFY(items[0]->isEnabled() && items[1]->isEnabled());

        // Opening it only opens it.
        const QString before = programState();
        chooseMenu(w, "chaxun");
        // The submenu has to be on the screen before Escape is sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(submenu));
        QCOMPARE(programState(), before);
        QTest::keyClick(submenu, Qt::Key_Escape);
        QTRY_VERIFY(!submenu->isVisible());
        QCOMPARE(programState(), before);
        QVERIFY(!run.ended());
    }

    // The empty spacers and the window's own item: choosing one changes nothing.
    void inertItems_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        for (const QString &window : sectionNames()) {
            // Six items for each of five windows make 30 rows, from "xz mn1" to "bct1 bct".
            for (const QString &item : Spacers + QStringList{ownItem(window)})
                QTest::addRow("%s %s", qPrintable(window), qPrintable(item)) << window << item;
        }
    }
    void inertItems()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        ProgramRun run;
        QVERIFY(goToSection(window));
        const QString before = programState();
        WindowEvents events;
        chooseMenu(formNamed(window), item);
        // Runs the event loop for a moment, so that a show or hide that was only queued would be
        // recorded too.
        QTest::qWait(20);
        QCOMPARE(events.events(), QStringList());
        QCOMPARE(programState(), before);
        QCOMPARE(visibleForms(), QStringList{window});
        QVERIFY(!run.ended());
    }

    // Which window comes, and whether the target is shown before the window left is hidden.
    void switchSection_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("showFirst");
        const struct {
            const char *from;
            bool showFirst;
        } windows[] = {
            {"xz", true}, {"tc", false}, {"chxtc", true}, {"chxtc2", true}, {"bct1", false},
        };
        const struct {
            const char *item;
            const char *to;
        } items[] = {{"dxt", "xz"}, {"tct", "tc"}, {"cxtc", "chxtc"}, {"bct", "bct1"}};
        // The order of show and hide depends on the window left, not on the target. Four items on
        // five windows, less each window's own, leave 15 rows.
        for (const auto &w : windows) {
            for (const auto &i : items) {
                // The own item is disabled and cannot switch. For chxtc2 this drops cxtc, so no
                // row leads from there to chxtc.
                if (ownItem(w.from) == i.item)
                    continue;
                QTest::addRow("%s %s", w.from, i.item) << w.from << i.item << i.to << w.showFirst;
            }
        }
    }
    void switchSection()
    {
        QFETCH(QString, from);
        QFETCH(QString, item);
        QFETCH(QString, to);
        QFETCH(bool, showFirst);
        ProgramRun run;
        QVERIFY(goToSection(from, QStringLiteral("张三")));
        rt::Form &target = formNamed(to);
        // Has to be read before the menu is used, because the switch loads the target. The login
        // has already loaded xz, so rows that lead to xz are no first visit.
        const bool firstVisit = !target.loaded();
        // The target's caption at each step: a first show has loaded it before it is drawn.
        WindowEvents events([&target] { return target.loaded() ? target.Caption() : "-"; });
        chooseMenu(formNamed(from), item);

        const QString caption = QStringLiteral("欢迎你 张三同学");
        QStringList expected = switchEvents(from, to, showFirst);
        // The caption is missing only when the old window hides before a target that was never
        // loaded. From tc to bct1 the events are "hide tc (-)" and then "show bct1" with the
        // caption; from xz to tc both carry it.
        for (QString &e : expected)
            e += " (" + (e.startsWith("show") || !firstVisit || showFirst ? caption : "-") + ")";
        QCOMPARE(events.events(), expected);
        QCOMPARE(visibleForms(), QStringList{to});
        QVERIFY(formNamed(from).loaded());
        QVERIFY(!run.ended());
    }

    // chxtc2 is reached through chxtc's buttons only; the menu always leads to chxtc.
    void programFillMenuOpensQuestion1_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("item");
        QTest::newRow("xz") << "xz"
                            << "dxt";
        QTest::newRow("tc") << "tc"
                            << "tct";
        QTest::newRow("bct1") << "bct1"
                              << "bct";
    }
    void programFillMenuOpensQuestion1()
    {
        QFETCH(QString, via);
        QFETCH(QString, item);
        ProgramRun run;
        // On chxtc2 itself cxtc is disabled, so the test leaves by another section and chooses
        // cxtc there: chxtc2, tc, chxtc in the row "tc".
        QVERIFY(goToSection("chxtc2"));
        chooseMenu(formNamed("chxtc2"), item);
        QCOMPARE(visibleForms(), QStringList{via});
        // Taken while chxtc2 is hidden, to show below that opening question 1 leaves its text
        // alone.
        const QString question2 =
            formNamed("chxtc2").Caption() + sectionNamed("chxtc2").Label1->Caption();
        chooseMenu(formNamed(via), "cxtc");
        QCOMPARE(visibleForms(), QStringList{"chxtc"});
        QVERIFY(formNamed("chxtc2").loaded());
        QCOMPARE(formNamed("chxtc2").Caption() + sectionNamed("chxtc2").Label1->Caption(),
                 question2);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shows"); // the window the button goes to; empty: none
        QTest::addColumn<bool>("ends");
        const struct {
            const char *window;
            const char *shows[4]; // per button; "end" ends the program
        } rows[] = {
            {"chxtc", {"", "end", "chxtc2", "chxtc2"}},
            {"chxtc2", {"chxtc", "chxtc", "", ""}},
            {"bct1", {"", "", "", ""}},
        };
        for (const auto &r : rows) {
            for (int i = 0; i < 4; ++i) {
                const QString shows = QLatin1String(r.shows[i]);
                // The marker "end" becomes the flag, and shows is left empty: the row "chxtc
                // Command2" holds 2, an empty string and true.
                QTest::addRow("%s Command%d", r.window, i + 1)
                    << r.window << i + 1 << (shows == "end" ? QString() : shows)
                    << (shows == "end");
            }
        }
    }
    void buttons()
    {
        QFETCH(QString, window);
        QFETCH(int, index);
        QFETCH(QString, shows);
        QFETCH(bool, ends);
        ProgramRun run;
        QVERIFY(goToSection(window));
        const QString before = programState();
        WindowEvents events;
        click(sectionButton(sectionNamed(window), index));
        QCOMPARE(run.ended(), ends);
        // Has to be tested before shows.isEmpty(), since a row that ends the program has an empty
        // shows as well.
        if (ends) {
            QCOMPARE(run.quitCalls(), 1);
            QCOMPARE(visibleForms(), QStringList());
        } else if (shows.isEmpty()) {
            QCOMPARE(events.events(), QStringList());
            QCOMPARE(programState(), before);
        } else {
            // A button shows its target first on both windows that have such buttons, as their
            // menus do.
            QCOMPARE(events.events(), switchEvents(window, shows, true));
            QCOMPARE(visibleForms(), QStringList{shows});
        }
    }

    // Every section, through the menu and the buttons, and back: one window on the screen at a
    // time, and every window visited stays loaded with what it showed when it was left.
    void walkThroughSections()
    {
        ProgramRun run;
        const QString name = QStringLiteral("李四");
        QVERIFY(logIn(name));
        // The steps form a chain: each starts on the window the one before it shows, beginning
        // with xz, where logIn ends. A step put in or taken out must keep the chain whole. The
        // last one ends on tc, where the round further down begins.
        const struct {
            const char *on;
            const char *item; // a menu item, or a button by its number
            const char *shows;
        } steps[] = {
            {"xz", "3", "xz"},         {"xz", "3", "xz"},        {"xz", "tct", "tc"},
            {"tc", "4", "tc"},         {"tc", "cxtc", "chxtc"},  {"chxtc", "3", "chxtc2"},
            {"chxtc2", "bct", "bct1"}, {"bct1", "dxt", "xz"},    {"xz", "cxtc", "chxtc"},
            {"chxtc", "4", "chxtc2"},  {"chxtc2", "1", "chxtc"}, {"chxtc", "bct", "bct1"},
            {"bct1", "tct", "tc"},     {"tc", "dxt", "xz"},      {"xz", "bct", "bct1"},
            {"bct1", "cxtc", "chxtc"}, {"chxtc", "3", "chxtc2"}, {"chxtc2", "2", "chxtc"},
            {"chxtc", "tct", "tc"},    {"tc", "bct", "bct1"},    {"bct1", "dxt", "xz"},
            {"xz", "cxtc", "chxtc"},   {"chxtc", "dxt", "xz"},   {"xz", "tct", "tc"},
            {"tc", "cxtc", "chxtc"},   {"chxtc", "3", "chxtc2"}, {"chxtc2", "dxt", "xz"},
            {"xz", "cxtc", "chxtc"},   {"chxtc", "3", "chxtc2"}, {"chxtc2", "tct", "tc"},
        };
        QStringList visited = {"xz"};
        // Keeps the address of each window from its first visit, so that a later visit can prove
        // it is still the same widget.
        QHash<QString, const QWidget *> windows = {{"xz", &formNamed("xz").window()}};
        for (const auto &step : steps) {
            const QString shows = QLatin1String(step.shows);
            act(QLatin1String(step.on), QLatin1String(step.item));
            QCOMPARE(visibleForms(), QStringList{shows});
            if (!visited.contains(shows)) {
                visited.append(shows);
                windows.insert(shows, &formNamed(shows).window());
            }
            for (const QString &v : visited)
                QCOMPARE(&formNamed(v).window(), windows.value(v));
            // Form1 and Form2 stay loaded behind the sections. Both lists are sorted, so only
            // their members count and not the order of the visits.
            QStringList loaded = QStringList{"Form1", "Form2"} + visited;
            std::sort(loaded.begin(), loaded.end());
            QStringList actual = loadedForms();
            std::sort(actual.begin(), actual.end());
            QCOMPARE(actual, loaded);
        }
        // Proves that the steps really reached all the sections.
        QCOMPARE(visited.size(), sectionNames().size());
        // The questions the examinee left on display are still there.
        QCOMPARE(sectionNamed("xz").Label1->Caption(), PositionText(3, 15));
        QCOMPARE(sectionNamed("tc").Label1->Caption(), PositionText(10, 10));

        // A window's Load runs on its first visit only: a changed name box reaches no caption.
        // The round ends on the window it starts from.
        rt::form<Form2>().Text1->SetText(QStringLiteral("王五"));
        // The state says of each loaded window whether it is shown, so it can only match again if
        // the round comes back to tc.
        const QString before = programState();
        // The first pair spells out its type, which the bare braces after it then take on.
        for (const auto &[on, item] : {std::pair{"tc", "dxt"},
                                       {"xz", "bct"},
                                       {"bct1", "cxtc"},
                                       {"chxtc", "3"},
                                       {"chxtc2", "tct"}})
            act(QLatin1String(on), QLatin1String(item));
        // The captions must still carry the name from the login, not the one just put in the box.
        for (const QString &v : sectionNames())
            QCOMPARE(formNamed(v).Caption(),
                     QStringLiteral("欢迎你 ") + name + QStringLiteral("同学"));
        QCOMPARE(programState(), before);
        QVERIFY(!run.ended());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(SectionMenuTest)
#include "tst_sectionmenu.moc"
