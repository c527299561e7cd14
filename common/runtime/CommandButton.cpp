#include "CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace rt {

CommandButton::CommandButton(Form &owner, QWidget *parent, const ButtonDesign &design)
    : QPushButton(design.caption, parent), Control(owner)
{
    place(this, design.rect);
    setFont(toQFont(design.font));
    // Outside dialogs this makes no default button: Enter clicks the button only while it has
    // the focus, as the desktop's buttons do.
    setAutoDefault(true);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    if (!design.picture.isEmpty())
        picture_ = QPixmap(design.picture);
    connect(this, &QPushButton::clicked, this, [this] {
        fire(this, [this] {
            if (click_)
                click_();
        });
    });
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (picture_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    // A picture face: the bevel, then the picture centred, pushed in while pressed.
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    QPoint at((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    if (isDown())
        at += QPoint(1, 1);
    p.drawPixmap(at, picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace rt
