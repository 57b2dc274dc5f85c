// The radical finder: pick a radical from the catalogue, narrowed by its
// stroke count if wished, then one of the characters filed under it to look
// it up.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class CaptionFrame;
class ListBox;
class MessageInterface;
class QComboBox;
class QLabel;
class ToneButton;

class Form3 : public QWidget
{
    Q_OBJECT

public:
    // The characters filed under a radical, or nothing when the index has no
    // section for it.
    using RadicalLookup = std::function<std::optional<QString>(const QString &)>;

    // lookup: empty means the radical index compiled into the program.
    explicit Form3(MessageInterface &messages, QWidget *parent = nullptr,
                   RadicalLookup lookup = {});

    // The radical of the label last clicked.
    QString chosenRadical() const { return chosenRadical_; }

signals:
    // A character of the radical was clicked; the main window looks it up and
    // closes the finder when it finds it.
    void characterPicked(const QString &character);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Form_Load();
    void ShowRadicalGroup();
    void ShowRadicalCharacters();
    void ShowStepOne();
    void Form_Click();
    void SetLabel4(const QString &text);

    MessageInterface &messages_;
    RadicalLookup lookup_;
    QString chosenRadical_;
    bool surfacePressed_ = false;

    CaptionFrame *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    ListBox *List1 = nullptr;
    CaptionFrame *Frame2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    ListBox *List2 = nullptr;
    ToneButton *syb = nullptr;
    ToneButton *toneButton1 = nullptr;
};
