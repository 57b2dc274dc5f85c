// Facts of the built dictionary as the character page shows them: the real
// data.db beside the program and the embedded code tables.
#include "app/Form1.h"
#include "tests/MessageRecorder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class TestRealDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/data.db")))
            QSKIP("the build has not made data.db yet");
    }

    void characterFacts_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<QString>("wubi");
        QTest::addColumn<QString>("areaPosition");
        QTest::newRow("啊") << QStringLiteral("啊") << QStringLiteral("10")
                            << QStringLiteral("kbsk") << QStringLiteral("1601");
        QTest::newRow("工") << QStringLiteral("工") << QStringLiteral("3") << QStringLiteral("aaaa")
                            << QStringLiteral("2504");
    }
    void characterFacts()
    {
        QFETCH(QString, character);
        QFETCH(QString, strokes);
        QFETCH(QString, wubi);
        QFETCH(QString, areaPosition);
        MessageRecorder messages;
        Form1Setup setup;
        setup.messages = &messages;
        setup.showSplash = false;
        Form1 form(setup);
        form.show();
        auto *input = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
        QInputMethodEvent commit;
        commit.setCommitString(character);
        QCoreApplication::sendEvent(input, &commit);
        QTest::keyClick(input, Qt::Key_Return);

        QCOMPARE(messages.texts(), QStringList());
        const auto box = [&](int index) {
            return form.findChild<QLineEdit *>(QStringLiteral("Text14_%1").arg(index))->text();
        };
        QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("Text9"))->text(), character);
        const QString entries =
            form.findChild<QPlainTextEdit *>(QStringLiteral("Text2"))->toPlainText();
        QVERIFY(entries.startsWith(character));
        QCOMPARE(box(3), strokes);
        QCOMPARE(box(1), wubi);
        QCOMPARE(box(4), areaPosition);
        // The radical data comes from table bs.
        QVERIFY(!box(2).isEmpty());
        QVERIFY(!box(0).isEmpty());
    }
};

QTEST_MAIN(TestRealDictionary)
#include "tst_realdictionary.moc"
