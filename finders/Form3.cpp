/*
 * Builds the radical finder as two overlapping steps in the same rectangle, and only one of them
 * is visible at a time. Step 1 lists radical labels, which can be narrowed by choosing a
 * stroke-count group in Combo1. A label click resolves its radical, records it in chosenRadical_
 * and switches to step 2. Step 2 lists the characters found for that radical. A click there emits
 * characterPicked, and syb returns to step 1. A left click on the window's own surface shows the
 * text selected in step 1.
 */
#include "finders/Form3.h"

#include "data/CodeTables.h"
#include "data/Messages.h"
#include "finders/FinderWindow.h"
#include "finders/ListBox.h"
#include "finders/RadicalGroups.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/CaptionFrame.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace
{

const QString kSong = QStringLiteral("宋体");
const QString kShowAll = QStringLiteral("显示全部");
const QString kRadicalIs = QStringLiteral("部首为：");

// Where Label4 ends on the right, in twips of Frame2.
constexpr int kLabel4Right = 3765 + 1200;

CaptionFrame *NewStepFrame(QWidget *parent, const QString &name, const QString &caption)
{
    // Both step frames get the same rectangle, so only their visibility tells which step is
    // showing.
    CaptionFrame *frame = NewCaptionFrame(parent, name, caption, TwipsRect(135, 105, 5235, 4020));
    // The caption font; the labels and lists inside set their own fonts.
    frame->setFont(DesignFont(kSong, 10.5));
    // A click inside a frame is not a click on the window's surface.
    frame->setAttribute(Qt::WA_NoMousePropagation);
    return frame;
}

ListBox *NewRadicalList(QWidget *parent, const QString &name)
{
    auto *list = new ListBox(parent);
    list->setObjectName(name);
    // Both radical lists share this geometry and start at five columns.
    list->setGeometry(TwipsRect(120, 720, 4980, 3180));
    list->setFont(DesignFont(kSong, 12));
    list->setColumns(5);
    return list;
}

QLabel *NewLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(DesignFont(kSong, 10.5));
    return label;
}

} // namespace

Form3::Form3(MessageInterface &messages, QWidget *parent, RadicalLookup lookup)
    : QWidget(parent), messages_(messages),
      lookup_(lookup ? std::move(lookup) : RadicalLookup(RadicalCharacters))
{
    setObjectName(QStringLiteral("Form3"));
    SetUpFinderWindow(this, QStringLiteral("部首查字法"), 5520, 4845);

    // Step 2 first, so that step 1 lies over it.
    Frame2 = NewStepFrame(this, QStringLiteral("Frame2"), QStringLiteral("第二步"));
    Label3 = NewLabel(Frame2, QStringLiteral("Label3"), QStringLiteral("请选择汉字："),
                      TwipsRect(330, 375, 1755, 330));
    // Empty until SetLabel4 fills it when a radical is chosen.
    Label4 = NewLabel(Frame2, QStringLiteral("Label4"), QString(), TwipsRect(3765, 360, 1200, 285));
    List2 = NewRadicalList(Frame2, QStringLiteral("List2"));

    Frame1 = NewStepFrame(this, QStringLiteral("Frame1"), QStringLiteral("第一步"));
    Label1 = NewLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("请选择部首笔画数："),
                      TwipsRect(210, 345, 2040, 255));
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(TwipsRect(3210, 285, 1815, 330));
    Combo1->setFont(DesignFont(kSong, 10.5));
    // Its text can be typed over, but only a group chosen from its list
    // counts; typing adds nothing to the list and completes nothing.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    List1 = NewRadicalList(Frame1, QStringLiteral("List1"));

    syb = NewToneButton(this, QStringLiteral("syb"), QStringLiteral("<<上一步"),
                        TwipsRect(150, 4230, 1410, 540));
    toneButton1 = NewToneButton(this, QStringLiteral("toneButton1"), QStringLiteral("关闭"),
                                TwipsRect(3930, 4215, 1470, 540));

    // ShowRadicalGroup reads the combo's current text, not the chosen index.
    connect(Combo1, &QComboBox::activated, this, &Form3::ShowRadicalGroup);
    connect(List1, &ListBox::Click, this, &Form3::ShowRadicalCharacters);
    connect(List2, &ListBox::Click, this, [this] {
        if (QListWidgetItem *item = List2->currentItem())
            emit characterPicked(item->text());
    });
    connect(syb, &ToneButton::Click, this, &Form3::ShowStepOne);
    connect(toneButton1, &ToneButton::Click, this, &QWidget::close);

    Form_Load();
}

void Form3::Form_Load()
{
    for (const RadicalGroup &group : RadicalGroups())
        Combo1->addItem(group.name);
    // "显示全部" stands in the box without being one of its items.
    Combo1->setCurrentIndex(-1);
    // The box now reads "显示全部", but no item with that name exists. Choosing a group from the list
    // replaces this text.
    Combo1->setEditText(kShowAll);
    // The opening labels stand in List1 until a group is chosen.
    List1->setEntries(OpeningRadicalLabels());
    Frame2->hide();
}

void Form3::ShowRadicalGroup()
{
    // If the text matches no group name, List1 keeps its entries; if several match, the last one
    // wins. The column count is recomputed from the entry count in both cases.
    const QString text = Combo1->currentText();
    for (const RadicalGroup &group : RadicalGroups())
        if (group.name == text)
            List1->setEntries(group.labels);
    List1->setColumns(RadicalColumnCount(List1->count()));
}

void Form3::ShowRadicalCharacters()
{
    QListWidgetItem *item = List1->currentItem();
    if (!item)
        return;
    // A label that yields no radical leaves the window at step 1 and chosenRadical_ unchanged.
    const QString radical = RadicalOfLabel(item->text());
    if (radical.isEmpty())
        return;
    // Recorded before the lookup, so chosenRadical() names the radical even when the index has no
    // section for it.
    chosenRadical_ = radical;
    Frame1->hide();
    Frame2->show();
    syb->show();
    // The label text is "部首为：" followed by the radical.
    SetLabel4(kRadicalIs + radical);
    // A radical the index has no section for keeps what the list showed.
    if (const std::optional<QString> run = lookup_(radical))
        List2->setEntries(RunEntries(*run));
}

void Form3::ShowStepOne()
{
    Frame1->show();
    Frame2->hide();
    syb->hide();
}

void Form3::SetLabel4(const QString &text)
{
    Label4->setText(text);
    // A qualified radical ("阝（左）") makes the text longer than the label:
    // it then grows to the left, keeping its right edge.
    const int width = qMax(Px(1200), Label4->sizeHint().width());
    Label4->setGeometry(Px(kLabel4Right) - width, Label4->y(), width, Label4->height());
}

void Form3::mousePressEvent(QMouseEvent *event)
{
    // Presses inside the step frames never arrive here, since the frames stop mouse propagation. A
    // press with any other button clears the flag.
    surfacePressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void Form3::mouseReleaseEvent(QMouseEvent *event)
{
    // It counts as a click only when both press and release use the left button and the release
    // lands inside the window. The flag is cleared on every release, so a stray release cannot
    // reuse an old press.
    const bool click = surfacePressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    surfacePressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Form_Click();
}

void Form3::Form_Click()
{
    // The text is empty when nothing in List1 is selected. The message title is the application
    // name.
    messages_.show(List1->selectedText(), QCoreApplication::applicationName(), MessageIcon::NoIcon);
}
