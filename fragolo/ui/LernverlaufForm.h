// The Lernverlauf window: what the learning store keeps of the loaded library, as four charts
// drawn by our own painter (answers per day, true retention per week, due records ahead, the
// records by how well they are known) and the list of problem records, which can be printed and
// copied. It is counted anew whenever it is shown and after every answer while it is open.
#pragma once

#include "quiz/LearningHistory.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

// Bars, each a stack of parts, under a title, with a label below each bar and its text above it;
// a dashed line may mark a value (the desired retention).
class LearningChart : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        QString label;
        QList<int> parts; // stacked from the bottom
        QString text;     // above the bar
    };

    explicit LearningChart(const QString &title, QWidget *parent = nullptr);

    // `top` fixes the value axis (100 for shares in percent); 0 scales it to the largest bar.
    void setBars(const QList<Bar> &bars, const QStringList &partNames, const QList<QColor> &colours,
                 int top = 0);
    void setMark(std::optional<int> value, const QString &label);
    // Where crowded labels are thinned out from: the last bar keeps its label, not the first.
    void setLabelsFromEnd(bool fromEnd);

    QString title() const { return m_title; }
    const QList<Bar> &bars() const { return m_bars; }
    QStringList partNames() const { return m_partNames; }
    std::optional<int> mark() const { return m_mark; }
    QString markLabel() const { return m_markLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QList<Bar> m_bars;
    QStringList m_partNames;
    QList<QColor> m_colours;
    int m_top = 0;
    bool m_labelsFromEnd = false;
    std::optional<int> m_mark;
    QString m_markLabel;
};

class LernverlaufForm : public QDialog
{
    Q_OBJECT
public:
    explicit LernverlaufForm(QWidget *parent = nullptr);

    // Counts the loaded library anew and redraws.
    void refresh();
    const LearningHistory &history() const { return m_history; }

    QLabel *FeldBibName;
    QLabel *FeldUebersicht;
    LearningChart *Antworten;
    LearningChart *Behalten;
    LearningChart *Vorschau;
    LearningChart *Stufen;
    QTreeWidget *Problemfragen;
    QPushButton *Drucken;
    QPushButton *Kopieren;
    QPushButton *Ende;

public slots:
    void DruckenClick();
    void KopierenClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void display(const LearningHistory &history, const QString &libraryPath);

    LearningHistory m_history;
    QString m_libraryPath;
};

// "87 %", or "–" for a week without due records.
QString RetentionText(int right, int reviews);
