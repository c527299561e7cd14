#pragma once

#include "Control.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <cstdint>

namespace rt {

struct OptionDesign {
    TwipRect rect{};
    QString caption{};
    Font font{};
};

class OptionGroup;

// An option button of an indexed group: turning one on turns the others of its group off.
class OptionButton : public QRadioButton, public Control {
public:
    OptionButton(Form &owner, OptionGroup &group, int index, QWidget *parent,
                 const OptionDesign &design);

    bool Value() const { return isChecked(); }
    // Turns the button on or off; the program may turn off the one that is on, leaving none.
    void SetValue(bool on);
    int Index() const { return index_; }

protected:
    // The whole place of the button takes the click, not only its circle and caption.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    OptionGroup &group_;
    int index_;
};

// The group of an option control array, 1-based; its Click receives the clicked index.
class OptionGroup : public QObject {
public:
    explicit OptionGroup(QObject *parent);

    void add(OptionButton *button, int index);
    void turnOff(OptionButton *button);
    // The index that is on, or 0 when none is.
    int checkedIndex() const;

    void onClick(std::function<void(std::int16_t index)> handler) { click_ = std::move(handler); }

private:
    friend class OptionButton;
    QButtonGroup group_;
    std::function<void(std::int16_t)> click_;
};

} // namespace rt
