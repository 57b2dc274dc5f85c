#include "Form1.h"

#include <algorithm>

#include "Artwork.h"
#include "CaptionFrame.h"
#include "ClickLabel.h"
#include "EntryTextBox.h"
#include "Fonts.h"
#include "Form4.h"
#include "InputBox.h"
#include "QtMessageBoxes.h"
#include "ShippingSettings.h"
#include "TitleDragFilter.h"
#include "ToneButton.h"
#include "Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QUrlQuery>

namespace
{

// The designed size of the window in twips.
constexpr int kWidthTwips = 9570;
constexpr int kHeightTwips = 8250;
// The corner ellipses of the window's outline, in pixels.
constexpr int kCornerEllipse = 40;

constexpr quint32 kFormBack = 0xE0E0E0;
constexpr quint32 kPaperBack = 0xFEF7ED;
constexpr quint32 kLinkBlue = 0xFF0000;
constexpr quint32 kRed = 0x0000FF;

const QString kSong = QStringLiteral("宋体");
const QString kHei = QStringLiteral("黑体");

QString ObjectName(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

void SetColor(QWidget *widget, QPalette::ColorRole role, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(role, BgrColor(bgr));
    widget->setPalette(palette);
}

// A text box of the page: white paper, the given font, no frame when asked.
QLineEdit *NewTextBox(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                      bool framed)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(font);
    box->setFrame(framed);
    SetColor(box, QPalette::Base, kPaperBack);
    return box;
}

ToneButton *NewButton(QWidget *parent, const QString &name, const QString &caption,
                      const QRect &place)
{
    // A new button already carries the settings every button of this window uses.
    auto *button = new ToneButton(parent);
    button->setObjectName(name);
    button->setCaption(caption);
    button->setGeometry(place);
    return button;
}

ClickLabel *NewLink(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &place, const QString &toolTip)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setText(caption);
    label->setFont(DesignFont(kSong, 10.5));
    // The addresses are chosen when the program is built: the label grows to
    // show the whole of one that is longer than the designed width.
    label->resize(qMax(place.width(), label->sizeHint().width()), place.height());
    SetColor(label, QPalette::WindowText, kLinkBlue);
    label->setCursor(LinkCursor());
    label->setToolTip(toolTip);
    return label;
}

