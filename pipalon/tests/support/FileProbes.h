// What a window test reads from and writes to files: raw bytes, and the text and page count of a
// PDF through poppler's command-line tools.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Standard output of a tool, or "<tool failed>" so that a comparison names what went wrong.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (all pages with page 0), laid out, the font's ligatures ("fl" in "flü.")
// spelled out.
inline QString pdfText(const QString &file, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << file << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), arguments)
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
}

// A line of pdfinfo ("Pages", "Page size", ...), trimmed; empty when it is missing.
inline QString pdfInfo(const QString &file, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(runTool(QStringLiteral("pdfinfo"), {file})).captured(1).trimmed();
}

inline int pdfPages(const QString &file)
{
    bool ok = false;
    const int pages = pdfInfo(file, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}
