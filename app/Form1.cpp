#include "app/Form1.h"

#include "app/ShippingSettings.h"
#include "appendix/AppendixPage.h"
#include "editor/Form6.h"
#include "finders/Form2.h"
#include "finders/Form3.h"
#include "speech/MediaSyllablePlayer.h"
#include "speech/Pronunciation.h"
#include "strokes/StrokeOrderWindow.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/Artwork.h"
#include "widgets/ui/CaptionFrame.h"
#include "widgets/ui/ClassicButtonStyle.h"
#include "widgets/ui/ClickLabel.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/QtMessageBoxes.h"
#include "widgets/ui/TitleDragFilter.h"
#include "widgets/ui/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>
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

const QString kSong = QStringLiteral("宋体");

// The lines under the links run this far below the baseline of their text.
constexpr int kLineBelowBaseline = 3;

// The texts at the window's foot. The design face sets Latin letters half as
// wide as a Chinese character; the substitute's run about a seventh wider,
// which carries an address past its line and into the next link. Set
// semi-condensed, they keep to the designed measure.
QFont FootFont()
{
    QFont font = DesignFont(kSong, 10.5);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

// The last pixel column of a label's text.
int TextEnd(const QLabel *label)
{
    return label->x() + label->fontMetrics().horizontalAdvance(label->text()) - 1;
}

// Sets a foot label at the left of its place with its text on the baseline
// above the line at lineY (twips), in a box as tall as the face's line, so
// that descenders show: the substitute face is taller than the designed boxes.
void PlaceOnLine(QLabel *label, const QRect &place, int lineYTwips)
{
    const QFontMetrics metrics(label->font());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place.x(), Px(lineYTwips) - kLineBelowBaseline - metrics.ascent(),
                       qMax(place.width(), metrics.horizontalAdvance(label->text())),
                       metrics.height());
}

// What start-up found beside the program, for whoever installs it:
// QT_LOGGING_RULES="teslivo.startup.info=true".
Q_LOGGING_CATEGORY(lcStartup, "teslivo.startup", QtWarningMsg)

