/*
 * Turns library bytes into text and back, and counts characters for the length limits. Detection
 * comes first: its result gives the length of the mark to strip and the decoder to use. Appending
 * then passes that same encoding to the encoder, so old and new bytes in one file match. No state
 * is kept between calls.
 */
#include "library/LibraryText.h"
#include "library/Codepage1252.h"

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

} // namespace

qsizetype EncodingMarkLength(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8WithMark: return 3;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return 2;
    default: return 0;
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
    // Pure ASCII reads the same either way and falls through to Windows-1252, so a record appended
    // to such a file must fit that code page.
    if (hasNonAscii(sample)) {
        // Stateless makes an unfinished sequence at the end an error. A short text ending in the
        // single byte E9 is thus judged Windows-1252, not UTF-8 waiting for more.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(sample);
        if (!utf8.hasError())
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
    // The slice cannot run past the end, since a mark is reported only when the bytes begin with
    // it.
    const QByteArrayView body = bytes.sliced(EncodingMarkLength(encoding));
    switch (encoding) {
    case TextEncoding::Windows1252:
        return DecodeWindows1252(body);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithMark:
        return DecodeUtf8Text(body);
    case TextEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::ConvertInitialBom).decode(body);
    case TextEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE, QStringConverter::Flag::ConvertInitialBom).decode(body);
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
