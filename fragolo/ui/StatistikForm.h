// The statistics window (form StatistikForm): answered, right and wrong as a bar chart that
// follows the quiz, also while the window is hidden.
#pragma once

#include <QDialog>

class QPushButton;

// Three bars with their labels under the title "Statistik".
class StatisticsChart : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsChart(QWidget *parent = nullptr);

    void setValues(int answered, int right, int wrong);
    int value(int point) const { return m_values[point - 1]; }   // points 1 to 3
    QString label(int point) const { return m_labels[point - 1]; }
    void setLabels(const QString &first, const QString &second, const QString &third);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_values[3] = {0, 0, 0};
    QString m_labels[3];
};

class StatistikForm : public QDialog
{
    Q_OBJECT
public:
    explicit StatistikForm(QWidget *parent = nullptr);

    void UpdateStatistics(int answered, int right, int wrong);

    StatisticsChart *Graph1;
    QPushButton *SSCommand1;
};
