// Small appendix pages written by a test, and a click on a link of the page a
// view shows, as the user makes it.
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace AppendixFixture
{

// Writes `body` as the page `fileName` of `folder` (made if missing).
inline void WritePage(const QString &folder, const QString &fileName, const QString &body)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                              "<body>%2</body></html>")
                   .arg(fileName, body)
                   .toUtf8());
}

// Clicks the middle of the first link to `href`; false when the page has none.
inline bool ClickLink(QTextBrowser *view, const QString &href)
{
    QTextDocument *document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            const QPoint point = view->cursorRect(cursor).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
            return true;
        }
    }
    return false;
}

} // namespace AppendixFixture
