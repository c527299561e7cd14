#pragma once

#include "common/AnswerSlots.h"
#include "common/QuestionWindow.h"
#include "common/runtime/Label.h"
#include "common/runtime/TextBox.h"

// The fill-in section: 10 questions, each answered by typing into the answer box; the typed
// text is stored when the box loses the focus, under the question on display.
class tc : public QuestionWindow {
public:
    tc();

    rt::Ref<rt::Label> Label2{*this};  // the prompt
    rt::Ref<rt::TextBox> Text1{*this}; // the answer box

    std::int16_t Answered(int n) const { return slots_.answered(n); }
    const QString &AnswerText(int n) const { return slots_.answer(n); }

    void ShowQuestion() override;
    void ShowAnswer(int n) override;

protected:
    void createBody() override;
    void Load() override;

    void RestoreAnswer(int n) override;

private:
    void Text1_LostFocus();

    AnswerSlots<QString> slots_;
};
