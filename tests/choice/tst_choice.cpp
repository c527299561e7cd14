/*
 * Drives the choice window with simulated clicks, keys and menu picks and compares what its boxes
 * printed or drew with the question bank. Each test opens its own ProgramRun and then logs in
 * through loggedIn, so it starts on question 1 with nothing chosen. The first display puts the
 * question on the box's top line, while a navigator button draws an empty line first; goTo
 * therefore begins with a click on the first button, after which redrawn gives the expected lines.
 */
#include "sections/choice/ChoiceQuestionBank.h"
#include "sections/choice/xz.h"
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

// The lines of one box are joined with a bar, so a box printed twice without being cleared would
// give "a|a" and fail against the bank's single text.
QStringList optionTexts(xz &w)
{
    QStringList texts;
    for (int k = 1; k <= 4; ++k)
        texts << w.Picture2(k)->printedLines().join(u'|');
    return texts;
}

// Buttons count from 1 but the list from 0: option 3 chosen alone gives false, false, true, false.
QList<bool> optionStates(xz &w)
{
    QList<bool> on;
    for (int k = 1; k <= 4; ++k)
        on << w.Option1(k)->Value();
    return on;
}

QStringList optionsOf(int n)
{
    QStringList texts;
    for (int k = 1; k <= 4; ++k)
        texts << choiceQuestion(n).option(k);
    return texts;
}

// The question box as a navigator draws it: an empty line, then the question.
QStringList redrawn(int n)
{
    return QStringList{QString()} + choiceQuestion(n).questionLines();
}

// Going back to question 1 first makes the result independent of where the window stands. For n =
// 4 that is one click on Command1 and three on Command3; for n = 1 the single click still redraws
// the question.
void goTo(xz &w, int n)
{
    click(w.Command1.get());
    for (int k = 1; k < n; ++k)
        click(w.Command3.get());
}

// QVERIFY expands to a plain return and can't be used in a function that returns a reference, so a
// failed login ends the whole test program through qFatal.
xz &loggedIn()
{
    if (!logIn(QStringLiteral("考生")) || !waitActive(rt::form<xz>()))
        qFatal("could not log in");
    return rt::form<xz>();
}

int lineHeight(xz &w)
{
    return QFontMetrics(rt::toQFont(w.Picture1->surfaceFont())).height();
}

} // namespace

class ChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    void firstDisplayAfterLogin()
    {
        ProgramRun run;
        xz &w = loggedIn();
        QCOMPARE(w.Label1->Caption(), PositionText(1, 15));
        QCOMPARE(w.Picture1->printedLines(),
                 QStringList{QStringLiteral("以下属性值不是逻辑型的是__________")});
        // The comparison is exact, down to the blank after FontBold. The outer parentheses keep
        // the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(optionTexts(w),
                 (QStringList{QStringLiteral("Enabled"), QStringLiteral("FontName"),
                              QStringLiteral("FontBold "), QStringLiteral("Visible")}));
        QCOMPARE(optionStates(w), QList<bool>(4, false));
        QVERIFY(!w.Picture3->Visible());
        QCOMPARE(QApplication::focusWidget(), w.Command1.get());
        // The question stands on the box's first line.
        QVERIFY(inkInRows(*w.Picture1, 0, lineHeight(w) - 1));
    }

    // The four options are one stop, as a group of option buttons is on the desktop (the arrow
    // keys move within it); the hidden answer corner is skipped.
    void tabOrder()
    {
        ProgramRun run;
        xz &w = loggedIn();
        // Command1 stands at both ends so that the last of the ten Tab presses checks the wrap to
        // the start.
        const QList<QWidget *> order = {w.Command1.get(), w.Command2.get(), w.Command3.get(),
                                        w.Command4.get(), w.Picture1.get(), w.Option1(1),
                                        w.Picture2(1),    w.Picture2(2),    w.Picture2(3),
                                        w.Picture2(4),    w.Command1.get()};
        QCOMPARE(QApplication::focusWidget(), order.first());
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void previousAtFirstChangesNothing()
    {
        ProgramRun run;
        xz &w = loggedIn();
        // The image is compared as well as the text, since a redraw would move the question one
        // line down.
        const QImage before = w.Picture1->image();
        click(w.Command2.get());
        QCOMPARE(w.CurrentQuestion(), 1);
        QCOMPARE(w.Picture1->printedLines().size(), 1);
        QCOMPARE(w.Picture1->image(), before);
        QCOMPARE(w.Label1->Caption(), PositionText(1, 15));
    }

    void firstAtFirstRedrawsOneLineLower()
    {
        ProgramRun run;
        xz &w = loggedIn();
        click(w.Command1.get());
        QCOMPARE(w.Picture1->printedLines(), redrawn(1));
        QCOMPARE(optionTexts(w), optionsOf(1));
        const int h = lineHeight(w);
        // With a line height of 16, rows 0 to 15 belong to the empty line and must be blank, and
        // the question's ink shows within rows 16 to 31.
        QVERIFY(!inkInRows(*w.Picture1, 0, h - 1));
        QVERIFY(inkInRows(*w.Picture1, h, 2 * h - 1));
        QVERIFY(!w.Picture3->Visible());
    }

    void choiceIsRememberedAcrossMoves()
    {
        ProgramRun run;
        xz &w = loggedIn();
        goTo(w, 4);
        click(w.Option1(3));
        // The click itself stores the choice; no move to another question is needed first.
        QCOMPARE(w.Answered(4), 1);
        QCOMPARE(w.ChosenOption(4), 3);
        click(w.Command3.get());
        QCOMPARE(w.Label1->Caption(), PositionText(5, 15));
        // Question 5 has no choice yet, so the button set for question 4 must be off again.
        QCOMPARE(optionStates(w), QList<bool>(4, false));
        QCOMPARE(w.Picture1->printedLines(), redrawn(5));
        click(w.Command2.get());
        QCOMPARE(w.Label1->Caption(), PositionText(4, 15));
        QCOMPARE(optionStates(w), (QList<bool>{false, false, true, false}));
        QCOMPARE(w.Picture1->printedLines(), redrawn(4));
        QCOMPARE(optionTexts(w), optionsOf(4));
    }

    void laterChoiceReplacesEarlier()
    {
        ProgramRun run;
        xz &w = loggedIn();
        click(w.Option1(2));
        click(w.Option1(4));
        QCOMPARE(w.ChosenOption(1), 4);
        QCOMPARE(optionStates(w), (QList<bool>{false, false, false, true}));
        click(w.Option1(4)); // the one already on: stored again, still answered
        QCOMPARE(w.Answered(1), 1);
        QCOMPARE(w.ChosenOption(1), 4);
    }

    void walkingWithoutChoosingLeavesSlotsEmpty()
    {
        ProgramRun run;
        xz &w = loggedIn();
        // Fourteen clicks lead from 1 to 15. Showing a question must not count as answering it, so
        // both values stay 0.
        for (int k = 1; k < 15; ++k)
            click(w.Command3.get());
        QCOMPARE(w.CurrentQuestion(), 15);
        for (int n = 1; n <= 15; ++n) {
            QCOMPARE(w.Answered(n), 0);
            QCOMPARE(w.ChosenOption(n), 0);
        }
    }

    void nextAtLastKeepsShownAnswer()
    {
        ProgramRun run;
        xz &w = loggedIn();
        click(w.Command4.get());
        QCOMPARE(w.Label1->Caption(), PositionText(15, 15));
        chooseMenu(w, QStringLiteral("chaxun"));
        QVERIFY(w.Picture3->Visible());
        const QStringList answer = w.Picture3->printedLines();
        QCOMPARE(answer, QStringList{QStringLiteral("答案： D")});
        // Next on the last question must leave both boxes as they are, whereas Command4 on the
        // same question redraws and hides the answer.
        const QImage question = w.Picture1->image();
        click(w.Command3.get());
        QCOMPARE(w.CurrentQuestion(), 15);
        QVERIFY(w.Picture3->Visible());
        QCOMPARE(w.Picture3->printedLines(), answer);
        QCOMPARE(w.Picture1->image(), question);
        click(w.Command4.get()); // last on the last question redraws
        QVERIFY(!w.Picture3->Visible());
        QCOMPARE(w.Picture1->printedLines(), redrawn(15));
    }

    void answerRequestShowsOneLine()
    {
        ProgramRun run;
        xz &w = loggedIn();
        goTo(w, 13);
        // The second request must replace the line, not add another below it.
        chooseMenu(w, QStringLiteral("chaxun"));
        chooseMenu(w, QStringLiteral("chaxun"));
        QCOMPARE(w.Picture3->printedLines(), QStringList{QStringLiteral("答案： A")});
        click(w.Option1(2)); // an option click keeps the answer shown
        QVERIFY(w.Picture3->Visible());
        QCOMPARE(w.Picture3->printedLines(), QStringList{QStringLiteral("答案： A")});
        click(w.Command3.get());
        QVERIFY(!w.Picture3->Visible());
    }

    void everyQuestionAndAnswer_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 15; ++n)
            QTest::addRow("question %d", n) << n;
    }
    void everyQuestionAndAnswer()
    {
        QFETCH(int, n);
        ProgramRun run;
        xz &w = loggedIn();
        // goTo clicks Command1 even for n = 1, so the leading empty line is expected in every row.
        goTo(w, n);
        QCOMPARE(w.Picture1->printedLines(), redrawn(n));
        QCOMPARE(optionTexts(w), optionsOf(n));
        chooseMenu(w, QStringLiteral("chaxun"));
        QCOMPARE(w.Picture3->printedLines(), QStringList{QStringLiteral("答案： ") + choiceKey(n)});
    }

    void questionsOfSeveralLines()
    {
        ProgramRun run;
        xz &w = loggedIn();
        goTo(w, 7);
        // The empty line counts too: 3 means two lines of question text.
        QCOMPARE(w.Picture1->printedLines().size(), 3);
        goTo(w, 13);
        QCOMPARE(w.Picture1->printedLines(),
                 (QStringList{QString(), QStringLiteral(" 下列程序执行的结果是__________"),
                              QStringLiteral("    x = 1: y = 2: z = 3"),
                              QStringLiteral("    Print  \"; A(\"; x + y * z; \"); \" ")}));
    }

    void answerOutOfRangePrintsNothing_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("0") << 0;
        QTest::newRow("16") << 16;
    }
    void answerOutOfRangePrintsNothing()
    {
        QFETCH(int, n);
        ProgramRun run;
        xz &w = loggedIn();
        // Cleared first, so that anything found afterwards was printed by ShowAnswer. The call is
        // direct because the buttons stop at 1 and 15.
        w.Picture3->Cls();
        w.ShowAnswer(n);
        QVERIFY(w.Picture3->printedLines().isEmpty());
    }

    void sectionKeepsItsStateWhileAway()
    {
        ProgramRun run;
        xz &w = loggedIn();
        goTo(w, 6);
        click(w.Option1(2));
        chooseMenu(w, QStringLiteral("chaxun"));
        // Taken before leaving, so the comparison after the return shows that the drawn pixels
        // survive and not just the stored question number.
        const QImage question = w.Picture1->image();
        const QImage answer = w.Picture3->image();

        chooseMenu(w, QStringLiteral("tct"));
        QVERIFY(!w.window().isVisible());
        tc &fill = rt::form<tc>();
        QVERIFY(waitActive(fill));
        chooseMenu(fill, QStringLiteral("dxt"));
        QVERIFY(waitActive(w));

        QCOMPARE(w.CurrentQuestion(), 6);
        QCOMPARE(w.Label1->Caption(), PositionText(6, 15));
        QCOMPARE(optionStates(w), (QList<bool>{false, true, false, false}));
        QCOMPARE(w.Picture1->image(), question);
        QVERIFY(w.Picture3->Visible());
        QCOMPARE(w.Picture3->image(), answer);
        QCOMPARE(optionTexts(w), optionsOf(6));
    }
};

// Creates the QApplication, then runs the slots. The moc include below is needed because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(ChoiceTest)
#include "tst_choice.moc"
