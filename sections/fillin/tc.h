#pragma once

#include "shell/SectionWindow.h"

// The fill-in section.
class tc : public SectionWindow {
public:
    tc();

protected:
    void Load() override;
};
