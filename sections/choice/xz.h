#pragma once

#include "shell/SectionWindow.h"

// The choice-question section.
class xz : public SectionWindow {
public:
    xz();

protected:
    void Load() override;
};
