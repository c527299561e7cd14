#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QAction;
namespace rt {
class Form;
}

// What an examinee does, done through the real widgets.

// Shows the window and waits until the desktop has made it the active window.
bool waitActive(rt::Form &form);
bool waitActive(QWidget *window);

// Clicks a top-level item of a window's menu bar, by its name.
void chooseMenu(rt::Form &form, const QString &name);
// Opens a submenu of the menu bar and clicks one of its items, by their names.
void chooseSubmenu(rt::Form &form, const QString &menu, const QString &item);
QAction *menuAction(rt::Form &form, const QString &name);

// Left click in the middle of a widget (the focus moves as a person's click moves it).
void click(QWidget *widget);
// Types text into the widget that has the focus.
void type(const QString &text);

// Once a modal message box opens, reads its text and title and closes it with OK.
struct MessageBoxWatch {
    QString title;
    QString text;
    bool seen = false;
};
void answerNextMessageBox(MessageBoxWatch &watch);
