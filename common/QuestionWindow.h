#pragma once

#include "common/QuestionNavigator.h"
#include "common/runtime/PictureBox.h"
#include "shell/SectionWindow.h"

// A section window that shows one of its questions at a time: its four buttons navigate,
// "查询答案" puts the reference answer of the question on display into the answer corner.
// Each window supplies how it restores a stored answer and how it draws a question.
class QuestionWindow : public SectionWindow {
public:
    rt::Ref<rt::PictureBox> Picture1{*this}; // the question box
    rt::Ref<rt::PictureBox> Picture3{*this}; // the answer corner

    std::int16_t CurrentQuestion() const { return navigator_.CurrentQuestion(); }

    // Draws question CurrentQuestion below an empty line, and hides the answer corner.
    virtual void ShowQuestion() = 0;
    // Prints the reference answer of question n into the answer corner; nothing for another number.
    virtual void ShowAnswer(int n) = 0;

protected:
    explicit QuestionWindow(const SectionFrame &frame);

    // Shows the stored answer of question n again, or clears the inputs when it has none.
    virtual void RestoreAnswer(int n) = 0;

    void Command1_Click() override { navigator_.First(); }
    void Command2_Click() override { navigator_.Previous(); }
    void Command3_Click() override { navigator_.Next(); }
    void Command4_Click() override { navigator_.Last(); }
    void chaxun_Click() override;

    void setCurrentQuestion(std::int16_t n) { navigator_.setCurrentQuestion(n); }

private:
    QuestionNavigator navigator_;
};
