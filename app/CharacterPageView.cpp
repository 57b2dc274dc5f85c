/*
 * Builds the character page's controls and connects them to a CharacterLookup it owns, which reads
 * Data1 and Data5 and writes its results back through the CharacterPage setters at the foot of
 * this file. "查", Enter and a double-click in the entry text start lookups, and the step buttons
 * browse; the finder and editor buttons only emit signals for the main window. BindDataViews must
 * open the views on the database before a lookup can find anything. The context menus of the head
 * character and the entry text add reading and stroke-order items, taken from readingsView_ so
 * that Data1's current record stays where browsing left it.
 */
#include "app/CharacterPageView.h"

#include "data/CharacterEntries.h"
#include "data/CharacterReadings.h"
#include "data/Schema.h"

#include "widgets/ToneButton.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/EntryTextBox.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/InputBox.h"
#include "widgets/ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace
{

// Face names handed to DesignFont: the first for most text, the second for the large head
// character.
const QString kSong = QStringLiteral("宋体");
const QString kHei = QStringLiteral("黑体");
// Pixels between a code box's own margin and its text.
constexpr int kCodeInnerMargin = 2;

} // namespace

// Data1 and Data5 are declared ahead of lookup_, so they are already constructed when the lookup
// takes them. The controls its setters write to stay null until Build has run.
CharacterPageView::CharacterPageView(MessageInterface &messages, CodeTableLookups tables,
                                     QWidget *parent)
    : CaptionFrame(QStringLiteral("单字查询"), parent),
      lookup_(std::make_unique<CharacterLookup>(static_cast<CharacterPage &>(*this), Data1, Data5,
                                                messages, std::move(tables)))
{
    setObjectName(QStringLiteral("Frame4_0"));
    Build();
}

CharacterPageView::~CharacterPageView() = default;

