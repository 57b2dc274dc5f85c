// The keyed property set a window keeps for each button: what is written,
// in which order and types, and what a load makes of a set with or without
// each key.
#include "widgets/PropertyBag.h"
#include "widgets/SystemColors.h"
#include "widgets/ToneButton.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace
{
// The 23 keys saveProperties writes, in this exact order, defaults included.
const QStringList kKeys = {"BTYPE", "TX",     "ENAB",  "FONT", "COLTYPE", "FOCUSR", "BCOL", "BCOLO",
                           "FCOL",  "FCOLO",  "MCOL",  "MPTR", "MICON",   "PICN",   "PICH", "UMCOL",
                           "SOFT",  "PICPOS", "NGREY", "FX",   "HAND",    "CHECK",  "VALUE"};

ButtonPicture picture(QRgb fill)
{
    // A 3 by 2 picture has 6 pixels, the count lowerCaseDesign looks for.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(fill);
    return ButtonPicture::fromBitmap(image);
}

// Every property away from its default.
void setAll(ToneButton &b)
{
    b.setButtonType(9);
    b.setCaption(QStringLiteral("&Save"));
    b.setEnabled(false);
    QFont font(QStringLiteral("Serif"));
    font.setPointSize(15);
    font.setItalic(true);
    b.setFont(font);
    b.setColorScheme(2);
    b.setShowFocusRect(false);
    b.setBackColor(0x112233);
    b.setBackOver(0x445566);
    // A value with the high bit set is a system colour reference, kept as written rather than as
    // RGB.
    b.setForeColor(0x8000000D);
    b.setForeOver(0x778899);
    b.setMaskColor(0x00FF00);
    // The pointer is set to 3 while the hand pointer stays off, which lets roundTrip show the load
    // overriding it.
    b.setMousePointer(3);
    b.setMouseIcon(picture(qRgb(1, 2, 3)));
    b.setPictureNormal(picture(qRgb(4, 5, 6)));
    b.setPictureOver(picture(qRgb(7, 8, 9)));
    b.setUseMaskColor(false);
    b.setSoftBevel(true);
    b.setPicturePosition(3);
    b.setUseGreyscale(true);
    b.setSpecialEffect(2);
    b.setCheckBoxBehaviour(true);
    b.setValue(true);
}
} // namespace

class TestToneButtonPersistence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SystemColors::useClassicColors(); }

    void bagKeysIgnoreCase();
    void savesEveryKeyInOrder();
    void roundTrip();
    void missingKeys();
    void partialSet();
    void lowerCaseDesign();
    void handPointerDecides_data();
    void handPointerDecides();
    void settersTellTheHost();
    void newInstance();
};

void TestToneButtonPersistence::bagKeysIgnoreCase()
{
    PropertyBag bag;
    bag.write("TX", "a");
    // Keys ignore case: the second write replaces the first, leaving one entry that reads back
    // under any case.
    bag.write("tx", "b");
    QCOMPARE(bag.size(), 1);
    QCOMPARE(bag.read("Tx").toString(), QString("b"));
    // A missing key gives the default passed in, or an invalid QVariant when none is passed.
    QCOMPARE(bag.read("none", 7).toInt(), 7);
    QVERIFY(!bag.read("none").isValid());
}

void TestToneButtonPersistence::savesEveryKeyInOrder()
{
    ToneButton b;
    PropertyBag bag;
    b.saveProperties(bag);
    // Defaults are written too.
    QCOMPARE(bag.keys(), kKeys);
    const struct {
        const char *key;
        QMetaType::Type type;
    } types[] = {
        {"BTYPE", QMetaType::Int},  {"TX", QMetaType::QString},  {"ENAB", QMetaType::Bool},
        {"FONT", QMetaType::QFont}, {"COLTYPE", QMetaType::Int}, {"BCOL", QMetaType::UInt},
        {"MCOL", QMetaType::UInt},  {"MPTR", QMetaType::Short},  {"PICPOS", QMetaType::Int},
        {"FX", QMetaType::Int},     {"HAND", QMetaType::Bool},   {"VALUE", QMetaType::Bool}};
    // Colours are stored as unsigned ints and the pointer as a short, so a loader must accept
    // exactly these types.
    for (const auto &t : types)
        QCOMPARE(bag.read(t.key).metaType().id(), int(t.type));
    QCOMPARE(bag.read("PICN").metaType(), QMetaType::fromType<ButtonPicture>());
    // Pictures are stored as ButtonPicture even when empty.
    QVERIFY(bag.read("PICN").value<ButtonPicture>().isNull());
}

