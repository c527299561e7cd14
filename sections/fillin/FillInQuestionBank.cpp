/*
 * Holds the fill-in questions and their reference answers as constant tables and converts them to
 * Qt strings on request. Question numbers count from 1 and are turned into table indexes here,
 * while toStringList drops unused lines.
 */
#include "sections/fillin/FillInQuestionBank.h"

#include <QStringView>

namespace {

constexpr std::array<FillInQuestion, 10> FillInQuestionBank = {{
    {{u"Visual Basic是一种面向对象的程序设计语言，属性_____________和方法是",
      u"面向对象系统所包含的三要素。"}},
    {{u"在过程前使用_____________语句，则强制显示声明模块中的所有变量，",
      u"否则会给出“变量未定义”的错误提示。"}},
    {{u"使用组合框Combo1的_____________属性可表示其被选定的选项的文本内容。"}},
    {{u"若要将数据写入顺序文件f，则首先要打开该文件，可执行如下命令：",
      u"Open f for_____________as #1。"}},
    {{u"在程序运行时可以调用_____________函数在图形框中装入图形。"}},
    {{u"模块是相对独立的程序单元。在VB中主要有3种模块，即_____________、", u"标准模块和类模块。"}},
    {{u"表达式  21 mod (10-2^3)  的值为_____________。"}},
    {{u"使用line方法画矩形，必须在指令中使用关键字_____________。"}},
    {{u"当用户单击滚动条的空白处时，滑块移动的增量值由_____________属性决定。"}},
    {{u"下列VB表达式[(x+y)+z]×80-5(C+D)有错误，其正确的形式是_____________。"}},
}};

// Matches the first bank entry except at the gap, where "、" and ten spaces replace the thirteen
// underscores.
constexpr std::array<std::u16string_view, 2> FillInLoadWording = {
    u"Visual Basic是一种面向对象的程序设计语言，属性、          和方法是",
    u"面向对象系统所包含的三要素。",
};

// Entry n - 1 answers question n, so a question inserted or moved above needs the same change
// here.
constexpr std::array<std::u16string_view, 10> FillInAnswerKey = {
    u"答案： 事件",
    u"答案： Option Explicit",
    u"答案： Text",
    u"答案： Output",
    u"答案： LoadPicture( ) ",
    u"答案： 窗体模块",
    u"答案： 1",
    u"答案： B",
    u"答案： LaregeChange ",
    u"答案： ((x+y)+z)*80-5*(C+D)",
};

QStringList toStringList(const auto &lines)
{
    QStringList result;
    for (std::u16string_view line : lines) {
        if (!line.empty())
            result.append(QStringView(line).toString());
    }
    return result;
}

} // namespace

QStringList FillInQuestion::questionLines() const
{
    return toStringList(lines);
}

int fillInQuestionCount()
{
    return int(FillInQuestionBank.size());
}

const FillInQuestion &fillInQuestion(int n)
{
    // Q_ASSERT compiles to nothing under QT_NO_DEBUG, so callers must keep n in range themselves.
    Q_ASSERT(n >= 1 && n <= fillInQuestionCount());
    return FillInQuestionBank[n - 1];
}

QString fillInAnswerLine(int n)
{
    Q_ASSERT(n >= 1 && n <= fillInQuestionCount());
    return QStringView(FillInAnswerKey[n - 1]).toString();
}

QStringList fillInLoadWording()
{
    return toStringList(FillInLoadWording);
}
