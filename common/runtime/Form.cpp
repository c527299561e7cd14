/*
 * Runs a form's life: the first use builds the window and its controls and then dispatches Load,
 * and unloading drops them while the Form object stays for the next use. The pointer to the window
 * is the shared state: null means not loaded, and entry points that load on demand test it again
 * afterwards. A modal Show waits in a nested event loop, which Hide and destroyWindow end.
 */
#include "Form.h"

#include "FormWindow.h"
#include "Runtime.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

namespace rt {

namespace {

Qt::WindowFlags flagsFor(const FormDesign &d)
{
    // CustomizeWindowHint drops the desktop's default title bar buttons, so just those added below
    // are asked for.
    Qt::WindowFlags f = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.border == Border::FixedDialog)
        f |= d.showInTaskbar ? Qt::Dialog : Qt::Tool;
    else
        f |= d.showInTaskbar ? Qt::Window : Qt::Tool;
    if (d.closeBox)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.minButton)
        f |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

// Puts a shown window in front and gives it the input.
void bringToFront(QWidget *w)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // it has no stacking
        w->raise();
    w->activateWindow();
}

QPoint screenOrigin()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

} // namespace

FormWindow::FormWindow(Form &form, Qt::WindowFlags flags)
    : QMainWindow(nullptr, flags), form_(form), face_(new Surface(this))
{
    setCentralWidget(face_);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The runtime decides what closing means; the desktop window never closes by itself.
    event->ignore();
    form_.closeRequested();
}

Form::Form(FormDesign design) : design_(std::move(design)) {}

Form::~Form()
{
    destroyWindow();
}

void Form::loadIfNeeded()
{
    // The window pointer is set before createControls and Load run, so calls from there that load
    // on demand return here instead of recursing.
    if (window_ || loading_ || programEnded())
        return;
    loading_ = true;
    window_ = new FormWindow(*this, flagsFor(design_));
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setWindowTitle(design_.caption);
    if (!design_.icon.isEmpty())
        window_->setWindowIcon(QIcon(design_.icon));
    Surface &face = window_->face();
    face.setBackColor(design_.backColor);
    face.setPersistent(design_.persistent);
    // Controls come before applyDesign, which needs the finished menu bar to know its height.
    createControls();
    applyDesign();
    detail::formLoaded(*this);
    loading_ = false;
    dispatch(this, [this] { Load(); });
}

void Form::applyDesign()
{
    // menuWidget() is tested first because QMainWindow::menuBar() creates a bar when there is
    // none.
    const int menuHeight = (window_->menuWidget() && !window_->menuBar()->actions().isEmpty())
                               ? window_->menuBar()->sizeHint().height()
                               : 0;
    const QSize client(toPixels(design_.width), toPixels(design_.height));
    const QSize outer(client.width(), client.height() + menuHeight);
    if (design_.border == Border::Sizable)
        window_->resize(outer);
    else
        window_->setFixedSize(outer);
    if (design_.position) {
        // The position is the client area's, so the window starts higher by the menu. With a 20
        // pixel menu and a designed top of 1500 twips (100 pixels), the window starts at 80 and
        // the client area at 100.
        const QPoint at = screenOrigin() + toPixels(*design_.position) - QPoint(0, menuHeight);
        window_->setGeometry(QRect(at, outer));
    }
    // Lay the client area out now: Load may draw on it before the window is first shown.
    window_->layout()->activate();
}

void Form::Show(ShowMode mode)
{
    loadIfNeeded();
    // No window exists once the program has ended, and Load may have unloaded the form again.
    if (!window_)
        return;
    if (mode == ShowMode::Modeless) {
        window_->show();
        bringToFront(window_);
        return;
    }
    // A modal Show of a visible window is a run-time error, whereas a modeless one just brings it
    // to the front.
    if (window_->isVisible())
        RuntimeError(Error::AlreadyShown);
    // Guarded, since the caller's window may be destroyed while the loop runs.
    QPointer<QWidget> caller = QApplication::activeWindow();
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    bringToFront(window_);
    QEventLoop loop;
    modal_ = &loop;
    detail::pushModal(loop);
    loop.exec();
    detail::popModal(loop);
    // Hide and destroyWindow have already cleared the pointer; if the loop ended otherwise, it
    // must not outlive this local loop.
    if (modal_ == &loop)
        modal_ = nullptr;
    // The window that opened the modal one takes the input back.
    if (caller && caller->isVisible() && !programEnded())
        caller->activateWindow();
    // The handler that called Show must not continue after the program has ended.
    if (programEnded() && detail::insideHandler())
        throw Abort{};
}

void Form::Hide()
{
    loadIfNeeded();
    if (!window_)
        return;
    window_->hide();
    if (modal_) {
        // The window stays loaded, so modality is reset or a later modeless Show would still block
        // the others.
        window_->setWindowModality(Qt::NonModal);
        modal_->quit();
        modal_ = nullptr;
    }
}

void Form::Unload()
{
    if (!window_)
        return;
    destroyWindow();
    detail::formUnloaded(*this);
}

void Form::destroyWindow()
{
    if (!window_)
        return;
    // Hiding can send events to the controls; while this flag is set, live() is false and their
    // handlers stay silent.
    unloading_ = true;
    if (modal_) {
        modal_->quit();
        modal_ = nullptr;
    }
    window_->hide();
    // Deletion is deferred because the call may come from a handler of one of these very controls.
    window_->deleteLater();
    window_ = nullptr;
    unloading_ = false;
}

bool Form::live(const QWidget *control) const
{
    // Comparing top-level windows also rules out controls of an earlier load that still await
    // deletion.
    return window_ && !unloading_ && control && control->window() == window_;
}

void Form::CloseBox()
{
    Unload();
}

void Form::closeRequested()
{
    if (design_.closeBox)
        dispatch(this, [this] { CloseBox(); });
}

QString Form::Caption()
{
    loadIfNeeded();
    return window_ ? window_->windowTitle() : QString();
}

void Form::SetCaption(const QString &caption)
{
    loadIfNeeded();
    if (window_)
        window_->setWindowTitle(caption);
}

bool Form::Visible()
{
    loadIfNeeded();
    return window_ && window_->isVisible();
}

Surface &Form::Face()
{
    return window().face();
}

FormWindow &Form::window()
{
    loadIfNeeded();
    if (!window_)
        throw Abort{}; // the program has ended: nothing is loaded any more
    return *window_;
}

QMenuBar *Form::menuBar()
{
    return window_ ? window_->menuBar() : nullptr;
}

QWidget *Form::client()
{
    // Does not load the form, so it needs a loading or loaded window, as in createControls.
    return window_->face().controlParent();
}

void Form::tabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        // Links neighbours pairwise: a, b, c become a to b, then b to c.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace rt
