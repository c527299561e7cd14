#pragma once

#include "common/runtime/Runtime.h"

#include <cstdint>
#include <vector>

// One slot per question, 1-based: whether the question has an answer yet, and the answer
// stored for it. Once answered, a question stays answered; only its answer can change.
template <class Answer> class AnswerSlots {
public:
    explicit AnswerSlots(int count) : answered_(std::size_t(count)), answers_(std::size_t(count)) {}

    int count() const { return int(answered_.size()); }

    void clear()
    {
        for (int n = 1; n <= count(); ++n) {
            answered_[slot(n)] = 0;
            answers_[slot(n)] = Answer{};
        }
    }

    void store(int n, const Answer &answer)
    {
        answered_[slot(n)] = 1;
        answers_[slot(n)] = answer;
    }

    std::int16_t answered(int n) const { return answered_[slot(n)]; }
    const Answer &answer(int n) const { return answers_[slot(n)]; }

private:
    std::size_t slot(int n) const
    {
        if (n < 1 || n > count())
            rt::RuntimeError(rt::Error::SubscriptOutOfRange);
        return std::size_t(n - 1);
    }

    std::vector<std::int16_t> answered_;
    std::vector<Answer> answers_;
};
