// Shared steps of the curve window tests: the range dialog answered, pictures kept for a look by
// eye, and the pixels of a curve's colour counted.
#pragma once

#include "TestHelpers.h"

#include <QColor>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <functional>

// Fills the range dialog and presses "Berechnen"; returns what the dialog ended with.
inline std::function<int(QDialog &)> range(const QString &from, const QString &to, const QString &count)
{
    return [=](QDialog &dialog) {
        control<QLineEdit>(&dialog, "Edit_Von")->setText(from);
        control<QLineEdit>(&dialog, "Edit_Bis")->setText(to);
        control<QLineEdit>(&dialog, "Edit_Anzahl")->setText(count);
        QTest::mouseClick(control<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
        return dialog.result();
    };
}

// Saves a picture for a look by eye when PIPALON_SHOTS names a folder.
inline void keepShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("PIPALON_SHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name));
}

inline int pixelsWhere(const QImage &image, const std::function<bool(const QColor &)> &matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The system curve's red.
inline int redPixels(const QImage &image)
{
    return pixelsWhere(image,
                       [](const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
}

// The pump curve's blue.
inline int bluePixels(const QImage &image)
{
    return pixelsWhere(image,
                       [](const QColor &c) { return c.blue() > 180 && c.red() < 60 && c.green() < 120; });
}
