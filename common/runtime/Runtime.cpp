/*
 * Keeps the program's single run state: its windows, how many are loaded, how deeply handlers are
 * nested, the modal loops and whether the program has ended. Handlers enter through dispatch,
 * which counts the nesting and catches Abort. End, RuntimeError and the unloading of the last
 * loaded window all lead to shutDown, which does its work once, while Abort carries a running
 * handler back out to its dispatch.
 */
#include "Runtime.h"

#include "Fonts.h"
#include "Form.h"
#include "MsgBox.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPalette>
#include <unordered_map>
#include <vector>

namespace rt {

namespace {

struct Registry {
    std::vector<std::unique_ptr<Form>> forms;
    std::unordered_map<std::type_index, Form *> byType;
    std::vector<QEventLoop *> modalLoops;
    int loadedCount = 0;
    int handlerDepth = 0;
    bool ended = false;
    std::function<void()> quit = [] { QCoreApplication::exit(0); };
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Ends the event loops and the program, without unwinding the current handler.
void shutDown()
{
    // Later calls find the flag set and return. It is set before the windows are destroyed, so a
    // nested call through formUnloaded cannot start a second shutdown, and dispatch refuses
    // handlers meanwhile.
    Registry &r = registry();
    if (r.ended)
        return;
    r.ended = true;
    for (auto &f : r.forms)
        f->destroyWindow();
    // quit() only asks a loop to stop; each one returns when control gets back to it, and stays
    // listed until popModal.
    for (QEventLoop *loop : r.modalLoops)
        loop->quit();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QDialog *>(w); box && box->isVisible())
            box->reject();
    r.quit();
}

void applyDesktopColours(QApplication &app)
{
    QPalette p = app.palette();
    p.setColor(QPalette::Window, toQColor(sys::ButtonFace));
    p.setColor(QPalette::Button, toQColor(sys::ButtonFace));
    p.setColor(QPalette::WindowText, toQColor(sys::ButtonText));
    p.setColor(QPalette::ButtonText, toQColor(sys::ButtonText));
    p.setColor(QPalette::Base, toQColor(sys::WindowBackground));
    p.setColor(QPalette::Text, toQColor(sys::WindowText));
    // The calls above set the colour for every state of a widget, so the disabled colours have to
    // come after them.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, toQColor(sys::DisabledText));
    app.setPalette(p);
}

} // namespace

void startup(QApplication &app)
{
    installFontSubstitutes();
    applyDesktopColours(app);
    app.setFont(toQFont(
        {QStringLiteral("宋体"), 9, false})); // what controls without a font of their own use
    // Qt would otherwise quit when the last visible window closes; here loadedCount decides, so a
    // hidden but loaded window keeps the program running.
    app.setQuitOnLastWindowClosed(false);
    app.setApplicationName(appTitle());
}

QString appTitle()
{
    return QStringLiteral("Drelvo");
}

void dispatch(const Form *owner, const std::function<void()> &handler)
{
    Registry &r = registry();
    if (r.ended || !handler || (owner && owner->unloading()))
        return;
    ++r.handlerDepth;
    try {
        handler();
    } catch (const Abort &) {
    }
    --r.handlerDepth;
}

void End()
{
    shutDown();
    // Outside a handler there is no dispatch to catch Abort, so End then returns to its caller.
    if (registry().handlerDepth > 0)
        throw Abort{};
}

bool programEnded()
{
    return registry().ended;
}

QString errorText(Error error)
{
    switch (error) {
    case Error::InvalidCall:
        return QStringLiteral("无效的过程调用或参数");
    case Error::Overflow:
        return QStringLiteral("溢出");
    case Error::SubscriptOutOfRange:
        return QStringLiteral("下标越界");
    case Error::AlreadyShown:
        return QStringLiteral("窗体已显示，不能以模式方式显示");
    }
    return {};
}

void RuntimeError(Error error)
{
    // After the end no second box appears, but the throw still happens because callers rely on
    // this function not returning.
    if (!registry().ended) {
        MsgBox(QStringLiteral("实时错误 '%1':\n\n%2").arg(int(error)).arg(errorText(error)),
               appTitle());
        shutDown();
    }
    throw Abort{};
}

void setQuitHandler(std::function<void()> quit)
{
    registry().quit = std::move(quit);
}

void resetForTests()
{
    Registry &r = registry();
    for (auto &f : r.forms)
        f->destroyWindow();
    r.forms.clear();
    // byType holds plain pointers to the windows owned by forms, so the two are emptied together.
    r.byType.clear();
    r.modalLoops.clear();
    r.loadedCount = 0;
    r.handlerDepth = 0;
    r.ended = false;
    // Objects waiting for deleteLater are destroyed now instead of during the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace detail {

Form *findForm(std::type_index type)
{
    auto it = registry().byType.find(type);
    return it == registry().byType.end() ? nullptr : it->second;
}

Form &adoptForm(std::type_index type, std::unique_ptr<Form> form)
{
    Registry &r = registry();
    // Taken before the move. The window itself stays at its address when its unique_ptr moves,
    // also when the vector grows later.
    Form &f = *form;
    r.forms.push_back(std::move(form));
    r.byType[type] = &f;
    return f;
}

void formLoaded(Form &)
{
    ++registry().loadedCount;
}

void formUnloaded(Form &)
{
    Registry &r = registry();
    if (--r.loadedCount == 0)
        shutDown(); // the last loaded window is gone: the program ends
}

void pushModal(QEventLoop &loop)
{
    registry().modalLoops.push_back(&loop);
}

void popModal(QEventLoop &loop)
{
    auto &loops = registry().modalLoops;
    std::erase(loops, &loop);
}

bool insideHandler()
{
    return registry().handlerDepth > 0;
}

} // namespace detail

} // namespace rt
