// The word page and the idiom page driven as a user does, on a small data.db:
// searches that find, find nothing or match only through the pattern rules,
// the counter, the chosen row and its display.
#include "data/SearchIndex.h"
#include "search/SearchPage.h"
#include "tests/DataFixture.h"
#include "tests/FindChild.h"
#include "tests/MessageRecorder.h"
#include "tests/Typing.h"
#include "widgets/ToneButton.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace
{

// One ci row as the tests write it. The explanation is plain here and is scrambled only when
// FillWords inserts it.
struct Word {
    QString word;
    QString pinyin;
    QString explanation;
};

// Words in table order: twelve hold 天, the first holds the second.
const QList<Word> kWords = {
    {"天下第一", "tiān xià dì yī", "天下没有能比得上的。"},
    {"天下", "tiān xià", "指全中国或全世界。"},
    {"天气", "tiān qì", "一定区域一定时间内大气中的物理状态。"},
    {"天空", "tiān kōng", "日月星辰罗列的广大空间。"},
    {"今天", "jīn tiān", "说话时的这一天。"},
    {"明天", "míng tiān", "今天的下一天。"},
    {"天真", "tiān zhēn", "心地单纯。"},
    {"天才", "tiān cái", "卓越的创造力。"},
    {"蓝天", "lán tiān", "蔚蓝色的天空。"},
    {"晴天", "qíng tiān", "晴朗的天气。"},
    {"天使", "tiān shǐ", "神的使者。"},
    {"天地", "tiān dì", "天和地。"},
    {"WiFi", "", "无线局域网。"},
    {"卡拉 OK", "kǎ lā OK", "伴唱的娱乐方式。"},
    {"rock'n'roll", "", "摇滚乐。"},
    {"[注]", "", "注释的标记。"},
};
// Idioms in table order: twelve hold 一.
const QStringList kIdioms = {"一心一意", "一举两得", "一帆风顺", "一马当先", "一见钟情",
                             "一目了然", "一石二鸟", "一路平安", "一言为定", "一丝不苟",
                             "一鸣惊人", "独一无二", "自以为是"};

// The explanation is built from the idiom itself, so each expected display can be built without
// reading the table.
QString IdiomExplanation(const QString &idiom)
{
    return QStringLiteral("“%1”的解释，照存照显。").arg(idiom);
}

QString WordShown(const Word &word)
{
    // The word page's display: each label followed by one blank, and the parts separated by blank
    // lines. An empty pinyin or explanation leaves its label with nothing after it.
    return QStringLiteral("词语： %1\n\n拼音： %2\n\n解释： %3")
        .arg(word.word, word.pinyin, word.explanation);
}

QString IdiomShown(const QString &idiom)
{
    // The idiom page puts two blanks after each label, unlike the word page.
    return QStringLiteral("成语：  %1\n\n解释：  %2").arg(idiom, IdiomExplanation(idiom));
}

QStringList FirstWords(int n)
{
    // Expected rows for a search that matches the first n words, in table order.
    QStringList words;
    for (int i = 0; i < n; ++i)
        words << kWords.at(i).word;
    return words;
}

// "title|icon|text" of each message shown.
QStringList Said(const MessageRecorder &messages)
{
    // Each message becomes one string, so whole lists compare with QCOMPARE and print readably on
    // failure.
    QStringList said;
    for (const RecordedMessage &m : messages.messages)
        said << QStringLiteral("%1|%2|%3").arg(m.title).arg(int(m.icon)).arg(m.text);
    return said;
}

QString Message(const char *title, MessageIcon icon, const char *text)
{
    // Built the same way as Said, so an expected entry matches a recorded one exactly. The icon is
    // written as its integer.
    return QStringLiteral("%1|%2|%3")
        .arg(QString::fromUtf8(title))
        .arg(int(icon))
        .arg(QString::fromUtf8(text));
}

void FillWords(DataFixture &fixture)
{
    // Explanations go in scrambled, as UTF-16LE bytes, so the page must unscramble them to show
    // the plain text.
    for (const Word &w : kWords)
        fixture.insert(QStringLiteral("ci"),
                       {w.word, w.pinyin, Utf16LeBytes(ScrambleExplanation(w.explanation))});
    // A word without pinyin or explanation.
    fixture.insert(QStringLiteral("ci"), {QStringLiteral("空白"), QVariant(), QVariant()});
}

void FillIdioms(DataFixture &fixture)
{
    for (const QString &idiom : kIdioms)
        fixture.insert(QStringLiteral("cy"), {idiom, IdiomExplanation(idiom)});
}

// One page on the fixture, shown, its messages recorded.
struct Page {
    // The fixture is declared before page, and members are destroyed in reverse order, so the page
    // goes before the fixture.
    DataFixture fixture;
    MessageRecorder messages;
    std::unique_ptr<SearchPage> page;
    // True on the word page. It decides which object names get() looks up.
    bool words;

    explicit Page(SearchTable table, bool bind = true) : words(table == SearchTable::Words)
    {
        // Both tables are filled whatever the page, and the search indexes are built from them
        // before the page opens.
        FillWords(fixture);
        FillIdioms(fixture);
        // qFatal ends the whole test run, because no test can go on without the index.
        if (!BuildSearchIndexes(fixture.db(), nullptr))
            qFatal("no search index");
        page = std::make_unique<SearchPage>(table, messages);
        // With bind false the page is never pointed at the fixture; unreadableDatabaseIsReported
        // uses this to search with no database.
        if (bind && !page->BindDataViews(fixture.path(), nullptr))
            qFatal("cannot open the fixture");
        page->show();
    }

    template <typename T> T *get(const char *wordName, const char *idiomName) const
    {
        return Child<T>(page.get(), QLatin1String(words ? wordName : idiomName));
    }
    QLineEdit *input() const { return get<QLineEdit>("Text3", "Text4"); }
    // This is the button pressed when byEnter is false, as in the 查 rows of the tests.
    ToneButton *button() const { return get<ToneButton>("word", "toneButton1"); }
    QListView *list() const { return get<QListView>("List2", "List1"); }
    QPlainTextEdit *display() const { return get<QPlainTextEdit>("wordtext", "Text10"); }
    QLineEdit *counter() const { return get<QLineEdit>("Text6", "Text5"); }

    void search(const QString &typed, bool byEnter = true) const
    {
        // Clearing first makes the typed text replace whatever the last search left.
        input()->clear();
        Type(input(), typed);
        if (byEnter)
            QTest::keyClick(input(), Qt::Key_Return);
        else
            QTest::mouseClick(button(), Qt::LeftButton, {}, button()->rect().center());
    }
    QStringList rows() const
    {
        QStringList rows;
        for (int i = 0; i < list()->model()->rowCount(); ++i)
            rows << list()->model()->index(i, 0).data().toString();
        return rows;
    }
    QList<int> selectedRows() const
    {
        QList<int> selected;
        for (const QModelIndex &index : list()->selectionModel()->selectedIndexes())
            selected << index.row();
        return selected;
    }
    void choose(int row) const
    {
        // Clicking the centre of the row chooses it as a user would, through the list's own
        // selection handling.
        const QRect place = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, place.center());
    }
};

} // namespace

