#include "search/SearchPage.h"

#include "data/Messages.h"
#include "data/Schema.h"
#include "data/ScrambleText.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStringListModel>

// What sets one page apart from the other.
struct SearchPageTexts {
    QString frameName;
    QString caption;
    QString inputName;
    QRect inputPlace;
    QString inputTip;
    QString buttonName;
    QRect buttonPlace;
    QString listName;
    QString displayName;
    QString counterName;
    QRect counterPlace;
    QString table;
    QString emptyInput;
    QString noMatch;
    QString notFound;
    // The labels of the display; the idiom page shows no pinyin.
    QString nameLabel;
    QString pinyinLabel;
    QString explanationLabel;
    // Word explanations are stored scrambled, idiom explanations plain.
    bool scrambled = false;
    // The idiom page shows its first result at once; the word page waits
    // for the user to choose.
    bool showsFirst = false;
};

namespace
{

const QString kSong = QStringLiteral("宋体");
const QString kSearchTitle = QStringLiteral("查询");
const QString kReadFailed = QStringLiteral("读取词典数据库 data.db 时出错，无法查询。");
constexpr quint32 kCounterBack = 0xE0E0E0;

const SearchPageTexts &TextsOf(SearchTable table)
{
    static const SearchPageTexts words{
        QStringLiteral("Frame4_1"),
        QStringLiteral("词语查询"),
        QStringLiteral("Text3"),
        TwipsRect(135, 345, 1800, 435),
        QStringLiteral("请输入词语或部分字词"),
        QStringLiteral("word"),
        TwipsRect(2070, 330, 750, 465),
        QStringLiteral("List2"),
        QStringLiteral("wordtext"),
        QStringLiteral("Text6"),
        TwipsRect(135, 6130, 1710, 300),
        Schema::kWords,
        QStringLiteral("请输入要查询的词语！"),
        QStringLiteral("没有你要查询的词语，请减少查询字数后再试！"),
        QStringLiteral("本字典中未加入此词语！"),
        QStringLiteral("词语： "),
        QStringLiteral("拼音： "),
        QStringLiteral("解释： "),
        true,
        false,
    };
    static const SearchPageTexts idioms{
        QStringLiteral("Frame4_2"),
        QStringLiteral("成语查询"),
        QStringLiteral("Text4"),
        TwipsRect(135, 345, 2670, 435),
        QStringLiteral("请输入成语或部分字词"),
        QStringLiteral("toneButton1"),
        TwipsRect(2970, 345, 690, 465),
        QStringLiteral("List1"),
        QStringLiteral("Text10"),
        QStringLiteral("Text5"),
        TwipsRect(135, 6130, 1725, 300),
        Schema::kIdioms,
        QStringLiteral("请输入要查询的成语！"),
        QStringLiteral("没有你要查询的成语，请减少查询字数后再试！"),
        QStringLiteral("本字典中未加入此成语！"),
        QStringLiteral("成语：  "),
        QString(),
        QStringLiteral("解释：  "),
        false,
        true,
    };
    return table == SearchTable::Words ? words : idioms;
}

} // namespace

SearchPage::SearchPage(SearchTable table, MessageInterface &messages, QWidget *parent)
    : CaptionFrame(TextsOf(table).caption, parent), texts_(TextsOf(table)), messages_(messages),
      search_(table), pinyin_(table)
{
    setObjectName(texts_.frameName);
    Build();
}

SearchPage::~SearchPage() = default;

void SearchPage::Build()
{
    input_ = new QLineEdit(this);
    input_->setObjectName(texts_.inputName);
    input_->setGeometry(texts_.inputPlace);
    input_->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 12));
    input_->setToolTip(texts_.inputTip);

    button_ = NewToneButton(this, texts_.buttonName, QStringLiteral("查"), texts_.buttonPlace);

    // Thousands of rows come at once: they go into the model in one step, and
    // rows of one height spare the view most of its measuring as it lays
    // them out.
    rows_ = new QStringListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(texts_.listName);
    list_->setGeometry(TwipsRect(135, 945, 1725, 5100));
    list_->setFont(DesignFont(kSong, 10.5));
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setModel(rows_);

    display_ = new QPlainTextEdit(this);
    display_->setObjectName(texts_.displayName);
    display_->setGeometry(TwipsRect(1920, 930, 7305, 5490));
    SetBgrColor(display_, QPalette::Base, kPaperBack);

    counter_ = new QLineEdit(this);
    counter_->setObjectName(texts_.counterName);
    counter_->setGeometry(texts_.counterPlace);
    counter_->setAlignment(Qt::AlignHCenter);
    counter_->setFont(DesignFont(kSong, 9));
    SetBgrColor(counter_, QPalette::Base, kCounterBack);

    // Enter in the input box does what "查" does; the box keeps the key as usual.
    connect(button_, &ToneButton::Click, this, &SearchPage::Search);
    connect(input_, &QLineEdit::returnPressed, button_, &ToneButton::Click);
    // The chosen row changes by mouse, by keyboard, or when a search chooses it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SearchPage::ShowChosen);
}

