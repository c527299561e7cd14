#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reads the format's little-endian bytes and big-endian bit fields from a bounded range. A read
// past the end, or of an impossible width, marks the reader failed; from then on every read
// gives 0, so a parser can run on and check ok() at its next boundary.
class SwfBitReader {
public:
    SwfBitReader() = default;
    SwfBitReader(const char *data, qsizetype size, qsizetype origin = 0);

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }
    qsizetype position() const { return pos_; }         // bytes read from this range
    qsizetype offset() const { return origin_ + pos_; } // bytes from the start of the file
    qsizetype remaining() const { return ok_ ? size_ - pos_ : 0; }
    qsizetype remainingBits() const;
    bool atEnd() const { return remaining() == 0; }

    quint32 ub(int bits);
    qint32 sb(int bits);
    double fb(int bits); // 16.16 fixed point
    void align();

    quint8 ui8();
    quint16 ui16();
    qint16 si16();
    quint32 ui32();
    QByteArray bytes(qsizetype count);
    QByteArray string(); // up to its terminating 0, which is consumed
    void skip(qsizetype count);

    // A reader over the next `count` bytes; this one moves past them.
    SwfBitReader sub(qsizetype count);
    // A reader over [from, to) of this range, counted from its start; this one does not move.
    SwfBitReader range(qsizetype from, qsizetype to);

private:
    bool need(qsizetype bytes);

    const uchar *data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype origin_ = 0;
    qsizetype pos_ = 0;
    quint8 bitBuffer_ = 0;
    int bitsLeft_ = 0;
    bool ok_ = true;
};
