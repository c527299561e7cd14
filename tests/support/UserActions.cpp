/*
 * Drives the program's windows with synthetic mouse and key events sent to the real widgets. Menu
 * items are looked up by object name, then clicked at their place on the bar or popup. A missing
 * bar item, an unopened submenu or an absent focus aborts the test run through qFatal.
 */
#include "UserActions.h"

#include "common/runtime/Form.h"
#include "common/runtime/FormWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

bool waitActive(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool waitActive(rt::Form &form)
{
    return waitActive(&form.window());
}

QAction *menuAction(rt::Form &form, const QString &name)
{
    return form.window().findChild<QAction *>(name);
}

void chooseMenu(rt::Form &form, const QString &name)
{
    QMenuBar *bar = form.window().menuBar();
    QAction *action = menuAction(form, name);
    if (!bar || !action)
        qFatal("no menu item %s", qPrintable(name));
    const QPoint at = bar->actionGeometry(action).center();
    // An item that is hidden or pushed off the bar would let the click land elsewhere.
    if (bar->actionAt(at) != action)
        qFatal("menu item %s has no place of its own on the menu bar", qPrintable(name));
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
}

void chooseSubmenu(rt::Form &form, const QString &menu, const QString &item)
{
    chooseMenu(form, menu);
    QAction *top = menuAction(form, menu);
    QMenu *popup = top ? top->menu() : nullptr;
    if (!popup || !QTest::qWaitForWindowExposed(popup))
        qFatal("submenu %s did not open", qPrintable(menu));
    QAction *action = menuAction(form, item);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void type(const QString &text)
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        qFatal("nothing has the focus");
    // One key event per character, with its text, as an input method delivers it; QTest's own
    // key clicks take ASCII only.
    for (QChar c : text) {
        // For ASCII letters Qt's key codes equal the upper-case character: 'a' gives 65 with the
        // text "a". Characters beyond ASCII are carried by the text alone.
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), QString(c), Qt::NoModifier);
    }
}

// Call this before the action that opens the box: a modal box can block its caller, and the timer
// then polls from the box's own event loop. The watch is held by reference, so it must live until
// seen is set.
void answerNextMessageBox(MessageBoxWatch &watch)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &watch] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.seen = true;
        watch.title = box->windowTitle();
        watch.text = box->text();
        box->button(QMessageBox::Ok)->click();
        timer->deleteLater();
    });
    timer->start();
}
