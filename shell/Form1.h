#pragma once

#include "common/movie/ShockwaveFlash.h"
#include "common/runtime/Label.h"
#include "common/runtime/Ref.h"

#include <cstdint>

// The start window: the title movie, and the label that enters the exam or, once the exam has
// begun, ends the program.
class Form1 : public rt::Form {
public:
    Form1();

    rt::Ref<ShockwaveFlash> ShockwaveFlash1{*this}; // the title movie
    rt::Ref<rt::Label> Label1{*this};

    // 0 until the first click on the label: then the next click ends the program.
    std::int16_t y = 0;

protected:
    void createControls() override;
    void Load() override;
    void CloseBox() override;

private:
    void Label1_Click();
};
