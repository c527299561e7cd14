/*
 * Drives option buttons and a vertical scroll bar on a real form, with simulated mouse input and
 * with calls from code, and checks both their state and the events they run. The handlers of the
 * form write a line for each event into one shared list, which init empties before each test and
 * data row, so comparing the list also catches an event that is missing, repeated or out of order.
 * Each test creates its ProgramRun first and then fetches the form through rt::form. Tests that
 * use the mouse wait until the window is active.
 */
#include "common/runtime/FormWindow.h"
#include "common/runtime/OptionButton.h"
#include "common/runtime/Ref.h"
#include "common/runtime/Runtime.h"
#include "common/runtime/VScrollBar.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Shared by the handlers of the form and the tests. A test that does set-up clicks has to clear it
// again before the part it measures.
QStringList events;

constexpr int OptionCount = 3;

class Controls : public rt::Form {
public:
    Controls() : rt::Form({.caption = "控件", .width = 6000, .height = 4500}) {}

    // Indices run from 1 to OptionCount, not from 0; controlArrayIndexOutOfRange tries the numbers
    // just outside.
    rt::RefArray<rt::OptionButton, 1, OptionCount> Option1{*this};
    rt::Ref<rt::VScrollBar> VScroll1{*this};
    // Null until createControls has run, so a test must have loaded the form before it goes
    // through this pointer.
    rt::OptionGroup *options = nullptr;

protected:
    void createControls() override
    {
        // The group has to exist before the loop, because each button is handed a reference to it.
        // The buttons are 375 high and 450 apart, at tops 300, 750 and 1200, so they don't overlap
        // and a click hits just one.
        options = new rt::OptionGroup(client());
        for (int k = 1; k <= OptionCount; ++k)
            Option1.bind(k, new rt::OptionButton(*this, *options, k, client(),
                                                 {.rect = {300, 300 + 450 * (k - 1), 2400, 375},
                                                  .caption = QStringLiteral("选项%1").arg(k)}));
        // One handler serves the whole group and tells the buttons apart by the index it is given.
        options->onClick(
            [](std::int16_t index) { events << QStringLiteral("Option1.Click %1").arg(index); });

        // Starts at 50 in a range of 0 to 100, which leaves room for a step of 1 or 10 either way
        // without being cut off at an end.
        VScroll1.bind(new rt::VScrollBar(*this, client(),
                                         {.rect = {4500, 300, 255, 3600},
                                          .min = 0,
                                          .max = 100,
                                          .value = 50,
                                          .smallChange = 1,
                                          .largeChange = 10}));
        // Reads the value while the event runs, so the log shows whether the new value was already
        // in place at that time.
        VScroll1->onChange(
            [this] { events << QStringLiteral("VScroll1.Change %1").arg(VScroll1->Value()); });
    }
};

// Asks each button rather than the group, so two buttons on at once would show up as two entries.
// The list is empty when none is on.
QList<int> onIndices(Controls &f)
{
    QList<int> on;
    for (int k = 1; k <= OptionCount; ++k)
        if (f.Option1(k)->Value())
            on << k;
    return on;
}

