#include "xz.h"

#include "shell/Captions.h"

namespace {

const SectionFrame Frame = {
    .width = 10905,
    .height = 6090,
    .position = QPoint(450, 1635),
    .section = Section::Choice,
    .count = 15,
};

} // namespace

xz::xz() : SectionWindow(Frame) {}

void xz::Load()
{
    SetCaption(WelcomeCaption());
    ShowPosition(1);
}
