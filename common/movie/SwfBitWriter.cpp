/*
 * Builds data that SwfBitReader can read back. Bits gather in one pending byte that joins data_
 * when full. Byte writes go through align first, so they start on a byte boundary.
 */
#include "common/movie/SwfBitWriter.h"

#include <cmath>

void SwfBitWriter::ub(quint32 value, int bits)
{
    for (int i = bits - 1; i >= 0; --i) {
        bits_ = quint8((bits_ << 1) | ((value >> i) & 1u));
        if (++bitCount_ == 8) {
            data_.append(char(bits_));
            bits_ = 0;
            bitCount_ = 0;
        }
    }
}

void SwfBitWriter::sb(qint32 value, int bits)
{
    // The low bits of the two's complement form are the field, so -3 in 3 bits is written as 101.
    ub(quint32(value), bits);
}

void SwfBitWriter::align()
{
    if (bitCount_)
        ub(0, 8 - bitCount_);
}

void SwfBitWriter::ui8(quint8 value)
{
    align();
    data_.append(char(value));
}

void SwfBitWriter::ui16(quint16 value)
{
    ui8(quint8(value & 0xff));
    ui8(quint8(value >> 8));
}

void SwfBitWriter::si16(qint16 value)
{
    ui16(quint16(value));
}

void SwfBitWriter::ui32(quint32 value)
{
    ui16(quint16(value & 0xffff));
    ui16(quint16(value >> 16));
}

void SwfBitWriter::bytes(const QByteArray &data)
{
    align();
    data_.append(data);
}

void SwfBitWriter::string(const QByteArray &text)
{
    bytes(text);
    ui8(0);
}

QByteArray SwfBitWriter::data() const
{
    QByteArray result = data_;
    // Pads a copy and leaves the writer as it was: pending bits 101 come out as 0xA0, and further
    // bits can still follow.
    if (bitCount_)
        result.append(char(bits_ << (8 - bitCount_)));
    return result;
}

int SwfBitWriter::unsignedBits(quint32 value)
{
    int bits = 0;
    while (value) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

int SwfBitWriter::signedBits(qint32 value)
{
    if (value == 0)
        return 0;
    // One bit more for the sign: -3 becomes ~(-3) = 2, which takes 2 bits, so 3 in all.
    return unsignedBits(quint32(value < 0 ? ~value : value)) + 1;
}

qint32 SwfBitWriter::fixed(double value)
{
    return qint32(std::lround(value * 65536.0));
}
