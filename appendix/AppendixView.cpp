#include "appendix/AppendixView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

QString MissingPageNote(const QString &fileName)
{
    return QStringLiteral("<p>找不到附录页面“%1”。</p>"
                          "<p>请检查程序目录下的 fulu 文件夹。</p>")
        .arg(fileName.toHtmlEscaped());
}

// Lexical containment first (a "..", a host in the address), then, for a file
// that is there, the real path, so that a link cannot leave through a symlink.
bool IsInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

AppendixView::AppendixView(const QString &folder, Opener opener, QWidget *parent)
    : QTextBrowser(parent), folder_(QDir::cleanPath(QDir(folder).absolutePath())),
      opener_(std::move(opener))
{
    // Links are followed here, not by the browser, so that none of them leads
    // out of the folder.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &AppendixView::followLink);
    // source() still names the page before while the browser announces the new one.
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl &page) {
        emit pageShown(QDir(folder_).relativeFilePath(page.toLocalFile()));
    });
}

void AppendixView::openPage(const QString &fileName)
{
    const QUrl page = QUrl::fromLocalFile(QDir(folder_).filePath(fileName));
    // The browser would keep a page it already shows; a click reads the file
    // again, so a page put back in the folder replaces the note.
    if (page == source())
        reload();
    else
        setSource(page);
}

QString AppendixView::fileInFolder(const QUrl &url) const
{
    if (!url.isLocalFile())
        return {};
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    if (!IsInside(path, folder_))
        return {};
    const QFileInfo file(path);
    if (file.exists() &&
        !IsInside(file.canonicalFilePath(), QFileInfo(folder_).canonicalFilePath()))
        return {};
    return path;
}

void AppendixView::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // Every way to a page (a button, a link, going back) passes here.
    if (!fileInFolder(name).isEmpty())
        QTextBrowser::doSetSource(name, type);
}

QVariant AppendixView::loadResource(int type, const QUrl &name)
{
    // Pictures and style sheets of a page come from the folder too; relative
    // names are relative to the page.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    const QString path = fileInFolder(url);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (type == QTextDocument::HtmlResource)
        return MissingPageNote(QDir(folder_).relativeFilePath(path));
    return {};
}

void AppendixView::followLink(const QUrl &link)
{
    if (link.isLocalFile()) {
        setSource(link);
        return;
    }
    const QString scheme = link.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("mailto"))
        return;
    if (opener_)
        opener_(link);
    else
        QDesktopServices::openUrl(link);
}
