#pragma once

#include "Control.h"

#include <QPixmap>
#include <QPushButton>

namespace rt {

struct ButtonDesign {
    TwipRect rect{};
    QString caption{};
    Font font{};
    QString picture{}; // a resource path: the button shows this face instead of a caption
};

// A push button; it is neither the window's default button for Enter nor its cancel button,
// but Enter and the space bar click it while it has the focus.
class CommandButton : public QPushButton, public Control {
public:
    CommandButton(Form &owner, QWidget *parent, const ButtonDesign &design);

    QString Caption() const { return text(); }
    const QPixmap &Picture() const { return picture_; }

    void onClick(std::function<void()> handler) { click_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    std::function<void()> click_;
};

} // namespace rt