// Finds where the current style draws a part of the bar, in the coordinates of the bar, so that
// the tests need no fixed pixel positions. The style works from the option alone for range, page
// step and slider position; a field left out here would move the computed parts away from those on
// the screen.
QRect partOf(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace

class RtControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }
    void init() { events.clear(); }

    void clickTurnsOneOptionOn_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("on");
        QTest::newRow("one") << QList<int>{2} << 2;
        QTest::newRow("another after") << QList<int>{1, 3} << 3;
        // Clicking the button that is already on runs Click again, so two events are expected
        // although the state stays the same.
        QTest::newRow("the same twice") << QList<int>{2, 2} << 2;
        QTest::newRow("round") << QList<int>{3, 2, 1} << 1;
    }
    void clickTurnsOneOptionOn()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, on);
        ProgramRun run;
        Controls &f = rt::form<Controls>();
        f.Show();
        QVERIFY(waitActive(f));
        // Index 0 means that no option is on, which is how the form starts.
        QCOMPARE(f.options->checkedIndex(), 0);

        QStringList expected;
        for (int k : clicks) {
            click(f.Option1(k));
            expected << QStringLiteral("Option1.Click %1").arg(k);
            // Checked after each click, so a button that stays on for a while in the middle of the
            // sequence is noticed too.
            QCOMPARE(onIndices(f), QList<int>{k});
        }
        QCOMPARE(events, expected);
        QCOMPARE(f.options->checkedIndex(), on);
        QCOMPARE(f.Option1(on)->Index(), on);
    }

    void anyPointOfTheOptionTakesTheClick_data()
    {
        QTest::addColumn<double>("across"); // share of the width, from the left
        QTest::newRow("the circle") << 0.03;
        QTest::newRow("the middle") << 0.5;
        QTest::newRow("the right end") << 0.97;
    }
    void anyPointOfTheOptionTakesTheClick()
    {
        QFETCH(double, across);
        ProgramRun run;
        Controls &f = rt::form<Controls>();
        f.Show();
        QVERIFY(waitActive(f));
        rt::OptionButton *option = f.Option1(2);
        // The button is 2400 twips wide, 160 pixels at 15 twips each, so the three shares give x =
        // 4, 80 and 155, all inside it.
        const QPoint at(int(option->width() * across), option->height() / 2);
        QTest::mouseClick(option, Qt::LeftButton, {}, at);
        QCOMPARE(onIndices(f), QList<int>{2});
        QCOMPARE(events, QStringList{"Option1.Click 2"});
        QCOMPARE(QApplication::focusWidget(), option);
    }

    void setValueByTheProgram_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("on");
        // In the columns clicked and on, 0 stands for no button: nothing is clicked beforehand, or
        // nothing is on afterwards.
        QTest::newRow("turn the one that is on off") << 2 << 2 << false << 0;
        QTest::newRow("turn one that is off off") << 2 << 3 << false << 2;
        QTest::newRow("turn another on") << 2 << 1 << true << 1;
        QTest::newRow("turn off with none on") << 0 << 1 << false << 0;
        QTest::newRow("turn on with none on") << 0 << 3 << true << 3;
    }
    void setValueByTheProgram()
    {
        QFETCH(int, clicked);
        QFETCH(int, index);
        QFETCH(bool, value);
        QFETCH(int, on);
        ProgramRun run;
        Controls &f = rt::form<Controls>();
        f.Show();
        QVERIFY(waitActive(f));
        if (clicked)
            click(f.Option1(clicked));
        // Drops the Click of the preparing mouse click, so that what is left comes from SetValue.
        events.clear();

        f.Option1(index)->SetValue(value);

        QCOMPARE(f.options->checkedIndex(), on);
        QCOMPARE(onIndices(f), on ? QList<int>{on} : QList<int>{});
        if (!value)
            QCOMPARE(events, QStringList{}); // turning an option off runs no Click
        if (on) { // after none was on, a click still turns the others off
            // Picks a button other than the one that is on, wrapping round at the end: 1 gives 2,
            // 2 gives 3 and 3 gives 1.
            const int next = on % OptionCount + 1;
            click(f.Option1(next));
            QCOMPARE(onIndices(f), QList<int>{next});
        } else {
            click(f.Option1(1));
            QCOMPARE(onIndices(f), QList<int>{1});
        }
    }

    void controlArrayIndexOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("below") << 0;
        QTest::newRow("above") << OptionCount + 1;
    }
    void controlArrayIndexOutOfRange()
    {
        QFETCH(int, index);
        ProgramRun run;
        Controls &f = rt::form<Controls>();
        f.Show();
        MessageBoxWatch box;
        // Has to be arranged before dispatch, because the box is expected to come and go while
        // dispatch runs; its result is read straight afterwards.
        answerNextMessageBox(box);
        bool ranOn = false;
        // The bad index must end the handler on the spot, so ranOn stays false. The error is then
        // reported in a box with its number, the program ends and the form is unloaded.
        rt::dispatch(&f, [&] {
            f.Option1(index)->SetValue(true);
            ranOn = true;
        });
        QVERIFY(!ranOn);
        QVERIFY(box.seen);
        QVERIFY(box.text.contains(QString::number(int(rt::Error::SubscriptOutOfRange))));
        QVERIFY(run.ended());
        QVERIFY(!f.loaded());
    }

    void scrollBarChangesOnClicks_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("delta");
        // From the starting value of 50 the four rows lead to 51, 49, 60 and 40.
        QTest::newRow("down arrow") << int(QStyle::SC_ScrollBarAddLine) << 1;
        QTest::newRow("up arrow") << int(QStyle::SC_ScrollBarSubLine) << -1;
        QTest::newRow("page below") << int(QStyle::SC_ScrollBarAddPage) << 10;
        QTest::newRow("page above") << int(QStyle::SC_ScrollBarSubPage) << -10;
    }
    void scrollBarChangesOnClicks()
    {
        QFETCH(int, part);
        QFETCH(int, delta);
        ProgramRun run;
        Controls &f = rt::form<Controls>();
        f.Show();
        QVERIFY(waitActive(f));
        rt::VScrollBar *bar = f.VScroll1.get();
        const int before = bar->Value();
        const QRect area = partOf(bar, QStyle::SubControl(part));
        // An empty rectangle would mean that the style has no such part, and its centre would be
        // no useful place to click.
        QVERIFY(!area.isEmpty());

        QTest::mouseClick(bar, Qt::LeftButton, {}, area.center());

        QCOMPARE(bar->Value(), before + delta);
        QCOMPARE(events, QStringList{QStringLiteral("VScroll1.Change %1").arg(before + delta)});
    }

    void scrollBarChangesOnceADragEnds()
    {
        ProgramRun run;
        Controls &f = rt::form<Controls>();
        f.Show();
        QVERIFY(waitActive(f));
        rt::VScrollBar *bar = f.VScroll1.get();
        const int before = bar->Value();
        const QPoint from = partOf(bar, QStyle::SC_ScrollBarSlider).center();

        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        // While the button is held, the slider moves but neither Value nor the event list may
        // change. This is what sets a drag apart from the clicks above.
        for (int dy = 10; dy <= 60; dy += 10) {
            QTest::mouseMove(bar, from + QPoint(0, dy));
            QVERIFY(bar->isSliderDown());
            QCOMPARE(events, QStringList{});
        }
        QVERIFY(bar->sliderPosition() > before);
        QCOMPARE(bar->Value(), before);
        // Released where the last move ended, so the release itself adds no further movement. The
        // whole drag must yield a single Change with the final value.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(0, 60));

        QVERIFY(bar->Value() > before);
        QCOMPARE(events, QStringList{QStringLiteral("VScroll1.Change %1").arg(bar->Value())});
    }

    void scrollBarByTheProgram()
    {
        ProgramRun run;
        Controls &f = rt::form<Controls>();
        // The form is never shown here: using the control is enough. Changes made by code run the
        // same Change event as the mouse does, including the one forced by the lower maximum, from
        // 50 to 30.
        f.VScroll1->SetMax(30); // the value follows the smaller maximum
        QCOMPARE(f.VScroll1->Max(), 30);
        QCOMPARE(f.VScroll1->Value(), 30);
        f.VScroll1->SetValue(12);
        QCOMPARE(f.VScroll1->Value(), 12);
        QCOMPARE(events, (QStringList{"VScroll1.Change 30", "VScroll1.Change 12"}));
    }
};

QTEST_MAIN(RtControlsTest)
#include "tst_rtcontrols.moc"
