#include "sections/choice/ChoiceQuestionBank.h"
#include "sections/fillin/FillInQuestionBank.h"

#include <QTest>

#include <map>
#include <utility>

namespace {

const QString AnswerPrefix = QStringLiteral("答案： ");

// Lengths of the runs of underscores in the texts, in order.
QList<int> underscoreRuns(const QStringList &texts)
{
    // The counter restarts for each text, so runs never join across lines: the texts "a__b_" and
    // "_c" give {2, 1, 1}.
    QList<int> runs;
    for (const QString &text : texts) {
        int run = 0;
        for (QChar c : text) {
            if (c == u'_') {
                ++run;
            } else if (run > 0) {
                runs.append(run);
                run = 0;
            }
        }
        // A run that reaches the end of the text meets no closing character and has to be added
        // here.
        if (run > 0)
            runs.append(run);
    }
    return runs;
}

int leadingBlanks(const QString &text)
{
    int count = 0;
    // The size test comes first so that an empty or all-blank text ends the loop without reading
    // past it; the latter counts in full.
    while (count < text.size() && text[count] == u' ')
        ++count;
    return count;
}

int trailingBlanks(const QString &text)
{
    int count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == u' ')
        ++count;
    return count;
}

bool isCjkIdeograph(QChar c)
{
    const char16_t u = c.unicode();
    // Covers the main CJK ideograph block and Extension A. Fullwidth punctuation lies outside
    // both, which is why callers list the marks they accept.
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF);
}

// The first character that is neither printable ASCII, a CJK ideograph nor one of allowed;
// a null QChar when there is none.
QChar firstStrayCharacter(const QString &text, QStringView allowed)
{
    for (QChar c : text) {
        // Control characters such as tabs and line feeds fall below 0x20 and so count as stray.
        const bool ascii = c.unicode() >= 0x20 && c.unicode() <= 0x7E;
        if (!ascii && !isCjkIdeograph(c) && !allowed.contains(c))
            return c;
    }
    return QChar();
}

QString choiceTextName(int line, int option)
{
    return line > 0 ? QStringLiteral("line %1").arg(line) : QString(QChar(u'A' + option - 1));
}

QString choiceText(int n, int line, int option)
{
    return line > 0 ? choiceQuestion(n).questionLines().at(line - 1)
                    : choiceQuestion(n).option(option);
}

} // namespace

// Qt Test pairs each slot X with X_data by name, so renaming one without the other leaves the test
// without its rows.
class TestBanks : public QObject {
    Q_OBJECT

private slots:
    void choiceQuestionShape_data();
    void choiceQuestionShape();
    void choiceTextBlanks_data();
    void choiceTextBlanks();
    void choiceStatedLengths_data();
    void choiceStatedLengths();
    void choiceAnswerLineForm_data();
    void choiceAnswerLineForm();
    void fillInQuestionShape_data();
    void fillInQuestionShape();
    void fillInLoadWordingDiffersOnlyInTheGap();
    void fillInAnswerLineForm_data();
    void fillInAnswerLineForm();
};

void TestBanks::choiceQuestionShape_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lineCount");
    for (int n = 1; n <= 15; ++n) {
        // Question 7 has two lines, question 13 three and the rest one.
        const int lineCount = n == 7 ? 2 : n == 13 ? 3 : 1;
        QTest::addRow("question %d", n) << n << lineCount;
    }
}

