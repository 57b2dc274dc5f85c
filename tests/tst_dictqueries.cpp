/*
 * Runs RunDictQuery in-process with argument lists, capturing its exit code and its output and
 * error streams, against a fixture database that the tool finds through the TESLIVO_DATA_DB
 * environment variable. init builds zi, ci and cy rows and the search indexes before each test,
 * and cleanup clears the variable and drops the fixture. The exit codes checked are 0 for success,
 * 1 for listings with nothing found, 2 with a usage message for bad arguments and 3 for a file
 * that cannot be opened.
 */
#include "data/SearchIndex.h"
#include "tests/DataFixture.h"
#include "tools/dict/DictQueries.h"

#include <QTest>

class TestDictQueries : public QObject
{
    Q_OBJECT

    struct Run {
        int code = -1;
        QString out;
        QString err;
    };

    // The streams are flushed so their buffered text reaches the strings before they are returned.
    static Run run(const QStringList &args)
    {
        Run result;
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.code = RunDictQuery(args, out, err);
        out.flush();
        err.flush();
        return result;
    }

    std::unique_ptr<DataFixture> m_fixture;

private slots:
    void init()
    {
        m_fixture = std::make_unique<DataFixture>();
        DataFixture &f = *m_fixture;
        f.addEntry(QStringLiteral("◆啊"), QStringLiteral("啊\r\na\r\n⒈叹词。"));
        f.addEntry(QStringLiteral("◆阿"), QStringLiteral("阿 ā"));
        f.addEntry(QStringLiteral("啊"), QStringLiteral("啊 á\n又一条"));
        for (const char *word : {"中国", "中国人", "a*b", "美国"})
            f.insert(QStringLiteral("ci"),
                     {QString::fromUtf8(word), QStringLiteral("p"), QVariant()});
        for (const char *idiom : {"一心一意", "三心二意"})
            f.insert(QStringLiteral("cy"), {QString::fromUtf8(idiom), QStringLiteral("e")});
        // Indexes are built only after all rows are inserted; a failure stops the test in init.
        QVERIFY(BuildSearchIndexes(f.db(), nullptr));
        qputenv("TESLIVO_DATA_DB", f.path().toUtf8());
    }
    void cleanup()
    {
        qunsetenv("TESLIVO_DATA_DB");
        m_fixture.reset();
    }

    void commands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        // Each entry prints as one line with its line breaks written as literal \n; ◆阿 is left out
        // because it does not contain 啊.
        QTest::newRow("entries in table order")
            << QStringList{"entries", "啊"} << 0 << "啊\\na\\n⒈叹词。\n啊 á\\n又一条\n";
        // An entry search with no result exits 1, while a count of zero still exits 0.
        QTest::newRow("entries, none") << QStringList{"entries", "吖"} << 1 << "";
        QTest::newRow("count") << QStringList{"count-words", "国"} << 0 << "3\n";
        QTest::newRow("count of 0") << QStringList{"count-words", "吖"} << 0 << "0\n";
        // count-words reads * as a pattern and counts all four words.
        QTest::newRow("count through a pattern") << QStringList{"count-words", "*"} << 0 << "4\n";
        QTest::newRow("list") << QStringList{"words", "国"} << 0 << "中国\n中国人\n美国\n";
        // words matches * literally, so only a*b is listed; ? has no literal match and exits 1.
        QTest::newRow("list after the literal check") << QStringList{"words", "*"} << 0 << "a*b\n";
        QTest::newRow("list, none literal") << QStringList{"words", "?"} << 1 << "";
        QTest::newRow("idioms") << QStringList{"idioms", "心"} << 0 << "一心一意\n三心二意\n";
        QTest::newRow("idiom count") << QStringList{"count-idioms", "一意"} << 0 << "1\n";
    }
    void commands()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        const Run result = run(args);
        QCOMPARE(result.code, code);
        QCOMPARE(result.out, out);
        QVERIFY(result.err.isEmpty());
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown command") << QStringList{"lookup", "啊"};
        QTest::newRow("missing argument") << QStringList{"stroke"};
        QTest::newRow("extra argument") << QStringList{"words", "中", "国"};
        QTest::newRow("table out of range") << QStringList{"table", "107"};
        QTest::newRow("table not a number") << QStringList{"table", "x"};
        QTest::newRow("empty search") << QStringList{"words", ""};
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        const Run result = run(args);
        QCOMPARE(result.code, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.contains(QStringLiteral("usage")));
    }

    void missingDatabase()
    {
        // Pointing the variable at a missing file gives exit code 3 and an error message.
        qputenv("TESLIVO_DATA_DB", (m_fixture->path() + QStringLiteral(".missing")).toUtf8());
        const Run result = run({QStringLiteral("words"), QStringLiteral("中")});
        QCOMPARE(result.code, 3);
        QVERIFY(result.out.isEmpty());
        QVERIFY(!result.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDictQueries)
#include "tst_dictqueries.moc"
