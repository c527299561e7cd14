/*
 * Presents the choice questions one at a time on top of QuestionWindow, with texts and reference
 * letters coming from the question bank. Load empties the stored choices and puts question 1 up;
 * ShowQuestion later redraws the boxes for whatever number CurrentQuestion returns. A click on an
 * option is stored in slots_ under that number, and RestoreAnswer turns the stored index back into
 * a selected button. Option indexes run from 1 to 4 in the bank, the control arrays and the slots
 * alike, so they pass between them unconverted.
 */
#include "xz.h"

#include "ChoiceQuestionBank.h"

#include "shell/Captions.h"

namespace {

constexpr int QuestionCount = 15;

const SectionFrame Frame = {
    .width = 10905,
    .height = 6090,
    .position = QPoint(450, 1635),
    .section = Section::Choice,
    .count = QuestionCount,
};

const QString Song = QStringLiteral("宋体");

const rt::PictureBoxDesign QuestionBox = {
    .rect = {360, 720, 10215, 3015}, .font = {Song, 14.25}, .persistent = true};

// Shared by the buttons and the text boxes so that each letter lines up with its text. The helpers
// below count k from 1: option 3 takes RowTops[2], 4920, and the letter C.
constexpr int RowTops[] = {3960, 4440, 4920, 5400};
const QString Letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D")};

rt::OptionDesign optionButton(int k)
{
    return {.rect = {480, RowTops[k - 1], 495, 375},
            .caption = Letters[k - 1],
            .font = {Song, 10.5, true}};
}

rt::PictureBoxDesign optionBox(int k)
{
    return {.rect = {1080, RowTops[k - 1], 9495, 375}, .font = {Song, 10.5}, .persistent = true};
}

// The answer's line stands directly on the window's face.
const rt::PictureBoxDesign AnswerCorner = {
    .rect = {7680, 0, 2175, 615},
    .font = {Song, 21.75, true},
    .border = false,
    .backColor = rt::sys::ButtonFace,
    .foreColor = rt::RGB(0, 0, 255),
    .persistent = true,
};

} // namespace

xz::xz() : QuestionWindow(Frame), slots_(QuestionCount) {}

void xz::createBody()
{
    Picture1.bind(new rt::PictureBox(*this, client(), QuestionBox));
    options_ = new rt::OptionGroup(client());
    for (int k = 1; k <= 4; ++k) {
        Option1.bind(k, new rt::OptionButton(*this, *options_, k, client(), optionButton(k)));
        Picture2.bind(k, new rt::PictureBox(*this, client(), optionBox(k)));
    }
    Picture3.bind(new rt::PictureBox(*this, client(), AnswerCorner));
    options_->onClick([this](std::int16_t Index) { Option1_Click(Index); });

    tabOrder({Command1.get(), Command2.get(), Command3.get(), Command4.get(), Picture1.get(),
              Option1(1), Option1(2), Option1(3), Picture2(1), Picture2(2), Picture2(3), Option1(4),
              Picture2(4), Picture3.get()});
}

void xz::Load()
{
    SetCaption(WelcomeCaption());
    Picture3->SetVisible(false);
    ShowPosition(1);
    slots_.clear();
    // The first display of question 1 stands on the first line of each box.
    const ChoiceQuestion &first = choiceQuestion(1);
    for (const QString &line : first.questionLines())
        Picture1->Print(line);
    for (int k = 1; k <= 4; ++k)
        Picture2(k)->Print(first.option(k));
    setCurrentQuestion(1);
}

void xz::RestoreAnswer(int n)
{
    // Without a stored choice all four buttons have to be switched off, or the selection from the
    // question shown before would remain visible.
    if (slots_.answered(n) != 0) {
        Option1(slots_.answer(n))->SetValue(true);
    } else {
        for (int k = 1; k <= 4; ++k)
            Option1(k)->SetValue(false);
    }
}

void xz::Option1_Click(std::int16_t Index)
{
    slots_.store(CurrentQuestion(), Index);
}

void xz::ShowQuestion()
{
    Picture1->Cls();
    for (int k : {4, 1, 2, 3})
        Picture2(k)->Cls();
    // Prints an empty line first, so the question sits one line lower than it does after Load.
    Picture1->Print();
    Picture3->SetVisible(false);
    const int n = CurrentQuestion();
    // choiceQuestion takes numbers from 1 to the count; with any other number the boxes just stay
    // cleared.
    if (n < 1 || n > choiceQuestionCount())
        return;
    const ChoiceQuestion &q = choiceQuestion(n);
    for (const QString &line : q.questionLines())
        Picture1->Print(line);
    for (int k = 1; k <= 4; ++k)
        Picture2(k)->Print(q.option(k));
}

void xz::ShowAnswer(int n)
{
    if (n >= 1 && n <= choiceQuestionCount())
        Picture3->Print(choiceAnswerLine(n));
}
