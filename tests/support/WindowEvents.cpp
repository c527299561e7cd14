/*
 * Filters the application's events from construction to destruction and logs the show and hide
 * events of windows that formOf can name.
 */
#include "WindowEvents.h"

#include "ExamWindows.h"

#include <QCoreApplication>
#include <QEvent>

WindowEvents::WindowEvents(std::function<QString()> probe) : probe_(std::move(probe))
{
    QCoreApplication::instance()->installEventFilter(this);
}

WindowEvents::~WindowEvents()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowEvents::eventFilter(QObject *watched, QEvent *event)
{
    const bool show = event->type() == QEvent::Show;
    // Spontaneous events come from the window system, for instance on minimising, and are not
    // logged.
    if ((show || event->type() == QEvent::Hide) && !event->spontaneous()) {
        const QString name = formOf(watched);
        if (!name.isEmpty()) {
            QString entry = (show ? "show " : "hide ") + name;
            if (probe_)
                entry += " (" + probe_() + ")";
            events_.append(entry);
        }
    }
    return QObject::eventFilter(watched, event);
}
