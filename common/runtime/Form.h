#pragma once

#include "Color.h"
#include "Fonts.h"
#include "Surface.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

class QEventLoop;
class QMenuBar;

namespace rt {

class FormWindow;

enum class Border { FixedSingle, FixedDialog, Sizable };
enum class ShowMode { Modeless, Modal };

// The design of a window. Place and size are those of its client area, below its menu bar.
struct FormDesign {
    QString caption{};
    int width = 0;  // twips
    int height = 0; // twips
    // The client area's top-left corner on the screen, in twips; none: where the desktop puts
    // a new window.
    std::optional<QPoint> position{};
    Border border = Border::FixedSingle;
    bool closeBox = true; // with it, the window menu
    bool minButton = false;
    bool maxButton = false;
    bool showInTaskbar = true;
    Color backColor = sys::ButtonFace;
    bool persistent = false;
    QString icon{}; // a resource path; none: the program's icon
};

// A window: one instance for the run, reached through rt::form<T>(). Its window and controls
// exist while it is loaded; its own member variables outlive unloading.
//
// The first use loads it: the controls are built from the design (createControls), then Load
// runs. Unload destroys the window and its controls; the next use loads it again.
class Form {
public:
    explicit Form(FormDesign design);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // Modeless: returns at once. Modal: returns when the window is hidden or unloaded; only
    // this window takes input meanwhile.
    void Show(ShowMode mode = ShowMode::Modeless);
    void Hide();
    void Unload();

    QString Caption();
    void SetCaption(const QString &caption);
    bool Visible();
    // The client area as a drawing surface.
    Surface &Face();
    // The top-level window, for tests and for the desktop.
    FormWindow &window();
    QMenuBar *menuBar();

    bool loaded() const { return window_ != nullptr; }
    bool unloading() const { return unloading_; }
    // Whether a control belongs to the window as it is loaded now.
    bool live(const QWidget *control) const;

    void loadIfNeeded();
    // Closes and destroys the window and its controls without running any handler.
    void destroyWindow();

protected:
    // Builds the controls of the design on the loading window.
    virtual void createControls() = 0;
    virtual void Load() {}
    // The close box: unloads the window, unless a window decides otherwise.
    virtual void CloseBox();

    // For createControls: where controls go, and the tab order of those that take the focus.
    QWidget *client();
    static void tabOrder(std::initializer_list<QWidget *> controls);

private:
    friend class FormWindow;
    void closeRequested();
    void applyDesign();

    FormDesign design_;
    FormWindow *window_ = nullptr;
    QEventLoop *modal_ = nullptr;
    bool loading_ = false;
    bool unloading_ = false;
};

} // namespace rt
