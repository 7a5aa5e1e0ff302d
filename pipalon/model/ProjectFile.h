// The project file: the results table's element columns and its display settings as lines of
// text in Windows-1252, each ended by CR LF. Reading checks the whole file before anything is
// handed back, so a damaged or foreign file never gives a half-filled table.
#pragma once

#include <atomic>

#include "model/ResultRows.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

// Limits far beyond any real project: a file over them is taken for no project file, so that a
// huge or binary file is given up at once instead of filling the memory, and a table over them is
// not saved.
constexpr qsizetype MaxProjectColumns = 100000;
constexpr qsizetype MaxProjectLineLength = 250000; // characters of one line, one cell's text
constexpr qint64 MaxProjectFileBytes = 256LL * 1024 * 1024;

// Display settings of the table as the file stores them.
struct ProjectTableSettings
{
    int colWidth = 150; // default column width, pixels
    int rowHeight = 16; // default row height, pixels
    QString fontName = QStringLiteral("MS Sans Serif");
    qint32 fontColor = 0; // 0x00BBGGRR; negative values name system colours
    int fontSize = 8;     // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const ProjectTableSettings &) const = default;
};

struct ProjectData
{
    static constexpr int RowsPerColumn = ResultRow::Count;
    // The element columns in table order, each with its 25 cell texts, row 0 first.
    QList<QStringList> columns;
    ProjectTableSettings settings;
};

// The file's bytes; nullopt when a text cannot be written in Windows-1252 (then `badCell`
// receives column (1-based) and row of the first such cell, and `badCharacter` the character).
std::optional<QByteArray> EncodeProject(const ProjectData &data, std::pair<int, int> *badCell = nullptr,
                                        QString *badCharacter = nullptr);

// The same for the cells of `columns` element columns that `cell(col, row)` shows (col from 0, row
// 0 to 24), read where they are held: a large table is written without a copy of its texts.
std::optional<QByteArray> EncodeProject(int columns, const std::function<QStringView(int col, int row)> &cell,
                                        const ProjectTableSettings &settings,
                                        std::pair<int, int> *badCell = nullptr,
                                        QString *badCharacter = nullptr);

// The project in the bytes; nullopt when they are no project file.
std::optional<ProjectData> DecodeProject(const QByteArray &bytes);

// Writing and reading a file. The write goes to a temporary file that replaces the old one only
// when complete; a name that is not a regular file is neither written nor read. On failure
// `error` receives the German message for the user.
//
// `progress` (if given) counts the work done (columns checked when writing, bytes read when
// reading) of its total and stops when asked to: the write then leaves the old file untouched
// (no temporary file is left), the read gives nullopt; `cancelled` says so, `error` is empty.
struct FileProgress
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> cancelled{false};
};
bool WriteProjectFile(const QString &path, const ProjectData &data, QString &error);
bool WriteProjectFile(const QString &path, int columns,
                      const std::function<QStringView(int col, int row)> &cell,
                      const ProjectTableSettings &settings, QString &error, FileProgress *progress = nullptr);
std::optional<ProjectData> ReadProjectFile(const QString &path, QString &error,
                                           FileProgress *progress = nullptr);
