// The view of the reference pages: a text browser that shows only files of
// one folder. A link to a web or mail address goes to the desktop through the
// opener it is given; any other link leads nowhere. A page that is missing
// shows a short note instead of a blank view.
#pragma once

#include <QTextBrowser>
#include <functional>

class AppendixView : public QTextBrowser
{
    Q_OBJECT

public:
    using Opener = std::function<void(const QUrl &)>;

    // `folder` holds the pages; an empty opener opens addresses with the
    // desktop's default program.
    explicit AppendixView(const QString &folder, Opener opener = {}, QWidget *parent = nullptr);

    // Shows the page `fileName` of the folder, read afresh.
    void openPage(const QString &fileName);

    QVariant loadResource(int type, const QUrl &name) override;

signals:
    // The view went to the page `fileName` of the folder, by a button or a link.
    void pageShown(const QString &fileName);

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    void followLink(const QUrl &link);
    QString fileInFolder(const QUrl &url) const;

    QString folder_;
    Opener opener_;
};
