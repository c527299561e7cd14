/*
 * Presents the fill-in questions on top of QuestionWindow and keeps what is typed for each. Load
 * clears the stored texts and prints question 1 in its special wording, whereas ShowQuestion
 * prints the bank's wording. Text1_LostFocus stores the typed text in slots_, and RestoreAnswer
 * puts it back into the answer box.
 */
#include "tc.h"

#include "FillInQuestionBank.h"

#include "shell/Captions.h"

namespace {

constexpr int QuestionCount = 10;

const SectionFrame Frame = {
    .width = 10905,
    .height = 6090,
    .position = QPoint(255, 1440),
    .section = Section::FillIn,
    .count = QuestionCount,
    .order = SwitchOrder::HideFirst,
};

const QString Song = QStringLiteral("宋体");

const rt::PictureBoxDesign QuestionBox = {
    .rect = {360, 720, 10215, 3015}, .font = {Song, 14.25}, .persistent = true};

const rt::LabelDesign Prompt = {.rect = {360, 4080, 2415, 375},
                                .caption = QStringLiteral("请在此输入填充内容："),
                                .font = {Song, 12}};

const rt::TextBoxDesign AnswerBox = {.rect = {480, 4800, 9855, 495}, .font = {Song, 12}};

// The answer's line stands directly on the window's face.
const rt::PictureBoxDesign AnswerCorner = {
    .rect = {7200, 0, 3375, 495},
    .font = {Song, 10.5},
    .border = false,
    .backColor = rt::sys::ButtonFace,
    .foreColor = rt::RGB(0, 0, 255),
    .persistent = true,
};

} // namespace

tc::tc() : QuestionWindow(Frame), slots_(QuestionCount) {}

void tc::createBody()
{
    Picture1.bind(new rt::PictureBox(*this, client(), QuestionBox));
    Label2.bind(new rt::Label(*this, client(), Prompt));
    Text1.bind(new rt::TextBox(*this, client(), AnswerBox));
    Picture3.bind(new rt::PictureBox(*this, client(), AnswerCorner));
    Text1->onLostFocus([this] { Text1_LostFocus(); });

    tabOrder({Text1.get(), Command1.get(), Command2.get(), Command3.get(), Command4.get(),
              Picture1.get(), Picture3.get()});
}

void tc::Load()
{
    SetCaption(WelcomeCaption());
    Picture3->SetVisible(false);
    ShowPosition(1);
    slots_.clear();
    // Question 1 in its load wording, from the box's first line.
    for (const QString &line : fillInLoadWording())
        Picture1->Print(line);
    setCurrentQuestion(1);
}

void tc::RestoreAnswer(int n)
{
    // The box is shared by all questions, so an unanswered one has to empty it; otherwise the
    // previous question's text would appear as its answer.
    if (slots_.answered(n) != 0) {
        Text1->SetText(slots_.answer(n));
    } else {
        Text1->SetText(QString());
        Text1->SetFocus();
    }
}

void tc::Text1_LostFocus()
{
    // The number is read when the event arrives: text typed for question 4 reaches slot 4 only if
    // 4 is still the current question then.
    slots_.store(CurrentQuestion(), Text1->Text());
}

void tc::ShowQuestion()
{
    Picture1->Cls();
    Picture1->Print();
    Picture3->SetVisible(false);
    const int n = CurrentQuestion();
    // The bank is indexed by number, so anything outside 1 to the count leaves the box without a
    // question.
    if (n < 1 || n > fillInQuestionCount())
        return;
    for (const QString &line : fillInQuestion(n).questionLines())
        Picture1->Print(line);
}

void tc::ShowAnswer(int n)
{
    if (n >= 1 && n <= fillInQuestionCount())
        Picture3->Print(fillInAnswerLine(n));
}
