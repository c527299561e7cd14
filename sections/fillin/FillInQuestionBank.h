#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

// One built-in fill-in question: one or two lines (an unused second entry stays empty).
struct FillInQuestion {
    std::array<std::u16string_view, 2> lines;

    // The lines in print order.
    QStringList questionLines() const;
};

int fillInQuestionCount();

// The functions below take a question number from 1 to fillInQuestionCount().
const FillInQuestion &fillInQuestion(int n);
// The whole reference-answer line, beginning with "答案： ".
QString fillInAnswerLine(int n);

// Question 1 as the window prints it when it first loads: the two lines in print order.
QStringList fillInLoadWording();
