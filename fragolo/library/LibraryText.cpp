#include "library/LibraryText.h"
#include "library/Codepage1252.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
bool hasNonAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

bool isLatinLetter(char32_t c)
{
    return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

// Whether the character a UTF-8 sequence stands for is unlikely in a word list: no character at
// all (a control, an unassigned or private one), or a letter of another script right beside a
// Latin letter, as "Fu" + U+07F2 from "Fuß²"; words keep to one script.
bool unlikelyAsUtf8(char32_t c, char32_t before, char32_t after)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
        return true;
    default:
        break;
    }
    if (QChar::isNonCharacter(c))
        return true;
    // A small letter ending a word of capitals: "CAFɠ" is "CAFÉ" and a no-break space in 1252.
    // ("GROß" is written so in capitals.)
    if (QChar::isLower(c) && c != U'ß' && QChar::isUpper(before) && !QChar::isLetter(after))
        return true;
    const QChar::Script script = QChar::script(c);
    if (script == QChar::Script_Latin || script == QChar::Script_Common || script == QChar::Script_Inherited)
        return false;
    return isLatinLetter(before) || isLatinLetter(after);
}

// Whether the same bytes are unlikely as Windows-1252 text. Such a sequence reads as an accented
// letter followed by signs: plausible as "ß²" at a word's end, not as "GrÃ¼n", "CafÃ©" or "â€ž".
bool unlikelyAsWindows1252(char32_t c, char32_t before, char32_t after)
{
    const QByteArray bytes = QString::fromUcs4(&c, 1).toUtf8();
    if (bytes.size() != 2)
        return true; // a letter and two or three signs in a row
    const QString ansi = DecodeWindows1252(bytes);
    const QChar lead = ansi[0];
    const QChar sign = ansi[1];
    if (sign.category() == QChar::Other_Control)
        return true; // a byte the code page leaves undefined
    // a capital inside a lower-case word
    if (lead.isUpper() && QChar::isLower(before))
        return true;
    // a sign between letters
    return !sign.isLetter() && QChar::isLetter(after);
}

// Valid UTF-8 is taken as UTF-8 unless more of its multi-byte characters read as likely 1252
// text and unlikely UTF-8 than the other way round.
bool plausibleAsUtf8(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    qsizetype forWindows1252 = 0;
    qsizetype forUtf8 = 0;
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c < 0x80)
            continue;
        const char32_t before = i > 0 ? codePoints[i - 1] : U' ';
        const char32_t after = i + 1 < codePoints.size() ? codePoints[i + 1] : U' ';
        const bool notUtf8 = unlikelyAsUtf8(c, before, after);
        const bool notWindows1252 = unlikelyAsWindows1252(c, before, after);
        if (notUtf8 && !notWindows1252)
            ++forWindows1252;
        else if (!notUtf8 && notWindows1252)
            ++forUtf8;
    }
    return forWindows1252 <= forUtf8;
}

} // namespace

qsizetype EncodingMarkLength(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8WithMark:
        return 3;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return 2;
    default:
        return 0;
    }
}

TextEncoding DetectTextEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::Utf8WithMark;
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BE;
    QByteArrayView sample = bytes;
    if (sample.size() > kEncodingSampleBytes) {
        // End the sample after its last ASCII byte, which never lies inside a UTF-8 sequence.
        sample = sample.first(kEncodingSampleBytes);
        while (!sample.isEmpty() && static_cast<unsigned char>(sample.back()) >= 0x80)
            sample.chop(1);
    }
    if (hasNonAscii(sample)) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(sample);
        if (!utf8.hasError() && plausibleAsUtf8(text))
            return TextEncoding::Utf8;
    }
    return TextEncoding::Windows1252;
}

QString DecodeUtf8Text(QByteArrayView bytes)
{
    // Stateless: a sequence cut off at the end is a replacement character, not kept back for more.
    return QStringDecoder(QStringConverter::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom)
        .decode(bytes);
}

QString DecodeLibraryText(QByteArrayView bytes)
{
    const TextEncoding encoding = DetectTextEncoding(bytes);
    const QByteArrayView body = bytes.sliced(EncodingMarkLength(encoding));
    switch (encoding) {
    case TextEncoding::Windows1252:
        return DecodeWindows1252(body);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithMark:
        return DecodeUtf8Text(body);
    case TextEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::ConvertInitialBom)
            .decode(body);
    case TextEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE, QStringConverter::Flag::ConvertInitialBom)
            .decode(body);
    }
    return QString();
}

QByteArray EncodeLibraryText(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return EncodeWindows1252(text);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithMark:
        // No mark is added even for Utf8WithMark: AppendRecord puts these bytes behind existing
        // ones, where a mark would become a character of the text.
        return text.toUtf8();
    case TextEncoding::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case TextEncoding::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE).encode(text);
    }
    return QByteArray();
}

qsizetype CharacterCount(QStringView text)
{
    // Starts from UTF-16 units and takes one off per surrogate pair: a letter plus an emoji is 3
    // units, so 2 characters. A lone surrogate still counts as one.
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
            --count;
    }
    return count;
}
