/*
 * Creates what the section windows share, namely the position label, four buttons and the menu,
 * and then lets the section add its own body. Derived windows supply a SectionFrame and override
 * the empty handlers that the buttons and menu items call. The menu leaves a window through
 * SwitchSection, in the order the frame chooses, or through EndExam, which returns to the start
 * window.
 */
#include "SectionWindow.h"

#include "Captions.h"
#include "Form1.h"

namespace {

rt::FormDesign formDesign(const SectionFrame &f)
{
    return {
        .caption = QStringLiteral("模拟考试"),
        .width = f.width,
        .height = f.height,
        .position = f.position,
        .border = f.border,
        .closeBox = false,
        .showInTaskbar = f.showInTaskbar,
        .persistent = true,
    };
}

const rt::LabelDesign PositionLabel = {
    .rect = {840, 120, 5655, 375},
    .font = {QStringLiteral("宋体"), 10.5, false},
    .backColor = rt::sys::CaptionText,
    .border = true,
};

// The order matters: entries 0 to 3 become Command1 to Command4, meaning first, previous, next and
// last.
const rt::ButtonDesign Buttons[] = {
    {.rect = {360, 120, 255, 375}, .picture = QStringLiteral(":/faces/first.bmp")},
    {.rect = {600, 120, 255, 375}, .picture = QStringLiteral(":/faces/previous.bmp")},
    {.rect = {6480, 120, 255, 375}, .picture = QStringLiteral(":/faces/next.bmp")},
    {.rect = {6720, 120, 255, 375}, .picture = QStringLiteral(":/faces/last.bmp")},
};

} // namespace

// The base is built before frame_, so the design has to come from the parameter.
SectionWindow::SectionWindow(const SectionFrame &frame) : rt::Form(formDesign(frame)), frame_(frame)
{
}

void SectionWindow::createControls()
{
    Label1.bind(new rt::Label(*this, client(), PositionLabel));
    Command1.bind(new rt::CommandButton(*this, client(), Buttons[0]));
    Command2.bind(new rt::CommandButton(*this, client(), Buttons[1]));
    Command3.bind(new rt::CommandButton(*this, client(), Buttons[2]));
    Command4.bind(new rt::CommandButton(*this, client(), Buttons[3]));
    Command1->onClick([this] { Command1_Click(); });
    Command2->onClick([this] { Command2_Click(); });
    Command3->onClick([this] { Command3_Click(); });
    Command4->onClick([this] { Command4_Click(); });
    createMenu();
    // Comes last because bodies put the command buttons into their tab order, which needs them
    // bound.
    createBody();
}

void SectionWindow::createMenu()
{
    struct Item {
        rt::Ref<rt::MenuItem> &ref;
        const char16_t *name;
        const char16_t *caption;
        std::optional<Section> target; // a section item
    };
    const Item items[] = {
        {dxt, u"dxt", u"选择题", Section::Choice},
        {mn1, u"mn1", u"", {}},
        {tct, u"tct", u"填充题", Section::FillIn},
        {mn2, u"mn2", u"", {}},
        {cxtc, u"cxtc", u"程序填充", Section::ProgramFill},
        {mn3, u"mn3", u"", {}},
        {bct, u"bct", u"编程题", Section::Programming},
        {mn4, u"mn4", u"", {}},
        {chaxun, u"chaxun", u"查询答案", {}},
        {mu5, u"mu5", u"", {}},
        {mend, u"mend", u"结束考试", {}},
    };
    for (const Item &item : items) {
        // An empty optional never equals a Section, so items without a target stay enabled; only
        // the window's own section is disabled.
        const bool own = item.target == frame_.section;
        // ref refers to the member itself, so comparing addresses picks out the chaxun entry.
        const bool submenu = &item.ref == &chaxun && frame_.answerSubmenu;
        auto *m = new rt::MenuItem(*this, {.name = QString::fromUtf16(item.name),
                                           .caption = QString::fromUtf16(item.caption),
                                           .enabled = !own,
                                           .submenu = submenu});
        item.ref.bind(m);
        // The target is captured by value because items is gone by the time a click arrives.
        if (item.target && !own)
            m->onClick([this, target = *item.target] { SwitchSection(target); });
    }
    if (frame_.answerSubmenu) {
        // chaxun is the parent here, so the loop above must have bound it already.
        mrun.bind(new rt::MenuItem(*chaxun.get(), {.name = QStringLiteral("mrun"),
                                                   .caption = QStringLiteral("程序运行样例")}));
        mcode.bind(new rt::MenuItem(*chaxun.get(), {.name = QStringLiteral("mcode"),
                                                    .caption = QStringLiteral("程序代码")}));
        mrun->onClick([this] { mrun_Click(); });
        mcode->onClick([this] { mcode_Click(); });
    } else {
        chaxun->onClick([this] { chaxun_Click(); });
    }
    mend->onClick([this] { EndExam(); });
}

void SectionWindow::SwitchSection(Section target)
{
    // Only the HideFirst branch calls CloseSampleRun; a window overriding that hook needs this
    // order for it to run on a section switch.
    if (frame_.order == SwitchOrder::ShowTargetFirst) {
        sectionWindow(target).Show();
        Hide();
    } else {
        CloseSampleRun();
        Hide();
        sectionWindow(target).Show();
    }
}

void SectionWindow::EndExam()
{
    Form1 &start = rt::form<Form1>();
    // The start window's click counter is already nonzero when it was used to enter the exam, so a
    // click on this farewell label ends the program.
    start.Label1->SetCaption(FarewellText());
    CloseSampleRun();
    Hide();
    start.Show();
}

void SectionWindow::ShowPosition(int n)
{
    Label1->SetCaption(PositionText(n, frame_.count));
}