void TestBanks::choiceQuestionShape()
{
    QFETCH(int, n);
    QFETCH(int, lineCount);
    // A failed QCOMPARE returns at once, so a bank of the wrong size is reported before it is
    // indexed.
    QCOMPARE(choiceQuestionCount(), 15);
    const ChoiceQuestion &question = choiceQuestion(n);
    const QStringList lines = question.questionLines();
    QCOMPARE(lines.size(), lineCount);

    QStringList texts = lines;
    for (int option = 1; option <= 4; ++option) {
        QVERIFY(!question.option(option).isEmpty());
        texts.append(question.option(option));
    }
    // Question lines and options together must hold exactly one gap, ten underscores long; a
    // second gap or a split one changes the list.
    QCOMPARE(underscoreRuns(texts), QList<int>{10});

    const QString punctuation = QStringLiteral("，。：、；（）");
    const QString quotes = QStringLiteral("“”");
    for (int i = 0; i < texts.size(); ++i) {
        // Option D is the last text added, so curly quotes are accepted only in option D of
        // question 15.
        const bool quotesAllowed = n == 15 && i == texts.size() - 1;
        const QChar stray =
            firstStrayCharacter(texts[i], quotesAllowed ? punctuation + quotes : punctuation);
        // Names the code point in four hex digits, since a stray character may be invisible or
        // look like a permitted one.
        QVERIFY2(stray.isNull(), qPrintable(QStringLiteral("U+%1 in %2")
                                                .arg(stray.unicode(), 4, 16, QChar(u'0'))
                                                .arg(texts[i])));
    }
}

void TestBanks::choiceTextBlanks_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("trailing");

    // (question, text) -> (leading, trailing) blanks; every other text has none at either end.
    // A text is "line k" or an option letter.
    const std::map<std::pair<int, QString>, std::pair<int, int>> blanks = {
        {{1, "C"}, {0, 1}},       {{3, "A"}, {1, 0}},       {{3, "B"}, {0, 1}},
        {{3, "C"}, {1, 0}},       {{3, "D"}, {1, 0}},       {{4, "A"}, {0, 1}},
        {{4, "B"}, {0, 1}},       {{8, "B"}, {0, 1}},       {{11, "B"}, {0, 1}},
        {{13, "line 1"}, {1, 0}}, {{13, "line 2"}, {4, 0}}, {{13, "line 3"}, {4, 1}},
        {{13, "C"}, {0, 1}},
    };
    for (int n = 1; n <= choiceQuestionCount(); ++n) {
        const int lineCount = int(choiceQuestion(n).questionLines().size());
        // One counter walks the question lines and then the four options. Question 13 has three
        // lines, so 5 becomes textLine 0 and option 2, which is "B".
        for (int line = 1; line <= lineCount + 4; ++line) {
            const int textLine = line <= lineCount ? line : 0;
            const int option = line <= lineCount ? 0 : line - lineCount;
            const QString name = choiceTextName(textLine, option);
            const auto found = blanks.find({n, name});
            // Texts missing from the table are still tested, with zero blanks expected at both
            // ends.
            const auto [leading, trailing] =
                found == blanks.end() ? std::pair(0, 0) : found->second;
            QTest::addRow("question %d %s", n, qPrintable(name))
                << n << textLine << option << leading << trailing;
        }
    }
}

void TestBanks::choiceTextBlanks()
{
    QFETCH(int, n);
    QFETCH(int, line);
    QFETCH(int, option);
    QFETCH(int, leading);
    QFETCH(int, trailing);
    const QString text = choiceText(n, line, option);
    QCOMPARE(leadingBlanks(text), leading);
    QCOMPARE(trailingBlanks(text), trailing);
}

void TestBanks::choiceStatedLengths_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("length");
    // Lengths include the blanks: option A of question 3 has two characters, one of them the
    // leading blank listed above.
    QTest::newRow("question 3 A") << 3 << 0 << 1 << 2;
    QTest::newRow("question 3 B") << 3 << 0 << 2 << 2;
    QTest::newRow("question 3 C") << 3 << 0 << 3 << 2;
    QTest::newRow("question 3 D") << 3 << 0 << 4 << 2;
    QTest::newRow("question 9 C") << 9 << 0 << 3 << 59;
    QTest::newRow("question 9 D") << 9 << 0 << 4 << 54;
    QTest::newRow("question 13 line 2") << 13 << 2 << 0 << 23;
    QTest::newRow("question 13 line 3") << 13 << 3 << 0 << 36;
}

void TestBanks::choiceStatedLengths()
{
    QFETCH(int, n);
    QFETCH(int, line);
    QFETCH(int, option);
    QFETCH(int, length);
    QCOMPARE(choiceText(n, line, option).size(), length);
}

