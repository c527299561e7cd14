#include "common/movie/SwfBitReader.h"

SwfBitReader::SwfBitReader(const char *data, qsizetype size, qsizetype origin)
    : m_data(reinterpret_cast<const uchar *>(data)), m_size(data ? size : 0), m_origin(origin)
{
}

qsizetype SwfBitReader::remainingBits() const
{
    return m_ok ? (m_size - m_pos) * 8 + m_bitsLeft : 0;
}

bool SwfBitReader::need(qsizetype bytes)
{
    if (!m_ok || bytes < 0 || bytes > m_size - m_pos) {
        m_ok = false;
        return false;
    }
    return true;
}

quint32 SwfBitReader::ub(int bits)
{
    if (bits < 0 || bits > 32) {
        m_ok = false;
        return 0;
    }
    quint32 value = 0;
    for (int i = 0; i < bits; ++i) {
        if (m_bitsLeft == 0) {
            if (!need(1))
                return 0;
            m_bitBuffer = m_data[m_pos++];
            m_bitsLeft = 8;
        }
        --m_bitsLeft;
        value = (value << 1) | ((m_bitBuffer >> m_bitsLeft) & 1u);
    }
    return m_ok ? value : 0;
}

qint32 SwfBitReader::sb(int bits)
{
    const quint32 value = ub(bits);
    if (bits == 0 || bits == 32)
        return qint32(value);
    const quint32 sign = 1u << (bits - 1);
    return qint32((value ^ sign) - sign);
}

double SwfBitReader::fb(int bits)
{
    return sb(bits) / 65536.0;
}

void SwfBitReader::align()
{
    m_bitsLeft = 0;
}

quint8 SwfBitReader::ui8()
{
    align();
    if (!need(1))
        return 0;
    return m_data[m_pos++];
}

quint16 SwfBitReader::ui16()
{
    align();
    if (!need(2))
        return 0;
    const quint16 value = quint16(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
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
    const quint32 value = quint32(m_data[m_pos]) | (quint32(m_data[m_pos + 1]) << 8) |
                          (quint32(m_data[m_pos + 2]) << 16) | (quint32(m_data[m_pos + 3]) << 24);
    m_pos += 4;
    return value;
}

QByteArray SwfBitReader::bytes(qsizetype count)
{
    align();
    if (!need(count))
        return {};
    QByteArray result(reinterpret_cast<const char *>(m_data + m_pos), count);
    m_pos += count;
    return result;
}

QByteArray SwfBitReader::string()
{
    align();
    if (!m_ok)
        return {};
    for (qsizetype end = m_pos; end < m_size; ++end) {
        if (m_data[end] == 0) {
            QByteArray result(reinterpret_cast<const char *>(m_data + m_pos), end - m_pos);
            m_pos = end + 1;
            return result;
        }
    }
    m_ok = false;
    return {};
}

void SwfBitReader::skip(qsizetype count)
{
    align();
    if (need(count))
        m_pos += count;
}

SwfBitReader SwfBitReader::sub(qsizetype count)
{
    align();
    if (!need(count)) {
        SwfBitReader failed;
        failed.m_ok = false;
        return failed;
    }
    SwfBitReader result(reinterpret_cast<const char *>(m_data + m_pos), count, offset());
    m_pos += count;
    return result;
}

SwfBitReader SwfBitReader::range(qsizetype from, qsizetype to)
{
    if (!m_ok || from < 0 || to < from || to > m_size) {
        SwfBitReader failed;
        failed.m_ok = false;
        return failed;
    }
    return SwfBitReader(reinterpret_cast<const char *>(m_data + from), to - from, m_origin + from);
}
