// The list boxes of the finders. Click comes with every mouse click on an
// entry and with every keyboard move of the current entry, so the keyboard
// runs the same handler as the mouse. With a column count the list flows from
// top to bottom into columns of equal width that share the visible width, and
// scrolls sideways when there are more; without one it is a plain list.
#pragma once

#include <QListWidget>

class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    // 0: one column that scrolls up and down.
    int columns() const { return columns_; }
    void setColumns(int columns);

    // Replaces the entries.
    void setEntries(const QStringList &entries);
    // The text of the selected entry; empty when none is selected.
    QString selectedText() const;

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateGrid();

    int columns_ = 0;
};
