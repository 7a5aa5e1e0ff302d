// Range checks of the calculation inputs. The checks only find; the main window shows each
// finding as an error message, focuses the named field and clears ChecksPassed.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

struct CheckFinding
{
    QString message;
    QString field; // objectName of the text field that receives the focus
};

using CheckFindings = QList<CheckFinding>;

// The value must be greater than zero and, when an upper bound is given, less than the bound.
std::optional<CheckFinding> CheckRange(double value, std::optional<double> upperBound,
                                       const QString &labelCaption, const QString &field);

// The values Va1 ... Va4 of the element panel, with the captions of their labels Va1_Static ...
// Va4_Static (index 0 is Va1).
using ElementValues = std::array<double, 4>;
using ElementCaptions = std::array<QString, 4>;

// Collects the findings of one element's checks in order; the element catalogue names the check
// (catalog/ElementRules.h) that runs on it.
class ElementChecker
{
public:
    ElementChecker(const ElementValues &va, const ElementCaptions &captions)
        : m_va(va),
          m_captions(captions)
    {
    }

    // The k-th value, k from 1.
    double v(int k) const { return m_va[k - 1]; }

    // CheckRange on the k-th value with the k-th label and field.
    void positive(int k, std::optional<double> upperBound = std::nullopt);
    void positive(std::initializer_list<int> ks);
    // "Falsche Eingabe im Eingabefeld!" and the text when the check failed; focuses field k.
    void refuseIf(bool failed, const QString &text, int focusField);
    // The ratio of two values within [minimum, maximum]; judged only when both are positive, a
    // value that is not having been refused already.
    void ratioWithin(int numerator, int denominator, double minimum, double maximum, const QString &text,
                     int focusField);

    CheckFindings findings() const { return m_findings; }

private:
    const ElementValues &m_va;
    const ElementCaptions &m_captions;
    CheckFindings m_findings;
};

// All range checks of the element (group, type), in order; every failed check gives one finding
// and the remaining checks still run. Findings name the fields Va1_Edit ... Va4_Edit.
CheckFindings CheckElementInputs(int group, int type, const ElementValues &va,
                                 const ElementCaptions &captions);