// Each test builds its own Page, so the fixture, the indexes and the recorded messages start fresh
// every time.
class TestSearchPage : public QObject
{
    Q_OBJECT

private slots:
    // A first search lists twelve rows; then another search.
    void searchAfterTwelveRows_data()
    {
        QTest::addColumn<bool>("words");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("input"); // afterwards

        // After the first search the page lists twelve rows. Where the second search fails, the
        // rows show whether that list was kept or cleared.
        const QStringList twelveWords = FirstWords(12);
        const QStringList twelveIdioms = kIdioms.mid(0, 12);
        const QString notFoundWord =
            Message("未查到", MessageIcon::Error, "本字典中未加入此词语！");
        const QString notFoundIdiom =
            Message("未查到", MessageIcon::Error, "本字典中未加入此成语！");

        // Empty input is an error. It leaves the twelve rows, the counter and the empty display as
        // they were.
        QTest::newRow("words: empty input")
            << true << QString()
            << QStringList{Message("查询", MessageIcon::Error, "请输入要查询的词语！")}
            << twelveWords << "1/12" << QString() << QString();
        // A search that matches nothing gives a warning, clears the input and keeps the twelve
        // rows listed.
        QTest::newRow("words: no match")
            << true << QStringLiteral("火星")
            << QStringList{Message("查询", MessageIcon::Warning,
                                   "没有你要查询的词语，请减少查询字数后再试！")}
            << twelveWords << "1/12" << QString() << QString();
        // Every word matches the pattern, none holds the star itself.
        QTest::newRow("words: star alone")
            << true << QStringLiteral("*") << QStringList{notFoundWord} << QStringList() << "1/12"
            << QString() << QStringLiteral("*");
        // Matching keeps case, so wifi misses WiFi. As with the star, this empties the list and
        // keeps the input.
        QTest::newRow("words: other case only")
            << true << QStringLiteral("wifi") << QStringList{notFoundWord} << QStringList()
            << "1/12" << QString() << QStringLiteral("wifi");
        // A leading blank stays part of the search and finds 卡拉 OK alone.
        QTest::newRow("words: leading blank")
            << true << QStringLiteral(" OK") << QStringList() << QStringList{"卡拉 OK"} << "1/1"
            << QString() << QStringLiteral(" OK");
        // A trailing blank gets the no-match warning instead, with the twelve rows kept and the
        // input cleared.
        QTest::newRow("words: trailing blank")
            << true << QStringLiteral("OK ")
            << QStringList{Message("查询", MessageIcon::Warning,
                                   "没有你要查询的词语，请减少查询字数后再试！")}
            << twelveWords << "1/12" << QString() << QString();
        // The apostrophe and the unclosed bracket below are matched as plain characters.
        QTest::newRow("words: apostrophe")
            << true << QStringLiteral("'") << QStringList() << QStringList{"rock'n'roll"} << "1/1"
            << QString() << QStringLiteral("'");
        QTest::newRow("words: unclosed bracket")
            << true << QStringLiteral("[注") << QStringList() << QStringList{"[注]"} << "1/1"
            << QString() << QStringLiteral("[注");

        // The idiom counter has a leading blank: " 1/12" against the word page's "1/12".
        QTest::newRow("idioms: empty input")
            << false << QString()
            << QStringList{Message("查询", MessageIcon::Error, "请输入要查询的成语！")}
            << twelveIdioms << " 1/12" << QString() << QString();
        QTest::newRow("idioms: no match")
            << false << QStringLiteral("火星")
            << QStringList{Message("查询", MessageIcon::Warning,
                                   "没有你要查询的成语，请减少查询字数后再试！")}
            << twelveIdioms << " 1/12" << QString() << QString();
        QTest::newRow("idioms: star alone")
            << false << QStringLiteral("*") << QStringList{notFoundIdiom} << QStringList()
            << " 1/12" << QString() << QStringLiteral("*");
        // A found idiom is shown at once, with no row chosen by hand.
        QTest::newRow("idioms: found")
            << false << QStringLiteral("自以为") << QStringList() << QStringList{"自以为是"}
            << " 1/1" << IdiomShown(QStringLiteral("自以为是")) << QStringLiteral("自以为");
    }
    void searchAfterTwelveRows()
    {
        QFETCH(bool, words);
        QFETCH(QString, typed);
        QFETCH(QStringList, said);
        QFETCH(QStringList, rows);
        QFETCH(QString, counter);
        QFETCH(QString, display);
        QFETCH(QString, input);

        const Page p(words ? SearchTable::Words : SearchTable::Idioms);
        p.search(words ? QStringLiteral("天") : QStringLiteral("一"));
        QCOMPARE(p.rows().size(), 12);
        QVERIFY(p.messages.messages.isEmpty());
        // Focus goes to the list before the second search. Finding it back in the input after an
        // empty search then shows that the page moved it there.
        p.list()->setFocus();

        p.search(typed);
        QCOMPARE(Said(p.messages), said);
        QCOMPARE(p.rows(), rows);
        QCOMPARE(p.counter()->text(), counter);
        QCOMPARE(p.display()->toPlainText(), display);
        QCOMPARE(p.input()->text(), input);
        if (typed.isEmpty())
            QTRY_VERIFY(p.input()->hasFocus());
    }

