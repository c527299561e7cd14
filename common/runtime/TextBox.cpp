/*
 * Passes each typed character through the program's key handler before QLineEdit edits the text,
 * and reports when the focus leaves the box. keyCode decides which keys the handler sees; the
 * others go straight to QLineEdit.
 */
#include "TextBox.h"

#include <QKeyEvent>
#include <QPointer>

namespace rt {

namespace {

// The code a key press types, or 0 for keys that type nothing (arrows, function keys).
std::int16_t keyCode(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = event->text();
    // Ctrl combinations can carry a control character as their text; being unprintable, it counts
    // as typing nothing, so QLineEdit still handles shortcuts such as copying.
    if (text.isEmpty() || !text[0].isPrint())
        return 0;
    return std::int16_t(text[0].unicode());
}

} // namespace

TextBox::TextBox(Form &owner, QWidget *parent, const TextBoxDesign &design)
    : QLineEdit(parent), Control(owner)
{
    place(this, design.rect);
    setFont(toQFont(design.font));
    setText(design.text);
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::SetFocus()
{
    // Keyboard focus takes effect only in the active window, so the window is activated first.
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const std::int16_t typed = keyCode(event);
    if (typed == 0 || !keyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    std::int16_t code = typed;
    // The handler may destroy this box. The pointer then becomes null and is tested before any
    // member is touched again.
    QPointer<TextBox> self(this);
    fire(this, [this, &code] { keyPress_(code); });
    if (!self || programEnded())
        return;
    if (code == typed) {
        QLineEdit::keyPressEvent(event);
    } else if (code != 0) {
        // The handler typed another character in place of this one.
        QKeyEvent replaced(event->type(), 0, event->modifiers(),
                           QString(QChar(char16_t(std::uint16_t(code)))));
        // The event has no key, only text, so QLineEdit inserts it as a character: a handler that
        // changes 97 to 65 makes the key "a" type "A".
        QLineEdit::keyPressEvent(&replaced);
    }
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    // The base class finishes its own focus handling before the program's handler can run.
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return; // the focus stays the box's within its window
    default:
        break;
    }
    fire(this, [this] {
        if (lostFocus_)
            lostFocus_();
    });
}

} // namespace rt
