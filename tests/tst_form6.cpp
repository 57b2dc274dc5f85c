// The entry editor driven as a user does, opened from the main window on a
// small data.db: opening, browsing, modifying, adding, deleting, cancelling,
// and writes the file refuses (read-only file or folder, a write lock held
// elsewhere, a full disk).
#include "app/Form1.h"
#include "editor/Form6.h"
#include "tests/FindChild.h"
#include "tests/LookupFixture.h"
#include "tests/MessageRecorder.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/CaptionFrame.h"
#include "widgets/ui/EntryTextBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTextDocument>

#include <memory>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace LookupFixture;

namespace
{

// The captions and the question below are compared literally with what the editor shows.
const QString kModifyCaption = QStringLiteral("修改数据——修改完请按确定按钮");
const QString kAddCaption =
    QStringLiteral("添加数据——请按'字、拼音、解释'三个部分依次输入(不必加回车)");
// The message expected whenever an action finds no current record.
const QString kNoRecord = QStringLiteral("没有当前记录！");
const QString kDeleteQuestion = QStringLiteral("确实要删除此记录吗？");

// A record of zi as stored: the head character and the unscrambled text
// (a null QString for a record without one).
using Row = std::pair<QString, QString>;

// Every row of zi in rowid order, which is the order the fixture added them; jieshi is a UTF-16LE
// blob that goes through ScrambleExplanation to get the readable text; a NULL blob stays a null
// QString.
QList<Row> Rows(DataFixture &fixture)
{
    QList<Row> rows;
    SqliteStatement read;
    read.prepare(fixture.db(), QStringLiteral("SELECT hanzi, jieshi FROM zi ORDER BY rowid"));
    while (read.step() == SQLITE_ROW) {
        QString text;
        if (!read.isNull(1))
            text = ScrambleExplanation(FromUtf16LeBytes(sqlite3_column_blob(read.get(), 1),
                                                        sqlite3_column_bytes(read.get(), 1)));
        rows.append({read.text(0), text});
    }
    return rows;
}

// CR LF pairs turned into single LF, the breaks the display shows.
QString Shown(const QString &text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// An empty array when the file cannot be opened; used to compare the file byte for byte before and
// after a refused write.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window on the lookup fixture, shown, and the editor it opens.
struct Window {
    // The fixture is filled before Form1 is built; members are destroyed in reverse order, so the
    // form goes first and the fixture last.
    DataFixture fixture;
    MessageRecorder messages;
    std::unique_ptr<Form1> form;

    explicit Window(const std::function<void(DataFixture &)> &fill = Fill)
    {
        fill(fixture);
        Form1Setup setup;
        // The program directory is the fixture file's folder, so the window reads this fixture's
        // database.
        setup.programDirectory = QFileInfo(fixture.path()).absolutePath();
        setup.messages = &messages;
        setup.tables = Tables();
        // No splash, so the main window and the editor are the only windows the tests deal with.
        setup.showSplash = false;
        form = std::make_unique<Form1>(setup);
        form->show();
    }

    template <typename T> T *page(const QString &name) const
    {
        return Child<T>(form->characterPage(), name);
    }

    // The character arrives as a committed input-method string, as CJK input delivers it, and
    // Return runs the lookup; clearing first keeps the field to this one character.
    void lookUp(const QString &character) const
    {
        auto *input = page<QLineEdit>(QStringLiteral("Text1"));
        input->clear();
        QInputMethodEvent commit;
        commit.setCommitString(character);
        QCoreApplication::sendEvent(input, &commit);
        QTest::keyClick(input, Qt::Key_Return);
    }

    // 手动修改 on the character page.
    Form6 *openEditor() const
    {
        // The editor opens as a child of the main window, so findChild finds it; the tests close
        // it before opening another.
        click(page<ToneButton>(QStringLiteral("toneButton7")));
        auto *editor = form->findChild<Form6 *>();
        if (!editor)
            qFatal("the editor did not open");
        return editor;
    }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

// The editor's controls by name.
struct Editor {
    // Not owning: the editor belongs to the main window, or to the test's stack in
    // characterIsTakenLiterally.
    Form6 *form;

    template <typename T> T *get(const QString &name) const
    {
        T *child = form->findChild<T *>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    ToneButton *button(const char *name) const { return get<ToneButton>(QLatin1String(name)); }
    QPlainTextEdit *box() const { return get<QPlainTextEdit>(QStringLiteral("Text1")); }
    // What the box holds (toPlainText() would turn no-break spaces into spaces).
    QString text() const
    {
        // toRawText keeps U+00A0; paragraph separators become '\n', so a stored CR LF compares as
        // one '\n'.
        return box()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
    QString frameCaption() const { return get<CaptionFrame>(QStringLiteral("Frame1"))->caption(); }
    void click(const char *name) const { Window::click(button(name)); }
    // Inserted at the box's cursor as an input-method commit, the way CJK text arrives.
    void type(const QString &text) const
    {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box(), &commit);
    }

    // The state as the user sees it: captions, enabled and visible buttons, the box.
    QString state() const
    {
        // Each state needs every one of its conditions; any other mix reports "mixed", so a
        // half-switched state fails each comparison.
        const bool browsing = button("qx")->isHidden() && button("xg")->caption() == "修改" &&
                              button("tj")->caption() == "添加" && button("xg")->isEnabled() &&
                              button("tj")->isEnabled() && button("xc")->isEnabled() &&
                              !box()->isEnabled() && frameCaption() == "修改数据";
        const bool modifying = !button("qx")->isHidden() && button("xg")->caption() == "确定" &&
                               button("tj")->caption() == "添加" && button("xg")->isEnabled() &&
                               !button("tj")->isEnabled() && !button("xc")->isEnabled() &&
                               box()->isEnabled() && frameCaption() == kModifyCaption;
        const bool adding = !button("qx")->isHidden() && button("xg")->caption() == "修改" &&
                            button("tj")->caption() == "确定" && !button("xg")->isEnabled() &&
                            button("tj")->isEnabled() && !button("xc")->isEnabled() &&
                            box()->isEnabled() && frameCaption() == kAddCaption;
        return browsing ? "browsing" : modifying ? "modifying" : adding ? "adding" : "mixed";
    }
    // Which browse buttons are enabled: "syg xyg", "xyg", "" ...
    QString browse() const
    {
        // Texts such as "syg xyg", "xyg" or the empty string, always in that order.
        QStringList enabled;
        for (const char *name : {"syg", "xyg"})
            if (button(name)->isEnabled())
                enabled << QLatin1String(name);
        return enabled.join(u' ');
    }
};

// The table in the order of the fixture, as the editor shows its texts.
QStringList TableTexts(DataFixture &fixture)
{
    // Stored texts in table order, the order the editor browses the whole table.
    QStringList texts;
    for (const Row &row : Rows(fixture))
        texts << row.second;
    return texts;
}

#ifdef __linux__
// Root writes to read-only files regardless of their mode; while this lives,
// the calling thread (the one that runs SQLite here) obeys the modes.
class ObeyFileModes
{
public:
    // Effective only under root: capget reads the current sets into data_, and the copy drops DAC
    // override, DAC read search and FOWNER from the effective set.
    ObeyFileModes()
    {
        if (geteuid() != 0)
            return;
        if (syscall(SYS_capget, &header_, data_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {data_[0], data_[1]};
        lowered[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        // lowered_ is set only when capset succeeds, so the destructor restores only what it
        // changed.
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ObeyFileModes()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, data_);
    }
    // True for a non-root user, or for root once the capabilities have been lowered.
    bool works() const { return geteuid() != 0 || lowered_; }

private:
    // Version 3 reads and writes two data structs, capabilities 0 to 31 and then 32 to 63; the
    // three dropped here are all in the first.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data_[2]{};
    bool lowered_ = false;
};
#else
class ObeyFileModes
{
public:
    bool works() const { return true; }
};
#endif

// A full disk: a file system shim over the default one whose writes fail
// with SQLITE_FULL while `full` is set.
namespace FullDisk
{

// Read on every write, so a test can switch the full disk on and off without reopening files.
bool full = false;
// The default VFS from before Install; every call the shim forwards goes through it.
sqlite3_vfs *real = nullptr;
// A copy of the default VFS that differs only in name, open function and file size.
sqlite3_vfs shim;
// A single table, rebuilt at each open; the lambdas find the inner file's own method table at call
// time, so files opened earlier still reach their own real methods.
sqlite3_io_methods methods;

// Shim header, and directly after it in the same allocation, the real VFS's file object; szOsFile
// reserves room for both.
struct File {
    sqlite3_file base;
    // this + 1 is the first byte after File, where the real file object lives.
    sqlite3_file *inner() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *Of(sqlite3_file *file)
{
    return reinterpret_cast<File *>(file);
}

// base.pMethods is cleared first so that, if the real open fails, SQLite finds no methods on this
// file and calls none of them.
int Open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    File *f = Of(file);
    f->base.pMethods = nullptr;
    const int rc = real->xOpen(real, name, f->inner(), flags, outFlags);
    // A failed or method-less real open is passed up unchanged, with base.pMethods still null.
    if (rc != SQLITE_OK || !f->inner()->pMethods)
        return rc;
    const sqlite3_io_methods *in = f->inner()->pMethods;
    // Starting from a copy keeps iVersion-independent fields that are not overridden; every
    // function is then replaced by one that forwards to the inner file.
    methods = *in;
    methods.xClose = [](sqlite3_file *file) {
        return Of(file)->inner()->pMethods->xClose(Of(file)->inner());
    };
    methods.xRead = [](sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset) {
        return Of(file)->inner()->pMethods->xRead(Of(file)->inner(), buffer, amount, offset);
    };
    // While full is set, writes return SQLITE_FULL before reaching the real file, so the file's
    // bytes stay as they were.
    methods.xWrite = [](sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset) {
        return full
                   ? SQLITE_FULL
                   : Of(file)->inner()->pMethods->xWrite(Of(file)->inner(), buffer, amount, offset);
    };
    methods.xTruncate = [](sqlite3_file *file, sqlite3_int64 size) {
        return Of(file)->inner()->pMethods->xTruncate(Of(file)->inner(), size);
    };
    methods.xSync = [](sqlite3_file *file, int flags) {
        return Of(file)->inner()->pMethods->xSync(Of(file)->inner(), flags);
    };
    methods.xFileSize = [](sqlite3_file *file, sqlite3_int64 *size) {
        return Of(file)->inner()->pMethods->xFileSize(Of(file)->inner(), size);
    };
    methods.xLock = [](sqlite3_file *file, int lock) {
        return Of(file)->inner()->pMethods->xLock(Of(file)->inner(), lock);
    };
    methods.xUnlock = [](sqlite3_file *file, int lock) {
        return Of(file)->inner()->pMethods->xUnlock(Of(file)->inner(), lock);
    };
    methods.xCheckReservedLock = [](sqlite3_file *file, int *out) {
        return Of(file)->inner()->pMethods->xCheckReservedLock(Of(file)->inner(), out);
    };
    methods.xFileControl = [](sqlite3_file *file, int op, void *arg) {
        return Of(file)->inner()->pMethods->xFileControl(Of(file)->inner(), op, arg);
    };
    methods.xSectorSize = [](sqlite3_file *file) {
        return Of(file)->inner()->pMethods->xSectorSize(Of(file)->inner());
    };
    methods.xDeviceCharacteristics = [](sqlite3_file *file) {
        return Of(file)->inner()->pMethods->xDeviceCharacteristics(Of(file)->inner());
    };
    // Rollback journal only: no shared memory, no memory mapping.
    methods.iVersion = 1;
    // Installed only after the real open succeeded, so SQLite closes the file through the
    // forwarding xClose.
    f->base.pMethods = &methods;
    return rc;
}

// The copy keeps the default VFS's delete, access, path and other functions; only the open
// function and the file size change.
void Install()
{
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "fulldisk";
    // Room for the shim's header plus the real file object that Open places after it.
    shim.szOsFile = int(sizeof(File)) + real->szOsFile;
    shim.xOpen = Open;
    // Registered as the default, so every connection opened after this, the fixture's and the
    // editor's, goes through the shim.
    sqlite3_vfs_register(&shim, 1);
}

} // namespace FullDisk

} // namespace

class TestForm6 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so each database in the run is opened through the shim.
    void initTestCase() { FullDisk::Install(); }

    void opens_data()
    {
        QTest::addColumn<QString>("lookedUp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("browse");
        // Opening on the table's first entry leaves only xyg enabled.
        QTest::newRow("before any lookup: the first entry of the table")
            << QString() << kAh1 << QStringLiteral("xyg");
        // After a lookup the editor shows that character's first entry, with no browse button
        // enabled.
        QTest::newRow("after a lookup: the character's first entry")
            << QStringLiteral("乙") << Yi(1) << QString();
        QTest::newRow("an entry without text shows none")
            << QStringLiteral("空") << QString() << QString();
    }
    void opens()
    {
        QFETCH(QString, lookedUp);
        QFETCH(QString, text);
        QFETCH(QString, browse);
        Window w;
        if (!lookedUp.isEmpty())
            w.lookUp(lookedUp);
        QPointer<Form6> form = w.openEditor();
        const Editor editor{form};
        QCOMPARE(form->windowTitle(), QStringLiteral("修改数据"));
        QCOMPARE(form->windowModality(), Qt::ApplicationModal);
        QVERIFY(form->isVisible());
        QCOMPARE(form->size(), QSize(448, 339));
        QCOMPARE(editor.text(), text);
        QCOMPARE(editor.browse(), browse);
        QCOMPARE(editor.state(), QStringLiteral("browsing"));
        QVERIFY(w.messages.messages.isEmpty());

        // Escape leaves it open; 关闭 unloads it, and the next opening starts afresh.
        editor.click("xg");
        QTest::keyClick(editor.box(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        editor.click("gb");
        QTRY_VERIFY(!form);
        // The new editor is back to browsing with the stored text, so the unfinished modify did
        // not carry over.
        const Editor again{w.openEditor()};
        QCOMPARE(again.state(), QStringLiteral("browsing"));
        QCOMPARE(again.text(), text);
        again.form->close();
        // Waits until the editor is gone before the Window is destroyed.
        QTRY_VERIFY(!w.form->findChild<Form6 *>());
    }

    void characterIsTakenLiterally()
    {
        // The character goes into the condition as a bound value: quotes and
        // pattern characters find nothing, and nothing else happens.
        Window w([](DataFixture &fixture) {
            Fill(fixture);
            fixture.addEntry(QStringLiteral("%"), QStringLiteral("% 百分号"));
        });
        // Row count before any of the openings, to show afterwards that none of them removed a
        // row.
        const int rows = int(Rows(w.fixture).size());
        for (const QString &character :
             {QStringLiteral("'"), QStringLiteral("*"), QStringLiteral("_"),
              QStringLiteral("'); DELETE FROM zi; --")}) {
            // Built directly on the fixture file with the character to look up; each of these
            // strings matches no head character.
            Form6 form(w.fixture.path(), character, w.messages);
            QCOMPARE(Editor{&form}.text(), QString());
            QCOMPARE(form.Data1.recordCount(), 0);
        }
        // Only the entry added under "%" matches, giving one record.
        Form6 form(w.fixture.path(), QStringLiteral("%"), w.messages);
        QCOMPARE(Editor{&form}.text(), QStringLiteral("% 百分号"));
        QCOMPARE(form.Data1.recordCount(), 1);
        // The last string, run as text, would have emptied the table; the count shows nothing was
        // deleted.
        QCOMPARE(Rows(w.fixture).size(), rows);
    }

    void browseButtonsAtBothEnds()
    {
        Window w;
        const QStringList table = TableTexts(w.fixture);
        const Editor editor{w.openEditor()};
        // At the first entry: a click that tries to move before it disables
        // syg and leaves the text as it was.
        editor.click("syg"); // disabled: no click
        editor.click("xyg");
        // From entry 0, xyg shows entry 1 and leaves both buttons enabled.
        QCOMPARE(editor.text(), table.at(1));
        QCOMPARE(editor.browse(), QStringLiteral("syg xyg"));
        editor.click("syg");
        QCOMPARE(editor.text(), table.at(0));
        QCOMPARE(editor.browse(), QStringLiteral("syg xyg")); // arriving disables nothing
        editor.click("syg");
        QCOMPARE(editor.text(), table.at(0));
        QCOMPARE(editor.browse(), QStringLiteral("xyg"));
        // To the last entry and one click past it.
        for (int i = 1; i < table.size(); ++i)
            editor.click("xyg");
        QCOMPARE(editor.text(), table.last());
        QCOMPARE(editor.browse(), QStringLiteral("syg xyg"));
        editor.click("xyg");
        // A click past the end keeps the last text and disables xyg.
        QCOMPARE(editor.text(), table.last());
        QCOMPARE(editor.browse(), QStringLiteral("syg"));
        editor.click("syg");
        QCOMPARE(editor.text(), table.at(table.size() - 2));
        QCOMPARE(editor.browse(), QStringLiteral("syg xyg"));
        QVERIFY(w.messages.messages.isEmpty());
    }

    void browseClicksIgnoredWhileEditing_data()
    {
        QTest::addColumn<QByteArray>("begin");
        QTest::newRow("modifying") << QByteArray("xg");
        QTest::newRow("adding") << QByteArray("tj");
    }
    void browseClicksIgnoredWhileEditing()
    {
        QFETCH(QByteArray, begin);
        Window w;
        const QStringList table = TableTexts(w.fixture);
        const Editor editor{w.openEditor()};
        editor.click("xyg");
        // Editing starts on position 1, the second entry.
        editor.click(begin.constData());
        editor.type(QStringLiteral("新"));
        const QString typed = editor.text();
        for (const char *name : {"xyg", "syg", "xyg", "xyg"})
            editor.click(name);
        QCOMPARE(editor.text(), typed);
        // Four browse clicks while editing leave the view on position 1 and the typed text in the
        // box.
        QCOMPARE(editor.form->Data1.position(), 1);
        QCOMPARE(editor.browse(), QStringLiteral("syg xyg"));
        editor.click("qx");
        // After cancelling, browsing works again and moves to position 2.
        editor.click("xyg");
        QCOMPARE(editor.text(), table.at(2));
    }

    void modifyChangesOnlyTheText()
    {
        // The text comes back with its CR LF breaks and no-break spaces as
        // stored; only what was typed is added.
        const QString stored = QStringLiteral("甲 jiǎ\r\n⒈天干的第一位。\u00a0⒉居第一位的。");
        Window w([&](DataFixture &fixture) {
            Fill(fixture);
            fixture.addEntry(QStringLiteral("◆鉀"), stored);
        });
        // Looking up 鉀 makes the editor's view that one entry.
        w.lookUp(QStringLiteral("鉀"));
        const QList<Row> before = Rows(w.fixture);
        const Editor editor{w.openEditor()};
        QCOMPARE(editor.text(), QString(stored).replace(QStringLiteral("\r\n"), "\n"));
        editor.click("xg");
        QCOMPARE(editor.state(), QStringLiteral("modifying"));
        editor.box()->moveCursor(QTextCursor::Start);
        QTest::keyClick(editor.box(), Qt::Key_Delete); // the first character, 甲, goes
        editor.box()->moveCursor(QTextCursor::End);
        // Return in the box adds a paragraph break, which is stored as CR LF.
        QTest::keyClick(editor.box(), Qt::Key_Return);
        editor.type(QStringLiteral("⒊姓。"));
        editor.click("xg");
        QCOMPARE(editor.state(), QStringLiteral("browsing"));
        QVERIFY(w.messages.messages.isEmpty());

        QList<Row> expected = before;
        // Stored text without its first character, plus CR LF and the typed line; hanzi is not
        // changed.
        expected.last().second = stored.mid(1) + QStringLiteral("\r\n⒊姓。");
        QCOMPARE(Rows(w.fixture), expected); // hanzi kept, nothing else touched
        // Position 0, the only entry of 鉀's view.
        QCOMPARE(editor.form->Data1.position(), 0);

        // The main window shows the change at its next lookup.
        editor.click("gb");
        // A new lookup reads the row again, so the page shows the modified text.
        w.lookUp(QStringLiteral("鉀"));
        // (The page's plain text gives its no-break space as a space.)
        QCOMPARE(w.page<EntryTextBox>(QStringLiteral("Text2"))->toPlainText(),
                 Shown(Joined({expected.last().second})).replace(QChar::Nbsp, u' '));
    }

    void addStoresHeadCharacterAndText_data()
    {
        QTest::addColumn<QString>("lookedUp");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("lookupTakesIt");
        QTest::newRow("whole table")
            << QString() << QStringLiteral("戊 wù 天干的第五位。") << QStringLiteral("戊") << true;
        QTest::newRow("view of one character")
            << QStringLiteral("乙") << QStringLiteral("戊 wù 天干的第五位。")
            << QStringLiteral("戊") << true;
        // The head is a surrogate pair; the stored hanzi must be the whole character, not its
        // first UTF-16 unit.
        QTest::newRow("outside the BMP")
            << QString() << QStringLiteral("𠀀 qiū 同“丘”。") << QStringLiteral("𠀀") << false;
    }
    void addStoresHeadCharacterAndText()
    {
        QFETCH(QString, lookedUp);
        QFETCH(QString, typed);
        QFETCH(QString, head);
        QFETCH(bool, lookupTakesIt);
        Window w;
        if (!lookedUp.isEmpty())
            w.lookUp(lookedUp);
        const QList<Row> before = Rows(w.fixture);
        const Editor editor{w.openEditor()};
        // The browse buttons before adding, to be compared after the add.
        const QString browse = editor.browse();
        editor.click("tj");
        QCOMPARE(editor.state(), QStringLiteral("adding"));
        QCOMPARE(editor.text(), QString());
        // Adding empties the box and moves the focus into it.
        QCOMPARE(editor.form->focusWidget(), editor.box());
        editor.type(typed);
        editor.click("tj");
        QCOMPARE(editor.state(), QStringLiteral("browsing"));
        QCOMPARE(editor.text(), typed);
        QCOMPARE(editor.browse(), browse);
        // Exactly one row is added, at the end, with the typed text's first character as hanzi and
        // the typed text unchanged.
        QCOMPARE(Rows(w.fixture), before + QList<Row>{Row(head, typed)});
        // The view stands on the new record, the last of the view.
        const DataView &view = editor.form->Data1;
        QCOMPARE(view.position(), view.recordCount() - 1);
        QCOMPARE(view.field(QStringLiteral("hanzi")), head);

        // The main window's lookup finds it (it takes characters of the BMP).
        editor.click("gb");
        if (!lookupTakesIt)
            return;
        w.lookUp(head);
        QCOMPARE(w.page<QLineEdit>(QStringLiteral("Text9"))->text(), head);
        QCOMPARE(w.page<EntryTextBox>(QStringLiteral("Text2"))->toPlainText(),
                 Shown(Joined({typed})));
    }

    // Cancelling leaves the typed text in the box but writes nothing to the file.
    void cancelWritesNothing()
    {
        Window w;
        const QList<Row> before = Rows(w.fixture);
        const Editor editor{w.openEditor()};
        editor.click("xg");
        editor.box()->moveCursor(QTextCursor::End);
        editor.type(QStringLiteral("（改）"));
        editor.click("qx");
        QCOMPARE(editor.state(), QStringLiteral("browsing"));
        QCOMPARE(editor.text(), kAh1 + QStringLiteral("（改）"));
        QCOMPARE(Rows(w.fixture), before);

        editor.click("tj");
        editor.type(QStringLiteral("戊 wù"));
        editor.click("qx");
        QCOMPARE(editor.state(), QStringLiteral("browsing"));
        QCOMPARE(editor.text(), QStringLiteral("戊 wù"));
        QCOMPARE(Rows(w.fixture), before);
        // The next browse shows the stored entry again.
        editor.click("xyg");
        // Moving away and back reads the stored entry again and drops the cancelled text.
        editor.click("syg");
        QCOMPARE(editor.text(), kAh1);
        QVERIFY(w.messages.messages.isEmpty());
    }

    // Both saves refuse an empty box and stay in their editing state.
    void emptyTextIsRefused_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("state");
        QTest::newRow("modify") << QByteArray("xg") << QStringLiteral("modifying");
        QTest::newRow("add") << QByteArray("tj") << QStringLiteral("adding");
    }
    void emptyTextIsRefused()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, state);
        Window w;
        const QList<Row> before = Rows(w.fixture);
        const Editor editor{w.openEditor()};
        editor.click(button.constData());
        editor.box()->clear();
        // The second click of the same button is the save, here with an empty box.
        editor.click(button.constData());
        QCOMPARE(w.messages.messages.size(), 1);
        const RecordedMessage &message = w.messages.messages.front();
        QCOMPARE(message.text, QStringLiteral("请输入内容！"));
        QCOMPARE(message.title, QStringLiteral("内容不能为空"));
        QCOMPARE(message.icon, MessageIcon::Error);
        QCOMPARE(editor.state(), state);
        QCOMPARE(Rows(w.fixture), before);
    }

    void deleteAsksFirst()
    {
        Window w;
        const QList<Row> before = Rows(w.fixture);
        const Editor editor{w.openEditor()};
        // Position 1, whose text is kAh2.
        editor.click("xyg");
        // Unanswered, the question takes its default button: Cancel.
        editor.click("xc");
        QCOMPARE(w.messages.messages.size(), 1);
        const RecordedMessage &question = w.messages.messages.front();
        QCOMPARE(question.text, kDeleteQuestion);
        QCOMPARE(question.title, QStringLiteral("提示"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::OkCancelDefaultCancel);
        QCOMPARE(Rows(w.fixture), before);
        QCOMPARE(editor.text(), kAh2);

        // The recorder answers Ok to the next message, so the delete goes through.
        w.messages.answers = {MessageAnswer::Ok};
        editor.click("xc");
        QList<Row> expected = before;
        // Row 1 removed; every other row kept, in order.
        expected.removeAt(1);
        QCOMPARE(Rows(w.fixture), expected);
        // The view moves to the record that followed the deleted one, so both browse buttons are
        // enabled.
        QCOMPARE(editor.text(), kA); // the record that followed
        QCOMPARE(editor.browse(), QStringLiteral("syg xyg"));
        editor.click("syg");
        QCOMPARE(editor.text(), kAh1);
    }

    void deletingTheLastEntryOfTheView_data()
    {
        QTest::addColumn<QString>("lookedUp");
        QTest::newRow("the only entry of a character") << QStringLiteral("丙");
        QTest::newRow("the last entry of the table") << QString();
    }
    void deletingTheLastEntryOfTheView()
    {
        QFETCH(QString, lookedUp);
        // 丙 gets a second entry and 庚 becomes the table's last, so both views end on a known
        // record.
        Window w([](DataFixture &fixture) {
            Fill(fixture);
            fixture.addEntry(QStringLiteral("◆丙"), QStringLiteral("丙 又一条"));
            fixture.addEntry(QStringLiteral("◆庚"), QStringLiteral("庚 gēng"));
        });
        // 丙's view: its two entries; the whole table: run to its end.
        if (!lookedUp.isEmpty())
            w.lookUp(lookedUp);
        const Editor editor{w.openEditor()};
        const QString browse = editor.browse();
        // Index of the view's last record, read before any delete.
        const int last = editor.form->Data1.recordCount() - 1;
        if (lookedUp.isEmpty()) {
            for (int i = 0; i < last; ++i)
                editor.click("xyg");
        } else {
            // Deleting 丙's first entry leaves its second as the last, and only, record of its
            // view.
            w.messages.answers = {MessageAnswer::Ok};
            editor.click("xc");
            QCOMPARE(editor.text(), QStringLiteral("丙 又一条"));
        }
        // Both paths now stand on the last record of their view.
        QCOMPARE(editor.form->Data1.position(), editor.form->Data1.recordCount() - 1);
        w.messages.answers = {MessageAnswer::Ok};
        editor.click("xc");
        // The view becomes the whole table, on its last entry; syg is enabled.
        const QStringList table = TableTexts(w.fixture);
        QCOMPARE(editor.form->Data1.recordCount(), table.size());
        QCOMPARE(editor.text(), table.last());
        QCOMPARE(editor.browse().split(u' ').first(), QStringLiteral("syg"));
        // xyg ends up as enabled or disabled as it was when the editor opened.
        QCOMPARE(editor.button("xyg")->isEnabled(), browse.contains(QStringLiteral("xyg")));
        editor.click("syg");
        QCOMPARE(editor.text(), table.at(table.size() - 2));
    }

    void noCurrentRecordIsSaidAndChangesNothing()
    {
        // Every entry deleted: browsing, deleting and saving a modify say there
        // is no record; an add still works.
        Window w([](DataFixture &fixture) { fixture.addEntry(QStringLiteral("◆甲"), kJia); });
        const Editor editor{w.openEditor()};
        w.messages.answers = {MessageAnswer::Ok};
        editor.click("xc");
        QCOMPARE(Rows(w.fixture), QList<Row>());
        QCOMPARE(editor.text(), QString());
        w.messages.messages.clear();
        // Each of the three reports the missing record once, and xc asks no question first.
        for (const char *name : {"syg", "xyg", "xc"}) {
            editor.click(name);
            QCOMPARE(w.messages.texts(), QStringList{kNoRecord});
            w.messages.messages.clear();
        }
        editor.click("xg");
        editor.type(QStringLiteral("乙 yǐ"));
        // Saving a modify with no record shows the message, stays modifying and keeps the typed
        // text.
        editor.click("xg");
        QCOMPARE(w.messages.texts(), QStringList{kNoRecord});
        QCOMPARE(editor.state(), QStringLiteral("modifying"));
        QCOMPARE(editor.text(), QStringLiteral("乙 yǐ"));
        editor.click("qx");
        editor.click("tj");
        editor.type(QStringLiteral("乙 yǐ"));
        // Adding to the empty table writes a row, and the view stands on it at position 0.
        editor.click("tj");
        QCOMPARE(Rows(w.fixture), (QList<Row>{{QStringLiteral("乙"), QStringLiteral("乙 yǐ")}}));
        QCOMPARE(editor.form->Data1.position(), 0);
    }

    // A file that cannot be read says so, on browsing and on opening: an
    // entry not read is never shown as an empty one.
    void unreadableEntriesAreSaid()
    {
        Window w;
        QPointer<Form6> form = w.openEditor();
        const Editor editor{form};
        // A second connection holding an exclusive lock keeps the editor's connection from reading
        // the file.
        sqlite3 *holder = nullptr;
        QCOMPARE(sqlite3_open(w.fixture.path().toUtf8().constData(), &holder), SQLITE_OK);
        // Closes the holder on every exit, including a failing comparison, which releases the
        // lock.
        const auto release = qScopeGuard([holder] { sqlite3_close(holder); });
        QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const QString busy = QStringLiteral("正被其他程序占用");

        editor.click("xyg");
        QCOMPARE(w.messages.messages.size(), 1);
        QVERIFY(w.messages.messages.front().text.contains(busy));
        QCOMPARE(w.messages.messages.front().icon, MessageIcon::Error);
        // The browse that could not read shows an empty box.
        QCOMPARE(editor.text(), QString());
        editor.click("gb");
        QTRY_VERIFY(!form);

        w.messages.messages.clear();
        // Reopening while the lock is still held reports it once again.
        const Editor held{w.openEditor()};
        QCOMPARE(w.messages.messages.size(), 1);
        QVERIFY(w.messages.messages.front().text.contains(busy));
        QCOMPARE(held.text(), QString());
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("cause");
        const QString readOnly = QStringLiteral("只读");
        const QString busy = QStringLiteral("正被其他程序使用");
        const QString full = QStringLiteral("磁盘已满");
        // Three actions by four faults: twelve rows.
        for (const char *action : {"xg", "tj", "xc"}) {
            QTest::addRow("read-only file, %s", action) << "file" << QByteArray(action) << readOnly;
            QTest::addRow("read-only folder, %s", action)
                << "folder" << QByteArray(action) << readOnly;
            QTest::addRow("write lock held, %s", action) << "lock" << QByteArray(action) << busy;
            QTest::addRow("disk full, %s", action) << "full" << QByteArray(action) << full;
        }
    }
    void refusedWrites()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, action);
        QFETCH(QString, cause);
        // Holds the lowered capabilities for the whole test; its destructor restores them when the
        // test ends.
        ObeyFileModes obey;
        if (!obey.works())
            QSKIP("file modes cannot be made to bind this process");
        Window w;
        const QString path = w.fixture.path();
        const QString folder = QFileInfo(path).absolutePath();
        const QList<Row> before = Rows(w.fixture);
        // "file" leaves only the owner's read bit; "folder" removes write on the folder, so no
        // journal file can be created there; "lock" has the fixture's connection hold a write lock
        // through an open transaction; "full" switches the shim's writes.
        const auto setFault = [&](bool on) {
            if (fault == "file")
                QFile::setPermissions(path,
                                      on ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
            else if (fault == "folder")
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  (on ? QFile::Permissions() : QFile::WriteOwner));
            else if (fault == "lock")
                w.fixture.exec(on ? "BEGIN IMMEDIATE; UPDATE zi SET hanzi = hanzi" : "ROLLBACK");
            else
                FullDisk::full = on;
        };
        // A file is found read-only when it is opened.
        const bool fromTheStart = fault == "file" || fault == "folder";
        if (fromTheStart)
            setFault(true);
        const Editor editor{w.openEditor()};
        // Position 1, so the action hits the second record: expected[1] and removeAt(1) below.
        editor.click("xyg");
        const bool deleting = action == "xc";
        QString typed;
        if (!deleting) {
            editor.click(action.constData());
            if (action == "xg")
                editor.box()->moveCursor(QTextCursor::End);
            editor.type(QStringLiteral("戊 wù 新"));
            typed = editor.text();
        }
        // State and file bytes are taken before the failing click, to show it changed neither.
        const QString state = editor.state();
        const QByteArray bytes = FileBytes(path);

        if (!fromTheStart)
            setFault(true);
        // Ok to the delete question, so the delete goes on to the refused write.
        w.messages.answers = {MessageAnswer::Ok};
        editor.click(action.constData());
        const QStringList texts = w.messages.texts();
        setFault(false);

        // A delete records its question and then the error, the other actions only the error.
        QCOMPARE(texts.size(), deleting ? 2 : 1);
        QVERIFY2(texts.last().contains(cause), qPrintable(texts.last()));
        QVERIFY2(texts.last().contains(QStringLiteral("数据文件没有改动")),
                 qPrintable(texts.last()));
        QCOMPARE(w.messages.messages.last().icon, MessageIcon::Error);
        QCOMPARE(editor.state(), state);
        QCOMPARE(editor.text(), deleting ? kAh2 : typed);
        QCOMPARE(FileBytes(path), bytes);
        // No journal file is left next to the database.
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QCOMPARE(Rows(w.fixture), before);

        // A file opened read-only stays so for this opening of the editor;
        // the other faults pass, and the same click then goes through.
        if (fault == "file")
            return;
        w.messages.messages.clear();
        w.messages.answers = {MessageAnswer::Ok};
        // With the fault cleared, the same click writes and goes back to browsing.
        editor.click(action.constData());
        QCOMPARE(editor.state(), QStringLiteral("browsing"));
        QList<Row> expected = before;
        if (deleting)
            expected.removeAt(1);
        else if (action == "xg")
            expected[1].second = typed;
        else
            expected.append({QStringLiteral("戊"), typed});
        QCOMPARE(Rows(w.fixture), expected);
        // After the retry, the delete's question is the only message; the other actions record
        // none.
        QCOMPARE(w.messages.texts(), deleting ? QStringList{kDeleteQuestion} : QStringList());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestForm6.
QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
