#pragma once

#include "common/AnswerSlots.h"
#include "common/QuestionNavigator.h"
#include "common/runtime/Label.h"
#include "common/runtime/PictureBox.h"
#include "common/runtime/TextBox.h"
#include "shell/SectionWindow.h"

// The fill-in section: 10 questions, each answered by typing into the answer box; the typed
// text is stored when the box loses the focus, under the question on display.
class tc : public SectionWindow {
public:
    tc();

    rt::Ref<rt::PictureBox> Picture1{*this}; // the question
    rt::Ref<rt::Label> Label2{*this};        // the prompt
    rt::Ref<rt::TextBox> Text1{*this};       // the answer box
    rt::Ref<rt::PictureBox> Picture3{*this}; // the answer corner

    std::int16_t CurrentQuestion() const { return navigator_.CurrentQuestion(); }
    std::int16_t Answered(int n) const { return slots_.answered(n); }
    const QString &AnswerText(int n) const { return slots_.answer(n); }

    // Prints question CurrentQuestion below an empty line.
    void ShowQuestion();
    // Prints the reference answer of question n into the answer corner; nothing for another number.
    void ShowAnswer(int n);

protected:
    void createBody() override;
    void Load() override;
    void Command1_Click() override { navigator_.First(); }
    void Command2_Click() override { navigator_.Previous(); }
    void Command3_Click() override { navigator_.Next(); }
    void Command4_Click() override { navigator_.Last(); }
    void chaxun_Click() override;

private:
    void RestoreAnswer(int n);
    void Text1_LostFocus();

    AnswerSlots<QString> slots_;
    QuestionNavigator navigator_;
};
