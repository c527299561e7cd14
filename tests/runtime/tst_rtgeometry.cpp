/*
 * Checks that forms and controls designed in twips, 15 to a pixel, end up at the right pixels on
 * the screen, and that places read back in twips. The form under test takes its design from
 * globals: init sets defaults before each test and data row, the test changes what it needs, and
 * only then does rt::form create the window. Changing the globals after that point comes too late
 * for the form. Screen positions are read once the window is exposed.
 */
#include "common/runtime/CommandButton.h"
#include "common/runtime/FormWindow.h"
#include "common/runtime/MenuItem.h"
#include "common/runtime/PictureBox.h"
#include "common/runtime/Ref.h"
#include "common/runtime/Runtime.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

// Lets these types be used as columns in the test tables.
Q_DECLARE_METATYPE(rt::Border)
Q_DECLARE_METATYPE(rt::TwipRect)

namespace {

// The design a test window is loaded from next; each test sets it before the first use.
rt::FormDesign nextDesign;
// Copied into the form when it is constructed, whereas the two rectangles below are read later, in
// createControls, and so must keep their values until the form is loaded.
bool nextWithMenu = false;
rt::TwipRect nextButton{};
rt::TwipRect nextPicture{};

class Placed : public rt::Form {
public:
    // Takes no arguments because rt::form creates the form without any; the design therefore comes
    // in through the globals.
    Placed() : rt::Form(nextDesign), withMenu_(nextWithMenu) {}

    rt::Ref<rt::MenuItem> mnuFile{*this};
    rt::Ref<rt::MenuItem> mnuHelp{*this};
    rt::Ref<rt::CommandButton> Command1{*this};
    rt::Ref<rt::PictureBox> Picture1{*this};

protected:
    void createControls() override
    {
        // Without a menu the two items stay unbound, so a test may use them only after setting
        // nextWithMenu.
        if (withMenu_) {
            mnuFile.bind(new rt::MenuItem(*this, {.name = "mnuFile", .caption = "文件"}));
            mnuHelp.bind(new rt::MenuItem(*this, {.name = "mnuHelp", .caption = "帮助"}));
        }
        Command1.bind(
            new rt::CommandButton(*this, client(), {.rect = nextButton, .caption = "一"}));
        Picture1.bind(new rt::PictureBox(*this, client(), {.rect = nextPicture}));
    }

private:
    bool withMenu_;
};

// Design positions count from the corner of the primary screen, which need not be at 0, 0 on the
// desktop.
QPoint screenOrigin()
{
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}

} // namespace

class RtGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }
    void init()
    {
        // Sets everything anew, so that no data row inherits the border, position or menu of the
        // one before.
        nextDesign = {.caption = "窗口", .width = 6000, .height = 3000};
        nextWithMenu = false;
        nextButton = {300, 300, 1200, 450};
        nextPicture = {300, 900, 3000, 1500};
    }

    void clientAreaAtTheDesignPlace_data()
    {
        QTest::addColumn<QPoint>("position"); // twips
        QTest::addColumn<QSize>("size");      // twips
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<rt::Border>("border");
        QTest::addColumn<QPoint>("pixelPosition");
        QTest::addColumn<QSize>("pixelSize");
        // Twips divided by 15: 1500, 1800 becomes 100, 120 and 6000 x 3000 becomes 400 x 200. The
        // next row expects the same place without a menu, so a menu bar may neither push the
        // client area down nor shrink it.
        QTest::newRow("menu bar, fixed")
            << QPoint(1500, 1800) << QSize(6000, 3000) << true << rt::Border::FixedSingle
            << QPoint(100, 120) << QSize(400, 200);
        QTest::newRow("no menu bar, fixed")
            << QPoint(1500, 1800) << QSize(6000, 3000) << false << rt::Border::FixedSingle
            << QPoint(100, 120) << QSize(400, 200);
        QTest::newRow("menu bar, dialog")
            << QPoint(45, 735) << QSize(11910, 7815) << true << rt::Border::FixedDialog
            << QPoint(3, 49) << QSize(794, 521);
        QTest::newRow("menu bar, sizable")
            << QPoint(3000, 600) << QSize(4500, 2250) << true << rt::Border::Sizable
            << QPoint(200, 40) << QSize(300, 150);
    }
    void clientAreaAtTheDesignPlace()
    {
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(bool, withMenu);
        QFETCH(rt::Border, border);
        QFETCH(QPoint, pixelPosition);
        QFETCH(QSize, pixelSize);
        nextDesign.position = position;
        nextDesign.width = size.width();
        nextDesign.height = size.height();
        nextDesign.border = border;
        nextWithMenu = withMenu;
        ProgramRun run;
        Placed &f = rt::form<Placed>();
        f.Caption(); // loaded, not shown yet: the client area has its design size already
        QCOMPARE(f.Face().size(), pixelSize);
        // The scale stays in twips although the widget itself is measured in pixels.
        QCOMPARE(f.Face().scaleWidth(), double(size.width()));
        QCOMPARE(f.Face().scaleHeight(), double(size.height()));
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));

        QWidget *client = f.window().centralWidget();
        QCOMPARE(client, &f.Face());
        // The design position is that of the client area, not of the window frame or the menu bar.
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)), screenOrigin() + pixelPosition);
        QCOMPARE(client->size(), pixelSize);
        // Equal to the full size, so no frame takes space inside the client area.
        QCOMPARE(f.Face().innerSize(), pixelSize);
        if (withMenu) {
            QMenuBar *bar = f.window().menuBar();
            QVERIFY(bar->isVisible());
            // A y equal to the height is the first row below the bar, and that has to be the top
            // row of the client area.
            QCOMPARE(bar->mapToGlobal(QPoint(0, bar->height())),
                     screenOrigin() + pixelPosition); // the menu bar lies right above
        }
    }

    void fixedBordersCannotBeResized_data()
    {
        QTest::addColumn<rt::Border>("border");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("fixed single") << rt::Border::FixedSingle << false;
        QTest::newRow("fixed dialog") << rt::Border::FixedDialog << false;
        QTest::newRow("sizable") << rt::Border::Sizable << true;
    }
    void fixedBordersCannotBeResized()
    {
        QFETCH(rt::Border, border);
        QFETCH(bool, resizable);
        nextDesign.border = border;
        nextWithMenu = true;
        ProgramRun run;
        Placed &f = rt::form<Placed>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        const QSize before = f.window().size();
        // Differs in both directions, so a border that holds back only one of them is noticed.
        const QSize bigger = before + QSize(60, 40);

        f.window().resize(bigger);
        // Gives the window system the chance to apply or refuse the new size before it is read.
        QCoreApplication::processEvents();

        QCOMPARE(f.window().size(), resizable ? bigger : before);
        // A window that can't be resized has equal minimum and maximum sizes; a sizable one must
        // not.
        QCOMPARE(f.window().minimumSize() == f.window().maximumSize(), !resizable);
    }

    void controlPlacesInTwips_data()
    {
        QTest::addColumn<rt::TwipRect>("place");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("whole pixels")
            << rt::TwipRect{1500, 300, 1200, 450} << QRect(100, 20, 80, 30);
        // The four numbers are rounded one by one to the nearest pixel. 1507 / 15 is 100.47 and
        // gives 100, while 1508 / 15 is 100.53 and gives 101 in the next row. The width is not
        // derived from a rounded right edge: 1508 + 1193 would end at 180, but 101 + 80 ends at
        // 181.
        QTest::newRow("rounded down")
            << rt::TwipRect{1507, 307, 1192, 442} << QRect(100, 20, 79, 29);
        QTest::newRow("rounded up") << rt::TwipRect{1508, 308, 1193, 443} << QRect(101, 21, 80, 30);
        QTest::newRow("at the corner") << rt::TwipRect{0, 0, 15, 15} << QRect(0, 0, 1, 1);
    }
    void controlPlacesInTwips()
    {
        QFETCH(rt::TwipRect, place);
        QFETCH(QRect, pixels);
        // Both controls get the same place, so one table covers the two classes; that they overlap
        // doesn't matter for reading their geometry.
        nextButton = place;
        nextPicture = place;
        nextWithMenu = true;
        ProgramRun run;
        Placed &f = rt::form<Placed>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QCOMPARE(f.Command1->geometry(), pixels);
        QCOMPARE(f.Picture1->geometry(), pixels);
        // Measured against the client area, which shows that the menu bar has no part in the place
        // of a control.
        QCOMPARE(f.Command1->mapTo(&f.Face(), QPoint(0, 0)), pixels.topLeft());
    }

    void pictureBoxPlaceReadsInTwips_data()
    {
        QTest::addColumn<rt::TwipRect>("place");
        QTest::addColumn<float>("newTop");
        QTest::addColumn<float>("topAfter"); // twips, whole pixels
        QTest::newRow("whole pixel") << rt::TwipRect{300, 900, 3000, 1500} << 1200.0f << 1200.0f;
        // 1210 twips are 80.67 pixels, so the box moves to pixel 81 and reads back as 81 * 15 =
        // 1215, not as the number that was set.
        QTest::newRow("between pixels") << rt::TwipRect{300, 900, 3000, 1500} << 1210.0f << 1215.0f;
        // A negative top is kept and not cut off at 0; -3000 twips are 200 pixels above the client
        // area.
        QTest::newRow("above the client")
            << rt::TwipRect{300, 900, 3000, 1500} << -3000.0f << -3000.0f;
    }
    void pictureBoxPlaceReadsInTwips()
    {
        QFETCH(rt::TwipRect, place);
        QFETCH(float, newTop);
        QFETCH(float, topAfter);
        nextPicture = place;
        ProgramRun run;
        Placed &f = rt::form<Placed>();
        // The places in the table are multiples of 15, so they survive the trip through pixels
        // unchanged and can be compared exactly. The form is not shown for this.
        QCOMPARE(f.Picture1->Left(), float(place.left));
        QCOMPARE(f.Picture1->Top(), float(place.top));
        QCOMPARE(f.Picture1->Width(), float(place.width));
        QCOMPARE(f.Picture1->Height(), float(place.height));

        f.Picture1->SetTop(newTop);
        QCOMPARE(f.Picture1->Top(), topAfter);
        QCOMPARE(f.Picture1->y(), rt::toPixels(int(topAfter)));
        // Moving the top must carry the box along as it is, not stretch it or shift it sideways.
        QCOMPARE(f.Picture1->Height(), float(place.height));
        QCOMPARE(f.Picture1->Left(), float(place.left));
    }
};

QTEST_MAIN(RtGeometryTest)
#include "tst_rtgeometry.moc"
