// Runs a fuzz target's checks over its seeds (fuzz/corpus/<name>) and the inputs that once broke
// an invariant (fuzz/regressions/<name>).
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

template <typename Check> void RunFuzzInputs(const char *name, Check check)
{
    int inputs = 0;
    for (const char *kind : {"corpus", "regressions"}) {
        const QDir dir(QStringLiteral(FUZZ_INPUT_DIR "/%1/%2").arg(QLatin1String(kind), QLatin1String(name)));
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
            EXPECT_EQ(check(f.readAll()).toStdString(), "") << kind << "/" << name << "/" << qPrintable(file);
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no seeds for " << name;
}