void TestToneButtonPersistence::roundTrip()
{
    ToneButton a;
    setAll(a);
    PropertyBag bag;
    a.saveProperties(bag);

    // createFromProperties returns a new button the caller owns, held here by unique_ptr.
    std::unique_ptr<ToneButton> b(ToneButton::createFromProperties(bag));
    QCOMPARE(b->buttonType(), 9);
    QCOMPARE(b->caption(), QString("&Save"));
    // The access key is worked out again from the loaded caption, in lower case.
    QCOMPARE(b->accessKey(), QChar(u's'));
    QVERIFY(!b->isEnabled());
    QCOMPARE(b->font().family(), QString("Serif"));
    QCOMPARE(b->fontSize(), short(15));
    QVERIFY(b->fontItalic());
    QCOMPARE(b->colorScheme(), 2);
    QVERIFY(!b->showFocusRect());
    QCOMPARE(b->backColor(), 0x112233u);
    QCOMPARE(b->backOver(), 0x445566u);
    QCOMPARE(b->foreColor(), 0x8000000Du);
    QCOMPARE(b->foreOver(), 0x778899u);
    QCOMPARE(b->maskColor(), 0x00FF00u);
    QCOMPARE(b->mousePointer(), short(1)); // HandPointer False decides
    // The mouse icon comes back empty after the load, so MICON is left out of the comparison
    // below, as is MPTR.
    QVERIFY(b->mouseIcon().isNull());
    QCOMPARE(b->pictureNormal(), picture(qRgb(4, 5, 6)));
    QCOMPARE(b->pictureOver(), picture(qRgb(7, 8, 9)));
    QVERIFY(!b->useMaskColor());
    QVERIFY(b->softBevel());
    QCOMPARE(b->picturePosition(), 3);
    QVERIFY(b->useGreyscale());
    QCOMPARE(b->specialEffect(), 2);
    QVERIFY(!b->handPointer());
    QVERIFY(b->checkBoxBehaviour());
    QVERIFY(b->value());

    // Saving the loaded button gives the same set, but for the pointer.
    PropertyBag again;
    b->saveProperties(again);
    QCOMPARE(again.keys(), bag.keys());
    for (const QString &key : kKeys) {
        if (key == "MPTR" || key == "MICON")
            continue;
        // QVariant equality compares the stored values, fonts and pictures included.
        QVERIFY2(again.read(key) == bag.read(key), qPrintable(key));
    }
}

void TestToneButtonPersistence::missingKeys()
{
    ToneButton b;
    setAll(b);
    // Enabled is turned back on first, so the isEnabled check holds whether a missing ENAB key
    // keeps or resets the state.
    b.setEnabled(true);
    const QFont before = b.font();
    // An empty bag resets every property to its default except the font.
    b.loadProperties(PropertyBag());
    QCOMPARE(b.buttonType(), 2);
    QCOMPARE(b.caption(), QString());
    QVERIFY(b.accessKey().isNull());
    QVERIFY(b.isEnabled());
    QCOMPARE(b.font(), before); // the font stays
    QCOMPARE(b.colorScheme(), 1);
    QVERIFY(b.showFocusRect());
    QCOMPARE(b.backColor(), 0xD8E9ECu); // the system face as RGB
    QCOMPARE(b.backOver(), 0xD8E9ECu);
    QCOMPARE(b.foreColor(), 0u);
    QCOMPARE(b.foreOver(), 0u);
    // 12632256 is 0xC0C0C0.
    QCOMPARE(b.maskColor(), 12632256u);
    // A load with no HAND key gives pointer 1, unlike the 0 that InitNewInstance gives.
    QCOMPARE(b.mousePointer(), short(1));
    QVERIFY(b.mouseIcon().isNull());
    QVERIFY(b.pictureNormal().isNull());
    QVERIFY(b.pictureOver().isNull());
    QVERIFY(b.useMaskColor());
    QVERIFY(!b.softBevel());
    QCOMPARE(b.picturePosition(), 0);
    QVERIFY(!b.useGreyscale());
    QCOMPARE(b.specialEffect(), 0);
    QVERIFY(!b.handPointer());
    QVERIFY(!b.checkBoxBehaviour());
    QVERIFY(!b.value());
}

void TestToneButtonPersistence::partialSet()
{
    // The hover colours fall back to the colours just read.
    PropertyBag bag;
    // Only BCOL and FCOL are given, so BCOLO and FCOLO come from them.
    bag.write("BCOL", 0x0000FF);
    bag.write("FCOL", -2147483633); // a system colour reference as a signed number
    bag.write("ENAB", false);
    ToneButton b;
    b.loadProperties(bag);
    QCOMPARE(b.backColor(), 0x0000FFu);
    QCOMPARE(b.backOver(), 0x0000FFu);
    // The signed -2147483633 read as an unsigned 32-bit value is 4294967296 - 2147483633 =
    // 2147483663, which is 0x8000000F.
    QCOMPARE(b.foreColor(), 0x8000000Fu);
    QCOMPARE(b.foreOver(), 0x8000000Fu);
    QVERIFY(!b.isEnabled());
}

