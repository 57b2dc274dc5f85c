// Input of the button as a user gives it: the pointer, the mouse buttons,
// the keyboard, focus and the access key, and what the button raises and
// shows for each.
#include "widgets/SystemColors.h"
#include "widgets/ToneButton.h"

#include <QCursor>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

// Reads private members of the button for the tests: the look number the face is drawn with (0 up
// and 2 down in these tests), whether the button counts the pointer as over it, and the timer it
// runs while hovered.
class ToneButtonTestAccess
{
public:
    static int shownState(const ToneButton &b) { return b.m_shownState; }
    static bool pointerOver(const ToneButton &b) { return b.m_pointerOver; }
    static const QTimer *overTimer(const ToneButton &b) { return b.m_overTimer; }
};

namespace
{
using Access = ToneButtonTestAccess;

// Everything the button raised, in order; moves are only counted.
struct EventLog {
    // Signals are logged as text in the order raised, with MouseDown carrying button, shift and
    // coordinates, so a whole exchange can be compared as one list.
    QStringList events;
    // Moves are only counted, since their number depends on how many pointer events the system
    // delivers.
    int moves = 0;

    // The signal arguments are references, so a handler may change them; handlerChangesArguments
    // shows the button acting on the changed values.
    explicit EventLog(ToneButton *b)
    {
        QObject::connect(b, &ToneButton::Click, [this] { events << "Click"; });
        QObject::connect(b, &ToneButton::MouseOver, [this] { events << "MouseOver"; });
        QObject::connect(b, &ToneButton::MouseOut, [this] { events << "MouseOut"; });
        QObject::connect(
            b, &ToneButton::MouseDown, [this](short &button, short &shift, float &x, float &y) {
                events << QString("MouseDown %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
            });
        QObject::connect(b, &ToneButton::MouseUp, [this](short &button, short &, float &, float &) {
            events << QString("MouseUp %1").arg(button);
        });
        QObject::connect(b, &ToneButton::MouseMove,
                         [this](short &, short &, float &, float &) { ++moves; });
        QObject::connect(b, &ToneButton::KeyDown, [this](short &key, short &shift) {
            events << QString("KeyDown %1 %2").arg(key).arg(shift);
        });
        QObject::connect(b, &ToneButton::KeyUp,
                         [this](short &key, short &) { events << QString("KeyUp %1").arg(key); });
        QObject::connect(b, &ToneButton::KeyPress,
                         [this](short &ascii) { events << QString("KeyPress %1").arg(ascii); });
    }
    // Returns the log and clears it, so each check sees only what was raised since the last take;
    // the move count is not reset.
    QStringList take() { return std::exchange(events, {}); }
};

// A window with a line edit on each side of the button, shown and active.
struct Fixture {
    QWidget window;
    QLineEdit *before = nullptr;
    ToneButton *button = nullptr;
    QLineEdit *after = nullptr;
    std::unique_ptr<EventLog> log;

    // The two line edits are created before and after the button, so they come before and after it
    // in focus order, which keyboardFocusKeys relies on.
    Fixture()
    {
        window.resize(200, 150);
        before = new QLineEdit(&window);
        before->setGeometry(10, 10, 100, 20);
        button = new ToneButton(&window);
        button->setCaption(QStringLiteral("Go"));
        // The button covers window x 50 to 124 and y 50 to 74; the line edit below it covers y 100
        // to 119.
        button->setGeometry(50, 50, 75, 25);
        after = new QLineEdit(&window);
        after->setGeometry(10, 100, 100, 20);
        log = std::make_unique<EventLog>(button);
        window.show();
        // The keyboard, focus and access-key tests need the window active, so construction waits
        // until it is.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Starting the pointer outside makes the first move onto the button raise MouseOver.
        pointAt(QPoint(-30, -30)); // start away from the button
    }
    QWindow *win() const { return window.windowHandle(); }
    // A point given in the button's coordinates, in the window's.
    QPoint inWindow(QPoint p) const { return button->mapTo(&window, p); }
    // The centre of the 75 by 25 button, which MouseDown reports as "37 12".
    QPoint centre() const { return QPoint(37, 12); }
    // The user moves the pointer there.
    void pointAt(QPoint p) const
    {
        // Moves the system cursor instead of sending a synthetic move, so the button's own checks
        // of the pointer position see it; processEvents lets the resulting move arrive before the
        // caller checks anything.
        QCursor::setPos(window.mapToGlobal(inWindow(p)));
        QCoreApplication::processEvents();
    }
    // Presses and releases go to the native window at window coordinates, so Qt picks the widget
    // under the point as it would for a real press.
    void press(Qt::MouseButton b, QPoint p) const { QTest::mousePress(win(), b, {}, inWindow(p)); }
    void release(Qt::MouseButton b, QPoint p) const
    {
        QTest::mouseRelease(win(), b, {}, inWindow(p));
    }
    int state() const { return Access::shownState(*button); }
};
} // namespace

class TestToneButtonEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SystemColors::useClassicColors(); }

    void click();
    void dragOffAndBack_data();
    void dragOffAndBack();
    void otherButtons_data();
    void otherButtons();
    void doubleClick();
    void hoverTracking();
    void handlerChangesArguments();
    void keyboard();
    void keyboardFocusKeys();
    void toggleMode();
    void focusLook();
    void drawingHeldBack();
    void disabledTakesNoInput();
    void accessKeys_data();
    void accessKeys();
    void accessKeyClicks();
    void regionFollowsSize();
    void backdrop();
    void backdropOfFixedSize_data();
    void backdropOfFixedSize();
};

