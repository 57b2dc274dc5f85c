// The appendix page driven as a user does: its nine buttons and the pages they
// open, a missing page, and where the links of a page lead, on small pages
// written into a temporary program folder.
#include "appendix/AppendixPage.h"
#include "tests/AppendixFixture.h"
#include "tests/FindChild.h"
#include "widgets/ui/Twips.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace AppendixFixture;

namespace
{

// Start of the text the view shows when a page file cannot be read; the checks use startsWith
// because the note goes on to name the file that was asked for.
const QString kNote = QStringLiteral("找不到附录页面");

// The page on a temporary program folder, shown, opened addresses recorded.
struct Page {
    // Root handed to the page as its program folder; the pages go in its fulu subfolder, and
    // everything is removed when the Page goes out of scope. Members are destroyed in reverse
    // order, so the page widget goes before opened and the folder.
    QTemporaryDir dir;
    // Every address the page hands to its callback, in order; links() expects exactly one entry
    // for desktop addresses and none for anything else.
    QList<QUrl> opened;
    // Null until show(), so get, view, checked and click must only be called after it.
    std::unique_ptr<AppendixPage> page;

    // Where the page looks for its files: the fulu subfolder of the root it is given, the same
    // path file() builds for comparison with shownFile().
    QString folder() const { return dir.filePath(QStringLiteral("fulu")); }
    void write(const QString &fileName, const QString &body) const
    {
        WritePage(folder(), fileName, body);
    }
    void show()
    {
        // The callback only records the address, so nothing actually leaves the test; the lambda
        // keeps this, which stays valid because the widget is owned by the same Page.
        page = std::make_unique<AppendixPage>(dir.path(),
                                              [this](const QUrl &url) { opened.append(url); });
        page->show();
    }
    // Looks a child up by object name anywhere below the page widget.
    template <typename T> T *get(const QString &name) const { return Child<T>(page.get(), name); }
    QTextBrowser *view() const { return get<QTextBrowser>(QStringLiteral("Web1")); }
    // Local path of what the view shows; empty before any page is opened.
    QString shownFile() const { return view()->source().toLocalFile(); }
    QString file(const QString &fileName) const { return QDir(folder()).filePath(fileName); }
    // Buttons come in findChildren order; the tests compare against a one-name list, which asserts
    // that exactly one button is checked at a time.
    QStringList checked() const
    {
        QStringList names;
        for (const QPushButton *button : page->findChildren<QPushButton *>())
            if (button->isChecked())
                names.append(button->objectName());
        return names;
    }
    void click(const QString &button) const
    {
        // A real mouse click at the button's centre goes through the button's own press and
        // release handling rather than calling a slot directly.
        QWidget *widget = get<QPushButton>(button);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

// One appendix button: its object name, caption, the page file it opens and its top edge in twips.
// Rows are listed in on-screen order, top to bottom, which is not the order of the object names.
struct Row {
    const char *name;
    const char *caption;
    const char *fileName;
    int top;
};
// Tops step by 660 or 675 twips, e.g. 210 to 885 is 675 and 885 to 1545 is 660, and buttons()
// checks each one exactly.
const Row kRows[] = {
    {"Option10", "汉语拼音方案", "hypy.htm", 210},  {"Option3", "二十四节气表", "jieqi.htm", 885},
    {"Option4", "中国历史简表", "lsndb.htm", 1545}, {"Option5", "干支次序表", "gzcx.htm", 2220},
    {"Option2", "元素周期表", "yszqb.htm", 2895},   {"Option6", "常用计量单位", "danwei.htm", 3570},
    {"Option9", "世界货币名称", "huobi.htm", 4230}, {"Option7", "中外节日简表", "jieri.htm", 4905},
    {"Option8", "少数民族简表", "ssmz.htm", 5580},
};

} // namespace

class TestAppendix : public QObject
{
    Q_OBJECT

private slots:
    // Only shows the page, with no file written and no click.
    void startState()
    {
        Page p;
        p.show();
        QCOMPARE(p.page->objectName(), QStringLiteral("Frame4_5"));
        // Option10, the top button, starts checked.
        QCOMPARE(p.checked(), QStringList{QStringLiteral("Option10")});
        // The page is opened by whoever shows the page, not by the page itself.
        QVERIFY(p.view()->source().isEmpty());
        // The pages are written for a view of this size.
        QCOMPARE(p.view()->parentWidget()->objectName(), QStringLiteral("Frame8"));
        // Exact pixel size the view must keep.
        QCOMPARE(p.view()->size(), QSize(476, 393));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("top");
        // One data row per button, named after its page file.
        for (const Row &row : kRows)
            QTest::newRow(row.fileName)
                << QString::fromLatin1(row.name) << QString::fromUtf8(row.caption)
                << QString::fromLatin1(row.fileName) << row.top;
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, fileName);
        QFETCH(int, top);
        Page p;
        // Every page names its own button, so a page behind the wrong button shows.
        for (const Row &row : kRows)
            p.write(QString::fromLatin1(row.fileName),
                    QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(row.caption)));
        p.show();
        auto *button = p.get<QPushButton>(name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Frame7"));
        // Every button shares the same left edge, width and height; only the top differs per row.
        QCOMPARE(button->geometry(), TwipsRect(135, top, 1455, 495));
        p.click(name);
        // After the click the clicked button is the only checked one, whichever was checked
        // before.
        QCOMPARE(p.checked(), QStringList{name});
        QCOMPARE(p.shownFile(), p.file(fileName));
        QCOMPARE(p.view()->toPlainText(), caption);
    }

