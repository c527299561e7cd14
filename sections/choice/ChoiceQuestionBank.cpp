/*
 * Holds a fixed table of multiple-choice questions and a parallel table of answer letters, and
 * hands both out by question number, counted from 1. The two tables are matched by position alone.
 * Their contents are compile-time constants, and texts become QString when they are asked for.
 */
#include "sections/choice/ChoiceQuestionBank.h"

#include <QStringView>

namespace {

// An entry's place is its question number, so moving one renumbers the questions. Each entry holds
// the lines of the question, then its four options in order from A to D. A question may take
// several lines, and their leading blanks are part of the text.
constexpr std::array<ChoiceQuestion, 15> ChoiceQuestionBank = {{
    {{u"以下属性值不是逻辑型的是__________"}, {u"Enabled", u"FontName", u"FontBold ", u"Visible"}},
    {{u"以下关于Cls方法说法错误的是__________"},
     {u"Cls方法能清除运行时在窗体或图形框中显示的文本或图形。",
      u"Cls方法不能清除窗体在设计时设置的文本或图形。",
      u"对象Cls方法的使用与否与其CurrentX属性的值没有关系。",
      u"Cls方法前若省略对象，则表明该对象为窗体。"}},
    {{u"在一行写多条语句时，每个语句之间用__________符号分隔。"}, {u" ，", u"： ", u" 、", u" ；"}},
    {{u"有赋值语句a=Array(1,2,3,4,5)，则Ubound(a)的值为__________。"}, {u"0 ", u"3 ", u"4", u"5"}},
    {{u"下列关于过程的说法正确的是__________"},
     {u"某功能若能定义成子过程，那么也一定能定义成函数过程。", u"函数过程的过程名具有数据类型。",
      u"子过程的过程名具有数据类型。", u"形参和实参都可以是常量。"}},
    {{u"以下关于变量作用域的说法错误的是__________"},
     {u"在某过程中用Dim声明的变量只能被本过程存取。",
      u"在某窗体的段用Dim声明的变量可被本窗体的任何过程存取。",
      u"在某标准模块中的段用Public声明的变量，可被应用程序的任何过程或函数访问。",
      u"在某过程中用Static声明的变量，每次调用该过程时，重新初始化。"}},
    {{u"如果想要在通用对话框提供的打开对话框文件类型列表框中显示word文档和文本",
      u"文件两种文件类型，则其Filter属性应设置为__________。"},
     {u"Word文档|*.doc|文本文件|*.txt", u"Word文档|文本文件",
      u"Word文档（*.doc）|文本文件（*.txt）", u"*.doc|*.txt"}},
    {{u"在使用菜单编辑器设计菜单时，必须输入的项是__________。"},
     {u"快捷键", u"标题 ", u"索引", u"名称"}},
    {{u"以下关于通用对话框和文件列表框的说法错误的是__________"},
     {u"通用对话框的Filename属性用于设置和得到用户所选的文件名，包含路径名。",
      u"文件列表框的Filename属性用于得到用户所选的文件名，不包含路径名。",
      u"通用对话框的Filter属性可用于过滤文件类型，如CommonDialog1.Filter=\"文本文件|*.txt\"。",
      u"文件列表框的Pattern属性用于决定显示的文件类型，如File1.Patter=\"文本文件|*.txt\"。"}},
    {{u"文件号最大可取的值为__________"}, {u"255", u"511", u"512", u"256"}},
    {{u"当使用Circle方法画圆弧后，当前坐标在__________。"},
     {u"（0，0）", u"圆弧的起点 ", u"圆弧的终点", u"容器的中心"}},
    {{u"实现图像框的大小自动适应图像大小的属性设置是__________"},
     {u"设属性Autosize值为False", u"设属性Autosize值为True", u"设属性Strech值为False",
      u"设属性Stretch值为True"}},
    {{u" 下列程序执行的结果是__________", u"    x = 1: y = 2: z = 3",
      u"    Print  \"; A(\"; x + y * z; \"); \" "},
     {u"A( 7 )", u"A( 9 )", u"A(1+2*3) ", u"A( 8 )"}},
    {{u"以下说法不正确的是__________"},
     {u"使用ReDim语句可以改变数组的维数", u"使用ReDim语句可以改变数组的类型",
      u"使用ReDim语句可以改变数组的每一维的大小",
      u"使用ReDim语句可以改变对数组中的所有元素进行初始化"}},
    {{u"当一个工程含有多个窗体时，其中的启动窗体是 __________。"},
     {u"启动VB时建立的窗体", u"第一个添加的窗体", u"最后一个添加的窗体",
      u"在“工程属性”对话框中指定的窗体"}},
}};

// One letter per question in the order of the table above, so an inserted or moved question needs
// the same change here. The fourth letter is C: question 4 asks for the upper bound of a
// five-element array, and its third option is 4.
constexpr std::array<char16_t, 15> ChoiceAnswerKey = {
    u'B', u'C', u'B', u'C', u'B', u'D', u'A', u'D', u'D', u'B', u'C', u'D', u'A', u'B', u'D'};

} // namespace

QStringList ChoiceQuestion::questionLines() const
{
    QStringList result;
    for (std::u16string_view line : lines) {
        // Skips unused line slots, so question 4 gives one line, question 7 two and question 13
        // three.
        if (!line.empty())
            result.append(QStringView(line).toString());
    }
    return result;
}

QString ChoiceQuestion::option(int index) const
{
    // Options count from 1, so 3 picks the one lettered C. Q_ASSERT does nothing in release
    // builds, so keeping to the range is the caller's duty.
    Q_ASSERT(index >= 1 && index <= int(options.size()));
    return QStringView(options[index - 1]).toString();
}

int choiceQuestionCount()
{
    return int(ChoiceQuestionBank.size());
}

const ChoiceQuestion &choiceQuestion(int n)
{
    Q_ASSERT(n >= 1 && n <= choiceQuestionCount());
    // The reference points into the constant table and stays valid for as long as the program
    // runs.
    return ChoiceQuestionBank[n - 1];
}

QChar choiceKey(int n)
{
    Q_ASSERT(n >= 1 && n <= choiceQuestionCount());
    return QChar(ChoiceAnswerKey[n - 1]);
}

QString choiceAnswerLine(int n)
{
    // For question 4 this gives "答案： C".
    return QStringLiteral("答案： ") + choiceKey(n);
}
