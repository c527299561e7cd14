/*
 * Drives the fill-in window by typing, clicking, tabbing and picking menu entries. A typed answer
 * reaches the slot of the current question when Text1 loses the focus, so a test that expects a
 * stored answer first moves the focus with a click or a Tab; asking for the answer by the menu
 * stores nothing. Each test opens a ProgramRun and calls fillIn, which gets here through the login
 * and the choice window.
 */
#include "sections/choice/xz.h"
#include "sections/fillin/FillInQuestionBank.h"
#include "sections/fillin/tc.h"
#include "shell/Captions.h"

#include "common/runtime/FormWindow.h"
#include "tests/support/ExamWindows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Surfaces.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

namespace {

// Each step waits for its window to become active before the next one acts on it. qFatal ends the
// whole test program, since QVERIFY can't be used in a function that returns a reference.
tc &fillIn()
{
    if (!logIn(QStringLiteral("考生")) || !waitActive(rt::form<xz>()))
        qFatal("could not log in");
    chooseMenu(rt::form<xz>(), QStringLiteral("tct"));
    if (!waitActive(rt::form<tc>()))
        qFatal("the fill-in window did not open");
    return rt::form<tc>();
}

// Holds after a navigator button has drawn the question. The first display has no empty line on
// top and is checked against literal text instead.
QStringList redrawn(int n)
{
    return QStringList{QString()} + fillInQuestion(n).questionLines();
}

QWidget *focus()
{
    return QApplication::focusWidget();
}

} // namespace

class FillInTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    void firstDisplay()
    {
        ProgramRun run;
        tc &w = fillIn();
        QCOMPARE(w.Picture1->printedLines(),
                 (QStringList{QStringLiteral("Visual Basic是一种面向对象的程序设计语言，属性、") +
                                  QString(10, u' ') + QStringLiteral("和方法是"),
                              QStringLiteral("面向对象系统所包含的三要素。")}));
        const int h = QFontMetrics(rt::toQFont(w.Picture1->surfaceFont())).height();
        QVERIFY(inkInRows(*w.Picture1, 0, h - 1));
        QVERIFY(w.Text1->Text().isEmpty());
        QCOMPARE(focus(), w.Text1.get());
        QCOMPARE(w.Label1->Caption(), PositionText(1, 10));
        QVERIFY(!w.Picture3->Visible());
    }

    // Tab leaves the box too, and stores what it holds; the answer corner takes the focus only
    // while it is shown.
    void tabOrder()
    {
        ProgramRun run;
        tc &w = fillIn();
        // Shows the answer corner first, which puts Picture3 into the order between Picture1 and
        // Text1.
        chooseMenu(w, QStringLiteral("chaxun"));
        const QList<QWidget *> order = {w.Text1.get(),    w.Command1.get(), w.Command2.get(),
                                        w.Command3.get(), w.Command4.get(), w.Picture1.get(),
                                        w.Picture3.get(), w.Text1.get()};
        QCOMPARE(focus(), order.first());
        // The first Tab takes the focus from the box and stores the text; the seventh comes back
        // to the box, and the slot still holds it.
        type(QStringLiteral("a"));
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(focus(), Qt::Key_Tab);
            QCOMPARE(focus(), order[i]);
        }
        QCOMPARE(w.AnswerText(1), QStringLiteral("a"));
    }

    void typedAnswerLandsInItsSlot()
    {
        ProgramRun run;
        tc &w = fillIn();
        type(QStringLiteral("事件"));
        // The click takes the focus from the box before the question changes, so the text goes to
        // slot 1. Were the move to come first, it would land in slot 2.
        click(w.Command3.get());
        QCOMPARE(w.Answered(1), 1);
        QCOMPARE(w.AnswerText(1), QStringLiteral("事件"));
        QCOMPARE(w.CurrentQuestion(), 2);
        QCOMPARE(w.Picture1->printedLines(), redrawn(2));
        QVERIFY(w.Text1->Text().isEmpty());
        // An unanswered question draws the focus into its empty box; going back to an answered one
        // below leaves it on the button.
        QCOMPARE(focus(), w.Text1.get());
        QCOMPARE(w.Label1->Caption(), PositionText(2, 10));

        // Back to 1: question 2, left without typing, is now answered with an empty text.
        click(w.Command2.get());
        QCOMPARE(w.Answered(2), 1);
        QCOMPARE(w.AnswerText(2), QString());
        QCOMPARE(w.Text1->Text(), QStringLiteral("事件"));
        QCOMPARE(focus(), w.Command2.get());
        QCOMPARE(w.Picture1->printedLines(), redrawn(1));

        // On every later visit question 2's box is empty and the focus stays on the button.
        click(w.Command3.get());
        QVERIFY(w.Text1->Text().isEmpty());
        QCOMPARE(focus(), w.Command3.get());
    }

    void answersComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        // Blanks at the ends, doubled inside or alone must come back as typed, so nothing on the
        // way may trim or collapse them.
        QTest::newRow("blanks around") << QStringLiteral("  Option  Explicit ");
        QTest::newRow("only blanks") << QStringLiteral("   ");
        QTest::newRow("chinese") << QStringLiteral("窗体模块");
    }
    void answersComeBackUnchanged()
    {
        QFETCH(QString, text);
        ProgramRun run;
        tc &w = fillIn();
        click(w.Command4.get()); // question 10, empty box with the focus
        QCOMPARE(focus(), w.Text1.get());
        type(text);
        // Leaving the box stores the text under question 10; the next Command4 has to load it back
        // from the slot.
        click(w.Command1.get());
        QCOMPARE(w.AnswerText(10), text);
        click(w.Command4.get());
        QCOMPARE(w.Text1->Text(), text);
        QCOMPARE(w.Label1->Caption(), PositionText(10, 10));
    }

    void endButtonsStoreWithoutRedrawing_data()
    {
        QTest::addColumn<bool>("atLast");
        QTest::newRow("previous on 1") << false;
        QTest::newRow("next on 10") << true;
    }
    void endButtonsStoreWithoutRedrawing()
    {
        QFETCH(bool, atLast);
        ProgramRun run;
        tc &w = fillIn();
        if (atLast) {
            click(w.Command4.get());
            w.Text1->SetFocus();
        }
        const int n = w.CurrentQuestion();
        // With the answer shown, a redraw would give itself away by hiding Picture3.
        chooseMenu(w, QStringLiteral("chaxun"));
        const QImage question = w.Picture1->image();
        const QString label = w.Label1->Caption();
        type(QStringLiteral("abc"));
        // The button that has nowhere to go: Command3 on 10, Command2 on 1. It still takes the
        // focus, and that alone stores the text.
        rt::CommandButton *button = atLast ? w.Command3.get() : w.Command2.get();
        click(button);
        QCOMPARE(w.CurrentQuestion(), n);
        QCOMPARE(w.Answered(n), 1);
        QCOMPARE(w.AnswerText(n), QStringLiteral("abc"));
        QCOMPARE(w.Picture1->image(), question);
        QCOMPARE(w.Label1->Caption(), label);
        QCOMPARE(w.Text1->Text(), QStringLiteral("abc"));
        QVERIFY(w.Picture3->Visible());
        QCOMPARE(focus(), button);
    }

    void firstOnFirstRedrawsInTheBanksWording()
    {
        ProgramRun run;
        tc &w = fillIn();
        type(QStringLiteral("x"));
        chooseMenu(w, QStringLiteral("chaxun"));
        // Storing comes before the redraw: the box is filled from the slot, so the other order
        // would lose the "x".
        click(w.Command1.get());
        QCOMPARE(w.AnswerText(1), QStringLiteral("x"));
        QCOMPARE(w.Picture1->printedLines(), redrawn(1));
        QVERIFY(!w.Picture3->Visible());
        QCOMPARE(w.Text1->Text(), QStringLiteral("x")); // restored from the slot just stored
    }

    void answerRequestLeavesTheTypedTextUnstored()
    {
        ProgramRun run;
        tc &w = fillIn();
        type(QStringLiteral("属性"));
        chooseMenu(w, QStringLiteral("chaxun"));
        chooseMenu(w, QStringLiteral("chaxun"));
        QVERIFY(w.Picture3->Visible());
        QCOMPARE(w.Picture3->printedLines(), QStringList{QStringLiteral("答案： 事件")});
        // The menu leaves the focus in the box, so the text is still only there; the click on
        // Command3 further down stores it.
        QCOMPARE(w.Answered(1), 0);
        QCOMPARE(w.Text1->Text(), QStringLiteral("属性"));
        QCOMPARE(focus(), w.Text1.get());
        click(w.Command3.get());
        QCOMPARE(w.AnswerText(1), QStringLiteral("属性"));
    }

    void leavingByTheMenuWhileTyping()
    {
        ProgramRun run;
        tc &w = fillIn();
        click(w.Command3.get());
        click(w.Command3.get()); // question 3, focus in the empty box
        type(QStringLiteral("Text"));
        chooseMenu(w, QStringLiteral("dxt"));
        QVERIFY(!w.window().isVisible());
        xz &choice = rt::form<xz>();
        QVERIFY(waitActive(choice));
        chooseMenu(choice, QStringLiteral("tct"));
        QVERIFY(waitActive(w));
        QCOMPARE(w.CurrentQuestion(), 3);
        QCOMPARE(w.Text1->Text(), QStringLiteral("Text"));
        QCOMPARE(focus(), w.Text1.get());
        click(w.Picture1.get()); // the next loss of focus stores it, under the same question
        QCOMPARE(w.Answered(3), 1);
        QCOMPARE(w.AnswerText(3), QStringLiteral("Text"));
    }

    void everyQuestionAndAnswer_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("question %d", n) << n;
    }
    void everyQuestionAndAnswer()
    {
        QFETCH(int, n);
        ProgramRun run;
        tc &w = fillIn();
        // Redraws question 1, so that redrawn fits n = 1 as well.
        click(w.Command1.get());
        for (int k = 1; k < n; ++k)
            click(w.Command3.get());
        QCOMPARE(w.Picture1->printedLines(), redrawn(n));
        chooseMenu(w, QStringLiteral("chaxun"));
        QCOMPARE(w.Picture3->printedLines(), QStringList{fillInAnswerLine(n)});
    }

    void answerOutOfRangePrintsNothing_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("0") << 0;
        QTest::newRow("11") << 11;
    }
    void answerOutOfRangePrintsNothing()
    {
        QFETCH(int, n);
        ProgramRun run;
        tc &w = fillIn();
        // An empty box to start with; 0 and 11 lie just outside the range 1 to 10 and must print
        // nothing.
        w.Picture3->Cls();
        w.ShowAnswer(n);
        QVERIFY(w.Picture3->printedLines().isEmpty());
    }
};

// The moc include below has to come after the class, because the generated code needs FillInTest
// declared above it.
QTEST_MAIN(FillInTest)
#include "tst_fillin.moc"
