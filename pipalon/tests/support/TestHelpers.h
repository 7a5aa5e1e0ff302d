// Small helpers for the window tests: find a control by objectName or fail loudly.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

template <typename T> T *control(QObject *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("control %s not found below %s", name, parent ? qPrintable(parent->objectName()) : "(null)");
    return found;
}
