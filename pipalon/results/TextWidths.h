#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include <functional>
#include <unordered_map>
#include <vector>

// The widths of the results table's texts in one font, each distinct text measured once; a change
// of font forgets them. Most cells of a large project repeat a few texts (media, element names,
// captions), and the rest are measured on several threads when there are many of them.
class TextWidths
{
public:
    // The width of `text` in `font`, as QFontMetrics::horizontalAdvance gives it; 0 when empty.
    int width(const QFont &font, QStringView text);

    // The width of the widest text of each of `columns` columns of `rows` rows, as `cell(col, row)`
    // gives them (valid for the whole call); 0 for a column of empty texts.
    std::vector<int> widest(const QFont &font, int columns, int rows,
                            const std::function<QStringView(int col, int row)> &cell);

    // From this many unknown texts on, other threads help to measure them: below it, starting
    // them costs more than they save.
    static constexpr int HelpedFrom = 1024;
    // Each helper keeps the font's data for its thread, some hundred kilobytes: a few give most of
    // the gain.
    static constexpr int MostHelpers = 3;

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(QStringView text) const { return qHash(text); }
    };
    struct Equal
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    // A text not yet measured has -1 - its place among the texts being measured.
    std::unordered_map<QString, int, Hash, Equal> m_widths;
    QFont m_font;

    void use(const QFont &font);
    // Measures the texts given, writing their widths in their places.
    void measure(const std::vector<std::pair<const QString, int> *> &unknown) const;
};
