/*
 * Converts between numbers and text within fixed integer ranges, and supplies random numbers.
 * Values out of range go to RuntimeError, which does not return, so code after a check can rely on
 * the range. The random functions share one generator, so reseeding affects every later call of
 * Rnd.
 */
#include "Values.h"

#include "Runtime.h"

#include <QDateTime>
#include <cmath>
#include <limits>
#include <random>

namespace rt {

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

int digitOf(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads digits up to the first character that is not one in this radix, and gives 0 if there are
// none. &H7FFF gives 32767, &H8000 gives -32768, &H10000 gives 65536 and &HFFFFFFFF gives -1.
double radixValue(const QString &text, qsizetype pos, int radix)
{
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        if (isSkipped(text[pos]))
            continue;
        const int digit = digitOf(text[pos]);
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
        // Checked after each digit, so value stays small enough for the next multiplication to fit
        // a long long.
        if (value > 0xFFFFFFFFLL)
            RuntimeError(Error::Overflow);
    }
    // The bits of a 16-bit integer while they fit one, else of a 32-bit one, taken as signed.
    if (value <= 0xFFFF && value > 0x7FFF)
        value -= 0x10000;
    else if (value > 0x7FFFFFFF)
        value -= 0x100000000LL;
    return double(value);
}

std::mt19937 &generator()
{
    // The fixed seed makes Rnd give the same sequence in every run until Randomize is called.
    static std::mt19937 gen(0x5eed);
    return gen;
}

} // namespace

double Val(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isSkipped(text[pos]))
        ++pos;
    if (pos + 1 < text.size() && text[pos] == u'&') {
        const QChar kind = text[pos + 1].toUpper();
        if (kind == u'H')
            return radixValue(text, pos + 2, 16);
        if (kind == u'O')
            return radixValue(text, pos + 2, 8);
    }

    // Gather the characters of the number, without the skipped ones, then convert them at once.
    QString number;
    // Tells a real number from a lone sign or point: "-" and "." give 0. An exponent mark counts
    // only after a digit, and a sign only at the start or right after that mark, so "1-2" gives 1.
    // For " 1 2d3x" the gathered text is "12e3", which gives 12000.
    bool digits = false;
    bool point = false;
    bool exponent = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (isSkipped(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            number += c;
            digits = true;
        } else if ((c == u'+' || c == u'-') && (number.isEmpty() || number.endsWith(u'e'))) {
            number += c;
        } else if (c == u'.' && !point && !exponent) {
            number += c;
            point = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && digits && !exponent) {
            number += u'e';
            exponent = true;
        } else {
            break;
        }
    }
    // Cut a dangling sign or exponent mark, which carry no value.
    while (!number.isEmpty() &&
           (number.endsWith(u'e') || number.endsWith(u'+') || number.endsWith(u'-')))
        number.chop(1);
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        RuntimeError(Error::Overflow);
    return value;
}

std::int16_t CInt(float value)
{
    if (!std::isfinite(value))
        RuntimeError(Error::Overflow);
    // nearbyint follows the default rounding mode, ties to even: 2.5 becomes 2 and 3.5 becomes 4.
    // Infinity and NaN are rejected first because they have no integer value.
    return toInt16(static_cast<long long>(std::nearbyint(double(value))));
}

std::int16_t toInt16(long long value)
{
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        RuntimeError(Error::Overflow);
    return static_cast<std::int16_t>(value);
}

QString CStr(long long value)
{
    return QString::number(value);
}

QString Chr(int code)
{
    // Keeps the code within a single UTF-16 unit.
    if (code < 0 || code > 0xFFFF)
        RuntimeError(Error::InvalidCall);
    return QString(QChar(char16_t(code)));
}

void Randomize()
{
    // The cast keeps the low 32 bits of the millisecond count, which change with every
    // millisecond.
    Randomize(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
}

void Randomize(std::uint32_t seed)
{
    generator().seed(seed);
}

// The largest result is 16777215 / 16777216. Converting all 32 bits to float could round up to
// exactly 1.
float Rnd()
{
    // 24 random bits give a value that single precision holds exactly, always below 1.
    return float(generator()() >> 8) / 16777216.0f;
}

} // namespace rt
