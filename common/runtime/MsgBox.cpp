/*
 * Shows the box and blocks until it closes.
 */
#include "MsgBox.h"

#include "Runtime.h"

#include <QMessageBox>

namespace rt {

void MsgBox(const QString &prompt, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Stops the calling handler if the program ended meanwhile.
    if (programEnded() && detail::insideHandler())
        throw Abort{};
}

} // namespace rt
