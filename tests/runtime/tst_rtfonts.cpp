/*
 * Checks that the font names used by the forms lead to the intended installed families, and that
 * point sizes become the right pixel sizes at 96 dots an inch. The first test depends on the fonts
 * of the machine it runs on, while the conversion itself is plain arithmetic.
 */
#include "common/runtime/Fonts.h"

#include "tests/support/ProgramRun.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class RtFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    void namedFacesResolve_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::newRow("宋体 12") << "宋体" << 12.0 << false << "Noto Serif CJK SC";
        QTest::newRow("宋体 14.25 bold") << "宋体" << 14.25 << true << "Noto Serif CJK SC";
        QTest::newRow("宋体 9") << "宋体" << 9.0 << false << "Noto Serif CJK SC";
        QTest::newRow("华文行楷 26.25") << "华文行楷" << 26.25 << false << "AR PL UKai CN";
    }
    void namedFacesResolve()
    {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        const QFont font = rt::toQFont({face, points, bold});
        // QFont repeats what was asked for; QFontInfo tells what the system really supplied, so a
        // silent substitute shows up here.
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), rt::pointsToPixels(points));
        if (bold && family == "Noto Serif CJK SC")
            QVERIFY(info.bold());

        const QFontMetrics metrics(font);
        // A family can match and still lack characters, so a sample of Chinese ones is looked up
        // in the font itself.
        for (QChar c : QStringLiteral("宋题试考生登录选择"))
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }

    void pointsAtNinetySixDotsAnInch_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // Pixels are points * 96 / 72: 9 gives 12 and 14.25 gives 19. All the rows come out whole,
        // so none depends on how fractions are rounded.
        QTest::newRow("9") << 9.0 << 12;
        QTest::newRow("10.5") << 10.5 << 14;
        QTest::newRow("12") << 12.0 << 16;
        QTest::newRow("14.25") << 14.25 << 19;
        QTest::newRow("15") << 15.0 << 20;
        QTest::newRow("26.25") << 26.25 << 35;
    }
    void pointsAtNinetySixDotsAnInch()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(rt::pointsToPixels(points), pixels);
        QCOMPARE(rt::toQFont({"宋体", points}).pixelSize(), pixels);
    }
};

QTEST_MAIN(RtFontsTest)
#include "tst_rtfonts.moc"
