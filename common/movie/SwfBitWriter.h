#pragma once

#include <QByteArray>
#include <QtGlobal>

// Writes the format's little-endian bytes and big-endian bit fields. Byte writes first pad the
// bit field under way with zero bits, as the format's byte-aligned types do.
class SwfBitWriter {
public:
    void ub(quint32 value, int bits);
    void sb(qint32 value, int bits);
    void align();

    void ui8(quint8 value);
    void ui16(quint16 value);
    void si16(qint16 value);
    void ui32(quint32 value);
    void bytes(const QByteArray &data);
    void string(const QByteArray &text); // with its terminating 0

    QByteArray data() const;
    qsizetype size() const { return data_.size() + (bitCount_ ? 1 : 0); }

    // The fewest bits that hold the value as an unsigned or a signed field.
    static int unsignedBits(quint32 value);
    static int signedBits(qint32 value);
    // 16.16 fixed point, rounded.
    static qint32 fixed(double value);

private:
    QByteArray data_;
    quint8 bits_ = 0;
    int bitCount_ = 0;
};
