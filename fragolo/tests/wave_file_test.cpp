// Measuring wave files: the chunks are found wherever they lie, and a file that ends inside a
// chunk is no wave rather than a read beyond its end.
#include "quiz/Melody.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// The helpers build wave files in memory from the inside out: le32 writes the sizes, chunk wraps a
// body, pcmFormat gives the format and wave adds the outer header. The test writes each variant to
// disk and compares the length that WaveMilliseconds reports.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray bytes = id + le32(quint32(body.size())) + body;
    // The padding byte is not part of the stored size: "abc" is stored as size 3 but takes 8 + 3 +
    // 1 = 12 bytes.
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

// 44.1 kHz, 16 bit, mono: 88200 bytes a second.
QByteArray pcmFormat()
{
    QByteArray body;
    body += QByteArray("\x01\x00\x01\x00", 4);
    body += le32(44100) + le32(88200);
    body += QByteArray("\x02\x00\x10\x00", 4);
    return chunk("fmt ", body);
}

QByteArray wave(const QByteArray &chunks)
{
    // The size counts "WAVE" and the chunks, but not the 8 bytes before it.
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

struct WaveCase
{
    const char *name;
    QByteArray bytes;
    std::optional<int> milliseconds;
};
} // namespace

TEST(WaveFile, LengthFromTheChunksWhereverTheyLie)
{
    // 8820 of 88200 bytes a second are 100 ms.
    const QByteArray tenth = chunk("data", QByteArray(8820, '\0'));
    // A filler chunk puts "fmt " at byte 4078: its byte rate lies at 4094 .. 4097.
    const QByteArray filler = chunk("JUNK", QByteArray(4078 - 12 - 8, '\0'));
    ASSERT_EQ(12 + filler.size(), 4078);
    const WaveCase cases[] = {
        {"plain", wave(pcmFormat() + tenth), 100},
        {"format at 4078", wave(filler + pcmFormat() + tenth), 100},
        {"odd chunk padded", wave(chunk("LIST", "abc") + pcmFormat() + tenth), 100},
        {"one second", wave(pcmFormat() + chunk("data", QByteArray(88200, '\0'))), 1000},
        {"ends inside the format", wave(filler).append("fmt ").append(le32(16)).append("\x01\x00\x01\x00", 4),
         std::nullopt},
        {"ends after a chunk header", wave(pcmFormat()).append("data"), std::nullopt},
        {"data before format", wave(tenth + pcmFormat()), std::nullopt},
        {"no wave",
         QByteArray("RIFF\x10\x00\x00\x00"
                    "AVI LIST",
                    16),
         std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    QTemporaryDir dir;
    for (const WaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("klang.wav"));
        QFile file(path);
        // All cases share one name, so the previous bytes must go.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(WaveMilliseconds(path), c.milliseconds);
    }
    EXPECT_EQ(WaveMilliseconds(dir.filePath(QStringLiteral("fehlt.wav"))), std::nullopt);
    // A folder exists but cannot be measured.
    EXPECT_EQ(WaveMilliseconds(dir.path()), std::nullopt);
}
