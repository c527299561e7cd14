/*
 * Checks the way into the program: the start window Form1, the login Form2 and the first section
 * xz that follows it. Tests run the real windows inside a ProgramRun and send them mouse clicks
 * and keys, then read back places, colours, focus, captions and the order of window events. The
 * flag y of Form1 is followed along the way: it is 0 until the first click on Label1 and 1 after
 * it. Most keyboard tests wait for the login to be active first, because the focus is only
 * meaningful then.
 */
#include "sections/choice/xz.h"
#include "shell/Form1.h"
#include "shell/Form2.h"

#include "tests/support/ExamWindows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"
#include "tests/support/WindowEvents.h"

#include "common/runtime/Color.h"
#include "common/runtime/FormWindow.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

namespace {

// Turns design units into pixels, fifteen to one: pixels(8520, 6840, 2895, 1095) is QRect(568,
// 456, 193, 73). The division drops any remainder, so a value that is no multiple of 15 comes out
// rounded down.
QRect pixels(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Goes from the start window to an active login and stops there, with no name typed. It returns
// false as soon as one of the two windows fails to become active, so callers wrap it in QVERIFY.
// The caller must already hold a ProgramRun.
bool openLogin()
{
    Form1 &start = rt::form<Form1>();
    start.Show();
    if (!waitActive(start))
        return false;
    click(start.Label1.get());
    return waitActive(rt::form<Form2>());
}

} // namespace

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
        // geometry() leaves out the window frame, so this is the place of the area inside it.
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
        // Checked straight after the click, with no waiting: the switch must be finished when the
        // click returns.
        QVERIFY(!f.window().isVisible());
        Form2 &login = rt::form<Form2>();
        QVERIFY(login.window().isVisible());
        QCOMPARE(f.y, 1);
        // focusWidget() is only set while a window of the application is active, so this wait has
        // to precede the focus check.
        QVERIFY(waitActive(login));
        QCOMPARE(QApplication::focusWidget(), login.Text1.get());
    }

    void confirmByEnterOrButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byButton");
        // The blanks around the name must reach the caption as typed; nothing trims them. An empty
        // name is accepted too and gives a greeting with nothing between its two parts.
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
        QCOMPARE(rt::form<xz>().Caption(),
                 QStringLiteral("欢迎你 ") + name + QStringLiteral("同学"));
    }

    // The label draws its text straight on the navy face; the orange of its design never shows.
    void startLabelIsTransparent()
    {
        ProgramRun run;
        Form1 &f = rt::form<Form1>();
        f.Show();
        QVERIFY(waitActive(f));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        rt::Label *label = f.Label1.get();
        const QRect box = inClientArea(label);
        QCOMPARE(box, pixels(8520, 6840, 2895, 1095));
        // Grabbed from the central widget, so that its pixels use the same coordinates as box.
        const QImage face = f.window().centralWidget()->grab().toImage();

        // The label's glyphs alone, over a colour the window never shows.
        QImage glyphs(label->size(), QImage::Format_RGB32);
        // Marks the pixels without text: render is asked for the children only, without the window
        // background, so what the label leaves unpainted stays magenta.
        glyphs.fill(Qt::magenta);
        label->render(&glyphs, QPoint(), QRegion(), QWidget::DrawChildren);

        const QColor navy(0, 0, 64);
        const QColor blue(0, 153, 255);
        int background = 0;
        int text = 0;
        // The second bound is needed because the label reaches below the window's edge: it starts
        // at 456 and is 73 high, which makes 529, while the window has 521 rows.
        for (int y = 0; y < box.height() && box.top() + y < face.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const QColor shown = face.pixelColor(box.topLeft() + QPoint(x, y));
                QVERIFY(shown != QColor(255, 153, 0));
                // No glyph covers this pixel, so the face behind the label must show through
                // unchanged.
                if (glyphs.pixelColor(x, y) == QColor(Qt::magenta)) {
                    QCOMPARE(shown, navy);
                    ++background;
                } else if (shown == blue) {
                    ++text;
                }
            }
        }
        // Keeps the loop from passing without having compared anything: with a width of 193, more
        // than 1930 background pixels are needed, besides some pure text.
        QVERIFY(background > box.width() * 10);
        QVERIFY(text > 50);
    }

    void startWindowHasTheIcon()
    {
        ProgramRun run;
        // The icon is there without the window ever being shown.
        const QIcon icon = rt::form<Form1>().window().windowIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    // The window hides before the login shows; only then is the flag set.
    void firstClickOrder()
    {
        ProgramRun run;
        Form1 &f = rt::form<Form1>();
        f.Show();
        QVERIFY(waitActive(f));
        // The note is taken at the moment of each event. Both entries read y=0 and the check after
        // the click reads 1, which places the change of the flag behind the show of Form2.
        WindowEvents events([&f] { return "y=" + QString::number(f.y); });
        click(f.Label1.get());
        QCOMPARE(events.events(), (QStringList{"hide Form1 (y=0)", "show Form2 (y=0)"}));
        QCOMPARE(f.y, 1);
        QCOMPARE(visibleForms(), QStringList{"Form2"});
    }

    // The title movie plays in its place from the start, on the player's own navy, and goes on
    // looping while the window is hidden and shown again.
    void titleMoviePlaysInItsPlace()
    {
        ProgramRun run;
        Form1 &f = rt::form<Form1>();
        f.Show();
        QVERIFY(waitActive(f));
        ShockwaveFlash *player = f.ShockwaveFlash1.get();
        QCOMPARE(player->geometry(), QRect(144, 24, 500, 400));
        QVERIFY(player->hasMovie());
        QCOMPARE(player->frameCount(), 40);
        QVERIFY(player->isPlaying());
        QVERIFY(player->isLooping());
        QCOMPARE(player->backgroundColor(), QColor(0x00, 0x00, 0x41));
        const QImage shown = player->grab().toImage();
        QCOMPARE(shown.pixelColor(250, 2), QColor(0x00, 0x00, 0x41)); // the margin above the stage
        // The frame advances with time, so the check is repeated until it holds or times out.
        QTRY_VERIFY(player->currentFrame() > 2);

        click(f.Label1.get());
        QVERIFY(!f.window().isVisible());
        // Read after the window was hidden, as the mark to compare with once it is back.
        const int frame = player->currentFrame();
        f.Show();
        QVERIFY(waitActive(f));
        // Asks for a different frame, not a higher one: the movie loops over 40 frames, so its
        // number may have gone back to the start.
        QTRY_VERIFY(player->currentFrame() != frame);
    }

    void clickOnTheFaceChangesNothing_data()
    {
        QTest::addColumn<QPoint>("at"); // in the client area, pixels
        // The middle of the movie: 144 + 250 and 24 + 200.
        QTest::newRow("movie") << QPoint(394, 224);
        QTest::newRow("top left") << QPoint(3, 3);
        // The label begins at 568, 456, so this point lies four pixels to its left and the next
        // one four pixels above it.
        QTest::newRow("left of the label") << QPoint(564, 480);
        QTest::newRow("above the label") << QPoint(620, 452);
    }
    void clickOnTheFaceChangesNothing()
    {
        QFETCH(QPoint, at);
        ProgramRun run;
        Form1 &f = rt::form<Form1>();
        f.Show();
        QVERIFY(waitActive(f));
        QWidget *face = f.window().centralWidget();
        QWidget *target = face->childAt(at);
        // Makes sure that the point really misses the label, or the test would open the login.
        QVERIFY(target != f.Label1.get());
        // childAt gives null where no child lies, and the click then goes to the face itself.
        if (!target)
            target = face;
        const QString before = programState();
        // The position must be in the target's own coordinates: for a player at 144, 24 the point
        // 394, 224 becomes 250, 200.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(face, at));
        QTest::qWait(20);
        QCOMPARE(programState(), before);
        QCOMPARE(f.y, 0);
        QCOMPARE(loadedForms(), QStringList{"Form1"});
        QVERIFY(!run.ended());
    }

    void closeBoxEndsTheProgram_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("window");
        QTest::newRow("start") << "start"
                               << "Form1";
        QTest::newRow("login") << "login"
                               << "Form2";
        // Form1 is on the screen a second time here, brought back by the menu item mend.
        QTest::newRow("farewell") << "farewell"
                                  << "Form1";
    }
    void closeBoxEndsTheProgram()
    {
        QFETCH(QString, state);
        QFETCH(QString, window);
        ProgramRun run;
        if (state == "start") {
            rt::form<Form1>().Show();
            QVERIFY(waitActive(rt::form<Form1>()));
        } else if (state == "login") {
            QVERIFY(openLogin());
        } else {
            QVERIFY(logIn());
            chooseMenu(formNamed("xz"), "mend");
        }
        // Confirms that the wanted state was reached with this one window on the screen, before
        // its close box is tried.
        QCOMPARE(visibleForms(), QStringList{window});
        formNamed(window).window().close();
        QVERIFY(run.ended());
        // The close must lead to a single quit, not one for each loaded window.
        QCOMPARE(run.quitCalls(), 1);
        QCOMPARE(visibleForms(), QStringList());
    }

    void loginWindowDesign()
    {
        ProgramRun run;
        QVERIFY(openLogin());
        Form2 &login = rt::form<Form2>();
        QCOMPARE(login.Caption(), QStringLiteral("模拟考试登录"));
        QCOMPARE(login.window().centralWidget()->size(), QSize(481, 132));
        // Equal to the central widget's size, so nothing else takes up room inside the window.
        QCOMPARE(login.window().size(), QSize(481, 132));
        // The same minimum and maximum keep the user from resizing the window.
        QCOMPARE(login.window().minimumSize(), login.window().maximumSize());
        QVERIFY(login.window().windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(login.Label1->Caption(), QStringLiteral("考生登录"));
        QCOMPARE(login.Label2->Caption(), QStringLiteral("考生姓名"));
        QCOMPARE(login.Command1->Caption(), QStringLiteral("确认"));
        QCOMPARE(login.Command2->Caption(), QStringLiteral("放弃"));
        QVERIFY(login.Text1->Text().isEmpty());
    }

    void loginControlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        // For example, this place comes out as QRect(0, 24, 145, 33).
        QTest::newRow("Label1") << "Label1" << pixels(0, 360, 2175, 495);
        QTest::newRow("Label2") << "Label2" << pixels(480, 960, 1455, 495);
        QTest::newRow("Text1") << "Text1" << pixels(2160, 840, 2655, 495);
        QTest::newRow("Command1") << "Command1" << pixels(5280, 360, 1695, 495);
        QTest::newRow("Command2") << "Command2" << pixels(5280, 1080, 1695, 495);
    }
    void loginControlsAtTheirPlaces()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        ProgramRun run;
        // The places are read without showing the login.
        Form2 &login = rt::form<Form2>();
        // The rows are built before the test has its ProgramRun, so they can only name a control;
        // the name is turned into the live widget here.
        const QHash<QString, QWidget *> controls = {
            {"Label1", login.Label1.get()},     {"Label2", login.Label2.get()},
            {"Text1", login.Text1.get()},       {"Command1", login.Command1.get()},
            {"Command2", login.Command2.get()},
        };
        QCOMPARE(inClientArea(controls.value(control)), place);
    }

    void tabOrder()
    {
        ProgramRun run;
        QVERIFY(openLogin());
        Form2 &login = rt::form<Form2>();
        // Text1 stands at both ends, so the last Tab also proves that the order wraps round.
        const QWidget *order[] = {login.Text1.get(), login.Command1.get(), login.Command2.get(),
                                  login.Text1.get()};
        QCOMPARE(QApplication::focusWidget(), order[0]);
        for (std::size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        QCOMPARE(visibleForms(), QStringList{"Form2"});
    }

    // A button with the focus takes Enter as a click: on "放弃" that gives up.
    void enterOnFocusedButtonClicksIt()
    {
        ProgramRun run;
        QVERIFY(openLogin());
        Form2 &login = rt::form<Form2>();
        // Two Tabs lead from Text1 past Command1 to Command2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), login.Command2.get());
        QTest::keyClick(login.Command2.get(), Qt::Key_Return);
        QVERIFY(run.ended());
    }

    // Enter confirms through the box's key press alone: no default button confirms again.
    void enterConfirmsOnce_data()
    {
        QTest::addColumn<int>("key");
        // The main Enter key and the one on the keypad have different key codes in Qt, so each
        // gets a row.
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }
    void enterConfirmsOnce()
    {
        QFETCH(int, key);
        ProgramRun run;
        QVERIFY(openLogin());
        Form2 &login = rt::form<Form2>();
        type(QStringLiteral("孙八"));
        // The name is read while the login is still on the screen.
        WindowEvents events([&login] { return login.Visible() ? "login shown" : "login hidden"; });
        QTest::keyClick(login.Text1.get(), Qt::Key(key));
        // Leaves time for a second confirmation to arrive; it would add events to the list below.
        QTest::qWait(20);
        // Unlike the first click on Form1, the new window is shown before the old one hides.
        QCOMPARE(events.events(),
                 (QStringList{"show xz (login shown)", "hide Form2 (login hidden)"}));
        QCOMPARE(login.Text1->Text(), QStringLiteral("孙八"));
        QCOMPARE(visibleForms(), QStringList{"xz"});
    }

    void otherKeysOnlyEditTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("name");
        // Key_unknown stands for no key at all; the test then skips the key press.
        QTest::newRow("letters and blanks") << " Li Ming " << int(Qt::Key_unknown) << ""
                                            << " Li Ming ";
        QTest::newRow("chinese") << "周九" << int(Qt::Key_unknown) << ""
                                 << "周九";
        QTest::newRow("backspace") << "abc" << int(Qt::Key_Backspace) << ""
                                   << "ab";
        QTest::newRow("escape") << "abc" << int(Qt::Key_Escape) << ""
                                << "abc";
        // Left puts the cursor between a and c, so the b typed next gives "abc". Home does the
        // same for an a in front of "bc".
        QTest::newRow("left arrow") << "ac" << int(Qt::Key_Left) << "b"
                                    << "abc";
        QTest::newRow("home") << "bc" << int(Qt::Key_Home) << "a"
                              << "abc";
    }
    void otherKeysOnlyEditTheName()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, then);
        QFETCH(QString, name);
        ProgramRun run;
        QVERIFY(openLogin());
        Form2 &login = rt::form<Form2>();
        WindowEvents events;
        type(typed);
        if (key != Qt::Key_unknown)
            QTest::keyClick(login.Text1.get(), Qt::Key(key));
        type(then);
        QCOMPARE(login.Text1->Text(), name);
        QCOMPARE(events.events(), QStringList());
        QCOMPARE(visibleForms(), QStringList{"Form2"});
        // No section may have been loaded, not even a hidden one. The order is the fixed one of
        // loadedForms.
        QCOMPARE(loadedForms(), (QStringList{"Form1", "Form2"}));
        QCOMPARE(QApplication::focusWidget(), login.Text1.get());
        QVERIFY(!run.ended());
    }

    void giveUpEndsTheProgram()
    {
        ProgramRun run;
        rt::form<Form1>().Show();
        click(rt::form<Form1>().Label1.get());
        // Giving up needs no name, and the mouse click needs no focus.
        click(rt::form<Form2>().Command2.get());
        QVERIFY(run.ended());
    }
};

// As the class is defined in this source file, its moc output must be included after it.
QTEST_MAIN(StartLoginTest)
#include "tst_startlogin.moc"
