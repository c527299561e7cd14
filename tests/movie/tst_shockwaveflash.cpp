/*
 * Drives ShockwaveFlash from outside and checks its settings, the frame number it reports, the
 * pixels it paints and the events it lets through to its parent. Apart from the check of the
 * initial settings, the tests load the 40-frame, 550 x 400 movie from TestMovies. Picture tests
 * grab the widget without showing it and compare exact colours through the helpers below. Playback
 * tests show it and wait on the event loop, because a hidden player does not advance. Event tests
 * put the player inside an EventCounter, whose count rises when the player fails to keep an event.
 */
#include "TestMovies.h"

#include "common/movie/ShockwaveFlash.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

class TestShockwaveFlash : public QObject {
    Q_OBJECT

private slots:
    void settingsStartAsThePlayerIsSetUp();
    void loadsTheTitleMovie();
    void badMovieShowsTheBackground_data();
    void badMovieShowsTheBackground();
    void showAll_data();
    void showAll();
    void otherScaleModes_data();
    void otherScaleModes();
    void backgroundColour();
    void lowQualityDoesNotBlend();
    void gotoFrame();

    void playsAtTheMovieRate();
    void loopsForEver();
    void stopsAtTheEndWithoutLoop();
    void hidingPausesWithoutRewinding();
    void clicksStayWithThePlayer();
    void contextMenu();
    void contextMenuOff();
};

namespace {

// Differs from StageColor by one step of blue, so colour comparisons must be exact; any tolerance
// would take the margin for the stage.
const QRgb Margin = 0x000041;
const QRgb StageColor = 0x000040;
const QRgb TextColor = 0x0099FF;

// Counts the mouse and context-menu events that reach it.
class EventCounter : public QWidget {
public:
    int count = 0;

protected:
    // QWidget passes an ignored mouse or context-menu event on to the parent, so a child that
    // accepts its events keeps the count at 0. Counting here, ahead of the specific handlers,
    // catches the event whether or not one accepts it.
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            ++count;
            break;
        default:
            break;
        }
        return QWidget::event(e);
    }
};

QRgb at(const QImage &image, int x, int y)
{
    // pixel() returns the alpha byte too, 0xff for these opaque images; without the mask no
    // constant such as 0x000040 would match.
    return image.pixel(x, y) & 0xffffff;
}

QImage picture(ShockwaveFlash &player)
{
    return player.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Row `to` itself is not checked. An empty range passes, which showAll relies on when the stage
// touches an edge, as with rows 0 to 0 in the wide window.
bool rowsAre(const QImage &image, int from, int to, QRgb colour)
{
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (at(image, x, y) != colour)
                return false;
        }
    }
    return true;
}

