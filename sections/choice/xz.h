#pragma once

#include "common/AnswerSlots.h"
#include "common/QuestionWindow.h"
#include "common/runtime/OptionButton.h"

// The choice-question section: 15 questions with options A to D, one choice remembered per
// question, and the reference letter of the question on display on request.
class xz : public QuestionWindow {
public:
    xz();

    rt::RefArray<rt::OptionButton, 1, 4> Option1{*this}; // A to D
    rt::RefArray<rt::PictureBox, 1, 4> Picture2{*this};  // the options' texts

    std::int16_t Answered(int n) const { return slots_.answered(n); }
    std::int16_t ChosenOption(int n) const { return slots_.answer(n); }

    // Also draws the four options, each on the first line of its box.
    void ShowQuestion() override;
    void ShowAnswer(int n) override;

protected:
    void createBody() override;
    void Load() override;

    void RestoreAnswer(int n) override;

private:
    void Option1_Click(std::int16_t Index);

    rt::OptionGroup *options_ = nullptr;
    AnswerSlots<std::int16_t> slots_;
};
