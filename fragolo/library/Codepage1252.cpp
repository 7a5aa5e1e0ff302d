/*
 * Converts text between code page 1252 and QString, one byte for one character, with a single
 * table for 0x80..0x9F serving both directions. Any byte that is decoded and encoded again comes
 * back unchanged, the undefined five included. Encoding is lossy for other characters, so a caller
 * that must lose nothing asks FirstUnencodableCharacter() first; it tests with the same
 * encodeChar() and so agrees with the encoder.
 */
#include "library/Codepage1252.h"

namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (kept as the C1 control).
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHighControls[byte - 0x80];
        return mapped ? mapped : char16_t(byte);
    }
    return char16_t(byte); // the rest equals Latin-1
}

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // U+20AC matches entry 0 and becomes 0x80; U+0081 matches the empty entry 1 and becomes 0x81.
    // U+0080 matches neither way, since entry 0 is taken, and ends as '?'.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c || (kHighControls[i] == 0 && c == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}
} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(decodeByte(static_cast<unsigned char>(byte))));
    return text;
}

QByteArray EncodeWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // a character outside the basic plane is one unknown character, not two
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(encodeChar(text[i].unicode()));
    }
    return bytes;
}

QString FirstUnencodableCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size()
                                         && text[i + 1].isLowSurrogate()
                                     ? 2
                                     : 1;
        // A '?' from encodeChar() means failure unless the character is itself a question mark.
        if (length == 2 || (encodeChar(text[i].unicode()) == '?' && text[i] != QLatin1Char('?')))
            return text.mid(i, length).toString();
        i += length - 1;
    }
    return QString();
}
