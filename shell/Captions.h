#pragma once

#include <QString>

// "欢迎你 " + the examinee's name + "同学": every section window's caption, set when it loads.
QString WelcomeCaption();

// The position label of a section window: question n of a section of count questions.
QString PositionText(int n, int count);

// What the start window's label says once the exam is over.
QString FarewellText();
