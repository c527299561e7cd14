/*
 * Brackets a test between two runtime resets; the quit handler captures this object, so the
 * destructor replaces it.
 */
#include "ProgramRun.h"

#include "common/runtime/Runtime.h"

#include <QApplication>

ProgramRun::ProgramRun()
{
    rt::resetForTests();
    rt::setQuitHandler([this] {
        ended_ = true;
        ++quits_;
    });
}

ProgramRun::~ProgramRun()
{
    rt::resetForTests();
    rt::setQuitHandler([] {});
}

void ProgramRun::startApplication()
{
    rt::startup(*qobject_cast<QApplication *>(qApp));
}