ClickLabel *NewLink(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &place, int lineYTwips, const QString &toolTip)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setText(caption);
    label->setFont(FootFont());
    // The addresses are chosen when the program is built: the label grows to
    // show the whole of one that is longer than the designed width.
    PlaceOnLine(label, place, lineYTwips);
    SetBgrColor(label, QPalette::WindowText, kLinkBlue);
    label->setCursor(LinkCursor());
    label->setToolTip(toolTip);
    return label;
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
    characterPage_ = new CharacterPageView(
        *messages_, setup.tables ? *setup.tables : CodeTableLookups::embedded(), this);
    SyllablePlayer *player = setup.player;
    if (!player) {
        ownPlayer_ = std::make_unique<MediaSyllablePlayer>();
        player = ownPlayer_.get();
    }
    pronunciation_ = std::make_unique<Pronunciation>(
        QDir(programDirectory_).filePath(QStringLiteral("voice")), *player, *messages_);

    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());
    setFont(DesignFont(kSong, 12));
    SetBgrColor(this, QPalette::Window, kFormBack);
    setAutoFillBackground(true);
    setFixedSize(Px(kWidthTwips), Px(kHeightTwips));

    BuildFrame();
    BuildReadingAids();
    Option1[0]->setChecked(true);
    Option1_Click(0);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(characterPage_, &CharacterPageView::pinyinFinderRequested, this,
            [this] { OpenFinder(new Form2(this)); });
    connect(characterPage_, &CharacterPageView::radicalFinderRequested, this,
            [this] { OpenFinder(new Form3(*messages_, this)); });
    connect(characterPage_, &CharacterPageView::editorRequested, this, &Form1::OpenEditor);

    Form_Load(setup.showSplash);
    characterPage_->focusInput();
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
    SetBgrColor(greyLine, QPalette::Window, 0xC0C0C0);
    auto *lightLine = new QFrame(Picture4);
    lightLine->setGeometry(Px(5745), lineTop, 2, lineHeight);
    lightLine->setAutoFillBackground(true);
    SetBgrColor(lightLine, QPalette::Window, 0xE0E0E0);

    toneButton5 = NewToneButton(Picture4, QStringLiteral("toneButton5"), QStringLiteral("关于"),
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
    auto *pageButtonStyle = new ClassicButtonStyle;
    pageButtonStyle->setParent(this);
    for (int i = 0; i < 4; ++i) {
        const int k = pageIndices[i];
        auto *button = new QPushButton(captions[i], this);
        button->setObjectName(IndexedName(QStringLiteral("Option1"), k));
        button->setGeometry(TwipsRect(105 + 1380 * i, 510, 1380, 585));
        button->setCheckable(true);
        button->setFont(DesignFont(kSong, 10.5));
        button->setStyle(pageButtonStyle);
        SetBgrColor(button, QPalette::Button, kPaperBack);
        pageButtons_->addButton(button, k);
        Option1[k] = button;
    }
    connect(pageButtons_, &QButtonGroup::idClicked, this, &Form1::Option1_Click);

    characterPage_->setGeometry(TwipsRect(150, 1230, 9300, 6540));
    Frame4[0] = characterPage_;
    wordPage_ = new SearchPage(SearchTable::Words, *messages_, this);
    wordPage_->setGeometry(TwipsRect(150, 1230, 9330, 6540));
    Frame4[1] = wordPage_;
    idiomPage_ = new SearchPage(SearchTable::Idioms, *messages_, this);
    idiomPage_->setGeometry(TwipsRect(150, 1230, 9330, 6540));
    Frame4[2] = idiomPage_;
    // A found character goes into the input boxes of both pages.
    connect(characterPage_, &CharacterPageView::wordInputChanged, wordPage_,
            &SearchPage::setInputText);
    connect(characterPage_, &CharacterPageView::idiomInputChanged, idiomPage_,
            &SearchPage::setInputText);
    appendixPage_ = new AppendixPage(
        programDirectory_, [this](const QUrl &address) { OpenAddress(address); }, this);
    appendixPage_->setGeometry(TwipsRect(150, 1230, 9345, 6540));
    Frame4[5] = appendixPage_;

    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(TwipsRect(315, 7815, 1095, 315));
    Picture3->setPixmap(BadgePicture(Picture3->size()));

    const QString web = QString::fromUtf8(TESLIVO_WEB_ADDRESS);
    const QString mail = QString::fromUtf8(TESLIVO_MAIL_ADDRESS);
    const QString mail2 = QString::fromUtf8(TESLIVO_MAIL_ADDRESS_2);
    Label13 = NewLink(this, QStringLiteral("Label13"), web, TwipsRect(1425, 7860, 2460, 225), 8085,
                      QStringLiteral("登录Teslivo（电子版）客户服务网站"));
    connect(Label13, &ClickLabel::Click, this,
            [this, web] { OpenAddress(QUrl::fromUserInput(web)); });
    Label2 = new QLabel(QStringLiteral("Email:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(FootFont());
    // On the baseline of the address beside it.
    PlaceOnLine(Label2, TwipsRect(3930, 7890, 690, 255), 8085);
    Label3 = NewLink(this, QStringLiteral("Label3"), mail, TwipsRect(4575, 7860, 1620, 240), 8085,
                     QStringLiteral("写信给作者"));
    connect(Label3, &ClickLabel::Click, this, [this, mail] { OpenAddress(MailLink(mail)); });
    Label6 = NewLink(this, QStringLiteral("Label6"), mail2, TwipsRect(6375, 7875, 2775, 255), 8100,
                     QStringLiteral("写信给作者（备用邮箱）"));
    connect(Label6, &ClickLabel::Click, this, [this, mail2] { OpenAddress(MailLink(mail2)); });

    // The labels stay at their places unless an address longer than designed
    // would run into the text after it; then that text and the rest move along.
    int end = -1;
    for (QLabel *label : {static_cast<QLabel *>(Label13), Label2, static_cast<QLabel *>(Label3),
                          static_cast<QLabel *>(Label6)}) {
        if (end >= 0 && label->x() <= end + 4)
            label->move(end + 5, label->y());
        end = TextEnd(label);
    }
}

void Form1::Form_Load(bool showSplash)
{
    // Each step stands alone: one that fails is skipped and start-up goes on.
    if (showSplash) {
        ShowSplash();
        QCoreApplication::processEvents();
    }
    const bool databaseOpen = BindDataViews();
    CutRoundedRegion();
    InstallTitleDrag();
    setWindowTitle(QStringLiteral("Teslivo(电子版)"));
    appendixPage_->OpenAppendixPage(QStringLiteral("hypy.htm"));
    LogStartup(databaseOpen);
}

void Form1::LogStartup(bool databaseOpen)
{
    if (!lcStartup().isInfoEnabled())
        return;
    const QDir dir(programDirectory_);
    qCInfo(lcStartup).noquote() << "data.db:" << dir.filePath(QStringLiteral("data.db"))
                                << (databaseOpen ? QStringLiteral("open, %1 character entries")
                                                       .arg(characterPage_->Data1.recordCount())
                                                 : QStringLiteral("not open"));
    const auto folder = [&](const QString &name, const QString &filter) {
        const QDir sub(dir.filePath(name));
        const auto files = sub.entryList({filter}, QDir::Files).size();
        qCInfo(lcStartup).noquote()
            << name + u'/' << sub.path()
            << (sub.exists() ? QStringLiteral("%1 files").arg(files) : QStringLiteral("missing"));
    };
    folder(QStringLiteral("fulu"), QStringLiteral("*.htm"));
    folder(QStringLiteral("voice"), QStringLiteral("*.mp3"));
    folder(QStringLiteral("strokes"), QStringLiteral("*.json"));
    qCInfo(lcStartup) << "started";
}

void Form1::BuildReadingAids()
{
    // Between the strip's separator and "关于".
    speakButton = NewToneButton(Picture4, QStringLiteral("speakButton"), QStringLiteral("朗读"),
                                TwipsRect(5820, 150, 780, 555));
    speakButton->setToolTip(QStringLiteral("朗读这个字的第一个读音"));
    strokeOrderButton = NewToneButton(Picture4, QStringLiteral("strokeOrderButton"),
                                      QStringLiteral("笔顺"), TwipsRect(6660, 150, 780, 555));
    strokeOrderButton->setToolTip(QStringLiteral("看这个字的笔顺"));
    connect(speakButton, &ToneButton::Click, this, &Form1::SpeakShownCharacter);
    connect(strokeOrderButton, &ToneButton::Click, this, &Form1::ShowStrokeOrder);
    connect(characterPage_, &CharacterPageView::readingRequested, this,
            [this](const QString &reading) { pronunciation_->Speak(reading); });
    connect(characterPage_, &CharacterPageView::strokeOrderRequested, this,
            &Form1::ShowStrokeOrder);
    connect(characterPage_, &CharacterPageView::headCharacterChanged, this,
            [this](const QString &character) {
                if (strokeWindow_)
                    strokeWindow_->showCharacter(character);
            });
}

void Form1::SpeakShownCharacter()
{
    const auto readings = characterPage_->shownReadings();
    if (!readings) {
        const DatabaseFailure failure = characterPage_->readingsFailure();
        messages_->show(DatabaseFaultMessage(failure.fault), QStringLiteral("朗读"),
                        MessageIcon::Error, MessageButtons::Ok, failure.detail);
    } else if (readings->isEmpty()) {
        pronunciation_->NothingToSpeak();
    } else {
        pronunciation_->Speak(readings->first());
    }
}

StrokeOrderWindow *Form1::strokeOrderWindow() const
{
    return strokeWindow_;
}

void Form1::ShowStrokeOrder()
{
    // One window, kept on the character of the page until it is closed.
    if (!strokeWindow_) {
        strokeWindow_ = new StrokeOrderWindow(
            QDir(programDirectory_).filePath(QStringLiteral("strokes")), this);
        strokeWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // Beside the main window where the screen has room, else over its right edge.
        QPoint place = geometry().topRight() + QPoint(8, 0);
        if (const QScreen *screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            place.setX(qMin(place.x(), free.right() + 1 - strokeWindow_->frameGeometry().width()));
        }
        strokeWindow_->move(place);
    }
    strokeWindow_->showCharacter(characterPage_->shownCharacter());
    strokeWindow_->show();
    strokeWindow_->raise();
}

QString Form1::databasePath() const
{
    return QDir(programDirectory_).filePath(QStringLiteral("data.db"));
}

bool Form1::BindDataViews()
{
    const QString path = databasePath();
    bool allOpen = characterPage_->BindDataViews(path, &databaseFailures_);
    allOpen = idiomPage_->BindDataViews(path, &databaseFailures_) && allOpen;
    allOpen = wordPage_->BindDataViews(path, &databaseFailures_) && allOpen;
    return allOpen;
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
    // The views report a database they could not open or read once the window
    // is up; one message per cause, not one per view.
    if (!databaseFailures_.isEmpty())
        QTimer::singleShot(0, this, &Form1::ReportDatabaseErrors);
}

void Form1::ReportDatabaseErrors()
{
    // The engine speaks English: its words and the file it was given go to
    // the detail, beneath a sentence the user can read that says the cause.
    const QList<DatabaseFailure> failures = std::exchange(databaseFailures_, {});
    for (const DatabaseFailure &failure : failures)
        messages_->show(
            DatabaseFaultMessage(failure.fault), windowTitle(), MessageIcon::Error,
            MessageButtons::Ok,
            QDir::toNativeSeparators(QDir(programDirectory_).filePath(QStringLiteral("data.db"))) +
                QLatin1Char('\n') + failure.detail);
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The lines under the three link labels.
    QPainter painter(this);
    painter.setPen(BgrColor(kLinkBlue));
    // Each line moves with its label and runs at least under the whole address.
    const auto underline = [&](const QLabel *label, int labelTwips, int fromTwips, int toTwips,
                               int yTwips) {
        const int shift = label->x() - Px(labelTwips);
        const int to = qMax(Px(toTwips) + shift, TextEnd(label));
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

template <typename Finder> void Form1::OpenFinder(Finder *finder)
{
    // Modal without a nested event loop; closing the finder discards it, so
    // every opening starts afresh.
    finder->setAttribute(Qt::WA_DeleteOnClose);
    finder->setWindowModality(Qt::ApplicationModal);
    connect(finder, &Finder::characterPicked, this,
            [this, finder](const QString &picked) { LookupPickedCharacter(finder, picked); });
    finder->show();
}

bool Form1::LookupPickedCharacter(QWidget *finder, const QString &picked)
{
    const bool found = characterPage_->LookupPickedCharacter(picked);
    if (found && finder)
        finder->close();
    return found;
}

void Form1::OpenEditor()
{
    // Modal without a nested event loop: the main window takes no input while
    // the editor is open, and the editor goes when it closes, so every opening
    // starts afresh. Its changes reach the page at the next lookup.
    auto *editor = new Form6(databasePath(), characterPage_->shownCharacter(), *messages_, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->show();
}

void Form1::OpenAddress(const QUrl &address)
{
    // A link the desktop cannot open is not reported.
    if (openUrl_)
        openUrl_(address);
    else
        QDesktopServices::openUrl(address);
}
