#pragma once

#include "Form.h"
#include "Runtime.h"
#include "Twips.h"

#include <QWidget>
#include <functional>

namespace rt {

// Places a control in twips within its container.
inline void placeControl(QWidget *w, const TwipRect &r)
{
    w->setGeometry(toPixels(r));
}

// What every control shares: the window that owns it, whose handlers it calls, and a place in
// twips within its container.
class Control {
public:
    Form &owner() const { return owner_; }

protected:
    explicit Control(Form &owner) : owner_(owner) {}

    // Runs a handler of the owner for an event of this control, unless the control belongs to
    // a window that has been unloaded meanwhile.
    template <class F> void fire(const QWidget *self, F &&handler) const
    {
        if (owner_.live(self))
            dispatch(&owner_, std::function<void()>(std::forward<F>(handler)));
    }

    static void place(QWidget *w, const TwipRect &r) { placeControl(w, r); }

private:
    Form &owner_;
};

} // namespace rt
