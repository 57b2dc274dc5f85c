#include "finders/ListBox.h"

#include <QKeyEvent>
#include <QScrollBar>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListWidget::itemClicked, this, &ListBox::Click);
    setColumns(0);
}

void ListBox::setColumns(int columns)
{
    columns_ = qMax(0, columns);
    const bool multi = columns_ > 0;
    setFlow(QListView::TopToBottom);
    setWrapping(multi);
    setResizeMode(multi ? QListView::Adjust : QListView::Fixed);
    // One way of scrolling only: sideways through columns, or up and down.
    setVerticalScrollBarPolicy(multi ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(multi ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A label as wide as its column ("阝（左）" in five columns) ends in the
    // blank half of its full-width parenthesis: cut, not shortened to "…".
    setTextElideMode(multi ? Qt::ElideNone : Qt::ElideRight);
    UpdateGrid();
}

void ListBox::setEntries(const QStringList &entries)
{
    clear();
    addItems(entries);
}

QString ListBox::selectedText() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    QListWidgetItem *before = currentItem();
    const bool wasSelected = before && before->isSelected();
    QListWidget::keyPressEvent(event);
    QListWidgetItem *after = currentItem();
    if (after && after->isSelected() && (after != before || !wasSelected))
        emit Click();
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    UpdateGrid();
}

void ListBox::UpdateGrid()
{
    if (columns_ == 0) {
        setGridSize({});
        return;
    }
    // Rows as tall as the characters, as the design's face had them: the line
    // height of the CJK faces here is far larger than their glyphs, and with
    // it the radical list would hold too few rows to show a group whole (the
    // layout keeps room for the sideways scroll bar even while it is hidden).
    const int rowHeight = QFontInfo(font()).pixelSize() + 1;
    setGridSize(QSize(qMax(1, viewport()->width() / columns_), rowHeight));
}
