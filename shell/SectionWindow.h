#pragma once

#include "common/runtime/CommandButton.h"
#include "common/runtime/Label.h"
#include "common/runtime/MenuItem.h"
#include "common/runtime/Ref.h"

enum class Section { Choice, FillIn, ProgramFill, Programming };

// How a window leaves for another section: most put the target on the screen first.
enum class SwitchOrder { ShowTargetFirst, HideFirst };

// What differs between the five section windows' frames.
struct SectionFrame {
    int width = 0; // client area, twips
    int height = 0;
    QPoint position{}; // the client area's top-left on the screen, twips
    rt::Border border = rt::Border::FixedSingle;
    bool showInTaskbar = true;
    Section section{}; // its own item on the section menu is disabled
    int count = 1;     // the questions of the section, as the position label counts them
    SwitchOrder order = SwitchOrder::ShowTargetFirst;
    bool answerSubmenu = false; // "查询答案" holds the programming section's two items
};

// The frame that the section windows share: welcome caption, position label, the four picture
// buttons and the section menu, which switches sections and ends the exam. The sections build
// their bodies inside it and give the buttons and "查询答案" their actions.
class SectionWindow : public rt::Form {
public:
    rt::Ref<rt::Label> Label1{*this};
    rt::Ref<rt::CommandButton> Command1{*this};
    rt::Ref<rt::CommandButton> Command2{*this};
    rt::Ref<rt::CommandButton> Command3{*this};
    rt::Ref<rt::CommandButton> Command4{*this};

    rt::Ref<rt::MenuItem> dxt{*this};
    rt::Ref<rt::MenuItem> mn1{*this};
    rt::Ref<rt::MenuItem> tct{*this};
    rt::Ref<rt::MenuItem> mn2{*this};
    rt::Ref<rt::MenuItem> cxtc{*this};
    rt::Ref<rt::MenuItem> mn3{*this};
    rt::Ref<rt::MenuItem> bct{*this};
    rt::Ref<rt::MenuItem> mn4{*this};
    rt::Ref<rt::MenuItem> chaxun{*this};
    rt::Ref<rt::MenuItem> mu5{*this};
    rt::Ref<rt::MenuItem> mend{*this};
    // Only on the programming window, inside "查询答案".
    rt::Ref<rt::MenuItem> mrun{*this};
    rt::Ref<rt::MenuItem> mcode{*this};

protected:
    explicit SectionWindow(const SectionFrame &frame);

    // The section's own controls, built after the frame's; it also sets the tab order.
    virtual void createBody() {}

    virtual void Command1_Click() {}
    virtual void Command2_Click() {}
    virtual void Command3_Click() {}
    virtual void Command4_Click() {}
    virtual void chaxun_Click() {}
    virtual void mrun_Click() {}
    virtual void mcode_Click() {}
    // What must close before the window leaves its section.
    virtual void CloseSampleRun() {}

    void SwitchSection(Section target);
    void EndExam();
    // The position label for question n of the section.
    void ShowPosition(int n);

private:
    void createControls() final;
    void createMenu();

    SectionFrame frame_;
};

// The window of each section; "程序填充" always leads to its first question.
rt::Form &sectionWindow(Section section);
