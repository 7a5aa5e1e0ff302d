// How a library's bytes become text. The program writes Windows-1252; editors on Windows may
// also save UTF-8 (with or without a byte-order mark) or UTF-16 with a mark. Those are recognised,
// so such a library reads correctly and records appended to it keep its encoding.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

enum class TextEncoding { Windows1252, Utf8, Utf8WithMark, Utf16LE, Utf16BE };

// How much of a file decides its encoding. A library of 2048 records fills a few hundred KB, so
// this covers any real one, and a huge file need not be read whole to be judged.
inline constexpr qsizetype kEncodingSampleBytes = 1024 * 1024;

// A byte-order mark decides; without one, bytes that are valid UTF-8 and use at least one
// multi-byte sequence are UTF-8 unless that reading is implausible where the Windows-1252 one is
// not ("Fuß²" is DF B2, an N'Ko letter in UTF-8, beside Latin letters); all else is 1252.
// Only the first kEncodingSampleBytes are looked at; longer input counts as cut there, so a
// sequence split by the cut is no fault.
TextEncoding DetectTextEncoding(QByteArrayView bytes);
// The length of the byte-order mark of `encoding` (0, 2 or 3).
qsizetype EncodingMarkLength(TextEncoding encoding);
// The text without its byte-order mark; a mark after it is a character of the text.
QString DecodeLibraryText(QByteArrayView bytes);
// UTF-8 bytes as text. The file's own mark is removed before; a mark anywhere else, also at the
// start of a line read on its own, is a character of the text (a zero-width no-break space).
QString DecodeUtf8Text(QByteArrayView bytes);
// Text in the given encoding, without a byte-order mark.
QByteArray EncodeLibraryText(QStringView text, TextEncoding encoding);

// Characters as the user counts them: a character outside the basic plane is one, not two.
qsizetype CharacterCount(QStringView text);
