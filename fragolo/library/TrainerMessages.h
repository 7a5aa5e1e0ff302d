// How the trainer's core speaks to the user: the windows show these as the program's message
// boxes ("FRAGOLO-Error" with the exclamation icon, "FRAGOLO-Hinweis" with the information icon);
// tests record them.
#pragma once

#include <QString>

enum class BoxKind { Error, Hint };

class TrainerMessages
{
public:
    virtual ~TrainerMessages() = default;
    // Shows one box with an OK button and returns when it was closed.
    virtual void showBox(BoxKind kind, const QString &text) = 0;
};
