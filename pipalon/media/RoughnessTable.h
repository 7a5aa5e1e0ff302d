// Typical absolute roughness of pipe walls: the 42 materials and conditions offered by the
// roughness database dialog, and the fixed-pitch line each row is shown as.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct RoughnessRow
{
    const char *material;  // UTF-8
    const char *condition; // UTF-8
    const char *range;     // as shown, unit included
    const char *value;     // upper end of the range in mm, the text taken over
};

constexpr int RoughnessRowCount = 42;
// Material and condition each take this many characters of a line, left-aligned.
constexpr int RoughnessColumnWidth = 28;

const std::array<RoughnessRow, RoughnessRowCount> &RoughnessRows();

// The list line of a row (0-based): material and condition padded to the column width, then the
// range. A longer text is not cut; it pushes the rest of the line to the right.
QString RoughnessLine(int row);
QStringList RoughnessLines();

// The value text of a row (0-based), the text the database dialog takes over.
QString RoughnessValue(int row);
