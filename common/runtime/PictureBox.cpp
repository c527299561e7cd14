/*
 * Sets up a drawing surface as a control from its design, optionally sized to its picture.
 */
#include "PictureBox.h"

#include <cmath>

namespace rt {

PictureBox::PictureBox(Form &owner, QWidget *parent, const PictureBoxDesign &design)
    : Surface(parent), Control(owner), autoSize_(design.autoSize)
{
    place(this, design.rect);
    setBorderWidth(design.border ? 2 : 0);
    setSurfaceFont(design.font);
    setForeColor(design.foreColor);
    setBackColor(design.backColor);
    setPersistent(design.persistent);
    setFocusPolicy(Qt::StrongFocus);
    if (!design.picture.isEmpty()) {
        const QImage picture(design.picture);
        // Replaces the designed size: a 100 by 80 picture with a border of 2 makes the box 104 by
        // 84.
        if (autoSize_)
            resize(picture.size() + QSize(2 * borderWidth(), 2 * borderWidth()));
        setPicture(picture);
    }
    setVisible(design.visible);
}

void PictureBox::SetTop(float twips)
{
    // Rounds to whole twips first: 1500.4 becomes 1500, or 100 pixels.
    move(x(), toPixels(int(std::lround(twips))));
}

} // namespace rt
