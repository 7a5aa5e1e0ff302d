// What must hold for any input to the calculator's readers and number texts. Used by the fuzz
// targets and, over the inputs kept in fuzz/regressions, by the normal test suite. Each check
// returns an empty text when every invariant holds, else what broke.
#pragma once

#include "model/ProjectFile.h"
#include "curves/PumpCurve.h"
#include "curves/SystemCurve.h"
#include "engine/CalcState.h"
#include "engine/EngineHost.h"
#include "engine/NumberText.h"
#include "media/MediaDatabase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

namespace PipalonChecks {

inline QString describe(const QString &text)
{
    QString out;
    for (QChar c : text)
        out += c.unicode() >= 32 && c.unicode() < 127
                   ? QString(c)
                   : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------------------
// Number texts

// The number grammar, written independently of the reader: leading blanks, an optional sign, a
// mantissa with at least one digit and at most one point that is not the last character, and an
// optional exponent with at least one digit.
inline bool GrammarAccepts(const QString &text)
{
    // Static, so the expression is built once and not again for every input. The pattern alone
    // would take "5." because digits may follow the point or be absent; the check of the last
    // character below refuses it. "5.e3" passes both, as its point is not at the end.
    static const std::regex number(R"(^ *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    const std::string s = text.toStdString();
    if (!s.empty() && s.back() == '.')
        return false;
    // Non-ASCII characters never belong to a number; std::regex sees their UTF-8 bytes.
    return std::regex_match(s, number);
}

// A beginning that some ending makes a number.
inline bool ViablePrefix(const QString &prefix)
{
    // One digit is enough to try: wherever the grammar stands unfinished, it is waiting for a
    // digit. "", "-", "1." and "1e-" become "0", "-0", "1.0" and "1e-0", all numbers, while "1x"
    // stays refused with or without the 0.
    return GrammarAccepts(prefix) || GrammarAccepts(prefix + QLatin1Char('0'));
}

// The value of a text the grammar accepts, read by the C library (C locale): with errno ERANGE
// the text lies beyond the range of doubles.
inline double ReferenceValue(const QString &text, bool &overflow, bool &underflow)
{
    std::string s = text.trimmed().toStdString();
    // strtod sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would look like an overflow or underflow here.
    errno = 0;
    const double v = std::strtod(s.c_str(), nullptr);
    // The C library reports both ends of the range with ERANGE; only the returned value tells them
    // apart. "1e999" comes back infinite, "1e-999" as zero or a tiny number.
    overflow = errno == ERANGE && std::isinf(v);
    underflow = errno == ERANGE && !std::isinf(v);
    return v;
}

// Holds ReadDecimal against the grammar and the C library. A position of 0 means the whole text
// was read; otherwise it counts from 1 and names the first character that does not fit, or n + 1
// when the text ends too early. "1.x" must give 3, "1e" must also give 3, one past its end.
inline QString CheckReadDecimal(const QString &text)
{
    const DecimalReading r = ReadDecimal(text);
    const int n = int(text.size());
    if (GrammarAccepts(text)) {
        bool overflow = false, underflow = false;
        const double expected = ReferenceValue(text, overflow, underflow);
        if (overflow) {
            // In a number that is too large no single character is wrong, so the reader has to
            // point past the end: "1e999" has 5 characters and must give 6.
            if (r.position != n + 1)
                return QStringLiteral(
                           "ReadDecimal(%1): beyond the range of numbers, position %2 instead of %3")
                    .arg(describe(text))
                    .arg(r.position)
                    .arg(n + 1);
            return {};
        }
        if (r.position != 0)
            return QStringLiteral("ReadDecimal(%1) refuses a number of the grammar at %2")
                .arg(describe(text))
                .arg(r.position);
        if (!std::isfinite(r.value))
            return QStringLiteral("ReadDecimal(%1) gives a value that is no number").arg(describe(text));
        // Within the normal range the two readers must agree to the last bit. On underflow one may
        // round to zero where the other keeps a denormal number, so a difference up to the
        // smallest normal double is let through.
        if (underflow ? std::fabs(r.value - expected) > DBL_MIN : r.value != expected)
            return QStringLiteral("ReadDecimal(%1) = %2, the C library reads %3")
                .arg(describe(text))
                .arg(r.value, 0, 'g', 17)
                .arg(expected, 0, 'g', 17);
        return {};
    }
    if (r.position < 1 || r.position > n + 1)
        return QStringLiteral("ReadDecimal(%1): position %2 outside 1..%3")
            .arg(describe(text))
            .arg(r.position)
            .arg(n + 1);
    // This check and the next leave exactly one right position: the text before it can still
    // become a number, and with the character at it no longer can. For "12a4" that is 3, since
    // "12" is viable and "12a" is not.
    if (!ViablePrefix(text.left(r.position - 1)))
        return QStringLiteral("ReadDecimal(%1): position %2, but the text fails before it")
            .arg(describe(text))
            .arg(r.position);
    // Skipped for position n + 1, where there is no character to test: the text is then a viable
    // beginning that merely stops too soon.
    if (r.position <= n && ViablePrefix(text.left(r.position)))
        return QStringLiteral("ReadDecimal(%1): position %2, but the character there fits")
            .arg(describe(text))
            .arg(r.position);
    return {};
}

// TextToReal reports through the globals InputsValid and ConversionCode besides its return value.
// This check sets both, makes the call and then compares all three results with what ReadDecimal
// says of the cleaned text. It leaves the globals as the last call set them, so callers must set
// InputsValid again before they rely on it.
inline QString CheckTextToReal(const QString &text)
{
    InputsValid = true;
    // A value that is neither success (0) nor a position, so a path through TextToReal that
    // forgets to set the code fails the comparisons below.
    ConversionCode = -7;
    const double v = TextToReal(text);
    if (text.isEmpty()) {
        if (v != 0 || ConversionCode != 0 || !InputsValid)
            return QStringLiteral("TextToReal of the empty text is not a valid 0");
        return {};
    }
    // The cleaning expected of TextToReal, done here a second time: blanks go wherever they stand,
    // and a comma becomes a point, so "1 234,5" is read as "1234.5". The code therefore counts in
    // the cleaned text: "1 2x" gives 3, although the x is the fourth character typed.
    QString cleaned = text;
    cleaned.remove(QLatin1Char(' '));
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    // Blanks only are not the same as nothing: the empty text is a valid 0, while "   " has to be
    // refused with code 1.
    if (cleaned.isEmpty()) {
        if (ConversionCode != 1 || InputsValid)
            return QStringLiteral("TextToReal(%1): blanks only must be code 1").arg(describe(text));
        return {};
    }
    const DecimalReading r = ReadDecimal(cleaned);
    if (ConversionCode != r.position)
        return QStringLiteral("TextToReal(%1): code %2, ReadDecimal of the cleaned text %3")
            .arg(describe(text))
            .arg(ConversionCode)
            .arg(r.position);
    // The flag and the code must tell the same story, as callers may look at either of them. The
    // flag was set to true above, so a false here comes from this text.
    if (InputsValid != (r.position == 0))
        return QStringLiteral("TextToReal(%1): InputsValid %2 with code %3")
            .arg(describe(text))
            .arg(InputsValid)
            .arg(ConversionCode);
    if (r.position == 0 && v != r.value)
        return QStringLiteral("TextToReal(%1) = %2, ReadDecimal %3").arg(describe(text)).arg(v).arg(r.value);
    return {};
}

// A written text must read back as a number near `value`: within half a unit of the last shown
// decimal in fixed notation, within the three significant digits of the exponent form.
inline QString CheckWrittenText(const QString &what, const QString &text, double value, double absTolerance)
{
    if (text.contains(QLatin1String("INF")) || text.contains(QLatin1String("NAN")))
        return QStringLiteral("%1 writes %2 for the finite %3")
            .arg(what, describe(text))
            .arg(value, 0, 'g', 17);
    // A refused text read earlier may have left the flag false; starting from true ties the result
    // to this text alone.
    InputsValid = true;
    const double back = TextToReal(text);
    if (ConversionCode != 0 || !InputsValid)
        return QStringLiteral("%1 writes %2, which does not read back (code %3)")
            .arg(what, describe(text))
            .arg(ConversionCode);
    if (!std::isfinite(back))
        return QStringLiteral("%1 writes %2, which reads back as no number").arg(what, describe(text));
    // Three significant digits in the exponent form; otherwise the decimals shown, plus the last
    // bit of a double for values whose digits reach beyond its precision.
    const bool exponent = text.contains(QLatin1Char('E'));
    // The exponent form shows two decimals of a mantissa of at least 1, so rounding moves the
    // value by at most 0.5 %; the rest of 0.0051 is slack. For 12345 written as 1,23E+04 the
    // difference is 45 and about 63 is allowed. In fixed notation the small factors absorb the
    // rounding of the subtraction and of large values.
    const double allowed = exponent ? 0.0051 * std::fabs(value)
                                    : absTolerance * (1 + 1e-9) + std::fabs(value) * 1e-15;
    if (std::fabs(back - value) > allowed)
        return QStringLiteral("%1 writes %2 for %3, which reads back as %4")
            .arg(what, describe(text))
            .arg(value, 0, 'g', 17)
            .arg(back, 0, 'g', 17);
    return {};
}

// Every text the writers make of a finite number reads back and matches it; `decimals` 0..10.
inline QString CheckFormats(double value, int decimals, bool trim, int fieldLength)
{
    if (!std::isfinite(value))
        return {};
    // Half a unit of the last decimal, the most that correct rounding can move a value: 0.005 for
    // two decimals, 0.5 for none.
    const double half = 0.5 * std::pow(10.0, -decimals);
    const QString fixed = FormatDecimal(value, decimals);
    if (QString e = CheckWrittenText(QStringLiteral("FormatDecimal(.., %1)").arg(decimals), fixed, value,
                                     half);
        !e.isEmpty())
        return e;
    const QString large = FormatLarge(value, decimals, trim);
    if (QString e = CheckWrittenText(QStringLiteral("FormatLarge(.., %1, %2)").arg(decimals).arg(trim), large,
                                     value, half);
        !e.isEmpty())
        return e;
    // Above 9999 the text must have a fixed width, 10 characters when trimmed and 11 otherwise.
    // Smaller and negative values are not held to a width.
    if (value > 9999.0 && large.size() != (trim ? 10 : 11))
        return QStringLiteral("FormatLarge(%1) = %2 is not %3 characters")
            .arg(value, 0, 'g', 17)
            .arg(describe(large))
            .arg(trim ? 10 : 11);
    for (const QString &text : {fixed, large}) {
        // The uncut text gets the rounding tolerance, a cut one a whole unit more. "12,999" cut to
        // "12" has lost 0.999, which stays within the 1.0005 allowed for three decimals.
        const QString cut = CutToField(text, fieldLength);
        // Cutting drops decimals only, so the value moves by less than one unit more.
        if (QString e = CheckWrittenText(
                QStringLiteral("CutToField(%1, %2)").arg(describe(text)).arg(fieldLength), cut, value,
                cut == text ? half : 1.0 + half);
            !e.isEmpty())
            return e;
        // The exponent form is never cut: its fields are wide enough for it.
        if (cut.size() > fieldLength && cut.contains(QLatin1Char(',')) && !cut.contains(QLatin1Char('E')))
            return QStringLiteral("CutToField(%1, %2) = %3 keeps decimals beyond the field")
                .arg(describe(text))
                .arg(fieldLength)
                .arg(describe(cut));
    }
    return {};
}

// The fuzz input: a text, or (first byte 0xFF) a number and how it is written.
inline QString CheckNumberInput(const QByteArray &bytes)
{
    // 0xFF cannot occur in valid UTF-8, so no properly encoded text is mistaken for the number
    // form. That form needs 12 bytes: the mark, 8 for the double, then one each for decimals,
    // trimming and field width. Shorter ones pass unchecked.
    if (!bytes.isEmpty() && uchar(bytes[0]) == 0xFF) {
        if (bytes.size() < 12)
            return {};
        double value;
        // Copied because the bytes at offset 1 need not be aligned for a double. The copy takes
        // the machine's byte order, and any bit pattern can arise; CheckFormats returns at once
        // for infinities and NaN.
        std::memcpy(&value, bytes.constData() + 1, sizeof value);
        // The remainder keeps the decimals within the 0..10 that CheckFormats expects: a byte of
        // 25 gives 3.
        const int decimals = uchar(bytes[9]) % 11;
        const bool trim = bytes[10] & 1;
        static const int fields[] = {5, 10, 11};
        return CheckFormats(value, decimals, trim, fields[uchar(bytes[11]) % 3]);
    }
    // Bytes that are not valid UTF-8 become replacement characters instead of ending the input, so
    // they too reach the readers as characters no number may hold. Text beyond 255 characters is
    // dropped.
    const QString text = QString::fromUtf8(bytes).left(255);
    if (QString e = CheckReadDecimal(text); !e.isEmpty())
        return e;
    if (QString e = CheckTextToReal(text); !e.isEmpty())
        return e;
    // A text that reads as a number: written again in every form, it reads back too.
    InputsValid = true;
    // Read once more, since CheckTextToReal returns only a verdict. The empty text also gets
    // through as a valid 0 and is formatted like any other number.
    const double v = TextToReal(text);
    // One fixed way of writing is enough here; the number form above varies decimals, trimming and
    // field width.
    if (InputsValid && ConversionCode == 0)
        return CheckFormats(v, 3, true, 11);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Project file

inline QString ColumnsText(const QList<QStringList> &columns)
{
    // Gives the size only, as the cells could fill pages. When both counts in a message are equal,
    // it is the content of a cell that differs.
    return QStringLiteral("%1 columns").arg(columns.size());
}

// Every column of the project through the system curve, for a liquid or a gas.
inline QString CheckCurve(const ProjectData &project, bool gas)
{
    if (project.columns.isEmpty())
        return {};
    // The layout the curve calculation expects: a column in front where the results table has its
    // captions, the element columns, and an empty column at the end. The element columns thus
    // start at index 1.
    QList<QStringList> cols;
    cols << QStringList(ProjectData::RowsPerColumn);
    cols << project.columns;
    cols << QStringList(ProjectData::RowsPerColumn);
    // The list is captured by value, so the table does not depend on this local variable. at()
    // does not forgive an index outside the table: a build with assertions stops there, where
    // value() would hide the mistake behind an empty text.
    const CurveTable table{[cols](int c, int r) { return cols.at(c).at(r); }, int(cols.size())};
    // A state of its own, not the shared Calc(), so one input cannot influence the next through
    // leftover values.
    CalcState state;
    // Markers for the test further down: the run works its way through the elements of the columns
    // and has to put these two values back.
    state.ElementGroup = 5;
    state.ElementType = 2;
    if (gas) {
        state.GasFlag = true;
        state.Dichte = 1.2;
        state.Viskositaet = 18.2;
        state.Eingangsdruck_bar = 1.0;
        state.Eingangstemperatur_K = 293.15;
        state.Ausgangstemperatur_K = 293.15;
    } else {
        state.Dichte = 998.2;
        state.Viskositaet = 1002;
    }
    QuietEngineHost host;
    // Sets the global to true and remembers that value, so a false left by an earlier input is not
    // blamed on the curve.
    const bool inputsValid = InputsValid = true;
    const CurveRun run = CalculateCurvePoints(table, 1, 10, 5, host, state);
    if (InputsValid != inputsValid)
        return QStringLiteral("the curve changed InputsValid");
    if (state.ElementGroup != 5 || state.ElementType != 2 || state.CharacteristicRunning)
        return QStringLiteral("the curve did not restore the element or left CharacteristicRunning set");
    // Stopping is a proper result for odd input, but it has to be a clean one: no half-finished
    // points, a message if the run was refused, and no flag left that would stop the next
    // calculation.
    if (run.status != CurveRun::Status::Done) {
        if (!run.points.isEmpty())
            return QStringLiteral("a stopped curve has points");
        if (run.status == CurveRun::Status::Refused && run.message.isEmpty())
            return QStringLiteral("a refused curve has no message");
        if (state.CalculationAborted || state.CharacteristicGasError)
            return QStringLiteral("a stopped curve left its flags set");
        return {};
    }
    if (run.points.size() != CurvePointCount(5))
        return QStringLiteral("the curve has %1 points instead of %2")
            .arg(run.points.size())
            .arg(CurvePointCount(5));
    for (const TALKL_Datensatz_Object &p : run.points) {
        if (!std::isfinite(p.Flow) || !std::isfinite(p.PressureLoss))
            return QStringLiteral("the curve has a point that is no number (flow %1, loss %2)")
                .arg(p.Flow)
                .arg(p.PressureLoss);
    }
    if (!std::isfinite(run.minLoss) || !std::isfinite(run.maxLoss) || run.minLoss > run.maxLoss)
        return QStringLiteral("the curve's smallest and largest loss are %1 and %2")
            .arg(run.minLoss)
            .arg(run.maxLoss);
    return {};
}

// Takes a file through decoding, encoding and decoding again, and compares what comes out at each
// stage. An accepted project then goes through the curve, as a gas if the input has an odd number
// of bytes and as a liquid if even, so an input takes the same way each time it is run.
inline QString CheckProjectBytes(const QByteArray &bytes)
{
    // Remembered as found, not set: whatever an earlier input left in these globals, decoding a
    // project must not touch it.
    const bool inputsValid = InputsValid;
    const int conversionCode = ConversionCode;
    const std::optional<ProjectData> project = DecodeProject(bytes);
    if (InputsValid != inputsValid || ConversionCode != conversionCode)
        return QStringLiteral("reading a project changed the number state");
    if (!project)
        return {}; // refused: nothing handed back, nothing changed
    for (const QStringList &column : project->columns) {
        if (column.size() != ProjectData::RowsPerColumn)
            return QStringLiteral("a column of %1 rows").arg(column.size());
    }
    const ProjectTableSettings &s = project->settings;
    if (s.colWidth < 1 || s.rowHeight < 1 || s.fontSize < 1 || s.fontName.trimmed().isEmpty())
        return QStringLiteral("accepted settings out of range: width %1, height %2, size %3")
            .arg(s.colWidth)
            .arg(s.rowHeight)
            .arg(s.fontSize);
    const std::optional<QByteArray> encoded = EncodeProject(*project);
    if (!encoded)
        return QStringLiteral("an accepted project cannot be written back");
    const std::optional<ProjectData> again = DecodeProject(*encoded);
    if (!again)
        return QStringLiteral("the written project is refused when read again");
    if (again->columns != project->columns)
        return QStringLiteral("the written project reads back with other cells (%1, was %2)")
            .arg(ColumnsText(again->columns), ColumnsText(project->columns));
    if (!(again->settings == project->settings))
        return QStringLiteral("the written project reads back with other settings");
    // The second writing is compared with the first, not with the input: an accepted file may be
    // laid out differently from what EncodeProject writes, but once written the form has to stay
    // the same.
    if (EncodeProject(*again) != encoded)
        return QStringLiteral("writing the project again gives other bytes");
    // The curve reads the columns back as numbers: finite points or a defined refusal.
    if (QString e = CheckCurve(*project, bytes.size() % 2 == 1); !e.isEmpty())
        return e;
    return {};
}

// ---------------------------------------------------------------------------------------------
// BENU.DAT

inline QString MediumText(const UserMedium &m)
{
    return describe(m.name) + (m.liquid ? QStringLiteral(" liquid ") : QStringLiteral(" gas "))
           + describe(m.temperature) + QLatin1Char(' ') + describe(m.pressure) + QLatin1Char(' ')
           + describe(m.density) + QLatin1Char(' ') + describe(m.viscosity) + QLatin1Char(' ')
           + describe(m.remarks);
}

inline QString CheckUserMediaBytes(const QByteArray &bytes)
{
    // One folder serves every input of the process and is removed at its end. The two files in it
    // are overwritten each time, so two of these checks must not run at once in one process.
    static QTemporaryDir dir;
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString first = dir.filePath(QStringLiteral("first.DAT"));
    const QString second = dir.filePath(QStringLiteral("BENU.DAT"));
    {
        // The inner block closes the file before ReadUserMedia opens it by name; otherwise bytes
        // still in the buffer could be missing from what is read.
        QFile f(first);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QStringLiteral("cannot write the input file");
    }
    const UserMediaLoad load = ReadUserMedia(first);
    // Records have a fixed size, so the file length alone decides how many there must be. Were a
    // record 100 bytes long, 250 bytes would have to give 2 records, status Truncated and 50
    // trailing bytes; the whole records are kept despite the damaged end.
    const qsizetype whole = bytes.size() / UserMediumSize;
    const qsizetype rest = bytes.size() % UserMediumSize;
    if (load.media.size() != whole)
        return QStringLiteral("%1 records read from %2 bytes").arg(load.media.size()).arg(bytes.size());
    const auto expected = rest ? UserMediaLoad::Status::Truncated : UserMediaLoad::Status::Ok;
    if (load.status != expected || (rest && load.trailingBytes != rest))
        return QStringLiteral("load status %1 with %2 trailing bytes")
            .arg(int(load.status))
            .arg(load.trailingBytes);
    for (qsizetype i = 0; i < whole; ++i) {
        const UserMedium &m = load.media.at(i);
        for (const QString *t :
             {&m.name, &m.temperature, &m.pressure, &m.density, &m.viscosity, &m.remarks}) {
            if (t->size() > UserTextMaxLength)
                return QStringLiteral("record %1 has a text of %2 characters").arg(i + 1).arg(t->size());
        }
        // A record fresh from the file must already be in normal form; if normalising still
        // changed it, writing and reading it would not give back the same record.
        if (!(NormalizedUserMedium(m) == m))
            return QStringLiteral("record %1 changes when normalised: %2").arg(i + 1).arg(MediumText(m));
    }
    if (!WriteUserMedia(second, load.media))
        return QStringLiteral("the records read cannot be written back");
    QFile written(second);
    if (!written.open(QIODevice::ReadOnly))
        return QStringLiteral("the written file cannot be opened");
    const QByteArray writtenBytes = written.readAll();
    // The incomplete end of the input is not written, so the second file is an exact multiple of
    // the record size and must read back with status Ok even if the first was truncated.
    if (writtenBytes.size() != whole * UserMediumSize)
        return QStringLiteral("%1 records written as %2 bytes").arg(whole).arg(writtenBytes.size());
    const UserMediaLoad again = ReadUserMedia(second);
    if (again.status != UserMediaLoad::Status::Ok || again.media.size() != whole)
        return QStringLiteral("the written file reads back as %1 records").arg(again.media.size());
    for (qsizetype i = 0; i < whole; ++i) {
        if (!(again.media.at(i) == load.media.at(i)))
            return QStringLiteral("record %1 reads back as %2, was %3")
                .arg(i + 1)
                .arg(MediumText(again.media.at(i)), MediumText(load.media.at(i)));
        // Together with the length compared above, this covers the written file byte by byte:
        // record i starts at i times the record size.
        if (EncodeUserMedium(again.media.at(i)) != writtenBytes.mid(i * UserMediumSize, UserMediumSize))
            return QStringLiteral("record %1 is written with other bytes the second time").arg(i + 1);
    }
    return {};
}

// The pump characteristic beside a project: an accepted file holds points the dialog would
// accept, fits to a curve with finite heads over its range (or is refused with a message), and
// writes back to the same points, the same bytes the second time.
inline QString CheckPumpBytes(const QByteArray &bytes)
{
    QString error;
    const std::optional<PumpPoints> points = DecodePumpFile(bytes, error);
    // Refusing a file is fine as long as it comes with a message the user can be shown; a silent
    // refusal counts as a failure.
    if (!points)
        return error.isEmpty() ? QStringLiteral("a refused pump file without a message") : QString();
    if (const QString problem = CheckPumpPoints(*points); !problem.isEmpty())
        return QStringLiteral("accepted points the dialog refuses: ") + problem;
    QString fitError;
    if (const std::optional<PumpFit> fit = FitPumpCurve(*points, &fitError)) {
        for (const PumpPoint &p : *points) {
            // The curve is tried at the flows of the points themselves, which are the places where
            // the file claims to know a head.
            if (!std::isfinite(fit->head(p.flow)))
                return QStringLiteral("a fitted head that is no number at %1 m³/h").arg(p.flow);
        }
    } else if (fitError.isEmpty()) {
        return QStringLiteral("a refused fit without a message");
    }
    const QByteArray encoded = EncodePumpFile(*points);
    QString againError;
    const std::optional<PumpPoints> again = DecodePumpFile(encoded, againError);
    if (!again)
        return QStringLiteral("the written pump file is refused when read again: ") + againError;
    if (*again != *points)
        return QStringLiteral("the written pump file reads back with other points");
    if (EncodePumpFile(*again) != encoded)
        return QStringLiteral("writing the pump file again gives other bytes");
    return {};
}

} // namespace PipalonChecks
