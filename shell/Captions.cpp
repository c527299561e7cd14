/*
 * Builds the section captions, position labels and farewell text, asking the login window for the
 * name at each call.
 */
#include "Captions.h"

#include "Form2.h"

#include "common/runtime/Values.h"

QString WelcomeCaption()
{
    return QStringLiteral("欢迎你 ") + ExamineeName() + QStringLiteral("同学");
}

QString PositionText(int n, int count)
{
    // The 37 spaces hold number and total apart within one label.
    return QStringLiteral("  第 ") + rt::CStr(n) + QStringLiteral(" 题") + QString(37, u' ') +
           QStringLiteral("共") + rt::CStr(count) + QStringLiteral("题");
}

// The line feed comes before the carriage return.
QString FarewellText()
{
    return QStringLiteral("谢谢使用本软件") + QChar(10) + QChar(13) +
           QStringLiteral("单击此地退出。");
}