void TestToneButtonEvents::click()
{
    Fixture f;
    f.pointAt(f.centre());
    // The move raises only the hover; the press events are logged afterwards.
    QCOMPARE(f.log->take(), QStringList{"MouseOver"});
    f.press(Qt::LeftButton, f.centre());
    QCOMPARE(f.state(), 2);
    f.release(Qt::LeftButton, f.centre());
    QCOMPARE(f.state(), 0);
    // The down look holds while the button is pressed and lifts on release; MouseDown and MouseUp
    // come first and Click comes last, and the press also gives the button focus.
    QCOMPARE(f.log->take(), (QStringList{"MouseDown 1 0 37 12", "MouseUp 1", "Click"}));
    QVERIFY(f.log->moves > 0);
    QVERIFY(f.button->hasFocus());
}

void TestToneButtonEvents::dragOffAndBack_data()
{
    QTest::addColumn<bool>("back");
    QTest::newRow("released outside") << false;
    QTest::newRow("dragged back and released") << true;
}

void TestToneButtonEvents::dragOffAndBack()
{
    QFETCH(bool, back);
    Fixture f;
    f.pointAt(f.centre());
    f.press(Qt::LeftButton, f.centre());
    QCOMPARE(f.state(), 2);
    // (37, 60) in button coordinates is window point (87, 110), on the line edit below.
    const QPoint outside(37, 60);
    f.pointAt(outside);
    // Dragging off while held drops the look to up and raises MouseOut, which may come after the
    // move, so QTRY waits for it; the hover timer is stopped.
    QCOMPARE(f.state(), 0);
    QTRY_COMPARE(f.log->events.count("MouseOut"), 1);
    QVERIFY(!Access::overTimer(*f.button)->isActive());
    if (back) {
        f.pointAt(f.centre());
        // Back over the button the down look returns, but no second MouseOver is raised while the
        // button is held.
        QCOMPARE(f.state(), 2);
        QVERIFY(!Access::pointerOver(*f.button)); // left unset while held
        f.release(Qt::LeftButton, f.centre());
        QCOMPARE(f.state(), 0);
        // Released over the button after leaving it, the press still ends in Click, after MouseUp.
        QCOMPARE(f.log->take(), (QStringList{"MouseOver", "MouseDown 1 0 37 12", "MouseOut",
                                             "MouseUp 1", "Click"}));
        // The next plain move announces the hover again.
        f.pointAt(f.centre() + QPoint(1, 0));
        QCOMPARE(f.log->take(), QStringList{"MouseOver"});
    } else {
        // Released away from the button, MouseUp is raised but Click is not.
        f.release(Qt::LeftButton, outside);
        QCOMPARE(f.log->take(),
                 (QStringList{"MouseOver", "MouseDown 1 0 37 12", "MouseOut", "MouseUp 1"}));
    }
}

void TestToneButtonEvents::otherButtons_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lookWhileHeld");
    // Right (code 2) shows no down look while held and middle (code 4) shows it; neither raises
    // Click.
    QTest::newRow("right") << Qt::RightButton << 2 << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 4 << 2;
}

