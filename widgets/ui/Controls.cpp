/*
 * Creates a window's controls, gives each the object name, geometry and font the caller passes,
 * and colours them through BgrColor. Every created control gets the given parent, which becomes
 * its owner.
 */
#include "widgets/ui/Controls.h"

#include "widgets/ToneButton.h"
#include "widgets/ui/CaptionFrame.h"
#include "widgets/ui/Twips.h"

#include <QLineEdit>

QString IndexedName(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

void SetBgrColor(QWidget *widget, QPalette::ColorRole role, quint32 bgr)
{
    QPalette palette = widget->palette();
    // Only the one role changes; the rest of the widget's current palette is kept. For example,
    // kPaperBack gives red 0xED, green 0xF7 and blue 0xFE.
    palette.setColor(role, BgrColor(bgr));
    widget->setPalette(palette);
}

ToneButton *NewToneButton(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &place)
{
    // A new button already carries the settings every button of the windows uses.
    auto *button = new ToneButton(parent);
    button->setObjectName(name);
    button->setCaption(caption);
    button->setGeometry(place);
    return button;
}

CaptionFrame *NewCaptionFrame(QWidget *parent, const QString &name, const QString &caption,
                              const QRect &place)
{
    // The caption goes straight to the constructor, so the frame paints it from its first paint.
    auto *frame = new CaptionFrame(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

QLineEdit *NewTextBox(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                      bool framed)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(font);
    box->setFrame(framed);
    // Base is the role a line edit fills behind its text, so the box shows the page colour framed
    // or not.
    SetBgrColor(box, QPalette::Base, kPaperBack);
    return box;
}
