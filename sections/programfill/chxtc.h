/*
 * Declares the first program fill-in window, whose three button handlers replace empty defaults.
 */
#pragma once

#include "shell/SectionWindow.h"

// Program fill-in, question 1.
class chxtc : public SectionWindow {
public:
    chxtc();

protected:
    void Load() override;
    void Command2_Click() override;
    void Command3_Click() override;
    void Command4_Click() override;
};
