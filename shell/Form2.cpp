/*
 * Asks for the examinee's name and then opens the exam at the choice section. Enter in the name
 * box and the confirm button share one path, Text1_KeyPress, while the give-up button and the
 * close box end the program. The name is not copied anywhere here: ExamineeName reads it from the
 * text box, which therefore doubles as its storage.
 */
#include "Form2.h"

#include "sections/choice/xz.h"

#include "common/runtime/Runtime.h"

namespace {

const rt::FormDesign Design = {
    .caption = QStringLiteral("模拟考试登录"),
    .width = 7215,
    .height = 1980,
    .border = rt::Border::FixedSingle,
    .closeBox = true,
};

const QString Song = QStringLiteral("宋体");

const rt::LabelDesign Label1Design = {
    .rect = {0, 360, 2175, 495},
    .caption = QStringLiteral("考生登录"),
    .font = {Song, 14.25, true},
    .alignment = Qt::AlignHCenter,
};
const rt::LabelDesign Label2Design = {
    .rect = {480, 960, 1455, 495},
    .caption = QStringLiteral("考生姓名"),
    .font = {Song, 15, true},
};
const rt::TextBoxDesign Text1Design = {.rect = {2160, 840, 2655, 495}, .font = {Song, 12}};
const rt::ButtonDesign Command1Design = {
    .rect = {5280, 360, 1695, 495}, .caption = QStringLiteral("确认"), .font = {Song, 12}};
const rt::ButtonDesign Command2Design = {
    .rect = {5280, 1080, 1695, 495}, .caption = QStringLiteral("放弃"), .font = {Song, 12}};

} // namespace

Form2::Form2() : rt::Form(Design) {}

void Form2::createControls()
{
    Label1.bind(new rt::Label(*this, client(), Label1Design));
    Label2.bind(new rt::Label(*this, client(), Label2Design));
    Text1.bind(new rt::TextBox(*this, client(), Text1Design));
    Command1.bind(new rt::CommandButton(*this, client(), Command1Design));
    Command2.bind(new rt::CommandButton(*this, client(), Command2Design));
    tabOrder({Text1.get(), Command1.get(), Command2.get()});

    Text1->onKeyPress([this](std::int16_t &KeyAscii) { Text1_KeyPress(KeyAscii); });
    Command1->onClick([this] { Command1_Click(); });
    Command2->onClick([this] { Command2_Click(); });
}

void Form2::Text1_KeyPress(std::int16_t &KeyAscii)
{
    // 13 is the carriage return that Enter sends; other keys pass through untouched.
    if (KeyAscii != 13)
        return;
    // The section window reads the name for its caption while loading, so it must already be in
    // the box. A blank name is let through and gives "欢迎你 同学".
    rt::form<xz>().Show();
    Hide();
}

void Form2::Command1_Click()
{
    // Imitates Enter; the handler takes a reference, so it needs a variable instead of a literal.
    std::int16_t key = 13;
    Text1_KeyPress(key);
}

void Form2::Command2_Click()
{
    rt::End();
}

// Closing the login window would leave nothing on the screen and no way on: it gives up, as
// the give-up button does.
void Form2::CloseBox()
{
    rt::End();
}

QString ExamineeName()
{
    return rt::form<Form2>().Text1->Text();
}