bool columnsAre(const QImage &image, int from, int to, QRgb colour)
{
    for (int x = from; x < to; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (at(image, x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

void TestShockwaveFlash::settingsStartAsThePlayerIsSetUp()
{
    ShockwaveFlash player;
    QVERIFY(player.isPlaying());
    QVERIFY(player.isLooping());
    QCOMPARE(player.backgroundColor(), QColor(0x00, 0x00, 0x41));
    QCOMPARE(player.quality(), ShockwaveFlash::Quality::High);
    QCOMPARE(player.scaleMode(), ShockwaveFlash::ScaleMode::ShowAll);
    QVERIFY(player.isMenuEnabled());
    QVERIFY(!player.deviceFont());
    QVERIFY(!player.hasMovie());
    // Frames count from 1, which leaves 0 for a player without a movie.
    QCOMPARE(player.currentFrame(), 0);
}

void TestShockwaveFlash::loadsTheTitleMovie()
{
    ShockwaveFlash player;
    QVERIFY2(player.loadMovie(TestMovies::embedded()), qPrintable(player.errorString()));
    QVERIFY(player.errorString().isEmpty());
    QCOMPARE(player.frameCount(), 40);
    QCOMPARE(player.currentFrame(), 1);
    QCOMPARE(player.sizeHint(), QSize(550, 400));
}

void TestShockwaveFlash::badMovieShowsTheBackground_data()
{
    QTest::addColumn<QByteArray>("swf");
    const QByteArray good = TestMovies::embedded();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << good.left(good.size() - 100);
    QTest::newRow("no SWF at all") << QByteArray(5000, 'x');
}

void TestShockwaveFlash::badMovieShowsTheBackground()
{
    QFETCH(QByteArray, swf);
    ShockwaveFlash player;
    player.resize(500, 400);
    // A good movie goes in first so that the failed load has something to clear: the old movie and
    // its frame number must both go.
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    QVERIFY(!player.loadMovie(swf));
    QVERIFY(!player.errorString().isEmpty());
    QVERIFY(!player.hasMovie());
    QCOMPARE(player.currentFrame(), 0);
    QVERIFY(rowsAre(picture(player), 0, 400, Margin));
}

void TestShockwaveFlash::showAll_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("stage");
    // The control on the start window: 500 x 400 pixels, the stage 500 x 363.6 in its middle.
    QTest::newRow("start window") << QSize(500, 400) << QRectF(0, 200 - 181.818, 500, 363.636);
    // The height limits the scale to 1, and the spare width is shared: (750 - 550) / 2 = 100 on
    // each side.
    QTest::newRow("wide") << QSize(750, 400) << QRectF(100, 0, 550, 400);
    QTest::newRow("small") << QSize(275, 300) << QRectF(0, 50, 275, 200);
}

void TestShockwaveFlash::showAll()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, stage);
    ShockwaveFlash player;
    player.resize(size);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    const QRectF r = player.stageRect();
    // The expected values are rounded to three decimals, such as 181.818, so an exact comparison
    // would fail.
    QVERIFY2(
        std::abs(r.left() - stage.left()) < 0.01 && std::abs(r.top() - stage.top()) < 0.01 &&
            std::abs(r.width() - stage.width()) < 0.01 &&
            std::abs(r.height() - stage.height()) < 0.01,
        qPrintable(
            QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));

    // Around the stage only the player's background colour; inside, the movie.
    const QImage image = picture(player);
    QCOMPARE(image.size(), size);
    // The limits are rounded away from the stage. In the start window its top at 18.18 gives rows
    // 0 to 17 and its bottom at 381.82 gives rows 382 to 399; rows 18 and 381 are cut by the
    // stage's edge and may hold blended colours.
    QVERIFY(rowsAre(image, 0, int(std::floor(stage.top())), Margin));
    QVERIFY(rowsAre(image, int(std::ceil(stage.bottom())), size.height(), Margin));
    QVERIFY(columnsAre(image, 0, int(std::floor(stage.left())), Margin));
    QVERIFY(columnsAre(image, int(std::ceil(stage.right())), size.width(), Margin));
    const QPointF corner = stage.topRight() + QPointF(-3, 3); // the stage rectangle's colour
    QCOMPARE(at(image, int(corner.x()), int(corner.y())), StageColor);
}

void TestShockwaveFlash::otherScaleModes_data()
{
    QTest::addColumn<ShockwaveFlash::ScaleMode>("mode");
    QTest::addColumn<QRectF>("stage");
    QTest::newRow("exact fit") << ShockwaveFlash::ScaleMode::ExactFit << QRectF(0, 0, 500, 500);
    // The larger of the two scales wins, 500 / 400 = 1.25, so the width becomes 687.5 and (500 -
    // 687.5) / 2 = -93.75 is cut off at each side.
    QTest::newRow("no border") << ShockwaveFlash::ScaleMode::NoBorder
                               << QRectF(-93.75, 0, 687.5, 500);
    // Unscaled but still centred: (500 - 550) / 2 = -25 and (500 - 400) / 2 = 50.
    QTest::newRow("no scale") << ShockwaveFlash::ScaleMode::NoScale << QRectF(-25, 50, 550, 400);
}

void TestShockwaveFlash::otherScaleModes()
{
    QFETCH(ShockwaveFlash::ScaleMode, mode);
    QFETCH(QRectF, stage);
    ShockwaveFlash player;
    player.resize(500, 500);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    player.setScaleMode(mode);
    QCOMPARE(player.scaleMode(), mode);
    QCOMPARE(player.stageRect(), stage);
}

void TestShockwaveFlash::backgroundColour()
{
    ShockwaveFlash player;
    player.resize(500, 400);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    player.setBackgroundColor(QColor(0xff, 0x00, 0x00));
    const QImage image = picture(player);
    QVERIFY(rowsAre(image, 0, 18, 0xff0000));
    QCOMPARE(at(image, 450, 40), StageColor); // the movie's own rectangle still covers the stage
}

void TestShockwaveFlash::lowQualityDoesNotBlend()
{
    ShockwaveFlash player;
    player.resize(550, 400);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    const auto colours = [&] {
        const QImage image = picture(player);
        QSet<QRgb> found;
        // At 550 x 400 widget pixels are movie pixels. The strip starts at the first title line's
        // origin and ends at x = 231, short of the disc, which at frame 1 begins near 280.8 - 29.3
        // = 251.5; its gradient would add colours of its own.
        for (int y = 214; y < 285; ++y) {
            for (int x = 19; x < 19 + 3 * 71; ++x)
                found.insert(at(image, x, y));
        }
        return found;
    };
    QVERIFY(colours().size() > 10);
    player.setQuality(ShockwaveFlash::Quality::Low);
    QCOMPARE(colours(), (QSet<QRgb>{TextColor, StageColor}));
}

void TestShockwaveFlash::gotoFrame()
{
    ShockwaveFlash player;
    player.resize(550, 400);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    const QImage first = picture(player);
    player.gotoFrame(20);
    QCOMPARE(player.currentFrame(), 20);
    const QImage peak = picture(player);
    // A point the disc reaches only when it has grown.
    QCOMPARE(at(first, 431, 211), StageColor);
    // The point is 150 pixels right of the disc's centre, whose radius grows from 29.3 at frame 1
    // to about 210 at frame 20.
    QVERIFY(at(peak, 431, 211) != StageColor);

    // Going backwards must leave nothing of frame 20 behind, hence the comparison with a player
    // that went straight to frame 5.
    player.gotoFrame(5);
    QCOMPARE(player.currentFrame(), 5);
    ShockwaveFlash fresh;
    fresh.resize(550, 400);
    QVERIFY(fresh.loadMovie(TestMovies::embedded()));
    fresh.gotoFrame(5);
    QCOMPARE(picture(player), picture(fresh));

    // Numbers outside the movie are clamped to its first or last frame.
    player.gotoFrame(0);
    QCOMPARE(player.currentFrame(), 1);
    player.gotoFrame(99);
    QCOMPARE(player.currentFrame(), 40);
}

void TestShockwaveFlash::playsAtTheMovieRate()
{
    ShockwaveFlash player;
    player.resize(500, 400);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    QElapsedTimer clock;
    // Started before show(), so the measured time can exceed the playing time but not fall short
    // of it, and the lower limit below stays valid on a slow machine.
    clock.start();
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    QTRY_VERIFY_WITH_TIMEOUT(player.currentFrame() >= 7, 5000);
    // Six steps at 12 frames a second take at least half a second.
    QVERIFY2(clock.elapsed() >= 6 * 1000 / 12 - 20, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(player.isPlaying());
}

void TestShockwaveFlash::loopsForEver()
{
    ShockwaveFlash player;
    player.resize(500, 400);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    player.gotoFrame(39);
    // Created after the jump to 39, so the first signal recorded is the step to 40 and the second
    // is the wrap to 1.
    QSignalSpy frames(&player, &ShockwaveFlash::frameChanged);
    player.show();
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, 5000);
    QCOMPARE(frames.at(0).at(0).toInt(), 40);
    QCOMPARE(frames.at(1).at(0).toInt(), 1);
    QCOMPARE(frames.at(2).at(0).toInt(), 2);
    QVERIFY(player.isPlaying());
}

void TestShockwaveFlash::stopsAtTheEndWithoutLoop()
{
    ShockwaveFlash player;
    player.resize(500, 400);
    QVERIFY(player.loadMovie(TestMovies::embedded()));
    player.setLoop(false);
    player.gotoFrame(38);
    player.show();
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    QCOMPARE(player.currentFrame(), 40);
    // Three frame times at 12 frames a second, enough for a timer that is still running to show
    // itself.
    QTest::qWait(250);
    QCOMPARE(player.currentFrame(), 40);
}

void TestShockwaveFlash::hidingPausesWithoutRewinding()
{
    QWidget window;
    window.resize(600, 500);
    auto *player = new ShockwaveFlash(&window);
    player->setGeometry(50, 50, 500, 400);
    QVERIFY(player->loadMovie(TestMovies::embedded()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(player->currentFrame() >= 4, 5000);

    window.hide();
    const int frame = player->currentFrame();
    QTest::qWait(300);
    QCOMPARE(player->currentFrame(), frame);
    // isPlaying() tells the setting, not whether frames advance at the moment; hiding must leave
    // it alone so that showing resumes.
    QVERIFY(player->isPlaying());

    QSignalSpy frames(player, &ShockwaveFlash::frameChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 5000);
    // The frame after the pause, with the wrap included: 4 gives 5, and 40 gives 40 % 40 + 1 = 1.
    QCOMPARE(frames.first().first().toInt(), frame % 40 + 1);
}

void TestShockwaveFlash::clicksStayWithThePlayer()
{
    EventCounter window;
    window.resize(600, 500);
    auto *player = new ShockwaveFlash(&window);
    player->setGeometry(50, 50, 500, 400);
    player->setMenuEnabled(false);
    QVERIFY(player->loadMovie(TestMovies::embedded()));
    // With playback stopped, a change of frame or state could come only from the clicks.
    player->setPlaying(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(player, Qt::LeftButton, {}, QPoint(250, 200));
    QTest::mouseDClick(player, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(player, Qt::RightButton, {}, QPoint(300, 300));
    QTest::mouseClick(player, Qt::MiddleButton, {}, QPoint(10, 10));
    QCOMPARE(window.count, 0);
    QCOMPARE(player->currentFrame(), 1);
    QVERIFY(!player->isPlaying());

    // The same clicks on the window itself do reach it.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(window.count > 0);
}

void TestShockwaveFlash::contextMenu()
{
    EventCounter window;
    window.resize(600, 500);
    auto *player = new ShockwaveFlash(&window);
    player->setGeometry(50, 50, 500, 400);
    QVERIFY(player->loadMovie(TestMovies::embedded()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100),
                            player->mapToGlobal(QPoint(100, 100)));
    // Goes through QApplication's propagation, so a request the player ignored would reach the
    // window and be counted.
    QApplication::sendEvent(player, &event);
    auto *menu = player->findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(window.count, 0);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("播放"));
    QCOMPARE(actions[1]->text(), QStringLiteral("循环"));
    QVERIFY(actions[0]->isChecked());
    QVERIFY(actions[1]->isChecked());

    // Triggering a checked action unchecks it, which must carry over to the player's own setting.
    actions[0]->trigger();
    QVERIFY(!player->isPlaying());
    actions[1]->trigger();
    QVERIFY(!player->isLooping());
    menu->close();
    const int frame = player->currentFrame();
    QTest::qWait(250);
    QCOMPARE(player->currentFrame(), frame);
}

void TestShockwaveFlash::contextMenuOff()
{
    EventCounter window;
    window.resize(600, 500);
    auto *player = new ShockwaveFlash(&window);
    player->setGeometry(50, 50, 500, 400);
    player->setMenuEnabled(false);
    QVERIFY(player->loadMovie(TestMovies::embedded()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100),
                            player->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(player, &event);
    QTest::qWait(50);
    // The menu exists as a child even when it is turned off; it must merely stay hidden, and the
    // request must still not pass to the parent.
    QVERIFY(!player->findChild<QMenu *>()->isVisible());
    QCOMPARE(window.count, 0);
}

QTEST_MAIN(TestShockwaveFlash)
#include "tst_shockwaveflash.moc"
