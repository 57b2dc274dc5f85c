/*
 * Builds the pinyin finder window. A click in the initials list or the finals list composes a
 * syllable into Label5. That label's text is then the key for the syllable lookup. The characters
 * found are split one per entry into List1, and a click there emits characterPicked. Label6, a red
 * cross, shows only when the lookup returns nothing. ComposeSyllable must run before
 * ShowSyllableCharacters, because the lookup reads Label5.
 */
#include "finders/Form2.h"

#include "data/CodeTables.h"
#include "finders/FinderWindow.h"
#include "finders/ListBox.h"
#include "finders/Syllables.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/CaptionFrame.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QLabel>

namespace
{

const QString kSong = QStringLiteral("宋体");

// Creates a ListBox with its object name and design geometry, and nothing else. Fonts and columns
// are set by the caller.
ListBox *NewListBox(QWidget *parent, const QString &name, const QRect &place)
{
    auto *list = new ListBox(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    return list;
}

// The lists of initials and finals start right under their frame's caption;
// the line height of the CJK faces here sets the caption lower than the
// design's face did, and the list would cover the foot of its characters.
void KeepBelowCaption(ListBox *list)
{
    const QFontMetrics caption(list->parentWidget()->font());
    // Worked example: with a caption ascent of 20 px, a list at y 15 with height 300 (bottom 314)
    // moves to y 22 with height 293. Its bottom edge stays where it was. A list already lower than
    // the caption keeps its place.
    const int top = qMax(list->y(), caption.ascent() + 2);
    list->setGeometry(list->x(), top, list->width(), list->geometry().bottom() + 1 - top);
}

} // namespace

Form2::Form2(QWidget *parent, SyllableLookup lookup)
    : QWidget(parent), lookup_(lookup ? std::move(lookup) : SyllableLookup(SyllableCharacters))
{
    setObjectName(QStringLiteral("Form2"));
    SetUpFinderWindow(this, QStringLiteral("拼音查字法"), 6765, 5610);

    Label1 = new QLabel(QStringLiteral("请选择声母和韵母："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(195, 150, 2595, 300));
    Label1->setFont(DesignFont(kSong, 12));

    Frame1 = NewCaptionFrame(this, QStringLiteral("Frame1"), QStringLiteral("声母"),
                             TwipsRect(180, 480, 1050, 4890));
    Frame1->setFont(DesignFont(kSong, 10.5));
    List2 = NewListBox(Frame1, QStringLiteral("List2"), TwipsRect(105, 225, 855, 4560));
    // The list takes the window's font rather than inheriting the 10.5 point font of its frame.
    List2->setFont(font());
    // This must run after the frame's font is set, because the caption height is measured from the
    // frame's font.
    KeepBelowCaption(List2);

    Frame4 = NewCaptionFrame(this, QStringLiteral("Frame4"), QStringLiteral("韵母"),
                             TwipsRect(1290, 480, 1080, 4905));
    Frame4->setFont(DesignFont(kSong, 10.5));
    List3 = NewListBox(Frame4, QStringLiteral("List3"), TwipsRect(90, 225, 885, 4560));
    List3->setFont(font());
    KeepBelowCaption(List3);

    Frame2 = NewCaptionFrame(this, QStringLiteral("Frame2"), QStringLiteral("拼音"),
                             TwipsRect(2520, 480, 2085, 705));
    Frame2->setFont(DesignFont(kSong, 10.5));
    Label5 = new QLabel(Frame2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(TwipsRect(105, 255, 1545, 345));
    Label5->setFont(DesignFont(kSong, 14.25));
    SetBgrColor(Label5, QPalette::WindowText, kLinkBlue);
    Label6 = new QLabel(QStringLiteral("×"), Frame2);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(TwipsRect(1635, 255, 360, 375));
    Label6->setFont(DesignFont(kSong, 15.75));
    SetBgrColor(Label6, QPalette::WindowText, kRed);
    Label6->hide();

    Frame3 = NewCaptionFrame(this, QStringLiteral("Frame3"), QString(),
                             TwipsRect(2505, 1200, 4095, 4185));
    List1 = NewListBox(Frame3, QStringLiteral("List1"), TwipsRect(90, 180, 3900, 3900));
    List1->setFont(DesignFont(kSong, 12));
    // Six columns: entries flow top to bottom and wrap into columns, with sideways scrolling.
    List1->setColumns(6);

    toneButton1 = NewToneButton(this, QStringLiteral("toneButton1"), QStringLiteral("关闭"),
                                TwipsRect(4755, 585, 1770, 600));

    // Either list's click recomposes the syllable from the current selection of both lists.
    connect(List2, &ListBox::Click, this, [this] {
        ComposeSyllable();
        ShowSyllableCharacters();
    });
    connect(List3, &ListBox::Click, this, [this] {
        ComposeSyllable();
        ShowSyllableCharacters();
    });
    connect(List1, &ListBox::Click, this, [this] {
        // Without a current item, no signal is sent.
        if (QListWidgetItem *item = List1->currentItem())
            emit characterPicked(item->text());
    });
    connect(toneButton1, &ToneButton::Click, this, &QWidget::close);

    // Filling the lists emits no Click: in ListBox that signal comes only from item clicks and key
    // presses.
    Form_Load();
}

void Form2::Form_Load()
{
    List2->addItems(Initials());
    List3->addItems(Finals());
}

void Form2::ComposeSyllable()
{
    // The :: qualifier calls the free ComposeSyllable rather than this member again.
    Label5->setText(::ComposeSyllable(List2->selectedText(), List3->selectedText()));
}

void Form2::ShowSyllableCharacters()
{
    Label6->hide();
    // The label's text, not the list selections, is the key, so the lookup matches exactly what
    // the window shows.
    const std::optional<QString> run = lookup_(Label5->text());
    // A missing syllable empties the list and shows the red cross.
    List1->setEntries(run ? RunEntries(*run) : QStringList());
    Label6->setVisible(!run);
}
