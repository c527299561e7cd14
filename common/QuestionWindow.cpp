/*
 * Hands the navigator three lambdas that forward to the window's virtual functions, so each
 * derived window supplies its own drawing.
 */
#include "QuestionWindow.h"

QuestionWindow::QuestionWindow(const SectionFrame &frame)
    : SectionWindow(frame),
      navigator_(frame.count, {.showPosition = [this](int n) { ShowPosition(n); },
                               .restoreAnswer = [this](int n) { RestoreAnswer(n); },
                               .showQuestion = [this] { ShowQuestion(); }})
{
}

void QuestionWindow::chaxun_Click()
{
    Picture3->SetVisible(true);
    // Cleared first so answers do not pile up.
    Picture3->Cls();
    ShowAnswer(CurrentQuestion());
}
