// What the hydraulic engine needs from the program around it: the roughness of a straight pipe
// and a place to show its messages. The main window supplies the real host (roughness dialog,
// message boxes); tests and the characteristic-curve run supply their own.
#pragma once

#include <QString>

#include <optional>

enum class EngineMessageKind { Error, Warning, Information };

class EngineHost
{
public:
    virtual ~EngineHost() = default;

    // Shows the roughness dialog modally: the roughness in mm the user gave, or nothing when
    // the user cancelled.
    virtual std::optional<double> askRoughness() = 0;

    // Shows one engine message; "\n" separates its lines.
    virtual void showMessage(EngineMessageKind kind, const QString &text) = 0;
};

// A host for runs that must neither ask nor show anything, such as the characteristic curve,
// where the engine itself suppresses its dialogs and messages: a request is answered with
// cancel and a message is dropped.
class QuietEngineHost : public EngineHost
{
public:
    std::optional<double> askRoughness() override { return std::nullopt; }
    void showMessage(EngineMessageKind, const QString &) override { }
};