void TestToneButtonEvents::otherButtons()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, code);
    QFETCH(int, lookWhileHeld);
    Fixture f;
    f.pointAt(f.centre());
    f.log->take();
    f.press(button, f.centre());
    QCOMPARE(f.state(), lookWhileHeld);
    f.release(button, f.centre());
    QCOMPARE(f.state(), 0);
    QCOMPARE(f.log->take(), (QStringList{QString("MouseDown %1 0 37 12").arg(code),
                                         QString("MouseUp %1").arg(code)}));
}

void TestToneButtonEvents::doubleClick()
{
    Fixture f;
    f.pointAt(f.centre());
    f.log->take();
    // By the expected log, a left double-click gives a full click and then a second MouseDown
    // reported at 0 0 whose release raises no Click; the look ends up.
    QTest::mouseDClick(f.win(), Qt::LeftButton, {}, f.inWindow(f.centre()));
    QCOMPARE(f.state(), 0);
    QCOMPARE(f.log->take(), (QStringList{"MouseDown 1 0 37 12", "MouseUp 1", "Click",
                                         "MouseDown 1 0 0 0", "MouseUp 1"}));
    // After a right-button press the second press of a double-click is not
    // taken as a press at all.
    QTest::mouseDClick(f.win(), Qt::RightButton, {}, f.inWindow(f.centre()));
    QCOMPARE(f.log->take(), (QStringList{"MouseDown 2 0 37 12", "MouseUp 2", "MouseUp 2"}));
}

void TestToneButtonEvents::hoverTracking()
{
    Fixture f;
    const QTimer *timer = Access::overTimer(*f.button);
    // The hover timer polls every 3 ms and runs only while the pointer is over the button.
    QCOMPARE(timer->interval(), 3);
    QVERIFY(!timer->isActive());
    f.pointAt(f.centre());
    f.pointAt(f.centre() + QPoint(5, 2));
    f.pointAt(f.centre() + QPoint(-9, 4));
    // Several moves inside raise a single MouseOver.
    QCOMPARE(f.log->events, QStringList{"MouseOver"});
    QVERIFY(timer->isActive());
    // The hover edge of look 3 is on the window's image.
    QCOMPARE(f.button->image().pixel(1, 12), qRgb(255, 178, 49));
    f.pointAt(QPoint(37, 70)); // onto the line edit below
    // Leaving onto the line edit raises MouseOut, which may come after the move, so QTRY waits;
    // the timer stops and the edge goes back to the plain colour.
    QTRY_COMPARE(f.log->events, (QStringList{"MouseOver", "MouseOut"}));
    QVERIFY(!timer->isActive());
    QCOMPARE(f.button->image().pixel(1, 12), qRgb(250, 250, 249));
    // A widget lying over the button hides it from the pointer.
    auto *cover = new QWidget(&f.window);
    cover->setGeometry(50, 50, 20, 25);
    cover->show();
    // (5,12) lies under the 20 by 25 cover at the button's left end; 20 ms spans several timer
    // periods, and still no second MouseOver is raised.
    f.pointAt(QPoint(5, 12));
    QTest::qWait(20);
    QCOMPARE(f.log->events.count("MouseOver"), 1);
}

void TestToneButtonEvents::handlerChangesArguments()
{
    Fixture f;
    f.pointAt(f.centre());
    // A handler that turns a left press into a right one: no down look, no
    // Click.
    auto c = connect(f.button, &ToneButton::MouseDown,
                     [](short &button, short &, float &, float &) { button = 2; });
    // The handler connected above runs after the log's, which was connected first; the button acts
    // on the changed code 2, so there is no down look and the release gives no Click.
    f.press(Qt::LeftButton, f.centre());
    QCOMPARE(f.state(), 0);
    f.release(Qt::LeftButton, f.centre());
    QVERIFY(!f.log->events.contains("Click"));
    disconnect(c);
    // A handler that makes "A" a Space: the button acts on Space.
    f.log->take();
    f.button->setFocus();
    // Both the down and the up key must be changed: the down look follows KeyDown and the click
    // follows a Space release.
    c = connect(f.button, &ToneButton::KeyDown, [](short &key, short &) {
        if (key == 65)
            key = 32;
    });
    auto c2 = connect(f.button, &ToneButton::KeyUp, [](short &key, short &) {
        if (key == 65)
            key = 32;
    });
    QTest::keyPress(f.button, Qt::Key_A);
    // The A press, turned into Space by the handler, shows the down look.
    QCOMPARE(f.state(), 2);
    QTest::keyRelease(f.button, Qt::Key_A);
    QCOMPARE(f.log->events.count("Click"), 1);
    disconnect(c);
    disconnect(c2);
}