void CharacterPageView::Build()
{
    setFont(DesignFont(kSong, 10.5));
    // Shared by the entry text and the code boxes.
    const QFont pageFont = DesignFont(kSong, 10.5);

    Text1 = new InputBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRect(225, 285, 900, 480));
    Text1->setFont(DesignFont(kSong, 18));
    Text1->setToolTip(QStringLiteral("请输入单字"));

    toneButton2 = NewToneButton(this, QStringLiteral("toneButton2"), QStringLiteral("查"),
                                TwipsRect(1185, 285, 705, 480));
    pinyin = NewToneButton(this, QStringLiteral("pinyin"), QStringLiteral("拼音查字"),
                           TwipsRect(2070, 285, 1110, 495));
    bushou = NewToneButton(this, QStringLiteral("bushou"), QStringLiteral("部首查字"),
                           TwipsRect(3285, 285, 1140, 495));
    toneButton3 = NewToneButton(this, QStringLiteral("toneButton3"), QStringLiteral("上一个"),
                                TwipsRect(4605, 285, 1095, 495));
    toneButton4 = NewToneButton(this, QStringLiteral("toneButton4"), QStringLiteral("下一个"),
                                TwipsRect(5805, 285, 1095, 495));
    toneButton7 = NewToneButton(this, QStringLiteral("toneButton7"), QStringLiteral("手动修改"),
                                TwipsRect(7170, 285, 1365, 495));

    // Enter in the input box does what "查" does; the box keeps the key as usual.
    connect(toneButton2, &ToneButton::Click, this,
            [this] { lookup_->LookupCharacter(Text1->text()); });
    // Signal to signal: Enter emits the button's Click, so the lambda above runs exactly as it
    // does for a mouse click.
    connect(Text1, &QLineEdit::returnPressed, toneButton2, &ToneButton::Click);
    connect(toneButton3, &ToneButton::Click, this, [this] { lookup_->StepBack(); });
    connect(toneButton4, &ToneButton::Click, this, [this] { lookup_->StepForward(); });
    connect(pinyin, &ToneButton::Click, this, &CharacterPageView::pinyinFinderRequested);
    connect(bushou, &ToneButton::Click, this, &CharacterPageView::radicalFinderRequested);
    connect(toneButton7, &ToneButton::Click, this, &CharacterPageView::editorRequested);

    // Vertical rules that separate the button groups, each 660 twips tall (780 - 120).
    for (const int x : {1980, 4500, 7035}) {
        auto *rule = new QFrame(this);
        rule->setFrameShape(QFrame::VLine);
        rule->setFrameShadow(QFrame::Sunken);
        rule->setGeometry(Px(x), Px(120), Px(35), Px(780 - 120));
    }

    Frame1 = NewCaptionFrame(this, QStringLiteral("Frame1"), QStringLiteral("字义"),
                             TwipsRect(150, 810, 8955, 4980));
    Frame1->setFont(DesignFont(kSong, 9));

    Text9 = NewTextBox(Frame1, QStringLiteral("Text9"), TwipsRect(150, 225, 8670, 780),
                       DesignFont(kHei, 24), false);
    SetBgrColor(Text9, QPalette::Text, kRed);
    Text9->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Text9, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A line edit's customContextMenuRequested position is in its own coordinates, so Text9
        // itself maps it to the screen.
        ShowReadingMenu(Text9->createStandardContextMenu(), Text9, at);
    });

    Text2 = new EntryTextBox(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(TwipsRect(150, 1005, 8670, 3855));
    Text2->setFont(pageFont);
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setToolTip(QStringLiteral("试一试双击"));
    SetBgrColor(Text2, QPalette::Base, kPaperBack);
    Text2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Text2, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // On a scroll area the menu position arrives in viewport coordinates, so the viewport, not
        // Text2, maps it to the screen.
        ShowReadingMenu(Text2->createStandardContextMenu(at), Text2->viewport(), at);
    });
    connect(Text2, &EntryTextBox::DblClick, this, [this] {
        // After a double-click, selectionStart is the offset of the clicked text in the plain text
        // the lookup is given.
        lookup_->LookupClickedCharacter(Text2->toPlainText(), Text2->textCursor().selectionStart());
    });

    Frame2 = NewCaptionFrame(this, QStringLiteral("Frame2"), QStringLiteral("编码"),
                             TwipsRect(165, 5835, 8955, 645));
    // label indexes Label5, and box indexes Text14 as a CodeField; captionAt is in twips, while
    // boxPlace is already in pixels.
    struct CodeBox {
        int label;
        QString caption;
        QPoint captionAt;
        int box;
        QRect boxPlace;
    };
    // The label indices 2, 7, 0, 1, 3 are why Label5 has eight slots.
    const CodeBox codeBoxes[] = {
        {2, QStringLiteral("部首"), {240, 255}, RadicalField, TwipsRect(660, 225, 720, 285)},
        {7,
         QStringLiteral("总笔画数"),
         {1500, 270},
         TotalStrokesField,
         TwipsRect(2160, 225, 720, 285)},
        {0,
         QStringLiteral("部首外笔画数"),
         {3000, 285},
         OutsideStrokesField,
         TwipsRect(4095, 225, 720, 285)},
        {1,
         QStringLiteral("五笔字型编码(86版)"),
         {4920, 285},
         WubiField,
         TwipsRect(6810, 240, 645, 285)},
        {3,
         QStringLiteral("区位码"),
         {7545, 285},
         AreaPositionField,
         TwipsRect(8205, 240, 645, 285)},
    };
    for (const CodeBox &code : codeBoxes) {
        auto *label = new QLabel(code.caption, Frame2);
        label->setObjectName(IndexedName(QStringLiteral("Label5"), code.label));
        // The captions sit between fixed boxes; at 9 points they fit the gaps,
        // and one that a wider face makes too long moves left off its box.
        label->setFont(DesignFont(kSong, 9));
        label->adjustSize();
        const int boxGap = 2;
        // Example: with a box at 100 px and a 60 px caption, the caption can start no further
        // right than 38 px, which leaves the 2 px gap.
        label->move(
            std::min(Px(code.captionAt.x()), code.boxPlace.left() - label->width() - boxGap),
            Px(code.captionAt.y()));
        Label5[code.label] = label;
        QLineEdit *box = NewTextBox(Frame2, IndexedName(QStringLiteral("Text14"), code.box),
                                    code.boxPlace, pageFont, true);
        // Read-only: values reach these boxes only through setCode.
        box->setReadOnly(true);
        // A radical is drawn against the left of its square; this much more
        // room keeps it, and every value beside it, clear of the frame.
        box->setTextMargins(kCodeInnerMargin, 0, 0, 0);
        Text14[code.box] = box;
    }
}

