/*
 * Turns an entry's stored text into the text the editor shows and back, and writes edits and
 * additions through a DataView. Text passes through ScrambleExplanation both on reading and on
 * writing. Each write is a short-circuit chain: the first step to fail sends the view to
 * cancelUpdate. WriteFailureText then reads the view's last error code and text to build the
 * message.
 */
#include "editor/EntryWrites.h"

#include "data/DataView.h"
#include "data/Schema.h"
#include "data/ScrambleText.h"

#include <sqlite3.h>

namespace
{

const QString kStoredBreak = QStringLiteral("\r\n");
const QString kEditorBreak = QStringLiteral("\n");

} // namespace

QString CurrentEntryText(const DataView &zi)
{
    const std::optional<QString> stored = zi.field(Schema::kEntryText);
    return stored ? ScrambleExplanation(*stored) : QString();
}

QString EditorText(const QString &stored)
{
    QString text = stored;
    return text.replace(kStoredBreak, kEditorBreak);
}

QString StoredText(const QString &edited)
{
    // Breaks already stored as CR LF stay as they are.
    QString text = edited;
    text.replace(kStoredBreak, kEditorBreak);
    // Worked example: "a\r\nb\nc" first becomes "a\nb\nc" and then "a\r\nb\r\nc". Without the
    // first replace, the CR LF already there would become CR CR LF.
    return text.replace(kEditorBreak, kStoredBreak);
}

QString HeadCharacter(const QString &text)
{
    // Empty text gives an empty string. A high surrogate with no low surrogate after it gives that
    // single unit.
    if (text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return text.left(2);
    return text.left(1);
}

bool ModifyEntry(DataView &zi, const QString &text)
{
    // setField runs only if edit succeeded, and update only if setField did. Any false step falls
    // through to cancelUpdate.
    if (zi.edit() && zi.setField(Schema::kEntryText, ScrambleExplanation(text)) && zi.update())
        return true;
    zi.cancelUpdate();
    return false;
}

bool AddEntry(DataView &zi, const QString &text)
{
    // The head character is set before the entry text. After a successful update the result is
    // whatever moveLast reports, and cancelUpdate is not called.
    if (zi.addNew() && zi.setField(Schema::kHeadCharacter, HeadCharacter(text)) &&
        zi.setField(Schema::kEntryText, ScrambleExplanation(text)) && zi.update())
        return zi.moveLast();
    zi.cancelUpdate();
    return false;
}

QString WriteFailureText(const DataView &zi, WriteKind kind)
{
    QString cause;
    const int code = zi.errorCode();
    // Extended SQLite result codes keep the primary code in the low eight bits, so the mask groups
    // them. SQLITE_READONLY_DIRECTORY is an extended code, which is why the read-only case
    // compares the full code.
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        // A file found read-only stays read-only for the connection that
        // opened it; a folder that forbids the journal may be fixed meanwhile.
        cause = code == SQLITE_READONLY_DIRECTORY
                    ? QStringLiteral("数据文件 data.db 所在的文件夹是只读的，不能写入。")
                    : QStringLiteral("数据文件 data.db 是只读的，或者没有写入的权限。"
                                     "改为可写之后，请关闭本窗口再重新打开。");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        cause = QStringLiteral("数据文件 data.db 正被其他程序使用，等待之后仍然无法写入。"
                               "请稍后再试。");
        break;
    case SQLITE_FULL:
        cause = QStringLiteral("磁盘已满，数据文件 data.db 无法写入。");
        break;
    case SQLITE_IOERR:
        cause = QStringLiteral("读写数据文件 data.db 时磁盘出错。");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        cause = QStringLiteral("数据文件 data.db 已损坏。");
        break;
    default:
        cause = QStringLiteral("写入数据文件 data.db 时出错。");
        break;
    }
    // The message is built as one line naming the kind of write, then the cause, then what was
    // left unchanged.
    QString text = kind == WriteKind::Save ? QStringLiteral("记录没有保存。\n")
                                           : QStringLiteral("记录没有删除。\n");
    text += cause;
    text += kind == WriteKind::Save
                ? QStringLiteral("\n数据文件没有改动，输入的内容仍在编辑框中，可以重试或复制。")
                : QStringLiteral("\n数据文件没有改动。");
    // The engine's own text is added in brackets only when it is not empty.
    const QString detail = zi.errorText();
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n（%1）").arg(detail);
    return text;
}
