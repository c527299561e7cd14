#pragma once

#include <cstdint>
#include <functional>

// The first, previous, next and last buttons of a window that shows one of N questions at a
// time. First and last always redraw; previous and next step by one and, at the ends, change
// nothing at all.
class QuestionNavigator {
public:
    // What the window does when the question on display changes, in this order.
    struct Steps {
        std::function<void(int n)> showPosition;  // the position label
        std::function<void(int n)> restoreAnswer; // the stored answer back, or cleared inputs
        std::function<void()> showQuestion;       // draws CurrentQuestion
    };

    QuestionNavigator(int count, Steps steps);

    std::int16_t CurrentQuestion() const { return current_; }
    void setCurrentQuestion(std::int16_t n) { current_ = n; }
    int count() const { return count_; }

    void First();
    void Previous();
    void Next();
    void Last();

private:
    void jumpTo(std::int16_t n);
    void step(int delta);

    int count_;
    Steps steps_;
    std::int16_t current_ = 0;
};
