#pragma once

#include <functional>
#include <memory>
#include <typeindex>

class QApplication;
class QEventLoop;
class QString;

namespace rt {

class Form;

// Run-time errors by their number; each shows the error box and ends the program.
enum class Error {
    InvalidCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    AlreadyShown = 400,
};

// Thrown to unwind a handler once the program has ended; the runtime catches it where it called
// the handler, so no program code runs after the end.
struct Abort {};

// Sets up the application once, at start: font substitutes, the desktop's colours, and the
// rule that the program ends only when its last window unloads.
void startup(QApplication &app);

// Calls a program handler. Nothing runs once the program has ended, nor for a window that is
// being unloaded.
void dispatch(const Form *owner, const std::function<void()> &handler);

// Ends the program at once: every window closes and no further handler runs.
void End();
bool programEnded();

// Shows the error box of a run-time error and ends the program.
[[noreturn]] void RuntimeError(Error error);
QString errorText(Error error);

// The application title: the message boxes' default title.
QString appTitle();

// What ending the program does with the event loop; tests replace it to watch for the end.
void setQuitHandler(std::function<void()> quit);

// The single instance of a window class, created on first use.
template <class T> T &form();

// Tests start each case from a program that has not run yet.
void resetForTests();

namespace detail {
Form *findForm(std::type_index type);
Form &adoptForm(std::type_index type, std::unique_ptr<Form> form);
void formLoaded(Form &form);
void formUnloaded(Form &form);
void pushModal(QEventLoop &loop);
void popModal(QEventLoop &loop);
bool insideHandler();
} // namespace detail

template <class T> T &form()
{
    if (Form *f = detail::findForm(typeid(T)))
        return static_cast<T &>(*f);
    return static_cast<T &>(detail::adoptForm(typeid(T), std::make_unique<T>()));
}

} // namespace rt
