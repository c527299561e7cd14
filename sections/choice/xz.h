#pragma once

#include "common/AnswerSlots.h"
#include "common/QuestionNavigator.h"
#include "common/runtime/OptionButton.h"
#include "common/runtime/PictureBox.h"
#include "shell/SectionWindow.h"

// The choice-question section: 15 questions with options A to D, one choice remembered per
// question, and the reference letter of the question on display on request.
class xz : public SectionWindow {
public:
    xz();

    rt::Ref<rt::PictureBox> Picture1{*this};             // the question
    rt::RefArray<rt::OptionButton, 1, 4> Option1{*this}; // A to D
    rt::RefArray<rt::PictureBox, 1, 4> Picture2{*this};  // the options' texts
    rt::Ref<rt::PictureBox> Picture3{*this};             // the answer corner

    std::int16_t CurrentQuestion() const { return navigator_.CurrentQuestion(); }
    std::int16_t Answered(int n) const { return slots_.answered(n); }
    std::int16_t ChosenOption(int n) const { return slots_.answer(n); }

    // Prints question CurrentQuestion and its options, below an empty line.
    void ShowQuestion();
    // Prints the answer line of question n into the answer corner; nothing for another number.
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
    void Option1_Click(std::int16_t Index);

    rt::OptionGroup *options_ = nullptr;
    AnswerSlots<std::int16_t> slots_;
    QuestionNavigator navigator_;
};