bool CharacterPageView::BindDataViews(const QString &path, QList<DatabaseFailure> *failures)
{
    // Adds each failure only once, so views that fail for the same cause give the caller one
    // entry.
    const auto note = [failures](const DataView &view) {
        if (failures && !failures->contains(view.failure()))
            failures->append(view.failure());
    };
    bool allOpen = true;
    // Every view is tried even after one fails, so that each distinct failure gets collected.
    for (DataView *view : {&Data1, &Data5, &readingsView_}) {
        if (!view->setDatabaseName(path)) {
            allOpen = false;
            note(*view);
        }
    }
    // A file that opens but cannot serve its table (no zi, a damaged page) is
    // reported here too, not first at a lookup that would pass it for "not found".
    Data1.setRecordSource(Schema::kCharacters);
    // A Data1 that did not open has already been noted by the loop above.
    if (!Data1.isOpen())
        return false;
    if (!Data1.refresh()) {
        note(Data1);
        return false;
    }
    // Can still be false when Data1 reads its table but Data5 or readingsView_ did not open.
    return allOpen;
}

bool CharacterPageView::LookupPickedCharacter(const QString &picked)
{
    return lookup_->LookupPickedCharacter(picked);
}

QString CharacterPageView::shownCharacter() const
{
    return Text9->text();
}

// Three outcomes: an empty list when no character is shown, nullopt when the entries cannot be
// read, otherwise the readings.
std::optional<QStringList> CharacterPageView::shownReadings()
{
    const QString character = shownCharacter();
    if (character.isEmpty())
        return QStringList();
    const auto entries = CharacterEntries(readingsView_, character);
    if (!entries)
        return std::nullopt;
    return CharacterReadings(character, entries->texts);
}

void CharacterPageView::ShowReadingMenu(QMenu *menu, QWidget *box, const QPoint &at)
{
    // The character's own items come first, above the box's usual ones.
    QAction *first = menu->actions().value(0);
    // A file that fails leaves nothing to read here; the button says why.
    const QStringList readings = shownReadings().value_or(QStringList());
    QList<QAction *> own;
    for (const QString &reading : readings) {
        auto *speak = new QAction(QStringLiteral("朗读 %1").arg(reading), menu);
        connect(speak, &QAction::triggered, this,
                [this, reading] { emit readingRequested(reading); });
        own << speak;
    }
    // With no readings, a disabled "朗读" still shows where the items would stand.
    if (readings.isEmpty()) {
        auto *speak = new QAction(QStringLiteral("朗读"), menu);
        speak->setEnabled(false);
        own << speak;
    }
    auto *strokes = new QAction(QStringLiteral("笔顺"), menu);
    // Disabled until a lookup has shown a character.
    strokes->setEnabled(!shownCharacter().isEmpty());
    connect(strokes, &QAction::triggered, this, &CharacterPageView::strokeOrderRequested);
    own << strokes;
    menu->insertActions(first, own);
    // Separates the page's own items from the box's standard ones.
    menu->insertSeparator(first);
    // The menu is deleted once it closes, and with it the actions parented to it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup returns at once; the actions' lambdas run later, when one of them is chosen.
    menu->popup(box->mapToGlobal(at));
}

void CharacterPageView::focusInput()
{
    Text1->setFocus();
}

void CharacterPageView::setInputText(const QString &text)
{
    Text1->setText(text);
}

void CharacterPageView::setHeadCharacter(const QString &text)
{
    Text9->setText(text);
    // Listeners hear of every change, whether it comes from a lookup or from browsing.
    emit headCharacterChanged(text);
}

void CharacterPageView::setEntryText(const QString &text)
{
    QString shown = text;
    // Stored text may use CRLF line ends; they are reduced to single newlines before display.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text2->setPlainText(shown);
}

void CharacterPageView::setWordInput(const QString &text)
{
    // The page holds no word page; the main window connects this signal to one.
    emit wordInputChanged(text);
}

void CharacterPageView::setIdiomInput(const QString &text)
{
    emit idiomInputChanged(text);
}

void CharacterPageView::setCode(CodeField field, const QString &text)
{
    // A value wider than its box shows its beginning, not its end.
    Text14[field]->setText(text);
    Text14[field]->setCursorPosition(0);
}
