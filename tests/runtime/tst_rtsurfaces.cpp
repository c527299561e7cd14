/*
 * Drives drawing surfaces through real windows and checks both their pixels and their state:
 * printed text, lines, points, coordinate scales, and what survives hiding and repainting. Each
 * test makes a ProgramRun, then gets the Drawn form, draws on one of its boxes or its face, and
 * reads the result back from the surface's image or its properties. Small helpers turn that image
 * into counts of inked pixels and rows, so no reference pictures are needed. Where painting
 * matters, a test waits for the window to be exposed and runs the event loop before it compares.
 */
#include "common/runtime/CommandButton.h"
#include "common/runtime/FormWindow.h"
#include "common/runtime/PictureBox.h"
#include "common/runtime/Ref.h"
#include "common/runtime/Runtime.h"
#include "common/runtime/TextBox.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Shared by the button handler, the hooks and the tests. init() empties it before each test and
// each data row, so comparing the whole list sees just the current run.
QStringList events;

const rt::Color White = rt::RGB(255, 255, 255);
const rt::Color Red = rt::RGB(255, 0, 0);
const rt::Color Green = rt::RGB(0, 160, 0);
const rt::Color Blue = rt::RGB(0, 0, 255);
const rt::Color Grey = rt::RGB(200, 200, 200);

// The form under test. Its controls can be used once createControls() has bound them, and the two
// function members let a test put its own code into Load and into the button's Click without
// another form class.
class Drawn : public rt::Form {
public:
    Drawn()
        : rt::Form({.caption = "画",
                    .width = 7500,
                    .height = 6000,
                    .backColor = White,
                    .persistent = true})
    {
    }

    rt::Ref<rt::PictureBox> Kept{*this};  // persistent, with a border
    rt::Ref<rt::PictureBox> Plain{*this}; // not persistent, with a border
    rt::Ref<rt::PictureBox> Bare{*this};  // persistent, without a border
    rt::Ref<rt::CommandButton> Command1{*this};

    // Both hooks start empty and are skipped while they are. A test assigns them before the event
    // it wants to catch, and a lambda that captures test locals by reference must not run after
    // that test has returned.
    std::function<void()> command1;
    std::function<void()> load;

protected:
    void createControls() override
    {
        // One font for all three boxes, so they share one line height and differ in size, border,
        // colours and persistence.
        const rt::Font font{.face = "宋体", .points = 12};
        Kept.bind(new rt::PictureBox(*this, client(),
                                     {.rect = {300, 300, 4500, 2250},
                                      .font = font,
                                      .backColor = White,
                                      .foreColor = Red,
                                      .persistent = true}));
        // Kept ends at 300 + 2250 = 2550 and this box starts at 2700, so neither covers the
        // other's drawing.
        Plain.bind(new rt::PictureBox(*this, client(),
                                      {.rect = {300, 2700, 4500, 1500},
                                       .font = font,
                                       .backColor = White,
                                       .foreColor = Red,
                                       .persistent = false}));
        // The ground is grey where the other surfaces are white, so clearing to a fixed white
        // instead of the surface's own back colour would show up here.
        Bare.bind(new rt::PictureBox(*this, client(),
                                     {.rect = {5100, 300, 1500, 1500},
                                      .font = font,
                                      .border = false,
                                      .backColor = Grey,
                                      .foreColor = Blue,
                                      .persistent = true}));
        Command1.bind(new rt::CommandButton(*this, client(),
                                            {.rect = {5100, 4500, 1500, 450}, .caption = "按钮"}));
        Command1->onClick([this] {
            // Logged before the hook runs, so the click stays on record even when the hook ends in
            // a run-time error.
            events << "Command1.Click";
            if (command1)
                command1();
        });
    }

    void Load() override
    {
        if (load)
            load();
    }
};

// A second window whose part is to take the input away from Drawn and thus show that a mere change
// of active window leaves drawings alone.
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

// Maps the name in a data row to a surface. Every name but the three boxes gives the window face,
// so a new box needs its own branch before the last line.
rt::Surface &surfaceNamed(Drawn &f, const QString &name)
{
    if (name == "kept")
        return *f.Kept;
    if (name == "plain")
        return *f.Plain;
    if (name == "bare")
        return *f.Bare;
    return f.Face();
}

