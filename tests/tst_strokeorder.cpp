// Watching the stroke order: reading the stroke files, the window writing 工
// stroke by stroke (the colour at the middle of each stroke after each step),
// replay, a character without stroke data, and every stroke file the program
// carries.
#include "strokes/StrokeCanvas.h"
#include "strokes/StrokeData.h"
#include "strokes/StrokeOrderWindow.h"
#include "widgets/ToneButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Looks for the stroke files in a folder named "strokes" beside the test executable, not in the
// working directory, so the tests that read real drawings need that folder placed next to the
// binary.
QString StrokeFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("strokes"));
}

// The colour the canvas shows at the middle of the median of stroke i.
QColor ColourAtMiddle(StrokeCanvas *canvas, int i)
{
    // Takes the median by reference from the canvas's own stroke list, so the point sampled
    // belongs to the stroke the canvas actually draws.
    const QPolygonF &median = canvas->strokes().at(i).median;
    // The middle is measured along the path, not as the centre of its bounds: for a median
    // (0,0),(100,0),(100,50) of length 150, cutting at 75 ends at (75,0), and the last point of
    // that cut is the sample point.
    const QPointF middle =
        StrokeCanvas::medianPart(median, StrokeCanvas::medianLength(median) / 2).last();
    // The canvas is rendered afresh with grab(), and boxToWidget() carries the point from
    // stroke-box coordinates into widget pixels before the colour is read.
    const QImage image = canvas->grab().toImage();
    return image.pixelColor(canvas->boxToWidget().map(middle).toPoint());
}

