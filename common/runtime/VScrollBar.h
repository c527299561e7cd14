#pragma once

#include "Control.h"

#include <QScrollBar>
#include <cstdint>

namespace rt {

struct ScrollBarDesign {
    TwipRect rect{};
    std::int16_t min = 0;
    std::int16_t max = 32767;
    std::int16_t value = 0;
    std::int16_t smallChange = 1;
    std::int16_t largeChange = 1;
};

// A vertical scroll bar. Change runs after the value has changed: at once for the arrows, the
// trough and the keys, and for a dragged box only once it is let go.
class VScrollBar : public QScrollBar, public Control {
public:
    VScrollBar(Form &owner, QWidget *parent, const ScrollBarDesign &design);

    std::int16_t Value() const { return std::int16_t(value()); }
    void SetValue(std::int16_t v) { setValue(v); }
    std::int16_t Max() const { return std::int16_t(maximum()); }
    void SetMax(std::int16_t v) { setMaximum(v); }

    void onChange(std::function<void()> handler) { change_ = std::move(handler); }

private:
    std::function<void()> change_;
};

} // namespace rt
