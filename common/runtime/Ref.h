#pragma once

#include "Form.h"
#include "Runtime.h"

#include <array>

namespace rt {

// A window's handle on one of its controls: any use loads the window first, as touching a
// control of an unloaded window does.
template <class T> class Ref {
public:
    explicit Ref(Form &owner) : owner_(&owner) {}
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    T *get() const
    {
        owner_->loadIfNeeded();
        if (!owner_->loaded())
            throw Abort{};
        return control_;
    }
    void bind(T *control) { control_ = control; }

private:
    Form *owner_;
    T *control_ = nullptr;
};

// A control array indexed First to Last; another index is a run-time error.
template <class T, int First, int Last> class RefArray {
public:
    explicit RefArray(Form &owner) : owner_(&owner) {}
    T *operator()(int index) const
    {
        if (index < First || index > Last)
            RuntimeError(Error::SubscriptOutOfRange);
        owner_->loadIfNeeded();
        if (!owner_->loaded())
            throw Abort{};
        return controls_[std::size_t(index - First)];
    }
    void bind(int index, T *control) { controls_[std::size_t(index - First)] = control; }

private:
    Form *owner_;
    std::array<T *, Last - First + 1> controls_{};
};

} // namespace rt
