// Libraries are stored in the Windows ANSI code page 1252, one byte per character, so that files
// made with any Windows editor read correctly and files we write open there unchanged.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

QString DecodeWindows1252(QByteArrayView bytes);
// Characters the code page cannot hold are written as '?'.
QByteArray EncodeWindows1252(QStringView text);
// The first character of `text` the code page cannot hold (a character outside the basic plane
// as one), or an empty text when it holds them all.
QString FirstUnencodableCharacter(QStringView text);