CaptionFrame *NewFrame(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &place)
{
    auto *frame = new CaptionFrame(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

QUrl MailLink(const QString &address)
{
    QUrl url(QStringLiteral("mailto:") + address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromUtf8(TESLIVO_MAIL_SUBJECT));
    url.setQuery(query);
    return url;
}

} // namespace

Form1::Form1(Form1Setup setup, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      programDirectory_(setup.programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                         : setup.programDirectory),
      openUrl_(std::move(setup.openUrl))
{
    if (setup.messages) {
        messages_ = setup.messages;
    } else {
        ownMessages_ = std::make_unique<QtMessageBoxes>();
        messages_ = ownMessages_.get();
    }
    lookup_ = std::make_unique<CharacterLookup>(
        static_cast<CharacterPage &>(*this), Data1, Data5, *messages_,
        setup.tables ? *setup.tables : CodeTableLookups::embedded());

    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());
    setFont(DesignFont(kSong, 12));
    SetColor(this, QPalette::Window, kFormBack);
    setAutoFillBackground(true);
    setFixedSize(Px(kWidthTwips), Px(kHeightTwips));

    BuildFrame();
    BuildCharacterPage();
    BuildOtherPages();
    Option1[0]->setChecked(true);
    Option1_Click(0);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load(setup.showSplash);
    Text1->setFocus();
}

Form1::~Form1() = default;

void Form1::BuildFrame()
{
    // The toolbar strip first, so the title strip lies over the rows they share.
    Picture4 = new QLabel(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setGeometry(TwipsRect(-15, 345, 10410, 840));
    Picture4->setPixmap(ToolbarStripPicture(Picture4->size()));
    const int lineTop = 6;
    const int lineHeight = Picture4->height() - 12;
    auto *greyLine = new QFrame(Picture4);
    greyLine->setGeometry(Px(5715), lineTop, 1, lineHeight);
    greyLine->setAutoFillBackground(true);
    SetColor(greyLine, QPalette::Window, 0xC0C0C0);
    auto *lightLine = new QFrame(Picture4);
    lightLine->setGeometry(Px(5745), lineTop, 2, lineHeight);
    lightLine->setAutoFillBackground(true);
    SetColor(lightLine, QPalette::Window, 0xE0E0E0);

    toneButton5 = NewButton(Picture4, QStringLiteral("toneButton5"), QStringLiteral("关于"),
                            TwipsRect(7515, 150, 915, 555));
    connect(toneButton5, &ToneButton::Click, this, &Form1::ShowSplash);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(-15, 0, 9720, 420));
    Picture1->setPixmap(TitleStripPicture(Picture1->size()));
    Picture1->setCursor(Qt::ArrowCursor);
    Picture1->setToolTip(QStringLiteral("移动窗口"));

    Picture5 = new ClickLabel(Picture1);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    Picture5->setGeometry(TwipsRect(8310, 45, 345, 330));
    Picture5->setPixmap(MinimisePicture(Picture5->size(), Picture5->y()));
    Picture5->setToolTip(QStringLiteral("最小化"));
    connect(Picture5, &ClickLabel::Click, this, &QWidget::showMinimized);

    Picture2 = new ClickLabel(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(TwipsRect(8715, 45, 345, 345));
    Picture2->setPixmap(ClosePicture(Picture2->size(), Picture2->y()));
    Picture2->setToolTip(QStringLiteral("关闭"));
    connect(Picture2, &ClickLabel::Click, this, &QWidget::close);

    const QStringList captions = {QStringLiteral("单字查询"), QStringLiteral("词语查询"),
                                  QStringLiteral("成语查询"), QStringLiteral("附      录")};
    const int pageIndices[] = {0, 1, 2, 5};
    pageButtons_ = new QButtonGroup(this);
    pageButtons_->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        const int k = pageIndices[i];
        auto *button = new QPushButton(captions[i], this);
        button->setObjectName(ObjectName(QStringLiteral("Option1"), k));
        button->setGeometry(TwipsRect(105 + 1380 * i, 510, 1380, 585));
        button->setCheckable(true);
        button->setFont(DesignFont(kSong, 10.5));
        SetColor(button, QPalette::Button, kPaperBack);
        pageButtons_->addButton(button, k);
        Option1[k] = button;
    }
    connect(pageButtons_, &QButtonGroup::idClicked, this, &Form1::Option1_Click);

    Frame4[0] = NewFrame(this, ObjectName(QStringLiteral("Frame4"), 0), QStringLiteral("单字查询"),
                         TwipsRect(150, 1230, 9300, 6540));
    Frame4[1] = NewFrame(this, ObjectName(QStringLiteral("Frame4"), 1), QStringLiteral("词语查询"),
                         TwipsRect(150, 1230, 9330, 6540));
    Frame4[2] = NewFrame(this, ObjectName(QStringLiteral("Frame4"), 2), QStringLiteral("成语查询"),
                         TwipsRect(150, 1230, 9330, 6540));
    Frame4[5] = NewFrame(this, ObjectName(QStringLiteral("Frame4"), 5), QStringLiteral("附录"),
                         TwipsRect(150, 1230, 9345, 6540));

    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(TwipsRect(315, 7815, 1095, 315));
    Picture3->setPixmap(BadgePicture(Picture3->size()));

    const QString web = QString::fromUtf8(TESLIVO_WEB_ADDRESS);
    const QString mail = QString::fromUtf8(TESLIVO_MAIL_ADDRESS);
    const QString mail2 = QString::fromUtf8(TESLIVO_MAIL_ADDRESS_2);
    Label13 = NewLink(this, QStringLiteral("Label13"), web, TwipsRect(1425, 7860, 2460, 225),
                      QStringLiteral("登录Teslivo（电子版）客户服务网站"));
    connect(Label13, &ClickLabel::Click, this,
            [this, web] { OpenAddress(QUrl::fromUserInput(web)); });
    Label2 = new QLabel(QStringLiteral("Email:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(TwipsRect(3930, 7890, 690, 255));
    Label2->setFont(DesignFont(kSong, 10.5));
    Label3 = NewLink(this, QStringLiteral("Label3"), mail, TwipsRect(4575, 7860, 1620, 240),
                     QStringLiteral("写信给作者"));
    connect(Label3, &ClickLabel::Click, this, [this, mail] { OpenAddress(MailLink(mail)); });
    Label6 = NewLink(this, QStringLiteral("Label6"), mail2, TwipsRect(6375, 7875, 2775, 255),
                     QStringLiteral("写信给作者（备用邮箱）"));
    connect(Label6, &ClickLabel::Click, this, [this, mail2] { OpenAddress(MailLink(mail2)); });

    // An address longer than its designed width pushes the labels after it along.
    Label2->resize(qMax(Label2->width(), Label2->sizeHint().width()), Label2->height());
    int right = -1;
    for (QWidget *label : {static_cast<QWidget *>(Label13), static_cast<QWidget *>(Label2),
                           static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label6)}) {
        if (right >= 0 && label->x() <= right + 4)
            label->move(right + 5, label->y());
        right = label->geometry().right();
    }
}

void Form1::BuildCharacterPage()
{
    CaptionFrame *page = Frame4[0];
    page->setFont(DesignFont(kSong, 10.5));
    const QFont pageFont = DesignFont(kSong, 10.5);

    Text1 = new InputBox(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRect(225, 285, 900, 480));
    Text1->setFont(DesignFont(kSong, 18));
    Text1->setToolTip(QStringLiteral("请输入单字"));

    toneButton2 = NewButton(page, QStringLiteral("toneButton2"), QStringLiteral("查"),
                            TwipsRect(1185, 285, 705, 480));
    pinyin = NewButton(page, QStringLiteral("pinyin"), QStringLiteral("拼音查字"),
                       TwipsRect(2070, 285, 1110, 495));
    bushou = NewButton(page, QStringLiteral("bushou"), QStringLiteral("部首查字"),
                       TwipsRect(3285, 285, 1140, 495));
    toneButton3 = NewButton(page, QStringLiteral("toneButton3"), QStringLiteral("上一个"),
                            TwipsRect(4605, 285, 1095, 495));
    toneButton4 = NewButton(page, QStringLiteral("toneButton4"), QStringLiteral("下一个"),
                            TwipsRect(5805, 285, 1095, 495));
    toneButton7 = NewButton(page, QStringLiteral("toneButton7"), QStringLiteral("手动修改"),
                            TwipsRect(7170, 285, 1365, 495));

    // Enter in the input box does what "查" does; the box keeps the key as usual.
    connect(toneButton2, &ToneButton::Click, this, [this] { lookup_->LookupCharacter(); });
    connect(Text1, &QLineEdit::returnPressed, toneButton2, &ToneButton::Click);
    connect(toneButton3, &ToneButton::Click, this, [this] { lookup_->StepBack(); });
    connect(toneButton4, &ToneButton::Click, this, [this] { lookup_->StepForward(); });

    for (const int x : {1980, 4500, 7035}) {
        auto *rule = new QFrame(page);
        rule->setFrameShape(QFrame::VLine);
        rule->setFrameShadow(QFrame::Sunken);
        rule->setGeometry(Px(x), Px(120), Px(35), Px(780 - 120));
    }

    Frame1 = NewFrame(page, QStringLiteral("Frame1"), QStringLiteral("字义"),
                      TwipsRect(150, 810, 8955, 4980));
    Frame1->setFont(DesignFont(kSong, 9));

    Text9 = NewTextBox(Frame1, QStringLiteral("Text9"), TwipsRect(150, 225, 8670, 780),
                       DesignFont(kHei, 24), false);
    SetColor(Text9, QPalette::Text, kRed);

    Text2 = new EntryTextBox(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(TwipsRect(150, 1005, 8670, 3855));
    Text2->setFont(pageFont);
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setToolTip(QStringLiteral("试一试双击"));
    SetColor(Text2, QPalette::Base, kPaperBack);
    connect(Text2, &EntryTextBox::DblClick, this, [this] {
        lookup_->LookupClickedCharacter(Text2->toPlainText(), Text2->textCursor().selectionStart());
    });

    Frame2 = NewFrame(page, QStringLiteral("Frame2"), QStringLiteral("编码"),
                      TwipsRect(165, 5835, 8955, 645));
    struct CodeBox {
        int label;
        QString caption;
        QPoint captionAt;
        int box;
        QRect boxPlace;
    };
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
        label->setObjectName(ObjectName(QStringLiteral("Label5"), code.label));
        // The captions sit between fixed boxes; at 9 points they fit the gaps,
        // and one that a wider face makes too long moves left off its box.
        label->setFont(DesignFont(kSong, 9));
        label->adjustSize();
        const int boxGap = 2;
        label->move(
            std::min(Px(code.captionAt.x()), code.boxPlace.left() - label->width() - boxGap),
            Px(code.captionAt.y()));
        Label5[code.label] = label;
        QLineEdit *box = NewTextBox(Frame2, ObjectName(QStringLiteral("Text14"), code.box),
                                    code.boxPlace, pageFont, true);
        box->setReadOnly(true);
        Text14[code.box] = box;
    }
}

void Form1::BuildOtherPages()
{
    // The input boxes that the character lookup writes; the rest of these
    // pages is built around them.
    Text3 = new QLineEdit(Frame4[1]);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(TwipsRect(135, 345, 1800, 435));
    Text3->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 12));
    Text3->setToolTip(QStringLiteral("请输入词语或部分字词"));
    Text4 = new QLineEdit(Frame4[2]);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setGeometry(TwipsRect(135, 345, 2670, 435));
    Text4->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 12));
    Text4->setToolTip(QStringLiteral("请输入成语或部分字词"));
}

