/*
 * Lets tests address the program's windows by name and walk to them as an examinee would. One
 * table ties each name to a type and an accessor, and the lookups and lists run over it. The
 * functions that report state go through findForm and look only at loaded forms, while formNamed
 * goes through rt::form. logIn and goToSection build on these to reach a section.
 */
#include "ExamWindows.h"

#include "UserActions.h"

#include "sections/choice/xz.h"
#include "sections/fillin/tc.h"
#include "sections/programfill/chxtc.h"
#include "sections/programfill/chxtc2.h"
#include "sections/programming/bct1.h"
#include "shell/Form1.h"
#include "shell/Form2.h"

#include "common/runtime/FormWindow.h"

#include <QApplication>
#include <QTest>
#include <typeindex>

namespace {

// The type finds an instance that exists already; the function pointer fetches the form through
// rt::form.
struct Window {
    const char *name;
    std::type_index type;
    rt::Form &(*get)();
};

// Gives the accessors one common signature, since rt::form returns a reference to the concrete
// type.
template <class T> rt::Form &get()
{
    return rt::form<T>();
}

// The order here is the order of loadedForms and visibleForms, which tests compare as lists.
const Window Windows[] = {
    {"Form1", typeid(Form1), &get<Form1>}, {"Form2", typeid(Form2), &get<Form2>},
    {"xz", typeid(xz), &get<xz>},          {"tc", typeid(tc), &get<tc>},
    {"chxtc", typeid(chxtc), &get<chxtc>}, {"chxtc2", typeid(chxtc2), &get<chxtc2>},
    {"bct1", typeid(bct1), &get<bct1>},
};

const Window *windowNamed(const QString &name)
{
    for (const Window &w : Windows)
        if (name == QLatin1String(w.name))
            return &w;
    // qFatal ends the process, so callers never get a null pointer.
    qFatal("no window %s", qPrintable(name));
}

// The instance, if the program has made it; loaded or not.
rt::Form *existing(const Window &w)
{
    return rt::detail::findForm(w.type);
}

} // namespace

rt::Form &formNamed(const QString &name)
{
    return windowNamed(name)->get();
}

SectionWindow &sectionNamed(const QString &name)
{
    auto *section = dynamic_cast<SectionWindow *>(&formNamed(name));
    if (!section)
        qFatal("%s is no section window", qPrintable(name));
    return *section;
}

QStringList sectionNames()
{
    return {"xz", "tc", "chxtc", "chxtc2", "bct1"};
}

rt::CommandButton *sectionButton(SectionWindow &window, int index)
{
    // Command1 to Command4 sit at 0 to 3, so the index must be from 1 to 4.
    rt::CommandButton *buttons[] = {window.Command1.get(), window.Command2.get(),
                                    window.Command3.get(), window.Command4.get()};
    if (index < 1 || index > 4)
        qFatal("no button Command%d", index);
    return buttons[index - 1];
}

QRect inClientArea(const QWidget *control)
{
    // The cast needs a control whose top-level window is a QMainWindow.
    const QWidget *client = static_cast<const QMainWindow *>(control->window())->centralWidget();
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

QStringList loadedForms()
{
    QStringList names;
    for (const Window &w : Windows)
        if (rt::Form *f = existing(w); f && f->loaded())
            names.append(QLatin1String(w.name));
    return names;
}

QStringList visibleForms()
{
    QStringList names;
    // loaded() is asked before window() is touched.
    for (const Window &w : Windows)
        if (rt::Form *f = existing(w); f && f->loaded() && f->window().isVisible())
            names.append(QLatin1String(w.name));
    return names;
}

QString formOf(const QObject *window)
{
    for (const Window &w : Windows)
        if (rt::Form *f = existing(w); f && f->loaded() && &f->window() == window)
            return QLatin1String(w.name);
    // An object that is no loaded form's window gives an empty string.
    return {};
}

namespace {

// One line per window: the breaks inside a caption are written out.
QString oneLine(QString text)
{
    // A raw break would split a form's entry in programState, which joins its lines with '\n'.
    return text.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
}

} // namespace

QString programState()
{
    QStringList lines;
    // Covers loaded forms only, so taking the state loads none.
    for (const QString &name : loadedForms()) {
        rt::Form &f = formNamed(name);
        QString line = name + (f.window().isVisible() ? " shown: " : " hidden: ") + f.Caption();
        if (const auto *section = dynamic_cast<SectionWindow *>(&f))
            line += " | " + section->Label1->Caption();
        if (const auto *start = dynamic_cast<Form1 *>(&f))
            line += " | " + start->Label1->Caption() + " | y=" + QString::number(start->y);
        lines.append(oneLine(line));
    }
    return lines.join('\n');
}

bool logIn(const QString &examinee)
{
    Form1 &start = rt::form<Form1>();
    start.Show();
    if (!waitActive(start))
        return false;
    click(start.Label1.get());
    Form2 &login = rt::form<Form2>();
    if (!login.Visible() || !waitActive(login))
        return false;
    // The name must not be typed into another control.
    if (QApplication::focusWidget() != login.Text1.get())
        return false;
    type(examinee);
    QTest::keyClick(login.Text1.get(), Qt::Key_Return);
    return visibleForms() == QStringList{"xz"};
}

bool goToSection(const QString &name, const QString &examinee)
{
    if (!logIn(examinee))
        return false;
    if (name == "tc")
        chooseMenu(rt::form<xz>(), "tct");
    else if (name == "chxtc" || name == "chxtc2")
        chooseMenu(rt::form<xz>(), "cxtc");
    else if (name == "bct1")
        chooseMenu(rt::form<xz>(), "bct");
    // Comes after the menu step because the button belongs to chxtc, which has to be open first.
    if (name == "chxtc2")
        click(rt::form<chxtc>().Command3.get());
    // An unknown name stays on xz and so returns false.
    return visibleForms() == QStringList{name};
}
