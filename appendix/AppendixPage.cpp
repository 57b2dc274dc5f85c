#include "appendix/AppendixPage.h"

#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QButtonGroup>
#include <QDir>
#include <QPushButton>

#include <iterator>

namespace
{

struct PageButton {
    const char *name;
    const char *caption;
    const char *fileName;
    int top; // twips in Frame7
};

// Top to bottom as they stand in the column; the names do not follow that order.
constexpr PageButton kPages[] = {
    {"Option10", "汉语拼音方案", "hypy.htm", 210},  {"Option3", "二十四节气表", "jieqi.htm", 885},
    {"Option4", "中国历史简表", "lsndb.htm", 1545}, {"Option5", "干支次序表", "gzcx.htm", 2220},
    {"Option2", "元素周期表", "yszqb.htm", 2895},   {"Option6", "常用计量单位", "danwei.htm", 3570},
    {"Option9", "世界货币名称", "huobi.htm", 4230}, {"Option7", "中外节日简表", "jieri.htm", 4905},
    {"Option8", "少数民族简表", "ssmz.htm", 5580},
};

} // namespace

AppendixPage::AppendixPage(const QString &programDirectory, AppendixView::Opener opener,
                           QWidget *parent)
    : CaptionFrame(QStringLiteral("附录"), parent)
{
    setObjectName(QStringLiteral("Frame4_5"));

    // The two inner frames reach up into the row of the page's caption: they
    // leave the background to the page, so they do not paint over it.
    Frame7 =
        NewCaptionFrame(this, QStringLiteral("Frame7"), QString(), TwipsRect(90, 195, 1725, 6240));
    Frame7->setAutoFillBackground(false);
    pageButtons_ = new QButtonGroup(this);
    pageButtons_->setExclusive(true);
    for (int i = 0; i < int(std::size(kPages)); ++i) {
        const PageButton &page = kPages[i];
        auto *button = new QPushButton(QString::fromUtf8(page.caption), Frame7);
        button->setObjectName(QLatin1String(page.name));
        button->setGeometry(TwipsRect(135, page.top, 1455, 495));
        button->setFont(DesignFont(QStringLiteral("宋体"), 10.5));
        button->setCheckable(true);
        pageButtons_->addButton(button, i);
    }
    pageButtons_->button(0)->setChecked(true);
    connect(pageButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { OpenAppendixPage(QLatin1String(kPages[id].fileName)); });

    Frame8 = NewCaptionFrame(this, QStringLiteral("Frame8"), QString(),
                             TwipsRect(1860, 135, 7335, 6300));
    Frame8->setAutoFillBackground(false);
    Web1 = new AppendixView(QDir(programDirectory).filePath(QStringLiteral("fulu")),
                            std::move(opener), Frame8);
    Web1->setObjectName(QStringLiteral("Web1"));
    Web1->setGeometry(TwipsRect(90, 165, 7140, 5895));
    // A page may link to another of the nine: its button then shows it.
    connect(Web1, &AppendixView::pageShown, this, [this](const QString &shown) {
        for (int i = 0; i < int(std::size(kPages)); ++i)
            if (shown == QLatin1String(kPages[i].fileName))
                pageButtons_->button(i)->setChecked(true);
    });
}

void AppendixPage::OpenAppendixPage(const QString &fileName)
{
    Web1->openPage(fileName);
}
