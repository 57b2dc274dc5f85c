// A window that shows the button in every look, state and colour scheme side
// by side, with and without a picture. The first column of each half is a
// live button; the others are drawn by the button in the state they name.
//
//   teslivo-gallery [--scheme N] [--classic]
//     --scheme N   open on the page of colour scheme N (1 to 4)
//     --classic    use the classic face 236,233,216 for the system colours
#include "widgets/SystemColors.h"
#include "widgets/ToneButton.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>

namespace
{
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 26;

// A small bitmap on the mask colour: a ring with a dark centre and a light
// spot, so that the mask, tint, threshold and greyscale rules all show.
ButtonPicture samplePicture()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(1, 1, 13, 13);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(4, 4, 7, 7);
    p.setBrush(QColor(40, 20, 10));
    p.drawRect(7, 7, 2, 2);
    return ButtonPicture::fromBitmap(image);
}

enum class Cell { Live, Hover, Focus, Default, Down, Disabled };

struct Column {
    Cell cell;
    const char *title;
};

const Column kColumns[] = {{Cell::Live, "live"},   {Cell::Hover, "hover"},
                           {Cell::Focus, "focus"}, {Cell::Default, "default"},
                           {Cell::Down, "down"},   {Cell::Disabled, "disabled"}};

void styleButton(ToneButton *b, int type, int scheme, bool picture)
{
    b->setButtonType(type);
    b->setColorScheme(scheme);
    if (scheme == 2) {
        b->setBackColor(0xB0E0C8); // a light green face
        b->setBackOver(0x90D0F8);  // warmer under the pointer
        b->setForeColor(0x402000);
        b->setForeOver(0x000080);
    }
    b->setCaption(QStringLiteral("按钮 %1").arg(type));
    if (picture)
        b->setPictureNormal(samplePicture());
    b->setFixedSize(kButtonWidth, kButtonHeight);
}

QWidget *cellFor(QWidget *page, Cell cell, int type, int scheme, bool picture)
{
    auto *button = new ToneButton(page);
    styleButton(button, type, scheme, picture);
    switch (cell) {
    case Cell::Live:
        return button;
    case Cell::Default:
        button->setDisplayAsDefault(true);
        return button;
    case Cell::Disabled:
        button->setEnabled(false);
        return button;
    default:
        break;
    }
    button->resize(kButtonWidth, kButtonHeight);
    button->Refresh();
    const int state = cell == Cell::Down ? 2 : 0;
    const QImage image = button->previewImage(state, cell == Cell::Hover, cell == Cell::Focus);
    auto *label = new QLabel(page);
    label->setPixmap(QPixmap::fromImage(image));
    label->setFixedSize(kButtonWidth, kButtonHeight);
    label->setMask(BuildWindowRegion(type, kButtonWidth, kButtonHeight));
    label->setToolTip(QStringLiteral("ButtonType %1").arg(type));
    delete button;
    return label;
}

QWidget *schemePage(int scheme)
{
    auto *page = new QWidget;
    if (scheme == 4) {
        // Scheme 4 takes the colours of the window the button sits in.
        QPalette pal = page->palette();
        pal.setColor(QPalette::Window, QColor(205, 222, 240));
        pal.setColor(QPalette::WindowText, QColor(90, 0, 60));
        page->setPalette(pal);
        page->setAutoFillBackground(true);
    }
    auto *grid = new QGridLayout(page);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    int col = 1;
    for (bool picture : {false, true}) {
        for (const Column &c : kColumns) {
            auto *title = new QLabel(QString::fromLatin1(c.title) + (picture ? " +pic" : ""), page);
            grid->addWidget(title, 0, col++, Qt::AlignCenter);
        }
    }
    for (int type = 1; type <= 14; ++type) {
        grid->addWidget(new QLabel(QStringLiteral("type %1").arg(type), page), type, 0);
        col = 1;
        for (bool picture : {false, true}) {
            for (const Column &c : kColumns)
                grid->addWidget(cellFor(page, c.cell, type, scheme, picture), type, col++);
        }
    }
    grid->setRowStretch(15, 1);
    grid->setColumnStretch(13, 1);
    return page;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    int firstScheme = 1;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scheme") && i + 1 < args.size())
            firstScheme = qBound(1, args[++i].toInt(), 4);
        else if (args[i] == QLatin1String("--classic"))
            SystemColors::useClassicColors();
    }

    QTabWidget tabs;
    tabs.setWindowTitle(QStringLiteral("ToneButton gallery"));
    const char *const names[] = {"1 system", "2 own colours", "3 greys", "4 window colours"};
    for (int scheme = 1; scheme <= 4; ++scheme) {
        auto *scroll = new QScrollArea;
        scroll->setWidget(schemePage(scheme));
        scroll->setWidgetResizable(true);
        tabs.addTab(scroll, QString::fromLatin1(names[scheme - 1]));
    }
    tabs.setCurrentIndex(firstScheme - 1);
    tabs.resize(1240, 560);
    tabs.show();
    return app.exec();
}
