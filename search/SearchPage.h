// The word page and the idiom page of the main window: an input box and its
// "查" button, the list of the words or idioms that contain the typed text, a
// counter and the display of the chosen one. Both pages are this class; they
// differ in their table, their texts and names, whether the explanation is
// stored scrambled, and whether a search shows its first result at once.
#pragma once

#include "data/DataView.h"
#include "data/PinyinIndex.h"
#include "data/WordSearch.h"
#include "widgets/ui/CaptionFrame.h"

#include <memory>
#include <optional>

class MessageInterface;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QStringListModel;
class ToneButton;
struct SearchPageTexts;

class SearchPage : public CaptionFrame
{
    Q_OBJECT

public:
    // SearchTable::Words: the word page (Text3, word, List2, wordtext, Text6);
    // SearchTable::Idioms: the idiom page (Text4, toneButton1, List1, Text10, Text5).
    SearchPage(SearchTable table, MessageInterface &messages, QWidget *parent = nullptr);
    ~SearchPage() override;

    // Opens the page's view and search on data.db; the engine's message of a
    // failure that is not already in *errors is appended.
    bool BindDataViews(const QString &path, QList<DatabaseFailure> *failures);

    // The view the chosen record is read through (Data3 on the word page,
    // Data2 on the idiom page).
    DataView &dataView() { return view_; }

    // The character lookup hands its character to the input box.
    void setInputText(const QString &text);

    // Searches the typed text and lists what contains it (SearchWords or
    // SearchIdioms); the click of "查" and Enter in the input box. Where no
    // text holds it and its letters spell a reading ("zhongguo", "zhong1 guo2"),
    // the list holds what is read that way.
    void Search();
    // Shows the chosen row and its place in the counter (ShowWord or
    // ShowIdiom); runs whenever the chosen row changes.
    void ShowChosen();

private:
    // What a search lists, and whether anything matched at all: a text that
    // matches only under the pattern rules or in another letter case lists
    // nothing.
    struct Found {
        QStringList rows;
        bool matched = false;
    };

    void Build();
    // nullopt: data.db could not be read; *failure holds the engine's words.
    std::optional<Found> find(const QString &typed, QString *failure);
    void reportFailure(const QString &engineText);

    const SearchPageTexts &texts_;
    MessageInterface &messages_;
    WordSearch search_;
    PinyinSearch pinyin_;
    DataView view_;

    QLineEdit *input_ = nullptr;
    ToneButton *button_ = nullptr;
    QListView *list_ = nullptr;
    QStringListModel *rows_ = nullptr;
    QPlainTextEdit *display_ = nullptr;
    QLineEdit *counter_ = nullptr;
};
