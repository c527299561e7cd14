#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;
class SectionWindow;
namespace rt {
class CommandButton;
class Form;
} // namespace rt

// The program's windows by their names: "Form1", "Form2", "xz", "tc", "chxtc", "chxtc2", "bct1".
// Naming a window creates its instance but never loads it.
rt::Form &formNamed(const QString &name);
SectionWindow &sectionNamed(const QString &name);
// The five section windows, in the order of the section menu.
QStringList sectionNames();

// A section window's button Command1 to Command4 by its number.
rt::CommandButton *sectionButton(SectionWindow &window, int index);
// Where a control lies in its window's client area, in pixels.
QRect inClientArea(const QWidget *control);

// The windows that are loaded, and those of them on the screen, by name.
QStringList loadedForms();
QStringList visibleForms();
// The name of the window whose desktop window this is; empty for anything else. Creates nothing.
QString formOf(const QObject *window);
// What an examinee could see change, a line a window: which windows are loaded and shown, their
// captions, the position labels, the start window's label and its flag.
QString programState();

// Shows the start window, enters the exam and confirms this name with Enter.
bool logIn(const QString &examinee = {});
// Logs in and goes to a section window as an examinee goes there: through xz's section menu, and
// on to chxtc2 through chxtc's next button.
bool goToSection(const QString &name, const QString &examinee = {});
