// A frame with its caption set into the top border line, as the pages, the
// explanation frame and the code panel are drawn. Children are placed in the
// frame's own coordinates, the caption row included.
#pragma once

#include <QWidget>

class CaptionFrame : public QWidget
{
    Q_OBJECT

public:
    explicit CaptionFrame(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};
