#pragma once

#include <QString>

namespace rt {

// A modal message box with one OK button and no icon; returns once it is closed.
void MsgBox(const QString &prompt, const QString &title);

} // namespace rt