void TestBanks::choiceAnswerLineForm_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 15; ++n)
        QTest::addRow("question %d", n) << n;
}

void TestBanks::choiceAnswerLineForm()
{
    QFETCH(int, n);
    const QChar key = choiceKey(n);
    QVERIFY(key >= u'A' && key <= u'D');
    QCOMPARE(choiceAnswerLine(n), AnswerPrefix + key);
    // Four characters of prefix, counting its space, plus the key letter.
    QCOMPARE(choiceAnswerLine(n).size(), 5);
}

void TestBanks::fillInQuestionShape_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("blanks");
    for (int n = 1; n <= 10; ++n) {
        const int lineCount = n == 1 || n == 2 || n == 4 || n == 6 ? 2 : 1;
        // Counts every space in the question, not just those at the ends. Question 7 has two
        // before "21", one on each side of "mod" and two after the bracket, six in all.
        const int blanks = n == 1 ? 1 : n == 4 ? 3 : n == 7 ? 6 : 0;
        QTest::addRow("question %d", n) << n << lineCount << blanks;
    }
}

void TestBanks::fillInQuestionShape()
{
    QFETCH(int, n);
    QFETCH(int, lineCount);
    QFETCH(int, blanks);
    QCOMPARE(fillInQuestionCount(), 10);
    const QStringList lines = fillInQuestion(n).questionLines();
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(underscoreRuns(lines), QList<int>{13});

    int blankCount = 0;
    QString allowed = QStringLiteral("，：、。");
    // Each extra mark is allowed only in the question that uses it, so it is still caught
    // elsewhere.
    if (n == 2)
        allowed += QStringLiteral("“”");
    if (n == 10)
        allowed += QStringLiteral("×");
    for (const QString &line : lines) {
        QCOMPARE(leadingBlanks(line), 0);
        QCOMPARE(trailingBlanks(line), 0);
        // No space may touch the gap on either side.
        QVERIFY(!line.contains(QStringLiteral(" _")));
        QVERIFY(!line.contains(QStringLiteral("_ ")));
        blankCount += int(line.count(u' '));
        QVERIFY2(firstStrayCharacter(line, allowed).isNull(), qPrintable(line));
    }
    QCOMPARE(blankCount, blanks);
}

void TestBanks::fillInLoadWordingDiffersOnlyInTheGap()
{
    const QStringList bank = fillInQuestion(1).questionLines();
    const QStringList load = fillInLoadWording();
    QCOMPARE(load.size(), 2);
    QCOMPARE(load[1], bank[1]);

    const QString gap(13, u'_');
    const qsizetype at = bank[0].indexOf(QStringLiteral("属性") + gap);
    // indexOf returns -1 when the gap does not follow "属性"; the replacement below needs a real
    // position.
    QVERIFY(at >= 0);
    QString expected = bank[0];
    // at + 2 skips the two characters of "属性", so only the thirteen underscores are exchanged for
    // "、" and ten spaces.
    expected.replace(at + 2, gap.size(), QStringLiteral("、") + QString(10, u' '));
    QCOMPARE(load[0], expected);
}

void TestBanks::fillInAnswerLineForm_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("trailing");
    // The answers to questions 5 and 9 end in one space that belongs to the stored text.
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("question %d", n) << n << (n == 5 || n == 9 ? 1 : 0);
}

void TestBanks::fillInAnswerLineForm()
{
    QFETCH(int, n);
    QFETCH(int, trailing);
    const QString line = fillInAnswerLine(n);
    QVERIFY(line.startsWith(AnswerPrefix));
    // Must precede the next check, which reads the character just after the prefix; that one rules
    // out a doubled space.
    QVERIFY(line.size() > AnswerPrefix.size());
    QVERIFY(line[AnswerPrefix.size()] != u' ');
    QCOMPARE(trailingBlanks(line), trailing);
    // The fullwidth colon is allowed because the prefix contains it.
    QVERIFY2(firstStrayCharacter(line, u"：").isNull(), qPrintable(line));
}

// Runs without an application object, as the banks only build strings.
QTEST_APPLESS_MAIN(TestBanks)
#include "tst_banks.moc"
