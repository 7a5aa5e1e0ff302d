// Measures how libraries without a byte-order mark are judged: small libraries made of real word
// lists (the files named on the command line, UTF-8, one word a line, as /usr/share/dict has
// them), written in UTF-8 and in Windows-1252, are given to the old rule (valid UTF-8 is UTF-8),
// to DetectTextEncoding and, where built with it, to uchardet. scripts/encoding-survey.sh runs it.
#include "library/Codepage1252.h"
#include "library/LibraryText.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <vector>

#ifdef FRAGOLO_HAVE_UCHARDET
#include <uchardet.h>
#endif

namespace {
// One list from the command line, or a subset of one made in main. Main fills the subsets by
// position, so the order of the members matters.
struct WordList
{
    QString name;
    QStringList words;
    // True only when every character of every word has a place in 1252; otherwise the list gives
    // UTF-8 samples only.
    bool fitsWindows1252 = false;
};

// Serves twice: as the first judge and as the filter that picks samples. Pure ASCII gives false,
// since its bytes are the same in both encodings and there is nothing to judge.
bool validUtf8WithMultiByte(QByteArrayView bytes)
{
    bool multi = false;
    for (const char c : bytes)
        multi = multi || static_cast<unsigned char>(c) >= 0x80;
    if (!multi)
        return false;
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion runs when the result is turned into a QString, so this must come before
    // hasError() is asked.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

using Judge = std::function<bool(const QByteArray &)>; // true: taken for UTF-8

// Counts for one judge and one kind of sample; a sample is wrong when the judge names the other
// encoding.
struct Tally
{
    int samples = 0;
    int wrong = 0;
};

// Signs that follow a word in typed text: quotes, dashes, units, a no-break space.
const QString kSigns = QStringLiteral("“”’»«…–²³°\u00A0™®");

QString decorated(const QString &word, QRandomGenerator &random, int percent)
{
    // The draw is 0 to 99, so with percent 20 the values 0 to 19 add a sign; 0 would add none and
    // 100 one to each word.
    if (int(random.bounded(100)) >= percent)
        return word;
    return word + kSigns[int(random.bounded(int(kSigns.size())))];
}

QString record(const WordList &a, const WordList &b, QRandomGenerator &random, int signPercent)
{
    const QString question = a.words[int(random.bounded(int(a.words.size())))];
    const QString answer = b.words[int(random.bounded(int(b.words.size())))];
    return decorated(question, random, signPercent) + QLatin1Char('_')
           + decorated(answer, random, signPercent);
}

// Both sides of a record are drawn independently, with repeats allowed. The heading is plain
// ASCII, so bytes from 0x80 up come from the records alone.
QString library(const std::vector<const WordList *> &lists, int records, QRandomGenerator &random,
                int signPercent)
{
    QString text = QStringLiteral("#Vokabeln\r\n");
    for (int i = 0; i < records; ++i) {
        const WordList &a = *lists[random.bounded(int(lists.size()))];
        const WordList &b = *lists[random.bounded(int(lists.size()))];
        text += record(a, b, random, signPercent) + QStringLiteral("\r\n");
    }
    return text;
}

// Words of a 1252 list whose bytes may join a following sign into a UTF-8 sequence: ending in
// "ß" or a capital with an accent (C0..DF), written in capitals where that gives one.
QStringList riskyWords(const WordList &list)
{
    QStringList risky;
    for (const QString &word : list.words) {
        const QString upper = word.toUpper();
        for (const QString &candidate : {word, upper}) {
            const QChar last = candidate.back();
            // A high byte earlier in the word would be followed by a letter, not by a continuation
            // byte, and would spoil the UTF-8 reading.
            bool plainBefore = true;
            for (qsizetype i = 0; i + 1 < candidate.size(); ++i)
                plainBefore = plainBefore && candidate[i].unicode() < 0x80;
            // "café" ends in E9 and is left out, but "CAFÉ" ends in C9, which opens a two-byte
            // sequence. D7 is the multiplication sign, not a letter.
            if (plainBefore && last.unicode() >= 0xC0 && last.unicode() <= 0xDF && last != QChar(0xD7))
                risky.append(candidate);
        }
    }
    // A word already in capitals equals its upper form, and "café" and "Café" both give "CAFÉ";
    // repeats would be drawn more often.
    risky.removeDuplicates();
    return risky;
}
} // namespace

int main(int argc, char **argv)
{
    std::vector<WordList> lists;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        WordList list;
        list.name = QFileInfo(file.fileName()).fileName();
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringConverter::Utf8);
        QString text = utf8.decode(bytes);
        // Latin-1 gives every byte a character, so this second reading cannot fail.
        if (utf8.hasError())
            text = QString::fromLatin1(bytes); // the Scandinavian lists are Latin-1
        // Dropping empty lines also keeps empty words from riskyWords, which looks at each word's
        // last character.
        list.words = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // "_" parts question from answer in a record, so a word must not contain it.
        list.words.removeIf([](const QString &w) { return w.contains(QLatin1Char('_')) || w.size() > 30; });
        list.fitsWindows1252 = FirstUnencodableCharacter(list.words.join(QString())).isEmpty();
        lists.push_back(list);
    }

    // The order counts: the SURVEY_SHOW output below asks judges[1], so further judges go at the
    // end.
    std::vector<std::pair<const char *, Judge>> judges = {
        {"old rule (valid UTF-8)", [](const QByteArray &b) { return validUtf8WithMultiByte(b); }},
        {"DetectTextEncoding",
         [](const QByteArray &b) { return DetectTextEncoding(b) != TextEncoding::Windows1252; }},
    };
