/*
 * Shows a caption and turns a left press and release on it into a click for the owner. The caption
 * is kept as given beside the text displayed, and colours go through the widget's palette.
 */
#include "Label.h"

#include <QMouseEvent>
#include <QRegularExpression>

namespace rt {

namespace {

// A line feed and a carriage return next to each other, in either order, break the line once;
// either alone breaks it too.
QString displayText(const QString &caption)
{
    // Pairs stand before single characters, so CR LF matches as one break; LF CR LF gives two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n\r|\r|\n"));
    QString text = caption;
    text.replace(breaks, QStringLiteral("\n"));
    return text;
}

} // namespace

Label::Label(Form &owner, QWidget *parent, const LabelDesign &design)
    : QLabel(parent), Control(owner), foreColor_(design.foreColor)
{
    place(this, design.rect);
    setFont(toQFont(design.font));
    setWordWrap(true);
    // Plain text keeps Qt from reading a caption with angle brackets as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(design.alignment | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    if (design.backColor) {
        // Without this fill the palette's Window colour would not be painted.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, toQColor(*design.backColor));
        setPalette(p);
    }
    if (design.border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        setMidLineWidth(0);
    }
    SetForeColor(design.foreColor);
    SetCaption(design.caption);
}

void Label::SetCaption(const QString &caption)
{
    caption_ = caption;
    setText(displayText(caption));
}

void Label::SetForeColor(Color c)
{
    foreColor_ = c;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(c));
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both press and release of the left button, with the release inside the label.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the handler runs, so no stale press is left behind.
    pressed_ = false;
    event->accept();
    if (click)
        fire(this, [this] {
            if (click_)
                click_();
        });
}

} // namespace rt