    void twelveRowsThenChoose_data()
    {
        QTest::addColumn<bool>("words");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("words, Enter") << true << true;
        QTest::newRow("words, 查") << true << false;
        QTest::newRow("idioms, Enter") << false << true;
        QTest::newRow("idioms, 查") << false << false;
    }
    void twelveRowsThenChoose()
    {
        QFETCH(bool, words);
        QFETCH(bool, byEnter);
        const Page p(words ? SearchTable::Words : SearchTable::Idioms);
        // Expected display for a given row on the page under test.
        const auto shown = [&](int row) {
            return words ? WordShown(kWords.at(row)) : IdiomShown(kIdioms.at(row));
        };

        p.search(words ? QStringLiteral("天") : QStringLiteral("一"), byEnter);
        QCOMPARE(p.rows(), words ? FirstWords(12) : kIdioms.mid(0, 12));
        QVERIFY(p.messages.messages.isEmpty());
        // The word page waits for a choice; the idiom page shows its first row.
        if (words) {
            QCOMPARE(p.counter()->text(), QStringLiteral("1/12"));
            QCOMPARE(p.selectedRows(), QList<int>());
            QCOMPARE(p.display()->toPlainText(), QString());
        } else {
            QCOMPARE(p.counter()->text(), QStringLiteral(" 1/12"));
            QCOMPARE(p.selectedRows(), QList<int>{0});
            QCOMPARE(p.display()->toPlainText(), shown(0));
        }

        // Choosing row 2 gives " 3/12": the counter is one-based, and after a choice the word
        // page's counter also gains the leading blank.
        p.choose(2);
        QCOMPARE(p.counter()->text(), QStringLiteral(" 3/12"));
        QCOMPARE(p.display()->toPlainText(), shown(2));
        // Down moves to row 3; the counter and the display follow the current row.
        QTest::keyClick(p.list(), Qt::Key_Down);
        QCOMPARE(p.counter()->text(), QStringLiteral(" 4/12"));
        QCOMPARE(p.display()->toPlainText(), shown(3));
    }

