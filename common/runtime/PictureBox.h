#pragma once

#include "Control.h"
#include "Surface.h"

namespace rt {

struct PictureBoxDesign {
    TwipRect rect{};
    Font font{};
    bool border = true; // a sunken border, 2 pixels on each side
    Color backColor = sys::ButtonFace;
    Color foreColor = sys::ButtonText;
    bool persistent = false;
    bool visible = true;
    bool autoSize = false; // sized to its picture, border included
    QString picture{};     // a resource path
};

// A picture box: a drawing surface with a border, a picture and controls of its own.
// Its place is in twips within its container, as the program reads and writes it.
class PictureBox : public Surface, public Control {
public:
    PictureBox(Form &owner, QWidget *parent, const PictureBoxDesign &design);

    float Left() const { return float(toTwips(x())); }
    float Top() const { return float(toTwips(y())); }
    float Width() const { return float(toTwips(width())); }
    float Height() const { return float(toTwips(height())); }
    void SetTop(float twips);
    bool Visible() const { return isVisibleTo(parentWidget()); }
    void SetVisible(bool visible) { setVisible(visible); }

private:
    bool autoSize_;
};

} // namespace rt