void Click(ToneButton *button)
{
    // Clicks at the button's centre with no modifiers, sent to the widget itself.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace

class TestStrokeOrder : public QObject
{
    Q_OBJECT

private slots:
    void outline_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QRectF>("bounds"); // after the flip: y = 900 - y
        // With y flipped as 900 - y, the corners at y 900, 900 and 800 become 0, 0 and 100, which
        // gives the 100 by 100 box at the origin.
        QTest::newRow("lines") << "M 0 900 L 100 900 L 100 800 Z" << true << QRectF(0, 0, 100, 100);
        // The bounds are those of the curves, not of their control points: after the flip the
        // quadratic reaches y 885 at its midpoint and the cubic reaches 897.5, so the height is
        // 12.5 over x from 10 to 60.
        QTest::newRow("curves") << "M 10 10 Q 20 20 30 10 C 40 0 50 0 60 10 Z" << true
                                << QRectF(10, 885, 50, 12.5);
        // A relative (lower-case) command, a missing coordinate, a token that is not a number, or
        // an empty string each make the whole outline fail.
        QTest::newRow("relative command") << "M 0 0 l 10 10 Z" << false << QRectF();
        QTest::newRow("number missing") << "M 0 0 L 10 Z" << false << QRectF();
        QTest::newRow("not a number") << "M 0 0 L 10 x Z" << false << QRectF();
        QTest::newRow("empty") << "" << false << QRectF();
    }

    void outline()
    {
        QFETCH(QString, svg);
        QFETCH(bool, valid);
        QFETCH(QRectF, bounds);
        const auto path = ParseStrokeOutline(svg);
        // bool(path) is false exactly when the parse failed, so rows marked invalid must give no
        // path at all; bounds are compared only for valid rows.
        QCOMPARE(bool(path), valid);
        if (valid)
            QCOMPARE(path->boundingRect(), bounds);
    }

    // A file reads only as a whole: strokes and medians must pair one to one, each median needs at
    // least one point of two numbers, and there must be at least one stroke; any single fault
    // gives no strokes at all.
    void strokeFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("strokes");
        QTest::newRow("two strokes")
            << QByteArray(R"({"strokes": ["M 0 0 L 9 9 Z", "M 1 1 L 5 5 Z"],
            "medians": [[[0, 0], [9, 9]], [[1, 1]]]})")
            << 2;
        QTest::newRow("not JSON") << QByteArray("{strokes") << 0;
        QTest::newRow("a median short")
            << QByteArray(R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": []})") << 0;
        QTest::newRow("an empty median")
            << QByteArray(R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": [[]]})") << 0;
        QTest::newRow("a point of one number")
            << QByteArray(R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": [[[1]]]})") << 0;
        QTest::newRow("no strokes") << QByteArray(R"({"strokes": [], "medians": []})") << 0;
    }

    void strokeFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, strokes);
        QString error;
        const auto read = ReadStrokeFile(json, &error);
        QCOMPARE(read ? int(read->size()) : 0, strokes);
        // The error text must be set exactly when nothing was read, and stay empty on success.
        QCOMPARE(error.isEmpty(), strokes > 0);
        // Only the "two strokes" row reads; its second median [1, 1] comes back as (1, 899), so
        // medians get the same y = 900 - y flip as outlines.
        if (read)
            QCOMPARE(read->at(1).median, QPolygonF({QPointF(1, 899)}));
    }

    void onlyACharacterNamesAFile_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("parent folder") << "../工";
        QTest::newRow("two characters") << "工人";
        QTest::newRow("dot") << ".";
        QTest::newRow("slash") << "/";
        QTest::newRow("empty") << "";
    }

    // A name must be exactly one character: a path with "..", several characters, a dot, a slash
    // or nothing must all be refused, and each refusal must set an error.
    void onlyACharacterNamesAFile()
    {
        // A file that such a name would reach is there, and must not be read.
        QFETCH(QString, character);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("strokes")));
        // The bait file sits in the parent of the strokes folder, which is where "../工" would
        // point.
        QFile outside(dir.filePath(QStringLiteral("工.json")));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write(R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": [[[0, 0]]]})");
        outside.close();
        QString error;
        QVERIFY(!LoadCharacterStrokes(dir.filePath(QStringLiteral("strokes")), character, &error));
        QVERIFY(!error.isEmpty());
    }

    void medianPart()
    {
        // medianPart cuts the polyline at a length along it: 40 stays on the first segment and
        // ends at (40,0); 120 uses the first 100 and then 20 down the second, ending at (100,20);
        // a length past the total of 150 returns the whole median, and 0 returns an empty polygon
        // rather than a single point.
        const QPolygonF median{{0, 0}, {100, 0}, {100, 50}};
        QCOMPARE(StrokeCanvas::medianLength(median), 150.0);
        QCOMPARE(StrokeCanvas::medianPart(median, 40), QPolygonF({{0, 0}, {40, 0}}));
        QCOMPARE(StrokeCanvas::medianPart(median, 120), QPolygonF({{0, 0}, {100, 0}, {100, 20}}));
        QCOMPARE(StrokeCanvas::medianPart(median, 500), median);
        QCOMPARE(StrokeCanvas::medianPart(median, 0), QPolygonF());
    }

    void stepsWriteTheStrokesOfGongInOrder()
    {
        StrokeOrderWindow window(StrokeFolder());
        window.show();
        window.showCharacter(QStringLiteral("工"));
        auto *canvas = window.findChild<StrokeCanvas *>(QStringLiteral("strokeCanvas"));
        auto *step = window.findChild<ToneButton *>(QStringLiteral("stepButton"));
        auto *status = window.findChild<QLabel *>(QStringLiteral("strokeStatus"));
        QVERIFY(canvas && step && status);
        // 工 has three strokes in the shipped data, and writing starts on showCharacter itself,
        // before any click.
        QCOMPARE(canvas->strokes().size(), 3);
        QVERIFY(window.isWriting());

        // The top bar, the upright, then the bottom bar: after each step the
        // strokes written are dark, the rest still the faint guide.
        for (int written = 1; written <= 3; ++written) {
            // A step click ends the running animation and leaves exactly one more stroke written,
            // so isWriting is already false right after each click.
            Click(step);
            QVERIFY(!window.isWriting());
            QCOMPARE(window.written(), written);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(ColourAtMiddle(canvas, i),
                         i < written ? StrokeCanvas::kWrittenColor : StrokeCanvas::kGuideColor);
        }
        // The status reads "3 strokes in all, 3 written".
        QCOMPARE(status->text(), QStringLiteral("共 3 笔，已写 3 笔"));
        // A step after the last stroke begins again.
        Click(step);
        // With none written, the first stroke is back to the guide colour.
        QCOMPARE(window.written(), 0);
        QCOMPARE(ColourAtMiddle(canvas, 0), StrokeCanvas::kGuideColor);
    }

    void replayWritesEveryStroke()
    {
        StrokeOrderWindow window(StrokeFolder());
        window.show();
        // The speed is set before showCharacter, so both the animation started there and the
        // replay run at this speed.
        window.findChild<QSlider *>(QStringLiteral("speedSlider"))->setValue(5);
        window.showCharacter(QStringLiteral("工"));
        auto *canvas = window.findChild<StrokeCanvas *>(QStringLiteral("strokeCanvas"));
        Click(window.findChild<ToneButton *>(QStringLiteral("stepButton")));
        // Replay after a step throws away the written stroke, starts again from none and is
        // writing at once; the third stroke is still the guide right after the click.
        Click(window.findChild<ToneButton *>(QStringLiteral("replayButton")));
        QCOMPARE(window.written(), 0);
        QVERIFY(window.isWriting());
        QCOMPARE(ColourAtMiddle(canvas, 2), StrokeCanvas::kGuideColor);
        // The animation runs on its own; the test waits up to 20 seconds for it to finish with all
        // three strokes written.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isWriting(), 20000);
        QCOMPARE(window.written(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ColourAtMiddle(canvas, i), StrokeCanvas::kWrittenColor);
    }

    void aCharacterWithoutStrokeData()
    {
        StrokeOrderWindow window(StrokeFolder());
        // Showing 工 first means the later failure must clear the three loaded strokes and disable
        // both buttons, not merely start out empty.
        window.showCharacter(QStringLiteral("工"));
        // 𠀀 lies outside the characters the drawings cover.
        window.showCharacter(QStringLiteral("𠀀"));
        auto *status = window.findChild<QLabel *>(QStringLiteral("strokeStatus"));
        // The status says there is no stroke order data for “𠀀”.
        QCOMPARE(status->text(), QStringLiteral("没有“𠀀”的笔顺数据。"));
        QVERIFY(!window.isWriting());
        QVERIFY(window.findChild<StrokeCanvas *>()->strokes().isEmpty());
        QVERIFY(!window.findChild<ToneButton *>(QStringLiteral("stepButton"))->isEnabled());
        QVERIFY(!window.findChild<ToneButton *>(QStringLiteral("replayButton"))->isEnabled());

        // An empty character gives a different status, asking the user to look up a character
        // first.
        window.showCharacter(QString());
        QCOMPARE(status->text(), QStringLiteral("请先查一个字。"));
    }

    void everyStrokeFileReads()
    {
        // The drawings beside the program: each file of a character is read
        // whole, and each stroke's median starts inside the box.
        const QDir folder(StrokeFolder());
        // The file count must pass 9000; the folder path is printed on failure, so a missing or
        // short copy beside the binary is easy to spot.
        const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
        QVERIFY2(files.size() > 9000, qPrintable(folder.path()));
        int characters = 0;
        for (const QString &file : files) {
            // chopped(5) drops ".json"; toUcs4 counts a character outside the basic plane, such as
            // 𠀀, as one, so such files are still checked.
            const QString character = file.chopped(5);
            if (character.toUcs4().size() != 1)
                continue; // the package's own description of itself
            ++characters;
            QString error;
            const auto strokes = LoadCharacterStrokes(folder.path(), character, &error);
            QVERIFY2(strokes, qPrintable(file + u' ' + error));
            // The box allows a margin of 200 above and below the kStrokeBox square but none to the
            // left or right.
            for (const Stroke &stroke : *strokes)
                QVERIFY2(
                    QRectF(0, -200, kStrokeBox, kStrokeBox + 400).contains(stroke.median.first()),
                    qPrintable(file));
        }
        QVERIFY(characters > 9000);
    }
};

QTEST_MAIN(TestStrokeOrder)
#include "tst_strokeorder.moc"
