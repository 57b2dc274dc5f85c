// A window's control by its object name. A test cannot go on without it, so
// a missing one stops the run and names the control.
#pragma once

#include <QObject>
#include <QString>

template <typename T> T *Child(const QObject *parent, const QString &name)
{
    T *child = parent->findChild<T *>(name);
    if (!child)
        qFatal("no control %s", qPrintable(name));
    return child;
}
