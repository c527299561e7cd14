/*
 * Runs the window of program fill-in question 2, which goes back by showing chxtc and hiding
 * itself.
 */
#include "chxtc2.h"

#include "chxtc.h"

#include "shell/Captions.h"

namespace {

const SectionFrame Frame = {
    .width = 10905,
    .height = 7050,
    .position = QPoint(660, 1230),
    .border = rt::Border::FixedDialog,
    .showInTaskbar = false,
    .section = Section::ProgramFill,
    .count = 2,
};

} // namespace

chxtc2::chxtc2() : SectionWindow(Frame) {}

void chxtc2::Load()
{
    SetCaption(WelcomeCaption());
    ShowPosition(2);
}

void chxtc2::Command1_Click()
{
    // With two questions, the first is also the previous one.
    Command2_Click();
}

void chxtc2::Command2_Click()
{
    rt::form<chxtc>().Show();
    Hide();
}
