// The number fields of the side calculators: only their first 20 characters count, a text that is
// no number is reported the way the main window reports its own fields.
#pragma once

#include "engine/NumberText.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

inline constexpr int kCalculatorInputLength = 20;

// False (after the input-error message, with the focus on the field) when the text is no number.
inline bool ReadCalculatorInput(QLineEdit *edit, QLabel *label, double &value)
{
    value = TextToReal(edit->text().left(kCalculatorInputLength));
    if (!InputsValid) {
        ShowInputError(edit, label);
        return false;
    }
    return true;
}

// False (after a message) when a result lies beyond the range of numbers: its text would be "INF"
// or "NAN", which no one can read and no field can take over.
inline bool ResultIsShowable(QWidget *dialog, double value)
{
    if (std::isfinite(value))
        return true;
    UiServices::error(dialog, QStringLiteral("Mit den angegebenen Daten ergibt sich kein darstellbares "
                                             "Rechenergebnis, da der Zahlenbereich überschritten wird!\n"
                                             "Bitte prüfen Sie die Eingaben!"));
    return false;
}

// An input field under its caption's name; the caption is the field's buddy.
inline QLineEdit *makeCalculatorField(QWidget *parent, QLabel *&caption, const char *captionName,
                                      const QString &captionText, const char *fieldName)
{
    caption = makeLabel(parent, captionName, captionText);
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(fieldName));
    caption->setBuddy(field);
    return field;
}