void Form1::Form_Load(bool showSplash)
{
    // Each step stands alone: one that fails is skipped and start-up goes on.
    if (showSplash) {
        ShowSplash();
        QCoreApplication::processEvents();
    }
    BindDataViews();
    CutRoundedRegion();
    InstallTitleDrag();
    setWindowTitle(QStringLiteral("Teslivo(电子版)"));
    appendixAddress_ = QDir(programDirectory_).filePath(QStringLiteral("fulu/hypy.htm"));
}

bool Form1::BindDataViews()
{
    const QString path = QDir(programDirectory_).filePath(QStringLiteral("data.db"));
    bool allOpen = true;
    for (DataView *view : {&Data1, &Data2, &Data3, &Data5}) {
        if (!view->setDatabaseName(path)) {
            allOpen = false;
            if (!databaseErrors_.contains(view->errorText()))
                databaseErrors_.append(view->errorText());
        }
    }
    // Data1 is designed on the whole of zi, its first record current, so
    // browsing works before the first lookup.
    Data1.setRecordSource(QStringLiteral("zi"));
    return Data1.refresh() && allOpen;
}

bool Form1::CutRoundedRegion()
{
    const int w = width();
    const int h = height();
    const int e = kCornerEllipse;
    if (w < e || h < e)
        return false;
    QRegion region(0, e / 2, w, h - e);
    region += QRegion(e / 2, 0, w - e, h);
    region += QRegion(0, 0, e, e, QRegion::Ellipse);
    region += QRegion(w - e, 0, e, e, QRegion::Ellipse);
    region += QRegion(0, h - e, e, e, QRegion::Ellipse);
    region += QRegion(w - e, h - e, e, e, QRegion::Ellipse);
    setMask(region);
    return true;
}