void TestToneButtonEvents::keyboard()
{
    Fixture f;
    f.button->setFocus();
    QVERIFY(f.button->hasFocus());
    f.log->take();
    QTest::keyPress(f.button, Qt::Key_Space);
    QCOMPARE(f.state(), 2);
    QTest::keyRelease(f.button, Qt::Key_Space);
    QCOMPARE(f.state(), 0);
    // Space shows the down look on key down and clicks on release, after KeyUp; KeyPress carries
    // the character code 32.
    QCOMPARE(f.log->take(), (QStringList{"KeyDown 32 0", "KeyPress 32", "KeyUp 32", "Click"}));

    // Space, then A, then Space up: the last key down was not Space.
    QTest::keyPress(f.button, Qt::Key_Space);
    QTest::keyPress(f.button, Qt::Key_A);
    QTest::keyRelease(f.button, Qt::Key_Space);
    QTest::keyRelease(f.button, Qt::Key_A);
    // KeyDown reports the key code 65 for A while KeyPress reports the typed lower-case character
    // 97; the Space release neither clicks nor lifts the face because the last key down was A.
    QCOMPARE(f.log->take(), (QStringList{"KeyDown 32 0", "KeyPress 32", "KeyDown 65 0",
                                         "KeyPress 97", "KeyUp 32", "KeyUp 65"}));
    QCOMPARE(f.state(), 2); // still shown down: only a Space release lifts it
    // With Ctrl held, the Ctrl key itself raises KeyDown 17, and shift is 2 on each key down;
    // Space still clicks, and the KeyUp for Ctrl comes last.
    QTest::keyClick(f.button, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f.log->take(), (QStringList{"KeyDown 17 2", "KeyDown 32 2", "KeyPress 32", "KeyUp 32",
                                         "Click", "KeyUp 17"}));

    // Enter is left to the window.
    QTest::keyClick(f.button, Qt::Key_Return);
    // Return raises its key events with code 13 but no Click and no down look.
    QCOMPARE(f.log->take(), (QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13"}));
    QCOMPARE(f.state(), 0);
}

void TestToneButtonEvents::keyboardFocusKeys()
{
    Fixture f;
    const struct {
        Qt::Key key;
        QWidget *target;
    } cases[] = {{Qt::Key_Left, f.before},
                 {Qt::Key_Up, f.before},
                 {Qt::Key_Right, f.after},
                 {Qt::Key_Down, f.after}};
    // Each arrow moves focus from the button to a neighbour: Left and Up to the edit before, Right
    // and Down to the edit after, with no click; on failure the key code is printed in hex.
    for (const auto &c : cases) {
        f.button->setFocus();
        QTest::keyClick(f.button, c.key);
        QVERIFY2(c.target->hasFocus(), qPrintable(QString::number(c.key, 16)));
        QCOMPARE(f.log->events.count("Click"), 0);
    }
}

void TestToneButtonEvents::toggleMode()
{
    Fixture f;
    // Without the toggle mode, Value changes nothing on the face.
    f.button->setValue(true);
    QCOMPARE(f.state(), 0);
    f.button->setValue(false);

    // In toggle mode the face follows value: down while it is true and up while it is false.
    f.button->setCheckBoxBehaviour(true);
    f.pointAt(f.centre());
    // A click turns value on, and the face stays down while value is true, even under the pointer
    // and after a further move.
    f.press(Qt::LeftButton, f.centre());
    f.release(Qt::LeftButton, f.centre());
    QVERIFY(f.button->value());
    QCOMPARE(f.state(), 2); // drawn down even under the pointer
    f.pointAt(f.centre() + QPoint(3, 0));
    QCOMPARE(f.state(), 2);
    f.button->setFocus();
    // Space turns value back off and lifts the face; the mouse toggle and the key toggle each
    // raise Click, two in all.
    QTest::keyClick(f.button, Qt::Key_Space);
    QVERIFY(!f.button->value());
    QCOMPARE(f.state(), 0);
    QCOMPARE(f.log->events.count("Click"), 2);
    // Setting value from code in toggle mode redraws the face down at once.
    f.button->setValue(true);
    QCOMPARE(f.state(), 2);
}

void TestToneButtonEvents::focusLook()
{
    Fixture f;
    // Pixel (1,12) lies on the left edge, where the focus edge is drawn.
    const QRgb plain = qRgb(250, 250, 249);
    const QRgb focused = qRgb(140, 174, 231);
    QCOMPARE(f.button->image().pixel(1, 12), plain);
    f.button->setFocus();
    QCOMPARE(f.button->image().pixel(1, 12), focused);
    f.after->setFocus();
    QCOMPARE(f.button->image().pixel(1, 12), plain);
    // With the focus rectangle turned off, focus leaves the edge plain.
    f.button->setShowFocusRect(false);
    f.button->setFocus();
    QCOMPARE(f.button->image().pixel(1, 12), plain);
    // The window's default button shows the same edge.
    f.after->setFocus();
    f.button->setShowFocusRect(true);
    f.button->setDisplayAsDefault(true);
    QCOMPARE(f.button->image().pixel(1, 12), focused);
}

void TestToneButtonEvents::drawingHeldBack()
{
    Fixture f;
    // Pixel (3,12) lies on the face, inside the edge.
    const QRgb enabledFace = f.button->image().pixel(3, 12);
    const QRgb disabledFace = qRgb(231, 231, 224);

    // After DisableRefresh the image keeps its old face while properties change, until Refresh
    // draws it.
    f.button->DisableRefresh();
    f.button->setEnabled(false);
    QCOMPARE(f.button->image().pixel(3, 12), enabledFace);
    f.button->Refresh();
    QCOMPARE(f.button->image().pixel(3, 12), disabledFace);

    // A hidden button does not redraw either; showing it again draws the current state.
    f.button->hide();
    f.button->setEnabled(true);
    QCOMPARE(f.button->image().pixel(3, 12), disabledFace);
    f.button->show();
    QCOMPARE(f.button->image().pixel(3, 12), enabledFace);

    // A button without height draws nothing and keeps its image.
    f.button->resize(75, 0);
    f.button->setEnabled(false);
    QCOMPARE(f.button->image().pixel(3, 12), enabledFace);
    f.button->resize(75, 25);
    // Restoring the height redraws, with the change made in the meantime.
    QCOMPARE(f.button->image().pixel(3, 12), disabledFace);
}

void TestToneButtonEvents::disabledTakesNoInput()
{
    Fixture f;
    // The caption gets an access key so that the Alt+G path is tried as well.
    f.button->setCaption(QStringLiteral("&Go"));
    f.button->setEnabled(false);
    f.pointAt(f.centre());
    f.press(Qt::LeftButton, f.centre());
    f.release(Qt::LeftButton, f.centre());
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    // Even a direct call of AccessKeyPressed is ignored while the button is disabled.
    f.button->AccessKeyPressed();
    // No signal, no counted move and no hover timer: a disabled button ignores the pointer, keys
    // and access key alike.
    QVERIFY(f.log->events.isEmpty());
    QCOMPARE(f.log->moves, 0);
    QVERIFY(!Access::overTimer(*f.button)->isActive());
}

void TestToneButtonEvents::accessKeys_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    // The access key is the character after the first single &, in lower case; && is a literal
    // ampersand and is skipped, a trailing or lone & gives no key, and a blank after the & is
    // itself the key.
    QTest::newRow("marked") << "&Open"
                            << "o";
    // The literal pair is skipped, and the later mark makes l the key.
    QTest::newRow("after a literal pair") << "Save && &Load"
                                          << "l";
    QTest::newRow("only a literal pair") << "&&Save"
                                         << "";
    QTest::newRow("mark at the end") << "Open&"
                                     << "";
    QTest::newRow("blank after the mark") << "Fish & Chips"
                                          << " ";
    QTest::newRow("upper case") << "E&XIT"
                                << "x";
    QTest::newRow("single character") << "&"
                                      << "";
    QTest::newRow("second pair") << "A&&B&&C"
                                 << "";
    QTest::newRow("none") << "Open"
                          << "";
}

void TestToneButtonEvents::accessKeys()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    ToneButton b;
    b.setCaption(caption);
    // A null key is turned into a null string so that it compares equal to the empty rows.
    QCOMPARE(b.accessKey().isNull() ? QString() : QString(b.accessKey()), key);
}

