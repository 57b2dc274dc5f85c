// Making the controls of a window as its design gives them: named, placed in
// pixels from twips, in the design's colours. Every window builds with these.
#pragma once

#include <QPalette>
#include <QRect>
#include <QString>

class CaptionFrame;
class QFont;
class QLineEdit;
class QWidget;
class ToneButton;

// Colours of the designs, as 0x00BBGGRR values.
inline constexpr quint32 kFormBack = 0xE0E0E0;
inline constexpr quint32 kPaperBack = 0xFEF7ED;
inline constexpr quint32 kLinkBlue = 0xFF0000;
inline constexpr quint32 kRed = 0x0000FF;

// The object name of element `index` of a control array: "Text14_2".
QString IndexedName(const QString &name, int index);

void SetBgrColor(QWidget *widget, QPalette::ColorRole role, quint32 bgr);

// A button with the settings every button of the windows uses.
ToneButton *NewToneButton(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &place);

CaptionFrame *NewCaptionFrame(QWidget *parent, const QString &name, const QString &caption,
                              const QRect &place);

// A one-line text box on the page's paper colour, with or without a frame.
QLineEdit *NewTextBox(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                      bool framed);
