#pragma once

#include "Control.h"

#include <QLineEdit>
#include <cstdint>

namespace rt {

struct TextBoxDesign {
    TwipRect rect{};
    Font font{};
    QString text{};
};

// A single-line text box. KeyPress sees each typed character's code first and may change it
// (0 swallows the key); LostFocus runs when the focus moves from the box to another control of
// the same window, not when a menu opens or another window takes over.
class TextBox : public QLineEdit, public Control {
public:
    TextBox(Form &owner, QWidget *parent, const TextBoxDesign &design);

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
    void SetFocus();

    void onKeyPress(std::function<void(std::int16_t &keyAscii)> handler)
    {
        keyPress_ = std::move(handler);
    }
    void onLostFocus(std::function<void()> handler) { lostFocus_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::function<void(std::int16_t &)> keyPress_;
    std::function<void()> lostFocus_;
};

} // namespace rt
