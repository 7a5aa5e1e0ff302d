// Small helpers for the trainer's window tests: find a control by objectName or fail loudly,
// write library files byte for byte.
#pragma once

#include <QFile>
#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename T> T *control(QObject *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("control %s not found below %s", name, parent ? qPrintable(parent->objectName()) : "(null)");
    return found;
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