    void missingPage_data()
    {
        QTest::addColumn<bool>("folderThere");
        // The folder exists but holds only another page.
        QTest::newRow("page missing") << true;
        // Nothing is written, so the fulu folder is absent.
        QTest::newRow("folder missing") << false;
    }
    void missingPage()
    {
        QFETCH(bool, folderThere);
        Page p;
        if (folderThere)
            p.write(QStringLiteral("jieqi.htm"), QStringLiteral("<p>节气</p>"));
        p.show();
        // Opened directly, since showing the page opens nothing by itself.
        p.page->OpenAppendixPage(QStringLiteral("hypy.htm"));
        QVERIFY(p.view()->toPlainText().startsWith(kNote));
        // The note names the file that was asked for.
        QVERIFY(p.view()->toPlainText().contains(QStringLiteral("hypy.htm")));
        if (!folderThere)
            return;
        // A page that is there shows after the note, and the note after it again.
        p.click(QStringLiteral("Option3"));
        QCOMPARE(p.view()->toPlainText(), QStringLiteral("节气"));
        p.click(QStringLiteral("Option10"));
        QVERIFY(p.view()->toPlainText().startsWith(kNote));
        // Once the page is back, a click on its button shows it.
        p.write(QStringLiteral("hypy.htm"), QStringLiteral("<p>拼音</p>"));
        // The file is looked for again on each click, so a page written after the note appeared
        // shows without recreating the widget.
        p.click(QStringLiteral("Option10"));
        QCOMPARE(p.view()->toPlainText(), QStringLiteral("拼音"));
    }