bool Form1::InstallTitleDrag()
{
    titleDrag_ = new TitleDragFilter(this, this);
    Picture1->installEventFilter(titleDrag_);
    return true;
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The splash stays above the window; without a window manager to keep it
    // there, lift it again as the window comes up.
    if (splash_)
        splash_->raise();
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // The views report a database they could not open once the window is up,
    // with the engine's own words; one message for the file, not one per view.
    if (!databaseErrors_.isEmpty())
        QTimer::singleShot(0, this, &Form1::ReportDatabaseErrors);
}

void Form1::ReportDatabaseErrors()
{
    const QStringList errors = std::exchange(databaseErrors_, {});
    for (const QString &error : errors)
        messages_->show(error, windowTitle(), MessageIcon::Error);
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The lines under the three link labels.
    QPainter painter(this);
    painter.setPen(BgrColor(kLinkBlue));
    // Each line moves with its label and runs at least under the whole address.
    const auto underline = [&](const QWidget *label, int labelTwips, int fromTwips, int toTwips,
                               int yTwips) {
        const int shift = label->x() - Px(labelTwips);
        const int to = qMax(Px(toTwips) + shift, label->geometry().right());
        painter.drawLine(Px(fromTwips) + shift, Px(yTwips), to, Px(yTwips));
    };
    underline(Label13, 1425, 1410, 3885, 8085);
    underline(Label3, 4575, 4575, 6120, 8085);
    underline(Label6, 6375, 6420, 8985, 8100);
}

void Form1::Option1_Click(int index)
{
    // Only visibility changes: every page keeps its fields while hidden.
    for (const int k : {0, 1, 2, 5})
        Frame4[k]->setVisible(k == index);
}

void Form1::ShowSplash()
{
    if (splash_) {
        splash_->raise();
        return;
    }
    splash_ = new Form4;
    splash_->Form_Load();
}

bool Form1::LookupPickedCharacter(QWidget *finder, const QString &picked)
{
    const bool found = lookup_->LookupPickedCharacter(picked);
    if (found && finder)
        finder->close();
    return found;
}

CaptionFrame *Form1::page(int index) const
{
    return index >= 0 && index < int(Frame4.size()) ? Frame4[index] : nullptr;
}

void Form1::OpenAddress(const QUrl &address)
{
    // A link the desktop cannot open is not reported.
    if (openUrl_)
        openUrl_(address);
    else
        QDesktopServices::openUrl(address);
}

QString Form1::inputText() const
{
    return Text1->text();
}

void Form1::setInputText(const QString &text)
{
    Text1->setText(text);
}

void Form1::focusInput()
{
    Text1->setFocus();
}

void Form1::setHeadCharacter(const QString &text)
{
    Text9->setText(text);
}

void Form1::setEntryText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text2->setPlainText(shown);
}

void Form1::setWordInput(const QString &text)
{
    Text3->setText(text);
}

void Form1::setIdiomInput(const QString &text)
{
    Text4->setText(text);
}

void Form1::setCode(CodeField field, const QString &text)
{
    Text14[field]->setText(text);
}
