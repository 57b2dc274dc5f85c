// The splash window: place, ticks, clicks, and the about button of the main window.
#include "app/Form1.h"
#include "app/Form4.h"
#include "tests/MessageRecorder.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/ClickLabel.h"
#include "widgets/ui/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

int OpenSplashWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<Form4 *>(widget) && widget->isVisible())
            ++count;
    return count;
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class TestForm4 : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Each test starts without a splash window left over.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<Form4 *>(widget))
                delete widget;
    }

    void loadPlacesShowsAndTicks()
    {
        QPointer<Form4> splash = new Form4;
        splash->Form_Load();
        QCOMPARE(splash->geometry(), QRect(200, 200, 401, 280));
        QVERIFY(splash->isVisible());
        QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        auto *timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(splash->tickCount(), qint16(1));

        // Three ticks leave it open; the fourth closes it.
        for (int tick = 0; tick < 3; ++tick)
            splash->Timer1_Timer();
        QVERIFY(splash->isVisible());
        splash->Timer1_Timer();
        QVERIFY(!timer->isActive());
        QTRY_VERIFY(!splash);
    }

    void clickCloses_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("credit label") << QStringLiteral("Label1");
        QTest::newRow("picture") << QString();
    }
    void clickCloses()
    {
        QFETCH(QString, target);
        QPointer<Form4> splash = new Form4;
        splash->Form_Load();
        QWidget *widget = target.isEmpty() ? splash.data() : splash->findChild<QWidget *>(target);
        QVERIFY(widget);
        if (!target.isEmpty())
            QVERIFY(qobject_cast<ClickLabel *>(widget));
        // A click on the picture away from the label.
        const QPoint at = target.isEmpty() ? QPoint(20, 20) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTRY_VERIFY(!splash);
    }

    void startUpAndAboutButton()
    {
        QTemporaryDir empty;
        MessageRecorder messages;
        Form1Setup setup;
        setup.programDirectory = empty.path();
        setup.messages = &messages;
        Form1 form(setup);
        QPointer<Form4> first = form.splash();
        QVERIFY(first && first->isVisible());
        QCOMPARE(OpenSplashWindows(), 1);
        form.show();

        // A second showing while it is open leaves the one window and its count.
        first->Timer1_Timer();
        Click(form.findChild<ToneButton *>(QStringLiteral("toneButton5")));
        QCOMPARE(form.splash(), first.data());
        QCOMPARE(first->tickCount(), qint16(2));
        QCOMPARE(OpenSplashWindows(), 1);

        // Once closed, the button shows a new one from the start.
        first->close();
        QTRY_VERIFY(!first);
        Click(form.findChild<ToneButton *>(QStringLiteral("toneButton5")));
        QVERIFY(form.splash() && form.splash()->isVisible());
        QCOMPARE(form.splash()->tickCount(), qint16(1));
        QCOMPARE(OpenSplashWindows(), 1);
    }

    // A message that comes up while the splash is the active window (a start
    // without data.db reports it then) waits for the user after the splash
    // has closed itself.
    void messageOutlivesTheSplash()
    {
        QPointer<Form4> splash = new Form4;
        splash->Form_Load();
        splash->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), splash.data());

        bool shownAfterSplash = false;
        QTimer ticks;
        ticks.setSingleShot(true);
        connect(&ticks, &QTimer::timeout, this, [&] {
            for (int tick = 0; splash && tick < 4; ++tick)
                splash->Timer1_Timer();
        });
        // Answers once the splash has gone, or after five seconds, so a splash
        // that stays fails the test instead of hanging it.
        int polls = 0;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || (splash && ++polls < 250))
                return;
            answer.stop();
            shownAfterSplash = !splash && box->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        ticks.start(50);
        answer.start();
        QtMessageBoxes boxes;
        QCOMPARE(boxes.show(QStringLiteral("unable to open database file"),
                            QStringLiteral("Teslivo(电子版)"), MessageIcon::Error),
                 MessageAnswer::Ok);
        QVERIFY(!splash);
        QVERIFY(shownAfterSplash);
    }

    // Runs the event loop as the program does, so the application decides
    // itself when the last window has closed; the last test, as it quits.
    void programEndsWhenTheSplashHasClosed()
    {
        QTemporaryDir empty;
        MessageRecorder messages;
        Form1Setup setup;
        setup.programDirectory = empty.path();
        setup.messages = &messages;
        auto *form = new Form1(setup);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QPointer<Form4> splash = form->splash();
        QVERIFY(splash);

        bool splashOpenAfterMainClosed = false;
        QTimer close;
        close.setSingleShot(true);
        connect(&close, &QTimer::timeout, form, &QWidget::close);
        QTimer ticks;
        ticks.setSingleShot(true);
        connect(&ticks, &QTimer::timeout, this, [&] {
            splashOpenAfterMainClosed = splash && splash->isVisible();
            for (int tick = 0; splash && tick < 4; ++tick)
                splash->Timer1_Timer();
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        close.start(0);
        ticks.start(50);
        giveUp.start(5000);
        QApplication::exec();
        QVERIFY(giveUp.isActive());
        QVERIFY(splashOpenAfterMainClosed);
        QCOMPARE(lastClosed.count(), 1);
    }
};

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
