/*
 * Takes small probe windows through loading, showing, modal showing, hiding, unloading and program
 * end. The probes append a line to one shared list when they load or a button is clicked, and the
 * tests compare that list with the expected order. Each test builds a ProgramRun first, then gets
 * its windows from rt::form, sets the button callbacks it needs and drives the windows by clicks
 * or direct calls. A modal Show holds its caller up, so whatever must happen meanwhile is queued
 * before the call. The list is emptied before each test row, so no test sees another's events.
 */
#include "common/runtime/CommandButton.h"
#include "common/runtime/FormWindow.h"
#include "common/runtime/Ref.h"
#include "common/runtime/Runtime.h"
#include "common/runtime/TextBox.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// What the test windows' handlers did, in order, across all windows.
QStringList events;

// Text1 gets this text at each load, so finding it again after an unload shows that the control
// was made anew and not kept.
const QString DesignText = QStringLiteral("设计文字");

// The name becomes part of the caption: "A" gives "窗口 A", which the caption checks compare with.
rt::FormDesign probeDesign(const QString &name, bool closeBox)
{
    return {.caption = QStringLiteral("窗口 ") + name,
            .width = 4500,
            .height = 2400,
            .closeBox = closeBox,
            .persistent = true};
}

// A window with a text box and two buttons; the test decides what the buttons do.
class Probe : public rt::Form {
public:
    Probe(const QString &name, bool closeBox) : rt::Form(probeDesign(name, closeBox)), name_(name)
    {
    }

    // A Ref is tied to its form from construction but points at a control only after
    // createControls has bound it. Reaching through one with -> while the window is unloaded loads
    // the window first, so even reading a text can change the load count.
    rt::Ref<rt::TextBox> Text1{*this};
    rt::Ref<rt::CommandButton> Command1{*this};
    rt::Ref<rt::CommandButton> Command2{*this};

    // Both may stay empty, and the click handlers test for that because calling an empty
    // std::function throws. They belong to the form object and not to its window, so they outlast
    // an unload.
    std::function<void()> command1;
    std::function<void()> command2;
    // Never reset, so it counts loads over the instance's whole life: 2 means the window was
    // unloaded and then loaded again.
    int loads = 0;
    int counter = 0; // the instance's own variable

protected:
    // Runs for each load, so new controls are made and the same Refs are bound again. A control
    // pointer kept from before an unload must not be used afterwards.
    void createControls() override
    {
        Text1.bind(
            new rt::TextBox(*this, client(), {.rect = {300, 300, 2400, 375}, .text = DesignText}));
        Command1.bind(new rt::CommandButton(*this, client(),
                                            {.rect = {300, 900, 1500, 450}, .caption = "一"}));
        Command2.bind(new rt::CommandButton(*this, client(),
                                            {.rect = {2100, 900, 1500, 450}, .caption = "二"}));
        tabOrder({Text1.get(), Command1.get(), Command2.get()});
        // The event is recorded before the callback runs, so a click still shows in the list when
        // its callback ends the program. The callback is looked up at click time, which lets a
        // test set it after the window has loaded.
        Command1->onClick([this] {
            events << name_ + ".Command1";
            if (command1)
                command1();
        });
        Command2->onClick([this] {
            events << name_ + ".Command2";
            if (command2)
                command2();
        });
    }

    void Load() override
    {
        ++loads;
        events << name_ + ".Load";
    }

private:
    QString name_;
};

// rt::form finds the instance by its type, so windows that a test needs side by side must be
// separate classes.
class WindowA : public Probe {
public:
    WindowA() : Probe(QStringLiteral("A"), true) {}
};

class WindowB : public Probe {
public:
    WindowB() : Probe(QStringLiteral("B"), true) {}
};

class WindowC : public Probe {
public:
    WindowC() : Probe(QStringLiteral("C"), true) {}
};

class NoCloseBox : public Probe {
public:
    NoCloseBox() : Probe(QStringLiteral("N"), false) {}
};

