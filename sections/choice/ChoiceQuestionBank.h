#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

// One built-in choice question: one to three question lines (unused entries stay empty) and the
// texts of options A to D, without their letters.
struct ChoiceQuestion {
    std::array<std::u16string_view, 3> lines;
    std::array<std::u16string_view, 4> options;

    // The question lines in print order.
    QStringList questionLines() const;
    // index 1 to 4 is option A to D.
    QString option(int index) const;
};

int choiceQuestionCount();

// The functions below take a question number from 1 to choiceQuestionCount().
const ChoiceQuestion &choiceQuestion(int n);
QChar choiceKey(int n);
// "答案： " followed by the key letter.
QString choiceAnswerLine(int n);
