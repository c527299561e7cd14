/*
 * Sets up a vertical Qt scroll bar from its design values and passes its value changes to one
 * program handler.
 */
#include "VScrollBar.h"

namespace rt {

VScrollBar::VScrollBar(Form &owner, QWidget *parent, const ScrollBarDesign &design)
    : QScrollBar(Qt::Vertical, parent), Control(owner)
{
    place(this, design.rect);
    // The range comes before the value because setValue clamps to the current range: 500 would
    // become 99 under Qt's initial 0 to 99.
    setRange(design.min, design.max);
    setValue(design.value);
    setSingleStep(design.smallChange);
    setPageStep(design.largeChange);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // Connected after the initial value is set, so construction does not run the handler.
    connect(this, &QScrollBar::valueChanged, this, [this] {
        fire(this, [this] {
            if (change_)
                change_();
        });
    });
}

} // namespace rt
