#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>
#include <initializer_list>

// Writing AMF3 fixtures by hand: raw bytes, and the inline form of a short string (its length
// header, one byte for up to 63 bytes of text, then the text).
namespace notes_fixtures {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

inline QByteArray inlineString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    Q_ASSERT(utf8.size() < 64);
    return bytes({static_cast<int>((utf8.size() << 1) | 1)}) + utf8;
}

inline QByteArray realBytes(double value)
{
    QByteArray result(8, '\0');
    quint64 bits = 0;
    std::memcpy(&bits, &value, 8);
    for (int index = 0; index < 8; ++index)
        result[index] = static_cast<char>((bits >> (56 - 8 * index)) & 0xFF);
    return result;
}

} // namespace notes_fixtures