    void chosenWordShowsItsOwnRecord()
    {
        const Page p(SearchTable::Words);
        // 天下第一 comes first and holds 天下.
        p.search(QStringLiteral("天下"));
        QCOMPARE(p.rows(), FirstWords(2));
        // Row 1 must show 天下's own record, not that of 天下第一, the first row that holds the text
        // typed.
        p.choose(1);
        QCOMPARE(p.display()->toPlainText(), WordShown(kWords.at(1)));
        QCOMPARE(p.counter()->text(), QStringLiteral(" 2/2"));

        // Stored without pinyin and explanation: empty parts.
        p.search(QStringLiteral("空白"));
        p.choose(0);
        // A null pinyin and a null explanation show as empty parts.
        QCOMPARE(p.display()->toPlainText(), WordShown({QStringLiteral("空白"), {}, {}}));
        QVERIFY(p.messages.messages.isEmpty());
    }

    // More rows than a 16-bit counter holds: all are listed and counted.
    void trueCountBeyondSixteenBits()
    {
        Page p(SearchTable::Idioms);
        // 33000 is more than 32767, the largest signed 16-bit value.
        const int many = 33000;
        // All inserts run in one transaction. The indexes are rebuilt before COMMIT, so they cover
        // the new rows.
        QVERIFY(p.fixture.exec("BEGIN"));
        for (int i = 0; i < many; ++i)
            QVERIFY(p.fixture.insert(QStringLiteral("cy"),
                                     {QStringLiteral("多%1").arg(i), QStringLiteral("多")}));
        QVERIFY(BuildSearchIndexes(p.fixture.db(), nullptr));
        QVERIFY(p.fixture.exec("COMMIT"));
        p.search(QStringLiteral("多"));
        // None of the thirteen base idioms holds 多, so exactly the inserted rows match.
        QCOMPARE(p.list()->model()->rowCount(), many);
        // The last row is 多32999, the last one inserted. Sorted as text it would come before
        // 多9999, so this shows rows keep table order.
        QCOMPARE(p.rows().last(), QStringLiteral("多%1").arg(many - 1));
        QCOMPARE(p.counter()->text(), QStringLiteral(" 1/%1").arg(many));
    }

    // The table goes after a search: choosing another row says so and leaves
    // no other row's text on display.
    void unreadableChosenRowIsReported()
    {
        Page p(SearchTable::Idioms);
        p.search(QStringLiteral("一"));
        QVERIFY(!p.display()->toPlainText().isEmpty());
        // Dropping cy after the search leaves the listed rows with no table to read their records
        // from.
        QVERIFY(p.fixture.exec("DROP TABLE cy"));
        p.choose(2);
        // Exactly one message appears, the database read error.
        QCOMPARE(p.messages.messages.size(), 1);
        QCOMPARE(p.messages.messages.front().text,
                 QStringLiteral("读取词典数据库 data.db 时出错，无法查询。"));
        // The display is cleared, not left showing the first row's text.
        QCOMPARE(p.display()->toPlainText(), QString());
    }

    void unreadableDatabaseIsReported()
    {
        // Without binding, the page has no database open when the search runs.
        const Page p(SearchTable::Words, false);
        p.search(QStringLiteral("天"));
        QCOMPARE(p.messages.messages.size(), 1);
        const RecordedMessage &m = p.messages.messages.front();
        QCOMPARE(m.title, QStringLiteral("查询"));
        QCOMPARE(m.icon, MessageIcon::Error);
        QCOMPARE(m.text, QStringLiteral("读取词典数据库 data.db 时出错，无法查询。"));
        // The message must carry a nonempty detail besides its fixed text.
        QVERIFY(!m.detail.isEmpty());
        QCOMPARE(p.rows(), QStringList());
        // Neither the rows nor the counter are filled after the failure.
        QCOMPARE(p.counter()->text(), QString());
    }
};

QTEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
