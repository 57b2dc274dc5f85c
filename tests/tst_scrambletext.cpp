/*
 * Checks the scramble functions. ScrambleExplanation and ScrambleRadical each undo themselves when
 * applied twice. ScrambleExplanation keeps the length and changes any nonempty text. ScrambleText
 * xors the two bytes of each UTF-16 unit with its two keys.
 */
#include "data/ScrambleText.h"

#include <QTest>

class TestScrambleText : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("entry") << QStringLiteral("啊\r\na ā á\r\n⒈叹词。【啊呀】abc 123");
        QTest::newRow("zero and surrogates")
            << (QString(QChar(0)) + QStringLiteral("𠀀") + QChar(0xdc00) + QChar(0xd800));
        // 40000 units is more than 32767, the largest signed 16-bit length.
        QTest::newRow("longer than 32767") << QString(40000, QChar(0x554a));
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const QString once = ScrambleExplanation(text);
        QCOMPARE(once.size(), text.size());
        if (!text.isEmpty())
            QVERIFY(once != text);
        QCOMPARE(ScrambleExplanation(once), text);
        QCOMPARE(ScrambleRadical(ScrambleRadical(text)), text);
    }
    void xorsEachByteWithItsKey()
    {
        const QString out = ScrambleText(QString(QChar(0x1234)), 0x0f, 0xf0);
        // The low byte 0x34 xor 0x0f is 0x3b and the high byte 0x12 xor 0xf0 is 0xe2, which gives
        // 0xe23b.
        QCOMPARE(out.at(0).unicode(), char16_t(0xe23b));
        // Units that scramble to zero stay as units.
        QCOMPARE(ScrambleText(QString(QChar(0x3c5a)), 0x5a, 0x3c), QString(QChar(0)));
    }
};

QTEST_GUILESS_MAIN(TestScrambleText)
#include "tst_scrambletext.moc"
