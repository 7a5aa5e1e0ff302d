// The statistics window (form StatistikForm): answered, right and wrong as a three-dimensional bar
// chart that follows the quiz, also while the window is hidden.
#pragma once

#include <QDialog>

class QPushButton;

// Three bars with their labels under the title "Statistik", on a scaled value axis.
class StatisticsChart : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsChart(QWidget *parent = nullptr);

    void setValues(int answered, int right, int wrong);
    int value(int point) const { return m_values[point - 1]; } // points 1 to 3
    QString label(int point) const { return m_labels[point - 1]; }
    void setLabels(const QString &first, const QString &second, const QString &third);
    int currentPoint() const { return m_currentPoint; }
    void setCurrentPoint(int point) { m_currentPoint = point; }

    // The top of the value axis and the distance of its marks for the largest value: marks of 1,
    // 2 or 5 times a power of ten, at most ten of them, the top a whole number of marks.
    struct Axis
    {
        int top;
        int step;
    };
    static Axis ScaleFor(int largest);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_values[3] = {0, 0, 0};
    QString m_labels[3];
    int m_currentPoint = 1;
};

class StatistikForm : public QDialog
{
    Q_OBJECT
public:
    explicit StatistikForm(QWidget *parent = nullptr);

    // Point 1 becomes the current point, the three counters go into points 1 to 3 and the chart
    // is redrawn; the window is not shown by this.
    void UpdateStatistics(int answered, int right, int wrong);
    // "Beantwortet", "Richtig", "Falsch" under the three bars.
    void setPointLabels();

    StatisticsChart *Graph1;
    QPushButton *SSCommand1;
    // Beside "&Ende": the learning of the loaded library over days and weeks.
    QPushButton *Lernverlauf;

public slots:
    void LernverlaufClick();
};
