#include "model/SafeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {
constexpr const char *kCodePage = "windows-1252";
}

bool IsNonRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

bool WriteFileSafely(const QString &path, const QByteArray &bytes)
{
    // Writing into a FIFO or a device would block or scatter the file; renaming over a folder
    // fails anyway.
    if (IsNonRegularFile(path))
        return false;
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile can report a successful commit() although flushing its
    // buffer failed (a full disk, a file-size limit), and the truncated file would replace the
    // old one. Every write goes straight to the temporary file and is checked here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            file.cancelWriting();
            return false;
        }
        written += n;
    }
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QString> FirstUnwritableCharacter(const QString &text, bool plainLine)
{
    const auto lineBreakOrControl = [plainLine](QChar c) {
        return plainLine && c.unicode() < 0x20 && c != QLatin1Char('\t');
    };
    if (std::none_of(text.cbegin(), text.cend(), lineBreakOrControl)) {
        QStringEncoder encode(kCodePage);
        QStringDecoder decode(kCodePage);
        const QByteArray encoded = encode(text);
        if (!encode.hasError() && QString(decode(encoded)) == text)
            return std::nullopt;
    }
    // Found character by character only when the whole text does not go.
    QStringEncoder encode(kCodePage);
    QStringDecoder decode(kCodePage);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a pair of UTF-16 units, named as one.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const QByteArray encoded = encode(character);
        if (lineBreakOrControl(text.at(i)) || encode.hasError() || QString(decode(encoded)) != character)
            return character;
        i += length - 1;
    }
    return std::nullopt;
}

QString CharacterDescription(const QString &character)
{
    if (character == QLatin1String("\r") || character == QLatin1String("\n"))
        return QStringLiteral("einen Zeilenumbruch");
    const char32_t code = character.toUcs4().value(0);
    const QString number = QStringLiteral("U+%1").arg(quint32(code), 4, 16, QLatin1Char('0')).toUpper();
    if (code < 0x20 || (code >= 0x7f && code < 0xa0))
        return QStringLiteral("das Steuerzeichen %1").arg(number);
    return QStringLiteral("das Zeichen \"%1\" (%2)").arg(character, number);
}