bool SearchPage::BindDataViews(const QString &path, QList<DatabaseFailure> *failures)
{
    bool allOpen = true;
    const auto note = [&](const DatabaseFailure &failure) {
        allOpen = false;
        if (failures && !failures->contains(failure))
            failures->append(failure);
    };
    if (!view_.setDatabaseName(path))
        note(view_.failure());
    if (!search_.open(path))
        note({FaultOfSqliteCode(search_.errorCode()), search_.errorText()});
    if (!pinyin_.open(path))
        note({FaultOfSqliteCode(pinyin_.errorCode()), pinyin_.errorText()});
    return allOpen;
}

void SearchPage::setInputText(const QString &text)
{
    input_->setText(text);
}

std::optional<SearchPage::Found> SearchPage::find(const QString &typed, QString *failure)
{
    const auto found = search_.search(typed);
    if (!found) {
        *failure = search_.errorText();
        return std::nullopt;
    }
    // Words that hold the text come first; only where there are none is it
    // read as pinyin (a text with hanzi or other signs reads as nothing).
    if (!found->list.isEmpty())
        return Found{found->list, true};
    const auto read = pinyin_.search(typed);
    if (!read) {
        *failure = pinyin_.errorText();
        return std::nullopt;
    }
    return Found{*read, found->count > 0 || !read->isEmpty()};
}

void SearchPage::Search()
{
    // The typed text exactly as it stands: blanks are part of it.
    const QString typed = input_->text();
    QString failure;
    const std::optional<Found> found = typed.isEmpty() ? std::nullopt : find(typed, &failure);
    // The display empties before anything is said. A page that shows its
    // first row at once writes that row over the old text instead: emptying
    // it first would lay the display out twice.
    if (!(found && !found->rows.isEmpty() && texts_.showsFirst))
        display_->clear();
    if (typed.isEmpty()) {
        messages_.show(texts_.emptyInput, kSearchTitle, MessageIcon::Error);
        input_->setFocus();
        return;
    }
    if (!found) {
        reportFailure(failure);
        return;
    }
    // Nothing matches even under the pattern rules: the last result stays.
    if (!found->matched) {
        messages_.show(texts_.noMatch, kSearchTitle, MessageIcon::Warning);
        input_->clear();
        return;
    }
    rows_->setStringList(found->rows);
    // Matched only through the pattern rules or letter case: the list is
    // empty and the counter keeps its last text.
    if (found->rows.isEmpty()) {
        messages_.show(texts_.notFound, QStringLiteral("未查到"), MessageIcon::Error);
        return;
    }
    counter_->setText(QStringLiteral("1/%1").arg(found->rows.size()));
    if (texts_.showsFirst)
        list_->setCurrentIndex(rows_->index(0));
}

void SearchPage::ShowChosen()
{
    const QModelIndexList chosen = list_->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;
    const QString word = chosen.front().data().toString();
    // A row that cannot be shown leaves no other row's text beside it.
    if (word.isEmpty()) {
        display_->clear();
        return;
    }
    const auto record = search_.recordOf(word);
    if (!record) {
        display_->clear();
        reportFailure(search_.errorText());
        return;
    }
    // A missing record or field shows as an empty part.
    QString pinyin;
    QString explanation;
    if (record->rowid) {
        view_.setRecordSource(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(texts_.table),
                              {qint64(*record->rowid)});
        if (!view_.refresh()) {
            display_->clear();
            reportFailure(view_.errorText());
            return;
        }
        if (!texts_.pinyinLabel.isEmpty())
            pinyin = view_.field(1).value_or(QString());
        explanation =
            texts_.scrambled
                ? ScrambleExplanation(view_.field(Schema::kWordExplanation).value_or(QString()))
                : view_.field(1).value_or(QString());
    }

    const QString breaks = QStringLiteral("\r\n\r\n");
    QString text = texts_.nameLabel + word;
    if (!texts_.pinyinLabel.isEmpty())
        text += breaks + texts_.pinyinLabel + pinyin;
    text += breaks + texts_.explanationLabel + explanation;
    display_->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // The place has a blank before it, where a sign would stand.
    counter_->setText(
        QStringLiteral(" %1/%2").arg(chosen.front().row() + 1).arg(rows_->rowCount()));
}

void SearchPage::reportFailure(const QString &engineText)
{
    // The engine's words go to the detail, beneath a sentence the user can read.
    messages_.show(kReadFailed, kSearchTitle, MessageIcon::Error, MessageButtons::Ok, engineText);
}
