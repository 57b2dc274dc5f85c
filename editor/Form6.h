// The entry editor "修改数据": reads the entries of table zi one at a time and
// corrects, adds or deletes them. It has three states, browsing, modifying and
// adding, carried by the visibility of qx and the captions of xg and tj alone.
// The main window opens it afresh each time, modal, and it is deleted when it
// closes, so nothing carries over from one opening to the next.
#pragma once

#include "data/DataView.h"

#include <QDialog>

class CaptionFrame;
class MessageInterface;
class QPlainTextEdit;
class ToneButton;

class Form6 : public QDialog
{
    Q_OBJECT

public:
    // `character`: the character the main window shows after a lookup, empty
    // before any; the editor then opens on the whole table.
    Form6(const QString &databasePath, const QString &character, MessageInterface &messages,
          QWidget *parent = nullptr);
    ~Form6() override;

    DataView Data1;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Build();
    void LoadEditor(const QString &databasePath, const QString &character);
    void ShowEditorEntry();
    // Says how Data1's last read failed.
    void ReportReadFailure();

    void syg_Click();
    void xyg_Click();
    void xg_Click();
    void tj_Click();
    void xc_Click();
    void qx_Click();

    // A modify or an add is under way.
    bool Editing() const;
    void ShowBrowsing();
    // False, after saying so, when the view has no current record to work on.
    bool HasCurrentRecord();
    bool HasText();

    MessageInterface &messages_;

    CaptionFrame *Frame1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    ToneButton *syg = nullptr;
    ToneButton *xyg = nullptr;
    ToneButton *xg = nullptr;
    ToneButton *tj = nullptr;
    ToneButton *xc = nullptr;
    ToneButton *qx = nullptr;
    ToneButton *gb = nullptr;
};
