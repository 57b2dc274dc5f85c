// The appendix page of the main window: a column of nine buttons, one per
// reference page, and the view that shows the page of the button last clicked.
// The view keeps its page while the main window shows another of its pages.
#pragma once

#include "appendix/AppendixView.h"
#include "widgets/ui/CaptionFrame.h"

class QButtonGroup;
class QPushButton;

class AppendixPage : public CaptionFrame
{
    Q_OBJECT

public:
    // The pages are read from fulu/ in `programDirectory`; links to web and
    // mail addresses go to `opener` (empty: the desktop's default program).
    explicit AppendixPage(const QString &programDirectory, AppendixView::Opener opener = {},
                          QWidget *parent = nullptr);

    // Shows the page `fileName` of fulu/ in the view.
    void OpenAppendixPage(const QString &fileName);

private:
    CaptionFrame *Frame7 = nullptr;
    QButtonGroup *pageButtons_ = nullptr;
    CaptionFrame *Frame8 = nullptr;
    AppendixView *Web1 = nullptr;
};
