/*
 * Checks what choosing "mend" does on each section window: the section hides, the start window
 * comes back with a farewell, and a click on the farewell label ends the program. The tests reach
 * a section through the support helpers and compare visible windows, loaded windows and the text
 * of programState() with the expected state. Snapshots must be taken before the step they are
 * meant to check, since they show that nothing else changed.
 */
#include "shell/Form1.h"
#include "shell/SectionWindow.h"

#include "tests/support/ExamWindows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"
#include "tests/support/WindowEvents.h"

#include "common/runtime/FormWindow.h"

#include <QTest>

namespace {

// The lines of programState() that are not about these windows.
QStringList othersThan(const QStringList &windows)
{
    // The first word of a line is taken as its window and compared whole: with "tc" in the list, a
    // line starting "tc " is dropped but one starting "chxtc " stays.
    QStringList lines = programState().split('\n');
    lines.removeIf([&](const QString &line) { return windows.contains(line.section(' ', 0, 0)); });
    return lines;
}

} // namespace

class EndExamTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    void endExam_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : sectionNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void endExam()
    {
        QFETCH(QString, window);
        ProgramRun run;
        QVERIFY(goToSection(window, QStringLiteral("赵六")));
        Form1 &start = rt::form<Form1>();
        rt::Form &section = formNamed(window);
        const QStringList loaded = loadedForms();
        const QStringList others = othersThan({window, "Form1"});
        const QString sectionCaption = section.Caption();
        const QString sectionLabel = sectionNamed(window).Label1->Caption();

        const QString farewell = QStringLiteral("谢谢使用本软件") + QChar(u'\n') + QChar(u'\r') +
                                 QStringLiteral("单击此地退出。");
        // The label has its new text before either window changes.
        WindowEvents events([&] { return start.Label1->Caption() == farewell ? "farewell" : "?"; });
        chooseMenu(section, "mend");

        QCOMPARE(events.events(),
                 (QStringList{"hide " + window + " (farewell)", "show Form1 (farewell)"}));
        QCOMPARE(visibleForms(), QStringList{"Form1"});
        QCOMPARE(start.Label1->Caption(), farewell);
        // 7 characters, a line feed, a carriage return and 7 more with the full stop make 16. The
        // line feed comes first, so the usual order of the pair would fail the comparison above.
        QCOMPARE(start.Label1->Caption().size(), 16);
        QCOMPARE(start.y, 1);
        QVERIFY(waitActive(start));

        // Nothing else changes: the section window stays loaded as it was, the others too.
        QCOMPARE(loadedForms(), loaded);
        QCOMPARE(othersThan({window, "Form1"}), others);
        QCOMPARE(section.Caption(), sectionCaption);
        QCOMPARE(sectionNamed(window).Label1->Caption(), sectionLabel);
        QVERIFY(!run.ended());

        // The label takes the click that ends the program, so this has to come after all the
        // checks on the running state.
        click(start.Label1.get());
        QVERIFY(run.ended());
        QCOMPARE(run.quitCalls(), 1);
        QCOMPARE(visibleForms(), QStringList());
    }

    // Straight after the login: the sections not visited are never made.
    void endExamOnTheFirstSection()
    {
        ProgramRun run;
        QVERIFY(logIn());
        chooseMenu(formNamed("xz"), "mend");
        QCOMPARE(visibleForms(), QStringList{"Form1"});
        QCOMPARE(loadedForms(), (QStringList{"Form1", "Form2", "xz"}));
    }

    // The farewell label keeps its text until the click that ends the program.
    void farewellLasts()
    {
        ProgramRun run;
        QVERIFY(goToSection("chxtc2"));
        chooseMenu(formNamed("chxtc2"), "mend");
        Form1 &start = rt::form<Form1>();
        const QString farewell = start.Label1->Caption();
        const QString before = programState();
        // This click goes to the window beside the label, so it must change nothing; the wait lets
        // any late effect show up.
        QTest::mouseClick(&start.window(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::qWait(20);
        QCOMPARE(programState(), before);
        QCOMPARE(start.Label1->Caption(), farewell);
        QVERIFY(!run.ended());
    }
};

QTEST_MAIN(EndExamTest)
#include "tst_endexam.moc"
