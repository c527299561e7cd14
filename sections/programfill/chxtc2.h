#pragma once

#include "shell/SectionWindow.h"

// Program fill-in, question 2: reached only through the buttons of question 1.
class chxtc2 : public SectionWindow {
public:
    chxtc2();

protected:
    void Load() override;
    void Command1_Click() override;
    void Command2_Click() override;
};