// A click as the desktop delivers it, through the window: a window that a modal one blocks
// does not get it.
void desktopClick(QWidget *widget)
{
    // windowHandle() is null until the native window exists, so the widget's window must have been
    // shown before. The widget's centre goes through global coordinates because the click is
    // placed relative to the top-level window.
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

// Runs once the next modal loop is turning.
void whenModal(std::function<void()> step)
{
    // A zero timer fires when an event loop next turns, so a step queued right before a modal Show
    // runs inside that Show's loop. Turning the event loop in between, for example by waiting for
    // a window, would run the step too early.
    QTimer::singleShot(0, qApp, std::move(step));
}

} // namespace

class RtWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProgramRun::startApplication(); }
    void init() { events.clear(); }

    void firstUseLoadsOnce_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<bool>("shown");
        QTest::newRow("show") << "show" << true;
        QTest::newRow("control") << "control" << false;
        QTest::newRow("caption") << "caption" << false;
        QTest::newRow("face") << "face" << false;
    }
    void firstUseLoadsOnce()
    {
        QFETCH(QString, use);
        QFETCH(bool, shown);
        ProgramRun run;
        // Getting the form gives an unloaded instance; the two checks below depend on nothing
        // touching its window before them.
        WindowA &a = rt::form<WindowA>();
        QVERIFY(!a.loaded());
        QCOMPARE(a.loads, 0);

        // One kind of use per row. All four load the window, but only Show makes it visible: in
        // the "face" row, Print leaves loads at 1 and the window hidden.
        auto touch = [&](const QString &how) {
            if (how == "show")
                a.Show();
            else if (how == "control")
                a.Text1->SetText(a.Text1->Text() + "x");
            else if (how == "caption")
                QCOMPARE(a.Caption(), QStringLiteral("窗口 A"));
            else
                a.Face().Print("x");
        };
        touch(use);
        QVERIFY(a.loaded());
        QCOMPARE(a.loads, 1);
        QCOMPARE(events, QStringList{"A.Load"});
        QCOMPARE(a.window().isVisible(), shown);
        QCOMPARE(a.Visible(), shown);

        // Show comes last so that the window is visible afterwards in every row, while the load
        // count must stay at 1 through all the repeats.
        for (const char *again : {"control", "caption", "face", "show"})
            touch(again);
        QCOMPARE(a.loads, 1);
        QVERIFY(a.window().isVisible());
        QVERIFY(!run.ended());
    }

    void modelessShowReturnsAtOnce()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        a.Show();
        events << "after A";
        b.Show();
        events << "after B";
        QCOMPARE(events, (QStringList{"A.Load", "after A", "B.Load", "after B"}));
        QVERIFY(a.window().isVisible());
        QVERIFY(b.window().isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(waitActive(b));
        desktopClick(a.Command1.get()); // the other window still takes input
        QCOMPARE(events.last(), "A.Command1");
    }

    void modalShowReturnsWhenHiddenOrUnloaded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("unloads");
        QTest::newRow("hide") << "hide" << false;
        QTest::newRow("unload") << "unload" << true;
        QTest::newRow("close box") << "close box" << true;
    }
    void modalShowReturnsWhenHiddenOrUnloaded()
    {
        QFETCH(QString, how);
        QFETCH(bool, unloads);
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        a.Show();
        QVERIFY(waitActive(a));
        // The handler ends the modal Show of its own window. Hide leaves B loaded, while Unload
        // and the close box both unload it, which is what the unloads column expects.
        b.command1 = [&b, how] {
            if (how == "hide")
                b.Hide();
            else if (how == "unload")
                b.Unload();
            else
                b.window().close();
        };

        // The step only stores its findings, and they are checked after Show has returned. A
        // failing QVERIFY leaves the function it stands in, here the lambda, and would skip the
        // click that lets Show return.
        bool active = false;
        bool blocked = false;
        whenModal([&] {
            events << "modal";
            active = QTest::qWaitForWindowActive(&b.window());
            blocked = QApplication::activeModalWidget() == &b.window();
            desktopClick(a.Command1.get()); // blocked: A takes no input meanwhile
            click(b.Command1.get());
        });
        b.Show(rt::ShowMode::Modal);
        events << "returned";

        QVERIFY(active);
        QVERIFY(blocked);
        // "A.Command1" must be missing: the desktop click on A came while B was modal. "B.Load"
        // stands before "modal" because B loads before its loop starts to turn.
        QCOMPARE(events, (QStringList{"A.Load", "B.Load", "modal", "B.Command1", "returned"}));
        QCOMPARE(b.loaded(), !unloads);
        if (!unloads)
            QVERIFY(!b.window().isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!run.ended());

        QVERIFY(waitActive(a));
        desktopClick(a.Command1.get()); // input is A's again
        QCOMPARE(events.last(), "A.Command1");
    }

    void callerTakesTheInputBackAfterAModalShow()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        a.Show();
        QVERIFY(waitActive(a));
        // Sets the starting point: Text1, the first in the tab order, has the focus, and the last
        // check expects to find it there again.
        QCOMPARE(QApplication::focusWidget(), a.Text1.get());
        b.command1 = [&b] { b.Hide(); };
        bool modalActive = false;
        whenModal([&] {
            modalActive = QTest::qWaitForWindowActive(&b.window());
            click(b.Command1.get());
        });
        b.Show(rt::ShowMode::Modal);
        QVERIFY(modalActive);
        // Activation is reported by the window system some time after the modal window is gone, so
        // this check retries and doesn't compare just once.
        QTRY_COMPARE(QApplication::activeWindow(), &a.window());
        QCOMPARE(QApplication::focusWidget(), a.Text1.get());
    }

    void nestedModalShows()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        WindowC &c = rt::form<WindowC>();
        a.Show();
        QWidget *modalDuringC = nullptr;
        bool activeB = false;
        bool activeC = false;
        c.command1 = [&c] { c.Hide(); };
        // Runs inside B's modal loop and starts a second one for C. The step for C is queued here
        // and not earlier, or B's loop would run it before C is up. B's Show can return only after
        // this handler has finished, so "B hidden" comes before "B returned".
        b.command1 = [&] {
            whenModal([&] {
                activeC = QTest::qWaitForWindowActive(&c.window());
                modalDuringC = QApplication::activeModalWidget();
                desktopClick(b.Command2.get()); // B is blocked while C is up
                click(c.Command1.get());
            });
            c.Show(rt::ShowMode::Modal);
            events << "C returned";
            b.Hide();
            events << "B hidden";
        };
        whenModal([&] {
            activeB = QTest::qWaitForWindowActive(&b.window());
            click(b.Command1.get());
        });
        b.Show(rt::ShowMode::Modal);
        events << "B returned";

        QVERIFY(activeB);
        QVERIFY(activeC);
        QCOMPARE(modalDuringC, &c.window());
        // No "B.Command2" between "C.Load" and "C.Command1": the desktop click on B was blocked by
        // C.
        QCOMPARE(events, (QStringList{"A.Load", "B.Load", "B.Command1", "C.Load", "C.Command1",
                                      "C returned", "B hidden", "B returned"}));
        QVERIFY(!b.window().isVisible());
        QVERIFY(!c.window().isVisible());
        QVERIFY(a.window().isVisible());
    }

    void modalShowOfAShownWindowIsAnError()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        b.Show();
        // B is already shown modeless, so showing it modally raises error 400 inside A's click
        // handler. The program then ends, the line after the Show is not reached, and both windows
        // are unloaded.
        a.command1 = [&b] {
            b.Show(rt::ShowMode::Modal);
            events << "after the modal show";
        };
        a.Show();
        QVERIFY(waitActive(a));
        // The answer must be arranged before the click, because the message box comes up while the
        // click is still being handled.
        MessageBoxWatch box;
        answerNextMessageBox(box);
        click(a.Command1.get());
        QVERIFY(box.seen);
        QVERIFY(box.text.contains("400"));
        QVERIFY(run.ended());
        QVERIFY(!events.contains("after the modal show"));
        QVERIFY(!a.loaded());
        QVERIFY(!b.loaded());
    }

    void hideKeepsEverything()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        b.Show();
        a.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.window()));
        a.Text1->SetText("改过的");
        a.SetCaption("新标题");
        a.Face().Print("画在窗口上");
        a.Face().Line(0, 0, 3000, 1500, rt::RGB(255, 0, 0));
        // Copied before hiding. QImage shares its data only until one side is written to, so later
        // drawing on the window can't alter this copy.
        const QImage drawing = a.Face().image();
        QPointer<rt::TextBox> box = a.Text1.get();

        a.Hide();
        QVERIFY(!a.window().isVisible());
        QVERIFY(a.loaded());
        // Carries out pending deleteLater calls now. If Hide had dropped the text box, the
        // QPointer would be null afterwards and the comparison with Text1 would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        a.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.window()));

        QCOMPARE(a.loads, 1);
        QCOMPARE(box.data(), a.Text1.get());
        QCOMPARE(a.Text1->Text(), "改过的");
        QCOMPARE(a.Caption(), "新标题");
        QCOMPARE(a.Face().printedLines(), QStringList{"画在窗口上"});
        QCOMPARE(a.Face().image(), drawing);
        QVERIFY(!run.ended());
    }

    void unloadKeepsOnlyTheInstance()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        // B stays loaded throughout, because unloading A as the last loaded window would end the
        // program.
        b.Show();
        a.Show();
        a.counter = 7;
        a.Text1->SetText("改过的");
        a.SetCaption("新标题");
        a.Face().Print("画在窗口上");
        // A QPointer turns null once its object is destroyed, which tells a real unload from a
        // window that is merely hidden. Both are taken while A is loaded.
        QPointer<rt::FormWindow> window = &a.window();
        QPointer<rt::TextBox> box = a.Text1.get();

        a.Unload();
        QVERIFY(!a.loaded());
        // Objects given up with deleteLater are still alive at this point; they have to be
        // destroyed before the null checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(box.isNull());
        // The instance stays the same object with its own variables; only the window and its
        // contents are gone.
        QCOMPARE(&rt::form<WindowA>(), &a);
        QCOMPARE(a.counter, 7);
        QCOMPARE(a.loads, 1);

        QCOMPARE(a.Text1->Text(), DesignText); // the next use loads the window again
        QCOMPARE(a.loads, 2);
        // The second "A.Load" comes from reading Text1 just above. That reload brings back the
        // design's text and caption and an empty face, but doesn't show the window.
        QCOMPARE(events, (QStringList{"B.Load", "A.Load", "A.Load"}));
        QCOMPARE(a.Caption(), QStringLiteral("窗口 A"));
        QVERIFY(a.Face().printedLines().isEmpty());
        QVERIFY(!a.window().isVisible());
        QCOMPARE(a.counter, 7);
        QVERIFY(!run.ended());
    }

    void unloadingAnUnloadedWindowDoesNothing()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        a.Unload(); // never loaded
        QVERIFY(!a.loaded());
        QCOMPARE(a.loads, 0);
        b.Show();
        a.Show();
        a.Unload();
        a.Unload();
        a.Unload();
        QVERIFY(!a.loaded());
        QVERIFY(!run.ended()); // B is still loaded
        QVERIFY(b.window().isVisible());
        // A single "A.Load": the repeated calls to Unload did not load the window again just to
        // unload it.
        QCOMPARE(events, (QStringList{"B.Load", "A.Load"}));
    }

    void closeBox_data()
    {
        QTest::addColumn<bool>("withCloseBox");
        QTest::newRow("with a close box") << true;
        QTest::newRow("without") << false;
    }
    void closeBox()
    {
        QFETCH(bool, withCloseBox);
        ProgramRun run;
        WindowB &other = rt::form<WindowB>();
        other.Show();
        // The casts give both branches the common type Probe &, which the conditional operator
        // needs because the two classes are not related to each other. Only the chosen form is
        // fetched.
        Probe &p = withCloseBox ? static_cast<Probe &>(rt::form<WindowA>())
                                : static_cast<Probe &>(rt::form<NoCloseBox>());
        p.Show();
        p.Text1->SetText("改过的");
        QVERIFY(waitActive(p));

        p.window().close();
        QCoreApplication::processEvents();

        // Must come before Text1 is read below, as that read loads an unloaded window again.
        QCOMPARE(p.loaded(), !withCloseBox);
        QVERIFY(!run.ended());
        if (!withCloseBox) {
            QVERIFY(p.window().isVisible());
            QCOMPARE(p.Text1->Text(), "改过的");
            QCOMPARE(p.loads, 1);
        } else {
            // Reading the text loads the window a second time, so the design's text is back and
            // loads is 2.
            QCOMPARE(p.Text1->Text(), DesignText);
            QCOMPARE(p.loads, 2);
        }
    }

    void unloadingTheLastWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("unload") << false;
        QTest::newRow("close box") << true;
    }
    void unloadingTheLastWindowEndsTheProgram()
    {
        QFETCH(bool, byCloseBox);
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        WindowC &c = rt::form<WindowC>();
        a.Show();
        b.Show();
        // Being loaded is what counts, not being visible. After A goes, B and C remain; after C
        // goes, B alone still keeps the program running; unloading B ends it.
        c.Caption(); // loaded, never shown
        a.Unload();
        QVERIFY(!run.ended());
        c.Unload();
        QVERIFY(!run.ended());
        if (byCloseBox)
            b.window().close();
        else
            b.Unload();
        QCoreApplication::processEvents();
        QVERIFY(run.ended());
        QCOMPARE(run.quitCalls(), 1);
    }

    void endInsideAHandler()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        b.Show();
        a.Show();
        // rt::End does not return to its handler, so "after End" must not appear in the list. The
        // click itself does return to the test.
        a.command1 = [] {
            events << "before End";
            rt::End();
            events << "after End";
        };
        QPointer<rt::FormWindow> wa = &a.window();
        QPointer<rt::FormWindow> wb = &b.window();
        QVERIFY(waitActive(a));
        click(a.Command1.get());

        QCOMPARE(events, (QStringList{"B.Load", "A.Load", "A.Command1", "before End"}));
        QVERIFY(run.ended());
        QCOMPARE(run.quitCalls(), 1);
        QVERIFY(!a.loaded());
        QVERIFY(!b.loaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(wa.isNull());
        QVERIFY(wb.isNull());
        a.Show(); // nothing loads or runs once the program has ended
        QCOMPARE(a.loads, 1);
        QVERIFY(!a.loaded());
    }

    void endInsideANestedModalHandler()
    {
        ProgramRun run;
        WindowA &a = rt::form<WindowA>();
        WindowB &b = rt::form<WindowB>();
        a.Show();
        b.command1 = [] {
            rt::End();
            events << "after End";
        };
        bool activeB = false;
        // At rt::End the calls are stacked as A's click, A's handler, B's modal Show and B's
        // handler. All of them have to be left without running another statement in either
        // handler, so neither "after" line may appear.
        a.command1 = [&] {
            whenModal([&] {
                // Stored before the click, since that click ends the program; the test checks the
                // flag once everything has unwound.
                activeB = QTest::qWaitForWindowActive(&b.window());
                click(b.Command1.get());
            });
            b.Show(rt::ShowMode::Modal);
            events << "after the modal show";
        };
        QVERIFY(waitActive(a));
        click(a.Command1.get());
        QVERIFY(activeB);
        QCOMPARE(events, (QStringList{"A.Load", "A.Command1", "B.Load", "B.Command1"}));
        QVERIFY(run.ended());
        QCOMPARE(run.quitCalls(), 1);
        QVERIFY(!a.loaded());
        QVERIFY(!b.loaded());
    }
};

QTEST_MAIN(RtWindowsTest)
#include "tst_rtwindows.moc"
