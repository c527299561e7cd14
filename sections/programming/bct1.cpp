/*
 * Sets up the programming window, whose frame asks for the answer submenu and for hiding before
 * another section appears.
 */
#include "bct1.h"

#include "shell/Captions.h"

namespace {

const SectionFrame Frame = {
    .width = 10845,
    .height = 7050,
    .position = QPoint(660, 1230),
    .section = Section::Programming,
    .count = 1,
    .order = SwitchOrder::HideFirst,
    .answerSubmenu = true,
};

} // namespace

bct1::bct1() : SectionWindow(Frame) {}

void bct1::Load()
{
    SetCaption(WelcomeCaption());
    ShowPosition(1);
}
