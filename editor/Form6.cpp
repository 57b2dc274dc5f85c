#include "editor/Form6.h"

#include "data/DatabaseFault.h"
#include "data/Messages.h"
#include "data/Schema.h"
#include "editor/EntryWrites.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/CaptionFrame.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>

namespace
{

const QString kSong = QStringLiteral("宋体");

const QString kBrowseCaption = QStringLiteral("修改数据");
const QString kModifyCaption = QStringLiteral("修改数据——修改完请按确定按钮");
const QString kAddCaption =
    QStringLiteral("添加数据——请按'字、拼音、解释'三个部分依次输入(不必加回车)");
const QString kModify = QStringLiteral("修改");
const QString kAdd = QStringLiteral("添加");
const QString kConfirm = QStringLiteral("确定");

const QString kNoticeTitle = QStringLiteral("提示");

// The text of the edit box as typed: block breaks as LF and every other
// character as it is (toPlainText() would turn no-break spaces into spaces).
QString TypedText(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

Form6::Form6(const QString &databasePath, const QString &character, MessageInterface &messages,
             QWidget *parent)
    : QDialog(parent), messages_(messages)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("修改数据"));
    // A fixed single border: no maximise or minimise button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont(kSong, 9));
    setFixedSize(Px(6720), Px(5085));
    Build();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoadEditor(databasePath, character);
}

Form6::~Form6() = default;

void Form6::Build()
{
    Frame1 = NewCaptionFrame(this, QStringLiteral("Frame1"), kBrowseCaption,
                             TwipsRect(135, 135, 6495, 4200));

    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRect(105, 225, 6285, 3840));
    Text1->setFont(DesignFont(kSong, 12));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setEnabled(false);

    syg = NewToneButton(this, QStringLiteral("syg"), QStringLiteral("上一个"),
                        TwipsRect(210, 4440, 1095, 300));
    xyg = NewToneButton(this, QStringLiteral("xyg"), QStringLiteral("下一个"),
                        TwipsRect(210, 4740, 1095, 300));
    xg = NewToneButton(this, QStringLiteral("xg"), kModify, TwipsRect(1770, 4455, 840, 525));
    tj = NewToneButton(this, QStringLiteral("tj"), kAdd, TwipsRect(2767, 4455, 840, 525));
    xc = NewToneButton(this, QStringLiteral("xc"), QStringLiteral("删除"),
                       TwipsRect(3764, 4455, 840, 525));
    qx = NewToneButton(this, QStringLiteral("qx"), QStringLiteral("取消"),
                       TwipsRect(4761, 4455, 840, 525));
    gb = NewToneButton(this, QStringLiteral("gb"), QStringLiteral("关闭"),
                       TwipsRect(5760, 4455, 840, 525));
    syg->setEnabled(false);
    xyg->setEnabled(false);
    qx->hide();

    connect(syg, &ToneButton::Click, this, &Form6::syg_Click);
    connect(xyg, &ToneButton::Click, this, &Form6::xyg_Click);
    connect(xg, &ToneButton::Click, this, &Form6::xg_Click);
    connect(tj, &ToneButton::Click, this, &Form6::tj_Click);
    connect(xc, &ToneButton::Click, this, &Form6::xc_Click);
    connect(qx, &ToneButton::Click, this, &Form6::qx_Click);
    connect(gb, &ToneButton::Click, this, &QWidget::close);
}

void Form6::LoadEditor(const QString &databasePath, const QString &character)
{
    // Each step stands alone: a file that cannot be opened or a view without
    // records leaves the box empty, and the window opens all the same.
    Data1.setDatabaseName(databasePath);
    if (!character.isEmpty()) {
        // The character is bound, never written into the condition's text.
        Data1.setRecordSource(Schema::kCharacters,
                              QStringLiteral("instr(%1, ?) > 0").arg(Schema::kHeadCharacter),
                              {character});
        Data1.refresh();
    } else {
        Data1.setRecordSource(Schema::kCharacters);
        Data1.refresh();
        xyg->setEnabled(true);
    }
    // A file that cannot be read says so; the window opens all the same.
    if (Data1.failed())
        ReportReadFailure();
    else if (Data1.moveFirst())
        ShowEditorEntry();
}

