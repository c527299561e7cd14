#pragma once

#include "common/runtime/CommandButton.h"
#include "common/runtime/Label.h"
#include "common/runtime/Ref.h"
#include "common/runtime/TextBox.h"

#include <cstdint>

// The login window: the examinee's name, confirmed by Enter or the confirm button.
class Form2 : public rt::Form {
public:
    Form2();

    rt::Ref<rt::Label> Label1{*this};
    rt::Ref<rt::Label> Label2{*this};
    rt::Ref<rt::TextBox> Text1{*this};
    rt::Ref<rt::CommandButton> Command1{*this};
    rt::Ref<rt::CommandButton> Command2{*this};

protected:
    void createControls() override;
    void CloseBox() override;

private:
    void Text1_KeyPress(std::int16_t &KeyAscii);
    void Command1_Click();
    void Command2_Click();
};

// The name typed into the login window, as it stands when it is read.
QString ExamineeName();