// The two colour formats order their bytes differently: red is 0x0000FF as rt::Color but
// 0xFFFF0000 as QRgb, where the top byte is an opaque alpha. Pixels must therefore be compared
// through this conversion.
QRgb rgbOf(rt::Color c)
{
    return rt::toQColor(c).rgb();
}

// Pixels in rows [top, bottom) that are not the background, and those of exactly one colour.
struct Ink {
    int any = 0;
    int exact = 0;
    // Both rows stay -1 when no ink was found, so a height taken as lastRow - firstRow means
    // something only if any is above 0.
    int firstRow = -1;
    int lastRow = -1;
};

// Counts ink by exclusion: whatever differs from the background is ink, and the part of it that
// matches the colour is exact. Smoothed glyph edges are blends, so they raise any but not exact;
// any equal to exact means that a single colour was drawn.
Ink inkIn(const QImage &image, int top, int bottom, rt::Color back, rt::Color colour)
{
    Ink ink;
    // The band is clamped to the image, so callers may pass a line that reaches below the bottom
    // edge. An empty band gives zero counts.
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off on both sides, so an image format that stores it differently
            // does not turn background into ink.
            const QRgb p = image.pixel(x, y) & RGB_MASK;
            if (p == (rgbOf(back) & RGB_MASK))
                continue;
            ++ink.any;
            if (p == (rgbOf(colour) & RGB_MASK))
                ++ink.exact;
            // Rows are scanned downwards, so the first hit is the topmost inked row and the last
            // one written is the lowest.
            if (ink.firstRow < 0)
                ink.firstRow = y;
            ink.lastRow = y;
        }
    return ink;
}

// Measures the font the surface has now. A test that changes the font must save the old height
// first if it still needs it.
int lineHeight(const rt::Surface &s)
{
    return QFontMetrics(rt::toQFont(s.surfaceFont())).height();
}

// Background pixels are skipped before the colour is compared, so the second colour has no
// influence here and any alone decides.
bool allBackground(const rt::Surface &s)
{
    return inkIn(s.image(), 0, s.image().height(), s.backColor(), s.backColor()).any == 0;
}

// Rows for the tests that need nothing but a surface. The plain box is left out, since its pixels
// are not meant to last through a repaint.
void addSurfaceRows()
{
    QTest::addColumn<QString>("surface");
    QTest::newRow("picture box") << "kept";
    QTest::newRow("picture box without border") << "bare";
    QTest::newRow("window face") << "face";
}

} // namespace

class RtSurfacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }
    void init() { events.clear(); }

    void printWritesLinesOneBelowTheOther_data() { addSurfaceRows(); }
    void printWritesLinesOneBelowTheOther()
    {
        QFETCH(QString, surface);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Surface &s = surfaceNamed(f, surface);
        // Gives all surfaces the same text colour. The bare box prints in blue by default, and the
        // search for pure red below would find nothing there.
        s.setForeColor(Red);

        s.Print("第一行 One");
        // Without an argument Print still writes a line: it is recorded as an empty string and
        // moves the position down by one line height.
        s.Print();
        s.Print("第三行");

        QCOMPARE(s.printedLines(), (QStringList{"第一行 One", "", "第三行"}));
        const int h = lineHeight(s);
        QCOMPARE(s.currentX(), s.scaleLeft());
        // Three lines of h pixels each, the empty one included. With h = 16 the position would be
        // the twips for 48 pixels.
        QCOMPARE(s.currentY(), double(rt::toTwips(3 * h)));
        const QImage &img = s.image();
        const Ink first = inkIn(img, 0, h, s.backColor(), Red);
        const Ink empty = inkIn(img, h, 2 * h, s.backColor(), Red);
        const Ink third = inkIn(img, 2 * h, 3 * h, s.backColor(), Red);
        const Ink below = inkIn(img, 3 * h, img.height(), s.backColor(), Red);
        QVERIFY(first.any > 0);
        // Blended edge pixels alone would satisfy the check above; this one demands at least one
        // pixel in the full text colour.
        QVERIFY(first.exact > 0);
        QCOMPARE(empty.any, 0);
        QVERIFY(third.any > 0);
        QVERIFY(third.exact > 0);
        QCOMPARE(below.any, 0);
    }

    void clsClearsAndGoesTopLeft_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("picture box") << "kept" << false;
        QTest::newRow("picture box, scaled") << "kept" << true;
        QTest::newRow("window face, scaled") << "face" << true;
    }
    void clsClearsAndGoesTopLeft()
    {
        QFETCH(QString, surface);
        QFETCH(bool, scaled);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Surface &s = surfaceNamed(f, surface);
        // Puts the top left corner at (-5, 10) and lets y grow upwards: the width becomes 10 and
        // the height -20. A Cls that went to (0, 0) would land in the middle of the surface and
        // fail below.
        if (scaled)
            s.Scale(-5, 10, 5, -10);
        s.Print("一行");
        s.Print("二行");
        // Runs from corner to corner, so there is ink far below the two text lines and clearing
        // just the printed area would not be enough.
        s.Line(s.scaleLeft(), s.scaleTop(), s.scaleLeft() + s.scaleWidth(),
               s.scaleTop() + s.scaleHeight(), Blue);
        QVERIFY(!allBackground(s));

        s.Cls();

        // Cls has three things to reset: the record of printed lines, the pixels and the current
        // position.
        QVERIFY(s.printedLines().isEmpty());
        QVERIFY(allBackground(s));
        QCOMPARE(s.currentX(), s.scaleLeft());
        QCOMPARE(s.currentY(), s.scaleTop());
        s.Print("再一行");
        QCOMPARE(s.printedLines(), QStringList{"再一行"});
        QVERIFY(inkIn(s.image(), 0, lineHeight(s), s.backColor(), s.foreColor()).any > 0);
        // Printing again tests the position by its effect: the new text must lie wholly within the
        // first line, with no ink left beneath it.
        QCOMPARE(
            inkIn(s.image(), lineHeight(s), s.image().height(), s.backColor(), s.foreColor()).any,
            0);
    }

    void fontSizeActsOnLaterPrints()
    {
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Surface &s = *f.Kept;
        s.Print("字");
        // The position starts at 0 in the default scale, so its value after one Print is also the
        // height of the first line.
        const double firstAdvance = s.currentY();
        const int h1 = lineHeight(s);
        // copy() gives an image of its own, so the later drawing cannot change what is compared at
        // the end.
        const QImage before = s.image().copy(0, 0, s.image().width(), h1);
        const Ink smallInk = inkIn(s.image(), 0, h1, s.backColor(), s.foreColor());

        s.setFontSize(24);
        s.Print("字");

        const double secondAdvance = s.currentY() - firstAdvance;
        QVERIFY(secondAdvance > firstAdvance);
        // lineHeight() now measures the 24 point font, so the advance must follow the size in
        // force at the time of the Print.
        QCOMPARE(secondAdvance, double(rt::toTwips(lineHeight(s))));
        QCOMPARE(s.image().copy(0, 0, s.image().width(), h1), before); // the first line stays
        const Ink bigInk = inkIn(s.image(), h1, s.image().height(), s.backColor(), s.foreColor());
        QVERIFY(bigInk.lastRow - bigInk.firstRow > smallInk.lastRow - smallInk.firstRow);
    }

    void drawingAcrossHideAndShow_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<bool>("hideWindow"); // else the picture box alone
        QTest::addColumn<bool>("kept");
        QTest::newRow("persistent box, window hidden") << "kept" << true << true;
        QTest::newRow("persistent box, box hidden") << "kept" << false << true;
        QTest::newRow("persistent face, window hidden") << "face" << true << true;
        // The last column changes with the box, not with the way of hiding: a surface that is not
        // persistent comes back blank in both cases.
        QTest::newRow("plain box, window hidden") << "plain" << true << false;
        QTest::newRow("plain box, box hidden") << "plain" << false << false;
    }
    void drawingAcrossHideAndShow()
    {
        QFETCH(QString, surface);
        QFETCH(bool, hideWindow);
        QFETCH(bool, kept);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Surface &s = surfaceNamed(f, surface);
        s.Print("留下");
        s.Line(0, 0, rt::toTwips(50), rt::toTwips(40), Blue);
        s.PSet(rt::toTwips(60), rt::toTwips(10), Green);
        // Paints still queued from Show or from the drawing run now. The check after the snapshot
        // then proves that they did not wipe the plain box, so a later loss must come from hiding.
        QCoreApplication::processEvents();
        const QImage drawing = s.image();
        QVERIFY(!allBackground(s));

        if (hideWindow)
            f.Hide();
        else
            s.setVisible(false);
        QCoreApplication::processEvents();
        if (hideWindow)
            f.Show();
        else
            s.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QCoreApplication::processEvents();

        if (kept)
            QCOMPARE(s.image(), drawing);
        else
            QVERIFY(allBackground(s));
        // The list of printed lines does not depend on the pixels: it keeps its entry even for the
        // plain box, whose image is blank by now.
        QCOMPARE(s.printedLines(), QStringList{"留下"});
    }

    void repaintFromTheDesktop_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<bool>("kept");
        QTest::newRow("persistent box") << "kept" << true;
        QTest::newRow("persistent face") << "face" << true;
        QTest::newRow("plain box") << "plain" << false;
    }
    void repaintFromTheDesktop()
    {
        QFETCH(QString, surface);
        QFETCH(bool, kept);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Surface &s = surfaceNamed(f, surface);
        s.Print("盖住");
        QCoreApplication::processEvents(); // our own drawing reaches the screen
        const QImage drawing = s.image();

        s.repaint(); // as after another window covered it
        QCoreApplication::processEvents();

        if (kept)
            QCOMPARE(s.image(), drawing);
        else
            QVERIFY(allBackground(s));
    }

    void anotherWindowTakingTheInputCoversNothing()
    {
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(waitActive(f));
        // The plain box is the sensitive one: it loses its pixels as soon as it is treated as
        // uncovered, while a persistent box would pass either way.
        rt::Surface &s = *f.Plain;
        s.Print("没有被盖住");
        QCoreApplication::processEvents();
        const QImage drawing = s.image();
        QVERIFY(!allBackground(s));

        Other &other = rt::form<Other>();
        other.Show();
        QVERIFY(waitActive(other));
        QCoreApplication::processEvents();
        // The input goes back to the first form as well, so both losing and regaining it are
        // covered by the comparison.
        QVERIFY(waitActive(f));
        QCoreApplication::processEvents();

        QCOMPARE(s.image(), drawing);
    }

    void scaleMapsTheCornersToTheInnerCorners_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QRectF>("corners"); // x1, y1 and x2 - x1, y2 - y1
        QTest::newRow("box 0..500") << "kept" << QRectF(0, 0, 500, 500);
        // Negative extents flip an axis. Here x2 = -3 + 7 = 4 and y2 = 9 - 18 = -9, so y falls
        // from 9 at the top to -9 at the bottom.
        QTest::newRow("box, y upwards") << "kept" << QRectF(-3, 9, 7, -18);
        QTest::newRow("box, both flipped") << "kept" << QRectF(100, -50, -200, 100);
        QTest::newRow("bare box, unit") << "bare" << QRectF(0, 0, 1, 1);
        QTest::newRow("face, y upwards") << "face" << QRectF(-10, 10, 20, -20);
    }
    void scaleMapsTheCornersToTheInnerCorners()
    {
        QFETCH(QString, surface);
        QFETCH(QRectF, corners);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Surface &s = surfaceNamed(f, surface);
        const double x1 = corners.x(), y1 = corners.y();
        const double x2 = x1 + corners.width(), y2 = y1 + corners.height();

        s.Scale(x1, y1, x2, y2);
        QCOMPARE(s.scaleLeft(), x1);
        QCOMPARE(s.scaleTop(), y1);
        QCOMPARE(s.scaleWidth(), x2 - x1);
        QCOMPARE(s.scaleHeight(), y2 - y1);

        // The second corner belongs to the last pixel, not to the one after it: at an inner width
        // of 300, x2 must land in column 299.
        const int right = s.innerSize().width() - 1;
        const int bottom = s.innerSize().height() - 1;
        QCOMPARE(s.image().size(), s.innerSize());
        s.PSet(x1, y1, Red);
        s.PSet(x2, y1, Green);
        s.PSet(x1, y2, Blue);
        s.PSet(x2, y2, rt::QBColor(5));
        // A reference, not a copy, because the middle point drawn further down has to show up in
        // it too.
        const QImage &img = s.image();
        QCOMPARE(img.pixel(0, 0), rgbOf(Red));
        QCOMPARE(img.pixel(right, 0), rgbOf(Green));
        QCOMPARE(img.pixel(0, bottom), rgbOf(Blue));
        QCOMPARE(img.pixel(right, bottom), rgbOf(rt::QBColor(5)));
        QCOMPARE(s.Point(x1, y1), Red);
        QCOMPARE(s.Point(x2, y2), rt::QBColor(5));
        QCOMPARE(s.currentX(), x2);
        QCOMPARE(s.currentY(), y2);

        // The middle lands in the middle, within a pixel.
        s.PSet((x1 + x2) / 2, (y1 + y2) / 2, rt::QBColor(14));
        // The first and last rows hold the four corner points and are left out, so the middle
        // point is the single mark expected in between.
        const Ink middle = inkIn(img, 1, img.height() - 1, s.backColor(), rt::QBColor(14));
        QCOMPARE(middle.exact, 1);
        QVERIFY(std::abs(middle.firstRow - s.innerSize().height() / 2) <= 1);
        QVERIFY(s.Point((x1 + x2) / 2, (y1 + y2) / 2) == rt::QBColor(14));
    }

    void linesAndPointsInTheirColour_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<bool>("givenColour");
        QTest::newRow("box, fore colour") << "kept" << false;
        QTest::newRow("box, given colour") << "kept" << true;
        QTest::newRow("face, fore colour") << "face" << false;
        QTest::newRow("face, given colour") << "face" << true;
    }
    void linesAndPointsInTheirColour()
    {
        QFETCH(QString, surface);
        QFETCH(bool, givenColour);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Surface &s = surfaceNamed(f, surface);
        s.setForeColor(Blue);
        // An empty optional makes Line and PSet fall back to the fore colour, which is blue here;
        // a given green must win over it.
        const std::optional<rt::Color> colour =
            givenColour ? std::optional<rt::Color>(Green) : std::nullopt;
        const rt::Color expected = givenColour ? Green : Blue;
        s.Scale(0, 0, 100, 100);

        s.Line(10, 50, 90, 50, colour); // across the middle
        s.PSet(50, 20, colour);

        const QImage &img = s.image();
        const int row = s.innerSize().height() / 2;
        int onRow = 0;
        // Checks the columns from 20 to 80 of the scale, well inside the line's 10 to 90, so
        // rounding at its ends does not matter. At a width of 300 that is columns 60 to 239, hence
        // 180 hits.
        for (int x = img.width() / 5; x < img.width() * 4 / 5; ++x)
            onRow += img.pixel(x, row) == rgbOf(expected);
        QCOMPARE(onRow, img.width() * 4 / 5 - img.width() / 5);
        QCOMPARE(s.Point(50, 50), expected);
        QCOMPARE(s.Point(50, 20), expected);
        QCOMPARE(s.Point(50, 80), s.backColor());
        // PSet came last, so the position is its point (50, 20) and no longer the end of the line
        // at (90, 50).
        QCOMPARE(s.currentX(), 50.0);
        QCOMPARE(s.currentY(), 20.0);
        const Ink all = inkIn(img, 0, img.height(), s.backColor(), expected);
        QCOMPARE(all.any, all.exact); // nothing drawn in another colour
    }

    void pointOutsideOrHidden()
    {
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        rt::Surface &s = *f.Kept;
        s.PSet(150, 150, Green);
        // Point answers -1 while the surface cannot be seen. Colours use 24 bits and are never
        // negative, so -1 cannot be mistaken for one.
        QCOMPARE(s.Point(150, 150), -1); // the window is not shown yet
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        s.PSet(150, 150, Green);
        QCOMPARE(s.Point(150, 150), Green);
        QCOMPARE(s.Point(450, 300), White);
        QCOMPARE(s.Point(-15, 150), -1);
        QCOMPARE(s.Point(150, -15), -1);
        // The twips of the full inner width already lie just past the last column, and 15 more
        // keep the point outside despite rounding.
        QCOMPARE(s.Point(rt::toTwips(s.innerSize().width()) + 15, 150), -1);
        QCOMPARE(s.Point(150, rt::toTwips(s.innerSize().height()) + 15), -1);

        s.setVisible(false);
        QCOMPARE(s.Point(150, 150), -1);
        s.setVisible(true);
        // Nothing is drawn again in between: the green comes from the kept image, so hiding
        // changes what Point answers, not what is stored.
        QCOMPARE(s.Point(150, 150), Green);
        f.Hide();
        QCOMPARE(s.Point(150, 150), -1);
        QCOMPARE(f.Face().Point(15, 15), -1);
        f.Show();
        QCOMPARE(s.Point(150, 150), Green);
    }

    void scaleWithoutExtentIsARunTimeError_data()
    {
        QTest::addColumn<QRectF>("corners");
        QTest::newRow("no width") << QRectF(0, 0, 0, 10);
        QTest::newRow("no height") << QRectF(0, 0, 10, 0);
        QTest::newRow("a point") << QRectF(5, 5, 0, 0);
    }
    void scaleWithoutExtentIsARunTimeError()
    {
        QFETCH(QRectF, corners);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        // Scale is called from the click handler, so that the error takes the path of a real
        // program. The entry after it must never be logged, because the error leaves the handler
        // at once.
        f.command1 = [&] {
            f.Kept->Scale(corners.x(), corners.y(), corners.x() + corners.width(),
                          corners.y() + corners.height());
            events << "after Scale";
        };
        f.Show();
        QVERIFY(waitActive(f));
        MessageBoxWatch box;
        // Armed before the click: the error box comes up while the click is being handled, and the
        // checks right after it rely on box being filled.
        answerNextMessageBox(box);

        click(f.Command1.get());

        QVERIFY(box.seen);
        QCOMPARE(box.title, rt::appTitle());
        QVERIFY(box.text.contains(rt::errorText(rt::Error::InvalidCall)));
        QVERIFY(box.text.contains("5"));
        QCOMPARE(events, QStringList{"Command1.Click"});
        // The error does not just end the handler: it ends the program, which unloads the form as
        // well.
        QVERIFY(run.ended());
        QVERIFY(!f.loaded());
    }

    void drawingBeforeTheFirstShow_data() { addSurfaceRows(); }
    void drawingBeforeTheFirstShow()
    {
        QFETCH(QString, surface);
        ProgramRun run;
        Drawn &f = rt::form<Drawn>();
        QSize designInner;
        // Assigned before the first use of a control and before Show, so the hook is in place
        // whichever of them loads the form.
        f.load = [&] {
            rt::Surface &s = surfaceNamed(f, surface);
            designInner = s.innerSize();
            s.Print("载入时印的");
            // The far corner of the design, as Load sees the surface.
            s.PSet(s.scaleWidth() - rt::toTwips(2), s.scaleHeight() - rt::toTwips(2), Green);
        };
        rt::Surface &s = surfaceNamed(f, surface);
        QCOMPARE(s.image().size(), s.innerSize());
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QCoreApplication::processEvents();

        // If Show changed the size after Load had drawn, the drawing would no longer fit. Equal
        // sizes rule that out, and the single printed line shows that Load printed once.
        QCOMPARE(designInner, s.innerSize()); // Load saw the surface at its design size
        QCOMPARE(s.printedLines(), QStringList{"载入时印的"});
        QVERIFY(inkIn(s.image(), 0, lineHeight(s), s.backColor(), s.foreColor()).exact > 0);
        // Load drew two pixels short of the far edges, so with an inner size of 100 by 100 the
        // green pixel is at (98, 98).
        const QPoint corner(s.innerSize().width() - 2, s.innerSize().height() - 2);
        QCOMPARE(s.image().pixel(corner), rgbOf(Green));
    }
};

// Q_OBJECT stands in a source file here, so the moc output has to be included after the class,
// under the name of this source file.
QTEST_MAIN(RtSurfacesTest)
#include "tst_rtsurfaces.moc"
