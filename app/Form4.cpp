#include "app/Form4.h"

#include "app/ShippingSettings.h"
#include "widgets/ui/Artwork.h"
#include "widgets/ui/ClickLabel.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

namespace
{
const QSize kSplashSize(401, 280);
const QPoint kSplashPlace(200, 200);
} // namespace

Form4::Form4(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt leaves splash windows out of "last window closed"; this one counts, so
    // closing the main window ends the program only once the splash is gone.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(kSplashSize);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, SplashPicture(kSplashSize));
    setPalette(palette);
    setAutoFillBackground(true);

    Label1 = new ClickLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(4320, 2280, 1440, 255));
    Label1->setFont(DesignFont(QStringLiteral("宋体"), 12));
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, BgrColor(0xFFFFFF));
    Label1->setPalette(labelPalette);
    Label1->setText(QString::fromUtf8(TESLIVO_CREDIT));
    connect(Label1, &ClickLabel::Click, this, &QWidget::close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
}

void Form4::Form_Load()
{
    ticks_ = 1;
    // Fixed place and size in pixels, whatever the screen: it is not re-centred.
    setGeometry(QRect(kSplashPlace, kSplashSize));
    show();
    raise();
    Timer1->start();
}

void Form4::Timer1_Timer()
{
    ++ticks_;
    if (ticks_ >= 5) {
        Timer1->stop();
        close();
    }
}

void Form4::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        close();
}
