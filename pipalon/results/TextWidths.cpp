#include "results/TextWidths.h"

#include <QFontMetrics>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

using Unknown = std::vector<std::pair<const QString, int> *>;

// Texts are handed out in runs of this many: a thread that starts late or runs slowly leaves the
// rest to the others.
constexpr std::size_t Run = 128;

void measureRuns(const QFont &font, const Unknown &texts, std::atomic<std::size_t> &next)
{
    const QFontMetrics metrics(font);
    for (;;) {
        const std::size_t first = next.fetch_add(Run, std::memory_order_relaxed);
        if (first >= texts.size())
            return;
        const std::size_t last = std::min(texts.size(), first + Run);
        // Never below 0, which marks a text not yet measured.
        for (std::size_t i = first; i < last; ++i)
            texts[i]->second = qMax(0, metrics.horizontalAdvance(texts[i]->first));
    }
}

// A copy of `font` with data of its own. Copies of a QFont share the font engines it was last
// measured with, and a thread measuring with them would swap them for its own under the others.
QFont ownCopy(const QFont &font)
{
    QFont own = font;
    const int stretch = font.stretch();
    own.setStretch(stretch == 100 ? 101 : 100); // any change gives it data of its own
    own.setStretch(stretch);
    return own;
}

class Helper : public QRunnable
{
public:
    Helper(const QFont &font, const Unknown &texts, std::atomic<std::size_t> &next, QSemaphore &finished)
        : m_font(ownCopy(font)),
          m_texts(texts),
          m_next(next),
          m_finished(finished)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        measureRuns(m_font, m_texts, m_next);
        m_finished.release();
    }

private:
    const QFont m_font;
    const Unknown &m_texts;
    std::atomic<std::size_t> &m_next;
    QSemaphore &m_finished;
};

} // namespace

void TextWidths::use(const QFont &font)
{
    if (!(font == m_font)) {
        m_widths.clear();
        m_font = font;
    }
}

int TextWidths::width(const QFont &font, QStringView text)
{
    use(font);
    if (text.isEmpty())
        return 0; // about half the cells of a calculated column
    const auto known = m_widths.find(text);
    if (known != m_widths.end())
        return known->second;
    QString copy = text.toString();
    const int width = qMax(0, QFontMetrics(m_font).horizontalAdvance(copy));
    m_widths.emplace(std::move(copy), width);
    return width;
}

std::vector<int> TextWidths::widest(const QFont &font, int columns, int rows,
                                    const std::function<QStringView(int, int)> &cell)
{
    use(font);
    columns = qMax(0, columns);
    rows = qMax(0, rows);
    std::vector<int> widest(std::size_t(columns), 0);
    // Cells whose texts are measured after the pass: their columns, and their texts' places in
    // `unknown`. Kept small, as on a change of font it has an entry for most cells.
    struct Waiting
    {
        int col;
        int text;
    };
    std::vector<Waiting> waiting;
    Unknown unknown;
    // Neighbouring columns often hold the same text in a row: the text of the column before needs
    // no look-up.
    const auto rowSlots = std::size_t(rows);
    std::vector<QStringView> before(rowSlots);
    std::vector<std::pair<const QString, int> *> beforeEntry(rowSlots, nullptr);
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < rows; ++row) {
            const QStringView text = cell(col, row);
            if (text.isEmpty())
                continue;
            auto *&entry = beforeEntry[std::size_t(row)];
            if (!entry || before[std::size_t(row)] != text) {
                auto known = m_widths.find(text);
                if (known == m_widths.end()) {
                    known = m_widths.emplace(text.toString(), -1 - int(unknown.size())).first;
                    unknown.push_back(&*known);
                }
                entry = &*known; // the map's elements stay where they are as it grows
                before[std::size_t(row)] = text;
            }
            if (entry->second >= 0)
                widest[std::size_t(col)] = qMax(widest[std::size_t(col)], entry->second);
            else
                waiting.push_back({col, -1 - entry->second});
        }
    }
    measure(unknown);
    for (const Waiting &cellWidth : waiting)
        widest[std::size_t(cellWidth.col)] = qMax(widest[std::size_t(cellWidth.col)],
                                                  unknown[std::size_t(cellWidth.text)]->second);
    return widest;
}

void TextWidths::measure(const Unknown &unknown) const
{
    std::atomic<std::size_t> next{0};
    QSemaphore finished;
    std::vector<std::unique_ptr<Helper>> helpers;
    QThreadPool *pool = QThreadPool::globalInstance();
    if (unknown.size() >= std::size_t(HelpedFrom)) {
        const int processors = QThread::idealThreadCount();
        const std::size_t wanted = std::min(std::size_t(qBound(0, processors - 1, MostHelpers)),
                                            unknown.size() / std::size_t(HelpedFrom / 2));
        for (std::size_t i = 0; i < wanted; ++i) {
            helpers.push_back(std::make_unique<Helper>(m_font, unknown, next, finished));
            pool->start(helpers.back().get());
        }
    }
    measureRuns(m_font, unknown, next);
    // A helper the pool has not started yet finds nothing left: it is taken back instead.
    int running = 0;
    for (const std::unique_ptr<Helper> &helper : helpers) {
        if (!pool->tryTake(helper.get()))
            ++running;
    }
    finished.acquire(running);
}
