#include "shell/Form1.h"
#include "shell/Form2.h"
#include "sections/choice/xz.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include "common/runtime/Color.h"
#include "common/runtime/FormWindow.h"

#include <QApplication>
#include <QTest>

class StartLoginTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    void startWindowAtItsPlace()
    {
        ProgramRun run;
        Form1 &f = rt::form<Form1>();
        f.Show();
        QVERIFY(waitActive(f));
        QCOMPARE(f.window().windowTitle(), QStringLiteral("Tamsique"));
        QCOMPARE(f.window().geometry(), QRect(3, 49, 794, 521));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("单击此地进入考试"));
        QCOMPARE(f.Label1->ForeColor(), rt::RGB(0, 153, 255));
    }

    void firstClickOpensLogin()
    {
        ProgramRun run;
        Form1 &f = rt::form<Form1>();
        f.Show();
        QVERIFY(waitActive(f));
        click(f.Label1.get());
        QVERIFY(!f.window().isVisible());
        Form2 &login = rt::form<Form2>();
        QVERIFY(login.window().isVisible());
        QCOMPARE(f.y, 1);
        QVERIFY(waitActive(login));
        QCOMPARE(QApplication::focusWidget(), login.Text1.get());
    }

    void confirmByEnterOrButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("enter") << QStringLiteral("  张三 ") << false;
        QTest::newRow("button") << QStringLiteral("  张三 ") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void confirmByEnterOrButton()
    {
        QFETCH(QString, name);
        QFETCH(bool, byButton);
        ProgramRun run;
        rt::form<Form1>().Show();
        click(rt::form<Form1>().Label1.get());
        Form2 &login = rt::form<Form2>();
        QVERIFY(waitActive(login));
        type(name);
        if (byButton)
            click(login.Command1.get());
        else
            QTest::keyClick(login.Text1.get(), Qt::Key_Return);
        QVERIFY(!login.window().isVisible());
        QVERIFY(rt::form<xz>().window().isVisible());
        QCOMPARE(rt::form<xz>().Caption(), QStringLiteral("欢迎你 ") + name + QStringLiteral("同学"));
    }

    void giveUpEndsTheProgram()
    {
        ProgramRun run;
        rt::form<Form1>().Show();
        click(rt::form<Form1>().Label1.get());
        click(rt::form<Form2>().Command2.get());
        QVERIFY(run.ended());
    }
};

QTEST_MAIN(StartLoginTest)
#include "tst_startlogin.moc"
