/*
 * Runs the window of program fill-in question 1, which moves on by showing chxtc2 and then hiding
 * itself.
 */
#include "chxtc.h"

#include "chxtc2.h"

#include "shell/Captions.h"

namespace {

const SectionFrame Frame = {
    .width = 10905,
    .height = 7050,
    .position = QPoint(660, 1230),
    .section = Section::ProgramFill,
    .count = 2,
};

} // namespace

chxtc::chxtc() : SectionWindow(Frame) {}

void chxtc::Load()
{
    SetCaption(WelcomeCaption());
    ShowPosition(1);
}

void chxtc::Command2_Click()
{
    rt::End();
}

void chxtc::Command3_Click()
{
    rt::form<chxtc2>().Show();
    Hide();
}

void chxtc::Command4_Click()
{
    // With two questions, the last one is also the next.
    Command3_Click();
}