    void links_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("shown");    // the file of the folder shown afterwards
        QTest::addColumn<QString>("text");     // the start of the text shown afterwards
        QTest::addColumn<bool>("goesOutside"); // handed to the desktop
        QTest::addColumn<QString>("button");   // the button selected afterwards
        const QString first = QStringLiteral("Option10");
        const QString start = QStringLiteral("start.htm");
        const QString startText = QStringLiteral("起点");
        // A link to another page of the folder loads it and also selects the button that opens
        // that page.
        QTest::newRow("page of the folder")
            << QStringLiteral("jieqi.htm") << QStringLiteral("jieqi.htm") << QStringLiteral("节气")
            << false << QStringLiteral("Option3");
        // An anchor in the same page keeps start.htm shown and the first button selected.
        QTest::newRow("place in the page")
            << QStringLiteral("#here") << start << startText << false << first;
        // A page of the folder that does not exist shows the note, with the missing file still as
        // the view's source.
        QTest::newRow("missing page of the folder")
            << QStringLiteral("nothere.htm") << QStringLiteral("nothere.htm") << kNote << false
            << first;
        // The same for a missing page that has a button: that button is selected even though the
        // note is shown.
        QTest::newRow("missing page of a button")
            << QStringLiteral("ssmz.htm") << QStringLiteral("ssmz.htm") << kNote << false
            << QStringLiteral("Option8");
        // Web and mail addresses are handed to the callback as written, and the view stays on
        // start.htm.
        for (const char *address :
             {"https://example.org/a?b=1", "http://example.org/", "mailto:someone@example.org"})
            QTest::newRow(address)
                << QString::fromLatin1(address) << start << startText << true << first;
        // Paths leading out of the folder, including an encoded separator and a link file, plus
        // absolute paths and other schemes, are neither shown nor handed out.
        for (const char *elsewhere :
             {"../secret.htm", "..%2Fsecret.htm", "escape.htm", "/etc/passwd", "file:///etc/passwd",
              "file://server/share/page.htm", "javascript:alert(1)", "ftp://example.org/",
              "qrc:/qt-project.org/qmessagebox/images/qtlogo-64.png"})
            QTest::newRow(elsewhere)
                << QString::fromLatin1(elsewhere) << start << startText << false << first;
    }
    void links()
    {
        QFETCH(QString, href);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QFETCH(bool, goesOutside);
        QFETCH(QString, button);
        Page p;
        // The href is HTML-escaped so quotes and ampersands in it survive inside the attribute;
        // the named anchor gives the #here case its target.
        p.write(QStringLiteral("start.htm"),
                QStringLiteral("<p>起点</p><p><a href=\"%1\">前往此处</a></p><p><a "
                               "name=\"here\">此处</a></p>")
                    .arg(href.toHtmlEscaped()));
        p.write(QStringLiteral("jieqi.htm"), QStringLiteral("<p>节气</p>"));
        // A page outside the folder, and a link from inside the folder to it.
        WritePage(p.dir.path(), QStringLiteral("secret.htm"), QStringLiteral("<p>秘密</p>"));
        // escape.htm inside the folder is a file link to secret.htm beside the folder; if it were
        // followed, that page's text would replace start.htm's.
        QVERIFY(QFile::link(p.dir.filePath(QStringLiteral("secret.htm")),
                            p.file(QStringLiteral("escape.htm"))));
        p.show();
        // Needed because show() leaves the view empty.
        p.page->OpenAppendixPage(QStringLiteral("start.htm"));
        QVERIFY(ClickLink(p.view(), href));
        QCOMPARE(p.shownFile(), p.file(shown));
        QVERIFY2(p.view()->toPlainText().startsWith(text), qPrintable(p.view()->toPlainText()));
        // QUrl(href) must equal what the callback received, so the address is passed on unchanged.
        QCOMPARE(p.opened, goesOutside ? QList<QUrl>{QUrl(href)} : QList<QUrl>());
        QCOMPARE(p.checked(), QStringList{button});
    }

    void picturesComeFromTheFolderOnly()
    {
        Page p;
        p.write(QStringLiteral("start.htm"), QStringLiteral("<p>起点</p>"));
        // Not real image data: loadResource hands back the raw file bytes, which the comparison
        // checks.
        const QByteArray picture = "picture";
        // in.png goes in the folder, out.png in the root beside it.
        for (const QString &path :
             {p.file(QStringLiteral("in.png")), p.dir.filePath(QStringLiteral("out.png"))}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(picture);
        }
        p.show();
        p.page->OpenAppendixPage(QStringLiteral("start.htm"));
        QTextBrowser *view = p.view();
        // A relative name resolves against the folder of the shown page.
        QCOMPARE(view->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("in.png"))),
                 QVariant(picture));
        // Three routes to out.png: a parent-relative name, an absolute file URL, and a file URL
        // that climbs out of the folder; each must give an invalid QVariant.
        for (const QUrl &outside : {QUrl(QStringLiteral("../out.png")),
                                    QUrl::fromLocalFile(p.dir.filePath(QStringLiteral("out.png"))),
                                    QUrl::fromLocalFile(p.file(QStringLiteral("../out.png")))})
            QVERIFY2(!view->loadResource(QTextDocument::ImageResource, outside).isValid(),
                     qPrintable(outside.toString()));
    }
};

// QTEST_MAIN provides the application object the shown widgets need.
QTEST_MAIN(TestAppendix)
#include "tst_appendix.moc"