#ifdef FRAGOLO_HAVE_UCHARDET
    // Each sample gets a fresh detector, so none influences the next. The charset name belongs to
    // the detector and is compared before that is deleted.
    judges.push_back({"uchardet", [](const QByteArray &b) {
                          uchardet_t detector = uchardet_new();
                          uchardet_handle_data(detector, b.constData(), size_t(b.size()));
                          uchardet_data_end(detector);
                          const bool utf8 = qstrcmp(uchardet_get_charset(detector), "UTF-8") == 0;
                          uchardet_delete(detector);
                          return utf8;
                      }});
#endif

    // A fixed seed makes a repeated run over the same lists draw the same libraries.
    QRandomGenerator random(29);
    const int sizes[] = {1, 3, 10, 50};
    const int perListAndSize = 500;
    // Indexed like judges, so these are sized after the last judge has been added.
    std::vector<Tally> utf8Tally(judges.size()), ansiTally(judges.size()), hardTally(judges.size());
    int hardMade = 0;
    for (const WordList &list : lists) {
        std::vector<const WordList *> own{&list};
        WordList risky{list.name, riskyWords(list), true};
        WordList plain{list.name, {}, true};
        for (const QString &w : list.words) {
            bool ascii = true;
            for (const QChar c : w)
                ascii = ascii && c.unicode() < 0x80;
            if (ascii)
                plain.words.append(w);
        }
        for (const int size : sizes) {
            for (int n = 0; n < perListAndSize; ++n) {
                // UTF-8: the list's words as they are, now and then a sign after a word.
                const QByteArray utf8 = library(own, size, random, 10).toUtf8();
                // Libraries that came out as pure ASCII are not counted, so samples can stay below
                // the number of tries. The first judge is this same test and scores no errors
                // here.
                if (validUtf8WithMultiByte(utf8)) {
                    for (size_t j = 0; j < judges.size(); ++j) {
                        ++utf8Tally[j].samples;
                        utf8Tally[j].wrong += judges[j].second(utf8) ? 0 : 1;
                    }
                }
                if (!list.fitsWindows1252)
                    continue;
                // Windows-1252: the same, with signs after one word in five.
                const QByteArray ansi = EncodeWindows1252(library(own, size, random, 20));
                bool highBytes = false;
                for (const char c : ansi)
                    highBytes = highBytes || static_cast<unsigned char>(c) >= 0x80;
                if (highBytes) {
                    for (size_t j = 0; j < judges.size(); ++j) {
                        ++ansiTally[j].samples;
                        ansiTally[j].wrong += judges[j].second(ansi) ? 1 : 0;
                    }
                }
                // The hard case: 1252 bytes that are valid UTF-8 ("Fuß²"): risky words with a sign
                // and plain words.
                if (risky.words.isEmpty() || plain.words.isEmpty())
                    continue;
                QString text = QStringLiteral("#Vokabeln\r\n");
                for (int r = 0; r < size; ++r) {
                    // The first record is a risky one, so even a library of one record has a
                    // chance to qualify; later ones are risky one time in four.
                    const bool hard = r == 0 || random.bounded(4) == 0;
                    const QString q = hard ? risky.words[random.bounded(int(risky.words.size()))]
                                                 + kSigns[random.bounded(int(kSigns.size()))]
                                           : plain.words[random.bounded(int(plain.words.size()))];
                    text += q + QLatin1Char('_') + plain.words[random.bounded(int(plain.words.size()))]
                            + QStringLiteral("\r\n");
                }
                const QByteArray hardBytes = EncodeWindows1252(text);
                // "Fuß²" ends in DF B2, a valid pair, but C0 and C1 never start one: a single "À"
                // with a sign drops the whole library.
                if (!validUtf8WithMultiByte(hardBytes))
                    continue;
                ++hardMade;
                if (qEnvironmentVariableIsSet("SURVEY_SHOW") && judges[1].second(hardBytes))
                    std::printf("misread: %s\n", qPrintable(DecodeWindows1252(hardBytes).simplified()));
                // Only bytes that are valid UTF-8 get here, so the first judge is wrong on every
                // one; the column shows how far the others improve on that.
                for (size_t j = 0; j < judges.size(); ++j) {
                    ++hardTally[j].samples;
                    hardTally[j].wrong += judges[j].second(hardBytes) ? 1 : 0;
                }
            }
        }
    }

    std::printf("word lists:");
    for (const WordList &list : lists)
        std::printf(" %s(%lld%s)", qPrintable(list.name), (long long)list.words.size(),
                    list.fitsWindows1252 ? ", 1252" : "");
    std::printf("\nlibraries of 1, 3, 10 and 50 records, %d of each size and list\n\n", perListAndSize);
    std::printf("%-26s %22s %22s %30s\n", "judge", "UTF-8 read as 1252", "1252 read as UTF-8",
                "1252 valid as UTF-8, misread");
    for (size_t j = 0; j < judges.size(); ++j) {
        // 3 wrong of 400 gives "3/400 (0.75 %)"; without samples the share is shown as 0.00
        // instead of dividing by zero.
        const auto cell = [](const Tally &t) {
            return QStringLiteral("%1/%2 (%3 %)")
                .arg(t.wrong)
                .arg(t.samples)
                .arg(t.samples ? 100.0 * t.wrong / t.samples : 0.0, 0, 'f', 2);
        };
        std::printf("%-26s %22s %22s %30s\n", judges[j].first, qPrintable(cell(utf8Tally[j])),
                    qPrintable(cell(ansiTally[j])), qPrintable(cell(hardTally[j])));
    }
    // Misjudged samples do not change the exit code; only an unreadable list does, with 2.
    return 0;
}
