#pragma once

#include "Control.h"

#include <QLabel>
#include <optional>

namespace rt {

struct LabelDesign {
    TwipRect rect{};
    QString caption{};
    Font font{};
    Color foreColor = sys::ButtonText;
    std::optional<Color> backColor{}; // none: transparent, the container shows through
    Qt::Alignment alignment = Qt::AlignLeft;
    bool border = false;
};

// A caption on a window; it wraps at its width and at line breaks, and takes no focus.
class Label : public QLabel, public Control {
public:
    Label(Form &owner, QWidget *parent, const LabelDesign &design);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c);

    void onClick(std::function<void()> handler) { click_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString caption_;
    Color foreColor_;
    std::function<void()> click_;
    bool pressed_ = false;
};

} // namespace rt