void TestToneButtonEvents::accessKeyClicks()
{
    Fixture f;
    f.button->setCaption(QStringLiteral("&Go"));
    f.before->setFocus();
    // Alt+G clicks the button even though focus is in another widget.
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(f.log->events.count("Click"), 1);
    // A new caption moves the key.
    f.button->setCaption(QStringLiteral("&Run"));
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(&f.window, Qt::Key_R, Qt::AltModifier);
    // After the new caption, Alt+G no longer clicks and Alt+R does, making two clicks in all.
    QCOMPARE(f.log->events.count("Click"), 2);
}

void TestToneButtonEvents::regionFollowsSize()
{
    Fixture f;
    // At 75 by 25 the corner pixels (0,0) and (74,24) are cut from the mask, while (2,0) on the
    // top row is kept.
    QVERIFY(!f.button->mask().contains(QPoint(0, 0)));
    QVERIFY(!f.button->mask().contains(QPoint(74, 24)));
    QVERIFY(f.button->mask().contains(QPoint(2, 0)));
    f.button->resize(40, 20);
    // The mask follows a resize: at 40 by 20 the bottom-right cut takes the last two pixels of the
    // bottom row, (39,19) and (38,19).
    QVERIFY(!f.button->mask().contains(QPoint(39, 19)));
    QVERIFY(!f.button->mask().contains(QPoint(38, 19)));
    QVERIFY(f.button->mask().contains(QPoint(37, 19)));
    f.button->setButtonType(2);
    // With type 2 that corner pixel is back in the mask, so the corner cut depends on the type.
    QVERIFY(f.button->mask().contains(QPoint(39, 19)));
    // The cut corners are not part of the button for the pointer either.
    f.button->setButtonType(3);
    f.pointAt(QPoint(39, 19));
    // The pointer over the cut corner of type 3 raises nothing, not even MouseOver.
    QVERIFY(f.log->events.isEmpty());
}

