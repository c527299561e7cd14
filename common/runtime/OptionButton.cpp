/*
 * Ties radio buttons to an exclusive Qt button group under their index, and sends their clicks to
 * the group's one handler.
 */
#include "OptionButton.h"

namespace rt {

OptionButton::OptionButton(Form &owner, OptionGroup &group, int index, QWidget *parent,
                           const OptionDesign &design)
    : QRadioButton(design.caption, parent), Control(owner), group_(group), index_(index)
{
    place(this, design.rect);
    setFont(toQFont(design.font));
    setFocusPolicy(Qt::StrongFocus);
    group.add(this, index);
    // Uses clicked, which setChecked does not emit, so SetValue runs no handler, while clicking a
    // button already on does.
    connect(this, &QAbstractButton::clicked, this, [this] {
        fire(this, [this] {
            if (group_.click_)
                group_.click_(std::int16_t(index_));
        });
    });
}

void OptionButton::SetValue(bool on)
{
    if (on)
        setChecked(true);
    else if (isChecked())
        group_.turnOff(this);
}

OptionGroup::OptionGroup(QObject *parent) : QObject(parent)
{
    group_.setExclusive(true);
}

void OptionGroup::add(OptionButton *button, int index)
{
    group_.addButton(button, index);
}

void OptionGroup::turnOff(OptionButton *button)
{
    // An exclusive group keeps one button on; it lets go only while it is not exclusive.
    group_.setExclusive(false);
    button->setChecked(false);
    group_.setExclusive(true);
}

int OptionGroup::checkedIndex() const
{
    // checkedId() is -1 when no button is on, which becomes 0, a value free because indexes start
    // at 1.
    return std::max(0, group_.checkedId());
}

} // namespace rt
