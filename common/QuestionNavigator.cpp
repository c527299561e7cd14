/*
 * Moves a window between questions by calling its three steps in a fixed order. Jumps redraw
 * without conditions, while single steps stop at the ends.
 */
#include "QuestionNavigator.h"

#include "common/runtime/Values.h"

QuestionNavigator::QuestionNavigator(int count, Steps steps)
    : count_(count), steps_(std::move(steps))
{
}

void QuestionNavigator::First()
{
    jumpTo(1);
}

void QuestionNavigator::Last()
{
    jumpTo(std::int16_t(count_));
}

void QuestionNavigator::Previous()
{
    step(-1);
}

void QuestionNavigator::Next()
{
    step(+1);
}

void QuestionNavigator::jumpTo(std::int16_t n)
{
    steps_.showPosition(n);
    // Set before showQuestion, which draws whatever CurrentQuestion returns.
    current_ = n;
    steps_.restoreAnswer(n);
    steps_.showQuestion();
}

void QuestionNavigator::step(int delta)
{
    current_ = rt::toInt16(current_ + delta);
    // With 5 questions, a step from 5 gives 6, is put back to 5 and returns before any redraw.
    if (current_ < 1) {
        current_ = 1;
        return;
    }
    if (current_ > count_) {
        current_ = std::int16_t(count_);
        return;
    }
    steps_.showPosition(current_);
    steps_.restoreAnswer(current_);
    steps_.showQuestion();
}
