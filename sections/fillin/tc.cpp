#include "tc.h"

#include "shell/Captions.h"

namespace {

const SectionFrame Frame = {
    .width = 10905,
    .height = 6090,
    .position = QPoint(255, 1440),
    .section = Section::FillIn,
    .count = 10,
    .order = SwitchOrder::HideFirst,
};

} // namespace

tc::tc() : SectionWindow(Frame) {}

void tc::Load()
{
    SetCaption(WelcomeCaption());
    ShowPosition(1);
}
