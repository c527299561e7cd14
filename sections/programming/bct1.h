#pragma once

#include "shell/SectionWindow.h"

// The programming task.
class bct1 : public SectionWindow {
public:
    bct1();

protected:
    void Load() override;
};