void TestToneButtonPersistence::lowerCaseDesign()
{
    PropertyBag bag;
    // Lower-case keys load because the bag ignores case.
    bag.write("btype", 3);
    bag.write("tx", "Save && &Load");
    bag.write("coltype", 3);
    bag.write("picn", QVariant::fromValue(picture(qRgb(1, 1, 1))));
    QWidget window;
    std::unique_ptr<ToneButton> b(ToneButton::createFromProperties(bag, &window));
    // The button is a child of the window, yet the unique_ptr, declared later, deletes it before
    // the window is destroyed.
    QCOMPARE(b->parentWidget(), &window);
    QCOMPARE(b->buttonType(), 3);
    QCOMPARE(b->caption(), QString("Save && &Load"));
    QCOMPARE(b->accessKey(), QChar(u'l'));
    QCOMPARE(b->colorScheme(), 3);
    QVERIFY(!b->pictureNormal().isNull());
    // The load measured the picture, so the face shows all of its pixels.
    b->resize(90, 30);
    // previewImage draws look 0; exactly six pixels of the picture's colour, one for each pixel of
    // the 3 by 2 picture, means the load measured the whole picture.
    const QImage face = b->previewImage(0, false, false);
    int dark = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            dark += face.pixel(x, y) == qRgb(1, 1, 1);
    QCOMPARE(dark, 6);
}

void TestToneButtonPersistence::handPointerDecides_data()
{
    QTest::addColumn<bool>("hand");
    QTest::addColumn<short>("pointer");
    QTest::addColumn<Qt::CursorShape>("shape");
    // With HAND on, the pointer becomes 99 and the cursor a pointing hand; with it off, the
    // pointer becomes 1 and the cursor an arrow; the MPTR of 3 is overridden in both rows.
    QTest::newRow("hand") << true << short(99) << Qt::PointingHandCursor;
    QTest::newRow("no hand") << false << short(1) << Qt::ArrowCursor;
}

void TestToneButtonPersistence::handPointerDecides()
{
    QFETCH(bool, hand);
    QFETCH(short, pointer);
    QFETCH(Qt::CursorShape, shape);
    PropertyBag bag;
    // MPTR is written as a short, the type saveProperties uses.
    bag.write("MPTR", QVariant::fromValue<short>(3));
    bag.write("HAND", hand);
    ToneButton b;
    b.loadProperties(bag);
    QCOMPARE(b.mousePointer(), pointer);
    QCOMPARE(b.cursor().shape(), shape);
    QCOMPARE(b.handPointer(), hand);
}

void TestToneButtonPersistence::settersTellTheHost()
{
    ToneButton b;
    QSignalSpy spy(&b, &ToneButton::persistedPropertyChanged);
    b.setCaption(QStringLiteral("x"));
    b.setButtonType(4);
    b.setFont(QFont(QStringLiteral("Serif")));
    b.setEnabled(false);
    // Caption, type, font and enabled each signal once, four in all.
    QCOMPARE(spy.count(), 4);
    // The font shortcuts change the font without telling.
    b.setFontBold(true);
    b.setFontSize(20);
    b.setFontName(QStringLiteral("Sans"));
    // The bold, size and name setters change the font but raise no signal, so the count stays at
    // four.
    QCOMPARE(spy.count(), 4);
    QVERIFY(b.fontBold());
    QCOMPARE(b.fontSize(), short(20));
}

void TestToneButtonPersistence::newInstance()
{
    // A button placed in a window designer takes its colours from the
    // palette and its name as its caption; everything else is cleared.
    ToneButton b;
    setAll(b);
    // The hand pointer is turned on so that the reset must turn it off again.
    b.setHandPointer(true);
    QFont hostFont(QStringLiteral("Sans"));
    hostFont.setPointSize(9);
    // The caption becomes the given name and the font becomes the host's, while the other
    // properties go back to their defaults.
    b.InitNewInstance(QStringLiteral("toneButton1"), hostFont);
    QCOMPARE(b.caption(), QString("toneButton1"));
    QCOMPARE(b.font(), hostFont);
    QCOMPARE(b.buttonType(), 2);
    QCOMPARE(b.colorScheme(), 1);
    QCOMPARE(b.backColor(), 0xD8E9ECu);
    QCOMPARE(b.backOver(), 0xD8E9ECu);
    QCOMPARE(b.foreColor(), 0u);
    QCOMPARE(b.maskColor(), 12632256u);
    QVERIFY(b.isEnabled());
    QVERIFY(b.showFocusRect());
    QVERIFY(b.useMaskColor());
    // A new instance gets pointer 0, where a load without keys gives 1.
    QCOMPARE(b.mousePointer(), short(0));
    QVERIFY(!b.handPointer());
    QVERIFY(b.pictureNormal().isNull());
    QCOMPARE(b.specialEffect(), 0);
    QVERIFY(!b.value());
    QVERIFY(!b.checkBoxBehaviour());
}

QTEST_MAIN(TestToneButtonPersistence)
#include "tst_tonebutton_persistence.moc"
