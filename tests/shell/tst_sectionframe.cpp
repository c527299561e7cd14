/*
 * Checks the frame that the section windows share: caption, position text, place and size, window
 * flags, refused close requests, and the pictures on the four buttons. Each test runs from a table
 * of rows, and those about a window first reach it through the login or navigation helpers. Places
 * are written in design units and turned into pixels by one helper. What is really drawn is judged
 * from grabbed images, which needs the window to be exposed or the button to be without focus.
 */
#include "shell/Captions.h"
#include "shell/Form2.h"
#include "shell/SectionWindow.h"

#include "tests/support/ExamWindows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include "common/runtime/FormWindow.h"

#include <QFontMetrics>
#include <QMenuBar>
#include <QTest>

namespace {

// Spelled out separately from PositionText so that the two can be compared. The run of 37 blanks
// is part of the expected text.
QString position(int n, int count)
{
    return QStringLiteral("  第 ") + QString::number(n) + QStringLiteral(" 题") +
           QString(37, u' ') + QStringLiteral("共") + QString::number(count) + QStringLiteral("题");
}

// 15 design units make one pixel, so a width of 10905 becomes 727. The values used here divide
// evenly; one that doesn't would be rounded down by the integer division.
QRect pixels(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Where the picture appears unchanged in the image, if anywhere.
std::optional<QPoint> find(const QImage &picture, const QImage &image)
{
    // Tries each place where the picture fits, row by row, and leaves a place at its first
    // differing pixel. The topmost match wins, then the leftmost. A picture larger than the image
    // is never found, while an empty one would match at (0, 0), so callers should rule that out
    // first.
    for (int y = 0; y + picture.height() <= image.height(); ++y) {
        for (int x = 0; x + picture.width() <= image.width(); ++x) {
            bool same = true;
            for (int py = 0; same && py < picture.height(); ++py)
                for (int px = 0; same && px < picture.width(); ++px)
                    same = image.pixel(x + px, y + py) == picture.pixel(px, py);
            if (same)
                return QPoint(x, y);
        }
    }
    return {};
}

} // namespace

class SectionFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }

    // Every window reads the name when it first loads, also one loaded long after the login.
    void welcomeCaption_data()
    {
        QTest::addColumn<QString>("examinee");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks around") << QStringLiteral("  张 三  ");
        QTest::newRow("only blanks") << QStringLiteral("   ");
        QTest::newRow("latin") << QStringLiteral("Ann Lee");
    }
    void welcomeCaption()
    {
        QFETCH(QString, examinee);
        ProgramRun run;
        QVERIFY(logIn(examinee));
        // The name goes in exactly as typed, with nothing trimmed: an empty name gives "欢迎你 同学",
        // and blanks around a name stay in the caption.
        const QString caption = QStringLiteral("欢迎你 ") + examinee + QStringLiteral("同学");
        QCOMPARE(formNamed("xz").Caption(), caption);
        // Walks xz, tc, chxtc, chxtc2, then back through xz, tc and xz, so that bct1 first loads
        // long after the login. Its unloaded state is checked before it is visited, because
        // reading its caption would load it.
        chooseMenu(formNamed("xz"), "tct");
        chooseMenu(formNamed("tc"), "cxtc");
        click(sectionNamed("chxtc").Command3.get());
        chooseMenu(formNamed("chxtc2"), "dxt");
        chooseMenu(formNamed("xz"), "tct");
        chooseMenu(formNamed("tc"), "dxt");
        QVERIFY(!formNamed("bct1").loaded());
        chooseMenu(formNamed("xz"), "bct");
        QCOMPARE(visibleForms(), QStringList{"bct1"});
        for (const QString &name : sectionNames())
            QCOMPARE(formNamed(name).Caption(), caption);
        QVERIFY(!formNamed("Form2").Visible());
    }

    void positionText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        // The fixed part is 45 characters: 4 up to the number, 2 after it, 37 blanks, and one on
        // each side of the count. 1 of 15 adds three digits and gives 48, 10 of 15 gives 49, and 2
        // of 2 gives 47.
        for (int n = 1; n <= 15; ++n)
            QTest::addRow("%d of 15", n) << n << 15 << (n < 10 ? 48 : 49);
        QTest::newRow("1 of 10") << 1 << 10 << 48;
        QTest::newRow("10 of 10") << 10 << 10 << 49;
        QTest::newRow("2 of 2") << 2 << 2 << 47;
        QTest::newRow("1 of 1") << 1 << 1 << 47;
    }
    void positionText()
    {
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(int, length);
        const QString text = PositionText(n, count);
        QCOMPARE(text, position(n, count));
        QCOMPARE(text.size(), length);
        // Together the two checks fix the run at exactly 37 blanks: that many stand right before
        // 共, and no longer run exists anywhere in the text.
        QVERIFY(text.contains(QString(37, u' ') + QStringLiteral("共")));
        QVERIFY(!text.contains(QString(38, u' ')));
    }

    void positionLabelAfterLoad_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::newRow("xz") << "xz" << 1 << 15;
        QTest::newRow("tc") << "tc" << 1 << 10;
        QTest::newRow("chxtc") << "chxtc" << 1 << 2;
        // chxtc and chxtc2 share one count of two, so this window opens at 2 where the others open
        // at 1.
        QTest::newRow("chxtc2") << "chxtc2" << 2 << 2;
        QTest::newRow("bct1") << "bct1" << 1 << 1;
    }
    void positionLabelAfterLoad()
    {
        QFETCH(QString, window);
        QFETCH(int, n);
        QFETCH(int, count);
        ProgramRun run;
        QVERIFY(goToSection(window));
        QCOMPARE(sectionNamed(window).Label1->Caption(), position(n, count));
        QCOMPARE(sectionNamed(window).Label1->text(), position(n, count));
    }

    void windowGeometry_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<bool>("tool");
        QTest::newRow("xz") << "xz" << pixels(450, 1635, 10905, 6090) << false;
        QTest::newRow("tc") << "tc" << pixels(255, 1440, 10905, 6090) << false;
        QTest::newRow("chxtc") << "chxtc" << pixels(660, 1230, 10905, 7050) << false;
        QTest::newRow("chxtc2") << "chxtc2" << pixels(660, 1230, 10905, 7050) << true;
        QTest::newRow("bct1") << "bct1" << pixels(660, 1230, 10845, 7050) << false;
    }
    void windowGeometry()
    {
        QFETCH(QString, window);
        QFETCH(QRect, client);
        QFETCH(bool, tool);
        ProgramRun run;
        QVERIFY(goToSection(window));
        rt::FormWindow &w = formNamed(window).window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The expected rectangle is the client area's place on the screen, not the window's. The
        // menu bar lies above it and must not push it down or take any of its height.
        const QWidget *face = w.centralWidget();
        QCOMPARE(QRect(face->mapToGlobal(QPoint(0, 0)), face->size()), client);

        const QMenuBar *bar = w.menuBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->height() > 0);
        QVERIFY(bar->geometry().bottom() < face->geometry().top());
        // The window ends where the client area ends, so nothing is added below it, and the width
        // check rules out extra space at the sides.
        QCOMPARE(w.geometry().bottom(),
                 QRect(face->mapToGlobal(QPoint(0, 0)), face->size()).bottom());
        QCOMPARE(w.width(), client.width());

        // Equal minimum and maximum sizes mean that the window can't be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowTitleHint);
        // The type has to be compared under the mask. Qt::Tool contains the bit of Qt::Window, so
        // testing flags & Qt::Tool would also succeed for an ordinary window.
        QCOMPARE(flags & Qt::WindowType_Mask, tool ? Qt::Tool : Qt::Window);
    }

    void closeRequestIsIgnored_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : sectionNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void closeRequestIsIgnored()
    {
        QFETCH(QString, window);
        ProgramRun run;
        QVERIFY(goToSection(window, QStringLiteral("钱七")));
        rt::FormWindow &w = formNamed(window).window();
        const QString before = programState();
        // close() returns false when the window refuses the close event. The wait after it gives
        // any delayed reaction time to show before the state is compared.
        QVERIFY(!w.close());
        QTest::qWait(20);
        QVERIFY(!run.ended());
        QCOMPARE(visibleForms(), QStringList{window});
        // The window must be the same object as before, not one unloaded and made again.
        QCOMPARE(&formNamed(window).window(), &w);
        QCOMPARE(programState(), before);
    }

    void positionLabel_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : sectionNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void positionLabel()
    {
        QFETCH(QString, window);
        ProgramRun run;
        QVERIFY(goToSection(window));
        rt::Label *label = sectionNamed(window).Label1.get();
        QVERIFY(QTest::qWaitForWindowExposed(label->window()));
        QCOMPARE(inClientArea(label), pixels(840, 120, 5655, 375));
        QCOMPARE(label->font().pixelSize(), 14);
        QVERIFY(!label->font().bold());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->frameWidth() > 0);
        QVERIFY(label->alignment() & Qt::AlignLeft);

        // The 37 blanks show the label's white background.
        const QImage image = label->window()->grab().toImage();
        const QFontMetrics metrics(label->font());
        const QString text = label->Caption();
        // The search skips the two leading blanks, as they are too short a run. For "  第 1 题" the
        // run starts at index 7, so from is the width of 7 characters and to that of 44; the point
        // checked lies halfway between them.
        const int blanksAt = text.indexOf(QString(37, u' '));
        const int from = metrics.horizontalAdvance(text.left(blanksAt));
        const int to = metrics.horizontalAdvance(text.left(blanksAt + 37));
        // The image shows the whole window, so points inside the label are shifted by the label's
        // place in it.
        const QPoint origin = label->mapTo(label->window(), QPoint(0, 0));
        const int border = label->frameWidth();
        const QPoint blank(border + (from + to) / 2, label->height() / 2);
        QCOMPARE(image.pixelColor(origin + blank), QColor(255, 255, 255));
        // Two pixels inside the frame at the lower right corner, to see that the background fills
        // the label beyond its text.
        const QPoint belowTheText(label->width() - border - 2, label->height() - border - 2);
        QCOMPARE(image.pixelColor(origin + belowTheText), QColor(255, 255, 255));
    }

    void buttonFaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QSize>("size");
        // One entry per button, in the order Command1 to Command4. Each place comes to 17 by 25
        // pixels, so a picture of 13 or 14 by 23 fits with a narrow margin around it.
        const struct {
            QRect place;
            const char *face;
            QSize size;
        } buttons[] = {
            {pixels(360, 120, 255, 375), "first", {14, 23}},
            {pixels(600, 120, 255, 375), "previous", {13, 23}},
            {pixels(6480, 120, 255, 375), "next", {13, 23}},
            {pixels(6720, 120, 255, 375), "last", {14, 23}},
        };
        for (const QString &name : sectionNames()) {
            for (int i = 0; i < 4; ++i) {
                QTest::addRow("%s Command%d", qPrintable(name), i + 1)
                    << name << i + 1 << buttons[i].place << QString::fromLatin1(buttons[i].face)
                    << buttons[i].size;
            }
        }
    }
    void buttonFaces()
    {
        QFETCH(QString, window);
        QFETCH(int, index);
        QFETCH(QRect, place);
        QFETCH(QString, face);
        QFETCH(QSize, size);
        ProgramRun run;
        QVERIFY(goToSection(window));
        rt::CommandButton *b = sectionButton(sectionNamed(window), index);
        QCOMPARE(inClientArea(b), place);
        QVERIFY(b->Caption().isEmpty());
        QVERIFY(!b->Picture().isNull());
        QCOMPARE(b->Picture().size(), size);
        // Everything compared is brought to one format without alpha, since a differing alpha
        // value would make equal colours count as different pixels.
        const QImage picture = b->Picture().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture, QImage(":/faces/" + face + ".bmp").convertToFormat(QImage::Format_RGB32));

        // Drawn whole on the button, in its middle; another window has the input, so no focus
        // frame covers it.
        QWidget other;
        other.resize(50, 50);
        other.show();
        QVERIFY(waitActive(&other));
        QVERIFY(!b->hasFocus());
        const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::optional<QPoint> at = find(picture, shown);
        QVERIFY(at);
        // One pixel either way is allowed because the space may not divide evenly: a picture 14
        // wide on a 17 pixel button leaves 3, so starting at 1 or at 2 both count as the middle.
        QVERIFY(qAbs(at->x() - (b->width() - size.width()) / 2) <= 1);
        QVERIFY(qAbs(at->y() - (b->height() - size.height()) / 2) <= 1);
    }
};

QTEST_MAIN(SectionFrameTest)
#include "tst_sectionframe.moc"
