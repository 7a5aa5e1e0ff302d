// A temporary folder for library files, with writing and reading them whole.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// GoogleTest builds a new fixture for each test, so files of one test are gone with its folder
// before the next.
class LibraryFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    // The local QFile closes on return, which flushes the bytes before a test opens the path.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("test.bib"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};
