#pragma once

#include <QMainWindow>

namespace rt {

class Form;
class Surface;

// The desktop window of a loaded Form: its client area is a drawing surface; closing it from the
// desktop is the form's close box.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form &form, Qt::WindowFlags flags);
    Surface &face() const { return *face_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form &form_;
    Surface *face_;
};

} // namespace rt
