/*
 * Reads bytes and bit fields through one cursor and one buffered byte. Bit reads take a new byte
 * when the buffer is empty, and byte reads first drop any bits left in it. Bounds are checked in
 * need, whose failure is permanent, so callers can read several fields and test ok once.
 */
#include "common/movie/SwfBitReader.h"

SwfBitReader::SwfBitReader(const char *data, qsizetype size, qsizetype origin)
    : data_(reinterpret_cast<const uchar *>(data)), size_(data ? size : 0), origin_(origin)
{
}

qsizetype SwfBitReader::remainingBits() const
{
    // Counts the unread bits of the buffered byte, which pos_ has already passed.
    return ok_ ? (size_ - pos_) * 8 + bitsLeft_ : 0;
}

bool SwfBitReader::need(qsizetype bytes)
{
    // Compared with what is left, since pos_ + bytes could overflow for a huge count.
    if (!ok_ || bytes < 0 || bytes > size_ - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

// Takes the highest bit first: 3 bits from the byte 0xA0 (1010 0000) give 101, which is 5. A width
// of 0 reads nothing and gives 0.
quint32 SwfBitReader::ub(int bits)
{
    if (bits < 0 || bits > 32) {
        ok_ = false;
        return 0;
    }
    quint32 value = 0;
    for (int i = 0; i < bits; ++i) {
        if (bitsLeft_ == 0) {
            if (!need(1))
                return 0;
            bitBuffer_ = data_[pos_++];
            bitsLeft_ = 8;
        }
        --bitsLeft_;
        value = (value << 1) | ((bitBuffer_ >> bitsLeft_) & 1u);
    }
    return ok_ ? value : 0;
}

qint32 SwfBitReader::sb(int bits)
{
    const quint32 value = ub(bits);
    // Width 0 has no sign bit to shift to, and a 32-bit value is already complete.
    if (bits == 0 || bits == 32)
        return qint32(value);
    const quint32 sign = 1u << (bits - 1);
    // Extends the sign: the 3-bit field 101 is 5, the sign bit is 4, 5 ^ 4 = 1 and 1 - 4 = -3.
    return qint32((value ^ sign) - sign);
}

double SwfBitReader::fb(int bits)
{
    return sb(bits) / 65536.0;
}

void SwfBitReader::align()
{
    bitsLeft_ = 0;
}

quint8 SwfBitReader::ui8()
{
    align();
    if (!need(1))
        return 0;
    return data_[pos_++];
}

quint16 SwfBitReader::ui16()
{
    align();
    if (!need(2))
        return 0;
    const quint16 value = quint16(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return value;
}

qint16 SwfBitReader::si16()
{
    return qint16(ui16());
}

quint32 SwfBitReader::ui32()
{
    align();
    if (!need(4))
        return 0;
    const quint32 value = quint32(data_[pos_]) | (quint32(data_[pos_ + 1]) << 8) |
                          (quint32(data_[pos_ + 2]) << 16) | (quint32(data_[pos_ + 3]) << 24);
    pos_ += 4;
    return value;
}

QByteArray SwfBitReader::bytes(qsizetype count)
{
    align();
    if (!need(count))
        return {};
    QByteArray result(reinterpret_cast<const char *>(data_ + pos_), count);
    pos_ += count;
    return result;
}

QByteArray SwfBitReader::string()
{
    align();
    if (!ok_)
        return {};
    for (qsizetype end = pos_; end < size_; ++end) {
        if (data_[end] == 0) {
            QByteArray result(reinterpret_cast<const char *>(data_ + pos_), end - pos_);
            pos_ = end + 1;
            return result;
        }
    }
    // Without a terminator the reader fails rather than return the rest of the range as text.
    ok_ = false;
    return {};
}

void SwfBitReader::skip(qsizetype count)
{
    align();
    if (need(count))
        pos_ += count;
}

SwfBitReader SwfBitReader::sub(qsizetype count)
{
    align();
    if (!need(count)) {
        SwfBitReader failed;
        failed.ok_ = false;
        return failed;
    }
    // offset() is taken before the move, so the new reader's offsets still count from the start of
    // the file.
    SwfBitReader result(reinterpret_cast<const char *>(data_ + pos_), count, offset());
    pos_ += count;
    return result;
}

// Does not depend on the current position, so offset tables can be followed in any order.
SwfBitReader SwfBitReader::range(qsizetype from, qsizetype to)
{
    if (!ok_ || from < 0 || to < from || to > size_) {
        SwfBitReader failed;
        failed.ok_ = false;
        return failed;
    }
    return SwfBitReader(reinterpret_cast<const char *>(data_ + from), to - from, origin_ + from);
}
