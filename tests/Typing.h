// Typing as a user does: Latin-1 keys as key presses, Chinese as the input
// method commits it (QTest's key clicks carry Latin-1 only).
#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>

inline void Type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &commit);
        }
    }
}
