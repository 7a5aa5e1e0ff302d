// How the trainer's core speaks to the user: the windows show these as the program's message
// boxes ("FRAGOLO-Error" with the exclamation icon, "FRAGOLO-Hinweis" with the information icon);
// tests record them.
#pragma once

#include <QString>
#include <QtGlobal>

enum class BoxKind { Error, Hint };

class TrainerMessages
{
public:
    virtual ~TrainerMessages() = default;
    // Shows one box with an OK button and returns when it was closed.
    virtual void showBox(BoxKind kind, const QString &text) = 0;
};

// A counter as the labels show it: one leading blank, or the minus sign in its place.
inline QString FormatCount(int value)
{
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(value));
}

// A count with its noun in the sentences of the boxes: " 1 Frage", " 5 Fragen".
inline QString FormatCountOf(int value, const QString &one, const QString &many)
{
    return FormatCount(value) + QLatin1Char(' ') + (value == 1 ? one : many);
}