void TestToneButtonEvents::backdrop()
{
    QWidget window;
    window.resize(120, 60);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(10, 120, 200));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    auto *b = new ToneButton(&window);
    // Type 11 draws the parent's pixels behind the button as its face.
    b->setButtonType(11);
    b->setGeometry(10, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The parent's pixels behind the button are its face.
    QCOMPARE(b->image().pixel(2, 2), qRgb(10, 120, 200));
    // The top-left and bottom-right samples both show the parent colour, and the button keeps its
    // set height of 30 after the backdrop is taken.
    QCOMPARE(b->image().pixel(77, 27), qRgb(10, 120, 200));
    QCOMPARE(b->height(), 30);
    // Taken once: a later change of the parent shows after a Refresh.
    pal.setColor(QPalette::Window, QColor(200, 20, 20));
    window.setPalette(pal);
    // The backdrop is kept, so a change to the parent shows only after Refresh takes it again.
    QCOMPARE(b->image().pixel(2, 2), qRgb(10, 120, 200));
    b->Refresh();
    QCOMPARE(b->image().pixel(2, 2), qRgb(200, 20, 20));
}

void TestToneButtonEvents::backdropOfFixedSize_data()
{
    QTest::addColumn<bool>("switchedIn");
    QTest::newRow("shown with its window") << false;
    QTest::newRow("in a layout on a page switched in") << true;
}

void TestToneButtonEvents::backdropOfFixedSize()
{
    // A button whose height cannot drop to 0 still shows the parent.
    QFETCH(bool, switchedIn);
    QTabWidget tabs;
    // When switched in, a first tab is added so that the button's page is hidden when the window
    // shows and appears only through setCurrentIndex.
    if (switchedIn)
        tabs.addTab(new QWidget, QStringLiteral("first"));
    auto *page = new QWidget;
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(10, 120, 200));
    page->setPalette(pal);
    page->setAutoFillBackground(true);
    auto *b = new ToneButton(page);
    b->setButtonType(11);
    b->setFixedSize(80, 30);
    if (switchedIn) {
        (new QVBoxLayout(page))->addWidget(b);
        // Here the button is placed by a layout on a page inside a resizable scroll area instead
        // of being moved by hand.
        auto *scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        tabs.addTab(scroll, QStringLiteral("button"));
    } else {
        b->move(10, 10);
        tabs.addTab(page, QStringLiteral("button"));
    }
    tabs.resize(200, 120);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // With one tab this selects the page already shown; with two it switches to the button's page
    // after the window is up.
    tabs.setCurrentIndex(tabs.count() - 1);
    // Either way the backdrop must be taken from the page as shown, with the fixed height of 30
    // kept.
    QCOMPARE(b->image().pixel(2, 2), qRgb(10, 120, 200));
    QCOMPARE(b->image().pixel(77, 27), qRgb(10, 120, 200));
    QCOMPARE(b->height(), 30);
}

QTEST_MAIN(TestToneButtonEvents)
#include "tst_tonebutton_events.moc"
