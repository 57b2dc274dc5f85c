// The word and idiom pages found by toneless pinyin, driven as a user does on
// a small data.db with and without the pinyin index: what is listed, in which
// order, the counter, the display, and that text matching words literally
// keeps finding them.
#include "data/PinyinIndex.h"
#include "data/ScrambleText.h"
#include "data/SearchIndex.h"
#include "search/SearchPage.h"
#include "tests/DataFixture.h"
#include "tests/FindChild.h"
#include "tests/MessageRecorder.h"
#include "tests/Typing.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace
{

// Words in table order.
const QList<QStringList> kWords = {
    {"中国人", "zhōng guó rén"},
    {"中国", "zhōng guó"},
    {"中过", "zhōng guò"},
    {"卡拉OK", "kǎ lā O K"},
    // A Latin word stored as it is written, and a word read with its letters.
    {"TAXI", ""},
    {"塔西", "tǎ xī"},
    {"一心一意", "yī xīn yī yì"},
};
const QStringList kIdioms = {"一心一意", "一见钟情"};

struct Page {
    DataFixture fixture;
    MessageRecorder messages;
    std::unique_ptr<SearchPage> page;
    bool words;

    Page(SearchTable table, bool indexed) : words(table == SearchTable::Words)
    {
        for (const QStringList &w : kWords)
            fixture.insert(QStringLiteral("ci"),
                           {w[0], w[1], Utf16LeBytes(ScrambleExplanation(w[0] + u'。'))});
        fixture.insert(QStringLiteral("ci"), {QStringLiteral("一见钟情"),
                                              QStringLiteral("yī jiàn zhōng qíng"), QByteArray()});
        for (const QString &idiom : kIdioms)
            fixture.insert(QStringLiteral("cy"), {idiom, idiom + QStringLiteral("的解释")});
        if (!BuildSearchIndexes(fixture.db(), nullptr) ||
            (indexed && !BuildPinyinIndex(fixture.db(), nullptr)))
            qFatal("no index");
        page = std::make_unique<SearchPage>(table, messages);
        if (!page->BindDataViews(fixture.path(), nullptr))
            qFatal("cannot open the fixture");
        page->show();
    }

    template <typename T> T *get(const char *wordName, const char *idiomName) const
    {
        return Child<T>(page.get(), QLatin1String(words ? wordName : idiomName));
    }
    QLineEdit *input() const { return get<QLineEdit>("Text3", "Text4"); }
    QListView *list() const { return get<QListView>("List2", "List1"); }
    QString display() const { return get<QPlainTextEdit>("wordtext", "Text10")->toPlainText(); }
    QString counter() const { return get<QLineEdit>("Text6", "Text5")->text(); }

    void search(const QString &typed) const
    {
        input()->clear();
        Type(input(), typed);
        QTest::keyClick(input(), Qt::Key_Return);
    }
    QStringList rows() const
    {
        QStringList rows;
        for (int i = 0; i < list()->model()->rowCount(); ++i)
            rows << list()->model()->index(i, 0).data().toString();
        return rows;
    }
};

} // namespace

class TestPinyinPages : public QObject
{
    Q_OBJECT

private slots:
    // Each case follows a search for "中国" that listed two words.
    void search_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<bool>("words");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QStringList>("said");
        struct Case {
            const char *name;
            bool words;
            QString typed;
            QStringList rows;
            QString counter;
            QStringList said;
        };
        const QStringList before = {QStringLiteral("中国人"), QStringLiteral("中国")};
        const Case cases[] = {
            {"toneless, in table order", true, "zhongguo", {"中国", "中过"}, "1/2", {}},
            {"syllables apart", true, "zhong guo", {"中国", "中过"}, "1/2", {}},
            {"tones given", true, "zhong1guo2", {"中国"}, "1/1", {}},
            {"not pinyin: the page's own message",
             true,
             "qwrt",
             before,
             "1/2",
             {"没有你要查询的词语，请减少查询字数后再试！"}},
            {"a Latin word stored literally", true, "OK", {"卡拉OK"}, "1/1", {}},
            {"literal match before the reading", true, "TAXI", {"TAXI"}, "1/1", {}},
            // Counted by the pattern without regard to case, listed by nothing
            // literally: read as pinyin instead of the not-found message.
            {"case apart: read as pinyin", true, "taxi", {"塔西"}, "1/1", {}},
            {"idiom", false, "yixinyiyi", {"一心一意"}, " 1/1", {}},
            {"a word is no idiom",
             false,
             "zhongguo",
             {},
             "",
             {"没有你要查询的成语，请减少查询字数后再试！"}},
        };
        for (const bool indexed : {true, false}) {
            for (const Case &c : cases)
                QTest::addRow("%s, %s", indexed ? "index" : "scan", c.name)
                    << indexed << c.words << c.typed << c.rows << c.counter << c.said;
        }
    }

    void search()
    {
        QFETCH(bool, indexed);
        QFETCH(bool, words);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QFETCH(QString, counter);
        QFETCH(QStringList, said);
        const Page page(words ? SearchTable::Words : SearchTable::Idioms, indexed);
        if (words) {
            page.search(QStringLiteral("中国"));
            QCOMPARE(page.counter(), QStringLiteral("1/2"));
        }
        page.search(typed);
        QCOMPARE(page.messages.texts(), said);
        QCOMPARE(page.rows(), rows);
        QCOMPARE(page.counter(), counter);
    }

    void chosenFromAReading()
    {
        // The idiom page shows the first idiom at once; the word page shows
        // a chosen word with its own pinyin, as after a text search.
        const Page idioms(SearchTable::Idioms, true);
        idioms.search(QStringLiteral("yi1jian4zhong1qing2"));
        QCOMPARE(idioms.display(), QStringLiteral("成语：  一见钟情\n\n解释：  一见钟情的解释"));

        const Page words(SearchTable::Words, true);
        words.search(QStringLiteral("zhong guo"));
        QVERIFY(words.display().isEmpty());
        words.list()->setCurrentIndex(words.list()->model()->index(1, 0));
        QCOMPARE(words.display(),
                 QStringLiteral("词语： 中过\n\n拼音： zhōng guò\n\n解释： 中过。"));
        QCOMPARE(words.counter(), QStringLiteral(" 2/2"));
    }
};

QTEST_MAIN(TestPinyinPages)
#include "tst_pinyinpages.moc"