void Form6::ShowEditorEntry()
{
    Text1->setPlainText(EditorText(CurrentEntryText(Data1)));
    // An entry that could not be read must not pass for an empty one, to be
    // "modified" from nothing.
    if (Data1.failed())
        ReportReadFailure();
}

void Form6::ReportReadFailure()
{
    messages_.show(DatabaseFaultMessage(Data1.fault()), kNoticeTitle, MessageIcon::Error,
                   MessageButtons::Ok, Data1.errorText());
}

bool Form6::Editing() const
{
    return !qx->isHidden();
}

bool Form6::HasCurrentRecord()
{
    if (Data1.hasCurrentRecord())
        return true;
    messages_.show(QStringLiteral("没有当前记录！"), kNoticeTitle, MessageIcon::Warning);
    return false;
}

bool Form6::HasText()
{
    if (!Text1->document()->isEmpty())
        return true;
    messages_.show(QStringLiteral("请输入内容！"), QStringLiteral("内容不能为空"),
                   MessageIcon::Error);
    return false;
}

void Form6::syg_Click()
{
    if (Editing() || !HasCurrentRecord())
        return;
    Data1.movePrevious();
    if (Data1.bof()) {
        // Past the first record: back onto it, and the box keeps its text.
        Data1.moveFirst();
        syg->setEnabled(false);
        return;
    }
    ShowEditorEntry();
    xyg->setEnabled(true);
}

void Form6::xyg_Click()
{
    if (Editing() || !HasCurrentRecord())
        return;
    Data1.moveNext();
    if (Data1.eof()) {
        Data1.moveLast();
        xyg->setEnabled(false);
        return;
    }
    ShowEditorEntry();
    syg->setEnabled(true);
}

void Form6::ShowBrowsing()
{
    xg->setCaption(kModify);
    tj->setCaption(kAdd);
    xg->setEnabled(true);
    tj->setEnabled(true);
    xc->setEnabled(true);
    Text1->setEnabled(false);
    qx->hide();
    Frame1->setCaption(kBrowseCaption);
}

void Form6::xg_Click()
{
    if (xg->caption() == kModify) {
        xg->setCaption(kConfirm);
        Text1->setEnabled(true);
        tj->setEnabled(false);
        xc->setEnabled(false);
        qx->show();
        Frame1->setCaption(kModifyCaption);
        return;
    }
    // The record is written before the window leaves the modify state, so a
    // write that fails leaves the typed text in the box to retry or copy.
    if (!HasText() || !HasCurrentRecord())
        return;
    if (!ModifyEntry(Data1, StoredText(TypedText(Text1)))) {
        messages_.show(WriteFailureText(Data1, WriteKind::Save), kNoticeTitle, MessageIcon::Error);
        return;
    }
    ShowBrowsing();
}

void Form6::tj_Click()
{
    if (tj->caption() == kAdd) {
        tj->setCaption(kConfirm);
        Text1->setEnabled(true);
        Text1->clear();
        Text1->setFocus();
        xg->setEnabled(false);
        xc->setEnabled(false);
        qx->show();
        Frame1->setCaption(kAddCaption);
        return;
    }
    if (!HasText())
        return;
    if (!AddEntry(Data1, StoredText(TypedText(Text1)))) {
        messages_.show(WriteFailureText(Data1, WriteKind::Save), kNoticeTitle, MessageIcon::Error);
        return;
    }
    ShowBrowsing();
}

void Form6::xc_Click()
{
    if (!HasCurrentRecord())
        return;
    if (messages_.show(QStringLiteral("确实要删除此记录吗？"), kNoticeTitle, MessageIcon::Question,
                       MessageButtons::OkCancelDefaultCancel) != MessageAnswer::Ok)
        return;
    if (!Data1.remove()) {
        messages_.show(WriteFailureText(Data1, WriteKind::Delete), kNoticeTitle,
                       MessageIcon::Error);
        return;
    }
    Data1.moveNext();
    if (Data1.eof()) {
        Data1.setRecordSource(Schema::kCharacters);
        Data1.refresh();
        Data1.moveLast();
    }
    syg->setEnabled(true);
    // With the table emptied there is nothing to show, and the deleted text goes.
    ShowEditorEntry();
}

void Form6::qx_Click()
{
    // Nothing is written and the box keeps what was typed until the next
    // browse or delete shows an entry.
    ShowBrowsing();
}

void Form6::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the window and lose what was typed; the window
    // closes only by 关闭 or its frame.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
