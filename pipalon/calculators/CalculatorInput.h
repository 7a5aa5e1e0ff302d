// The number fields of the side calculators: only their first 20 characters count, a text that is
// no number is reported the way the main window reports its own fields.
#pragma once

#include "engine/NumberText.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"

#include <QLabel>
#include <QLineEdit>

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
