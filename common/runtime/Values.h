#pragma once

#include <QString>
#include <cstdint>

namespace rt {

// The numeric value of a text: its leading number, 0 when it has none. Blanks, tabs and line
// feeds inside the number are skipped; "&H" and "&O" introduce hexadecimal and octal integers.
double Val(const QString &text);

// A single-precision value to the nearest 16-bit integer, halves to the even neighbour; a value
// beyond 16 bits is a run-time error (overflow).
std::int16_t CInt(float value);

// Checks that a result fits 16 bits, as every question number, index and flag must.
std::int16_t toInt16(long long value);

// The decimal text of an integer: no blank, a minus sign only when negative.
QString CStr(long long value);

// The character of a code.
QString Chr(int code);

// Reseeds the random generator from the clock.
void Randomize();
// Reseeds it with a given seed, so that a run can be repeated.
void Randomize(std::uint32_t seed);
// The next random value, uniform in [0, 1), in single precision.
float Rnd();

} // namespace rt
