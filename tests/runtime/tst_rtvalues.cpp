/*
 * Checks the runtime's value functions against tables: palette colours, number parsing, rounding
 * and range limits, text conversion and random numbers. Cases that must succeed mostly run inside
 * a dispatched step, so an unexpected run-time error shows as a step that did not finish. Cases
 * that must fail go through one shared helper, which expects an error box and then the end of the
 * program. The random tests check spread and repeatability, not particular numbers.
 */
#include "common/runtime/Color.h"
#include "common/runtime/Runtime.h"
#include "common/runtime/Values.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include <QTest>
#include <cmath>

namespace {

// Runs a step as a handler does, so that a run-time error ends the program there; says whether
// the step ran to its end.
bool runsToItsEnd(const std::function<void()> &step)
{
    // Set only after step() has returned, so it stays false when a run-time error leaves the step
    // early. dispatch itself still returns here, which lets the caller look at the flag.
    bool ended = false;
    rt::dispatch(nullptr, [&] {
        step();
        ended = true;
    });
    return ended;
}

} // namespace

class RtValuesTest : public QObject {
    Q_OBJECT

    // A run-time error: the error box with its number and text, then the end of the program.
    void expectRunTimeError(const std::function<void()> &step, rt::Error error)
    {
        ProgramRun run;
        MessageBoxWatch box;
        // Has to be armed before the step runs, since the error box appears and must be answered
        // while the step is still being dispatched.
        answerNextMessageBox(box);
        QVERIFY(!runsToItsEnd(step));
        QVERIFY(box.seen);
        QCOMPARE(box.title, rt::appTitle());
        QVERIFY(box.text.contains(QString::number(int(error))));
        QVERIFY(box.text.contains(rt::errorText(error)));
        QVERIFY(run.ended());
        // Exactly one quit: the error must end the program, and must not do so twice.
        QCOMPARE(run.quitCalls(), 1);
    }

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    void paletteColours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("0 black") << 0 << 0 << 0 << 0;
        QTest::newRow("1 dark blue") << 1 << 0 << 0 << 128;
        QTest::newRow("2 dark green") << 2 << 0 << 128 << 0;
        QTest::newRow("3 dark cyan") << 3 << 0 << 128 << 128;
        QTest::newRow("4 dark red") << 4 << 128 << 0 << 0;
        QTest::newRow("5 dark magenta") << 5 << 128 << 0 << 128;
        QTest::newRow("6 dark yellow") << 6 << 128 << 128 << 0;
        QTest::newRow("7 light grey") << 7 << 192 << 192 << 192;
        QTest::newRow("8 dark grey") << 8 << 128 << 128 << 128;
        QTest::newRow("9 blue") << 9 << 0 << 0 << 255;
        QTest::newRow("10 green") << 10 << 0 << 255 << 0;
        QTest::newRow("11 cyan") << 11 << 0 << 255 << 255;
        QTest::newRow("12 red") << 12 << 255 << 0 << 0;
        QTest::newRow("13 magenta") << 13 << 255 << 0 << 255;
        QTest::newRow("14 yellow") << 14 << 255 << 255 << 0;
        QTest::newRow("15 white") << 15 << 255 << 255 << 255;
    }
    void paletteColours()
    {
        QFETCH(int, index);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const rt::Color c = rt::QBColor(index);
        // Red sits in the lowest byte, green above it, then blue, and the top byte is empty. Index
        // 3 with 0, 128, 128 is thus 0x808000.
        QCOMPARE(c & 0xFF, red);
        QCOMPARE((c >> 8) & 0xFF, green);
        QCOMPARE((c >> 16) & 0xFF, blue);
        QCOMPARE(c >> 24, 0);
        QCOMPARE(rt::toQColor(c), QColor(red, green, blue));
        // Going back must give the same number, so the two conversions are inverses for the whole
        // palette.
        QCOMPARE(rt::fromQColor(QColor(red, green, blue)), c);
    }

    void paletteIndexOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("16") << 16;
        QTest::newRow("255") << 255;
    }
    void paletteIndexOutOfRange()
    {
        QFETCH(int, index);
        expectRunTimeError([index] { rt::QBColor(index); }, rt::Error::InvalidCall);
    }

    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("leading blank, trailing letters") << " 12abc" << 12.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("exponent") << "-2.5e1" << -25.0;
        // Blanks between digits are skipped instead of ending the number, so the three digits join
        // to 123.
        QTest::newRow("blanks inside") << "1 2 3" << 123.0;
        QTest::newRow("hexadecimal") << "&H1F" << 31.0;
        QTest::newRow("hexadecimal, small letters") << "&h1f" << 31.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // Up to four hexadecimal digits are read as a signed 16 bit number: 0xFFFF is 65535, and
        // 65535 - 65536 = -1. One digit more, in the next row, and the value stays positive.
        QTest::newRow("hexadecimal, 16 bits signed") << "&HFFFF" << -1.0;
        QTest::newRow("hexadecimal beyond 16 bits") << "&H10000" << 65536.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("only blanks") << "   " << 0.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("negative leading point") << "-.5" << -0.5;
        QTest::newRow("trailing minus") << "3-" << 3.0;
        QTest::newRow("trailing point") << "3." << 3.0;
        // Reading stops at the first character that cannot continue the number, here the second
        // point, and keeps what came before.
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("sign then blank") << "- 5" << -5.0;
        QTest::newRow("tab and line feed") << "\t\n42" << 42.0;
        // D marks an exponent just as E does: 1 times 10 to the power 2.
        QTest::newRow("D exponent") << "1d2" << 100.0;
        QTest::newRow("negative exponent") << "25E-1" << 2.5;
        QTest::newRow("dangling exponent") << "4e" << 4.0;
        // An exponent without digits is dropped along with its sign, and the 4 before it still
        // counts.
        QTest::newRow("dangling exponent sign") << "4e+" << 4.0;
        QTest::newRow("comma ends it") << "1,000" << 1.0;
        QTest::newRow("exponent without digits first") << "e5" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("number after Chinese") << "第3题" << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        ProgramRun run;
        // Starts as NaN, which equals none of the expected values, so a result that was never
        // assigned cannot pass.
        double got = std::nan("");
        QVERIFY(runsToItsEnd([&] { got = rt::Val(text); }));
        QCOMPARE(got, value);
        QVERIFY(!run.ended());
    }

    void cintHalvesToEven_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("0.5") << 0.5f << 0;
        QTest::newRow("1.5") << 1.5f << 2;
        // A tie goes to the even neighbour: 2.5 gives 2 while 3.5 gives 4. Rounding halves away
        // from zero would give 3 here.
        QTest::newRow("2.5") << 2.5f << 2;
        QTest::newRow("3.5") << 3.5f << 4;
        QTest::newRow("-0.5") << -0.5f << 0;
        QTest::newRow("-1.5") << -1.5f << -2;
        QTest::newRow("-2.5") << -2.5f << -2;
        QTest::newRow("2.49") << 2.49f << 2;
        QTest::newRow("2.51") << 2.51f << 3;
        QTest::newRow("-2.51") << -2.51f << -3;
        QTest::newRow("32767.4") << 32767.4f << 32767;
        QTest::newRow("-32768.4") << -32768.4f << -32768;
        // The range is checked after rounding: -32768.5 is out of range as it stands, but the tie
        // goes to the even -32768, which fits.
        QTest::newRow("-32768.5") << -32768.5f << -32768;
        QTest::newRow("32766.5") << 32766.5f << 32766;
    }
    void cintHalvesToEven()
    {
        QFETCH(float, value);
        QFETCH(int, result);
        ProgramRun run;
        // A start value that no row expects, so a missing assignment is noticed.
        std::int16_t got = 12345;
        QVERIFY(runsToItsEnd([&] { got = rt::CInt(value); }));
        QCOMPARE(int(got), result);
        QVERIFY(!run.ended());
    }

    void cintBeyond16Bits_data()
    {
        QTest::addColumn<float>("value");
        // The counterpart at the upper end: this tie goes to the even 32768, one more than 16
        // signed bits can hold. Likewise -32768.6 rounds to -32769.
        QTest::newRow("32767.5") << 32767.5f;
        QTest::newRow("-32768.6") << -32768.6f;
        QTest::newRow("40000") << 40000.0f;
        QTest::newRow("-1e10") << -1e10f;
        // Infinity must end in the same overflow error and must not reach the conversion to an
        // integer.
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    }
    void cintBeyond16Bits()
    {
        QFETCH(float, value);
        expectRunTimeError([value] { rt::CInt(value); }, rt::Error::Overflow);
    }

    void toInt16Range_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<bool>("fits");
        QTest::newRow("32767") << 32767LL << true;
        QTest::newRow("-32768") << -32768LL << true;
        QTest::newRow("32768") << 32768LL << false;
        QTest::newRow("-32769") << -32769LL << false;
    }
    void toInt16Range()
    {
        QFETCH(qlonglong, value);
        QFETCH(bool, fits);
        // The failing rows return early, before a ProgramRun is made here, because the helper
        // brings its own.
        if (!fits) {
            expectRunTimeError([value] { rt::toInt16(value); }, rt::Error::Overflow);
            return;
        }
        ProgramRun run;
        std::int16_t got = 0;
        QVERIFY(runsToItsEnd([&] { got = rt::toInt16(value); }));
        QCOMPARE(qlonglong(got), value);
    }

    void cstr_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0LL << "0";
        // A positive number gets no leading blank in place of a sign.
        QTest::newRow("7") << 7LL << "7";
        QTest::newRow("-12") << -12LL << "-12";
        QTest::newRow("32767") << 32767LL << "32767";
        QTest::newRow("-32768") << -32768LL << "-32768";
        QTest::newRow("a long") << 2147483647LL << "2147483647";
    }
    void cstr()
    {
        QFETCH(qlonglong, value);
        QFETCH(QString, text);
        QCOMPARE(rt::CStr(value), text);
        // The way back through Val must lose nothing; a double holds every integer in this table
        // exactly.
        QCOMPARE(rt::Val(rt::CStr(value)), double(value));
    }

    void chr_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("A") << 65 << "A";
        QTest::newRow("carriage return") << 13 << "\r";
        // The code is the character's UTF-16 value, so characters beyond the 8 bit range must work
        // as well.
        QTest::newRow("Chinese") << int(u'题') << "题";
    }
    void chr()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(rt::Chr(code), text);
    }

    void chrOutOfRange()
    {
        expectRunTimeError([] { rt::Chr(-1); }, rt::Error::InvalidCall);
    }

    void rndIsUniformInTheUnitRange()
    {
        // A fixed seed gives the same draws on every run, so the tolerances below cannot fail by
        // chance now and then.
        rt::Randomize(20240601u);
        constexpr int Count = 20000;
        constexpr int Bins = 10;
        int bins[Bins] = {};
        double sum = 0;
        for (int i = 0; i < Count; ++i) {
            const float r = rt::Rnd();
            QVERIFY(r >= 0.0f);
            // 1 itself must be excluded before the bins are counted: int(1 * 10) would index one
            // past the last bin.
            QVERIFY(r < 1.0f);
            sum += r;
            ++bins[int(r * Bins)];
        }
        QVERIFY(std::abs(sum / Count - 0.5) < 0.02);
        // Each bin expects 20000 / 10 = 2000 draws and may be off by less than 2000 / 5 = 400, so
        // 1601 to 2399 passes.
        for (int b : bins)
            QVERIFY2(std::abs(b - Count / Bins) < Count / Bins / 5, qPrintable(QString::number(b)));
    }

    void randomizeRepeatsASequence_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<uint>("otherSeed");
        QTest::newRow("1 and 2") << 1u << 2u;
        // The first seed is above the largest signed 32 bit number, so the full unsigned range is
        // in use.
        QTest::newRow("large") << 4000000000u << 123456u;
    }
    void randomizeRepeatsASequence()
    {
        QFETCH(uint, seed);
        QFETCH(uint, otherSeed);
        // Seeds and then draws, so each call starts afresh. If seeding mixed in the state left by
        // earlier draws, the second run with the same seed would differ from the first.
        auto sequence = [](std::uint32_t s) {
            rt::Randomize(s);
            QList<float> values;
            for (int i = 0; i < 50; ++i)
                values << rt::Rnd();
            return values;
        };
        const QList<float> first = sequence(seed);
        QCOMPARE(sequence(seed), first);
        QVERIFY(sequence(otherSeed) != first);
    }

    void randomizeByTheClock()
    {
        auto next = [] {
            QList<float> values;
            for (int i = 0; i < 8; ++i)
                values << rt::Rnd();
            return values;
        };
        rt::Randomize();
        const QList<float> first = next();
        // Lets the clock move on between the two seedings; without the wait both could get the
        // same seed and draw the same numbers.
        QTest::qWait(5);
        rt::Randomize();
        QVERIFY(next() != first);
    }
};

QTEST_MAIN(RtValuesTest)
#include "tst_rtvalues.moc"
