// The pinyin finder: pick an initial and a final, see the syllable they make
// and the characters read with it, and pick one of those to look it up.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class CaptionFrame;
class ListBox;
class QLabel;
class ToneButton;

class Form2 : public QWidget
{
    Q_OBJECT

public:
    // The characters of a syllable, or nothing when the index lacks it.
    using SyllableLookup = std::function<std::optional<QString>(const QString &)>;

    // lookup: empty means the pinyin index compiled into the program.
    explicit Form2(QWidget *parent = nullptr, SyllableLookup lookup = {});

signals:
    // A character of the list was clicked; the main window looks it up and
    // closes the finder when it finds it.
    void characterPicked(const QString &character);

private:
    void Form_Load();
    void ComposeSyllable();
    void ShowSyllableCharacters();

    SyllableLookup lookup_;

    QLabel *Label1 = nullptr;
    CaptionFrame *Frame1 = nullptr;
    ListBox *List2 = nullptr;
    CaptionFrame *Frame4 = nullptr;
    ListBox *List3 = nullptr;
    CaptionFrame *Frame2 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    CaptionFrame *Frame3 = nullptr;
    ListBox *List1 = nullptr;
    ToneButton *toneButton1 = nullptr;
};
