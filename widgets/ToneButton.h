// ToneButton: the self-drawn command button used on every window. It paints
// its whole face into a persistent image and shows that image on each paint,
// follows hover, mouse, Space and focus, and raises Click when activated.
//
// Colour properties hold colour values: 0x00BBGGRR, or a system colour
// reference 0x800000nn. Event arguments are passed by reference; a handler
// connected directly may change them and the button acts on the new value.
#pragma once

#include "widgets/ButtonColors.h"
#include "widgets/ButtonPainter.h"
#include "widgets/ButtonPicture.h"
#include "widgets/PropertyBag.h"

#include <QImage>
#include <QWidget>

class QShortcut;
class QTimer;

class ToneButton : public QWidget
{
    Q_OBJECT

public:
    // A new button carries the values every button of the program's windows
    // uses (look 3, system colours, focus shown, face 236,233,216, the
    // "宋体" 12 pt caption font), so a window only sets its caption.
    explicit ToneButton(QWidget *parent = nullptr);
    ~ToneButton() override;

    // The values of a button newly placed in a window designer.
    void InitNewInstance(const QString &name, const QFont &hostFont);

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    quint32 backOver() const { return m_backOver; }
    void setBackOver(quint32 color);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    quint32 foreOver() const { return m_foreOver; }
    void setForeOver(quint32 color);
    quint32 maskColor() const { return m_maskColor; }
    void setMaskColor(quint32 color);

    int buttonType() const { return m_buttonType; }
    void setButtonType(int type);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Enabled is QWidget::setEnabled()/isEnabled(); Font is setFont()/font().
    bool fontBold() const;
    void setFontBold(bool bold);
    bool fontItalic() const;
    void setFontItalic(bool italic);
    bool fontUnderline() const;
    void setFontUnderline(bool underline);
    short fontSize() const;
    void setFontSize(short points);
    QString fontName() const;
    void setFontName(const QString &name);

    int colorScheme() const { return m_colorScheme; }
    void setColorScheme(int scheme);
    bool showFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);
    short mousePointer() const { return m_mousePointer; }
    void setMousePointer(short pointer);
    ButtonPicture mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const ButtonPicture &icon);
    bool handPointer() const { return m_handPointer; }
    void setHandPointer(bool hand);
    bool softBevel() const { return m_softBevel; }
    void setSoftBevel(bool soft);
    ButtonPicture pictureNormal() const { return m_pictureNormal; }
    void setPictureNormal(const ButtonPicture &picture);
    ButtonPicture pictureOver() const { return m_pictureOver; }
    void setPictureOver(const ButtonPicture &picture);
    int picturePosition() const { return m_picturePosition; }
    void setPicturePosition(int position);
    bool useMaskColor() const { return m_useMaskColor; }
    void setUseMaskColor(bool use);
    bool useGreyscale() const { return m_useGreyscale; }
    void setUseGreyscale(bool use);
    int specialEffect() const { return m_specialEffect; }
    void setSpecialEffect(int effect);
    bool checkBoxBehaviour() const { return m_checkBoxBehaviour; }
    void setCheckBoxBehaviour(bool check);
    bool value() const { return m_value; }
    void setValue(bool value);
    QString toolTipText() const { return toolTip(); }
    void setToolTipText(const QString &text);

    // The native window id; asking for it makes the button a native window.
    WId hwnd() const;
    static QString version() { return QStringLiteral("2.0.6"); }

    void Refresh();
    void DisableRefresh();

    // Persistence of the keyed property set.
    void saveProperties(PropertyBag &bag) const;
    void loadProperties(const PropertyBag &bag);
    static ToneButton *createFromProperties(const PropertyBag &bag, QWidget *parent = nullptr);

    // The host shows this button as its default button (focus look, bold
    // caption of look 14). The button does not take Enter itself: a host
    // that activates its default button by key calls AccessKeyPressed().
    bool displayAsDefault() const { return m_displayAsDefault; }
    void setDisplayAsDefault(bool isDefault);
    // The access key from the caption, lower case; null when there is none.
    QChar accessKey() const { return m_accessKey; }
    // The host reports that the access key was used.
    void AccessKeyPressed();

    // The image the window shows.
    const QImage &image() const { return m_image; }
    // The face as it would be drawn in state 0 (up) or 2 (down) with the
    // pointer over it or the focus in it, for previews; the button itself
    // is left as it is.
    QImage previewImage(int state, bool pointerOver, bool hasFocus) const;

signals:
    void Click();
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseMove(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);
    void KeyPress(short &KeyAscii);
    void KeyDown(short &KeyCode, short &Shift);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseOver();
    void MouseOut();
    // A property that belongs to the persisted set has changed.
    void persistedPropertyChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ToneButtonTestAccess;

    bool enabledProperty() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void PaintButton(int state, bool force);
    void redrawCurrent() { PaintButton(m_shownState, true); }
    void redrawUp() { PaintButton(0, true); }
    void ComputePalette();
    ButtonFace makeFace() const;
    PaletteInputs paletteInputs() const;
    void LayoutCaption();
    void MeasurePicture();
    void UpdateAccessKey();
    void CaptureBackdrop();
    bool PointerIsOver() const;
    void resizeProcedure();
    void handleMouseDown(short button, short shift, float x, float y);
    void handleClick();
    void overTimerTick();
    void applyPointer();
    void notifyPersisted();

    // Properties.
    quint32 m_backColor = 0xD8E9EC;
    quint32 m_backOver = 0xD8E9EC;
    quint32 m_foreColor = 0;
    quint32 m_foreOver = 0;
    quint32 m_maskColor = 0xC0C0C0;
    int m_buttonType = 3;
    QString m_caption;
    int m_colorScheme = 1;
    bool m_showFocusRect = true;
    short m_mousePointer = 1;
    ButtonPicture m_mouseIcon;
    bool m_handPointer = false;
    bool m_softBevel = false;
    ButtonPicture m_pictureNormal;
    ButtonPicture m_pictureOver;
    int m_picturePosition = 0;
    bool m_useMaskColor = true;
    bool m_useGreyscale = false;
    int m_specialEffect = 0;
    bool m_checkBoxBehaviour = false;
    bool m_value = false;

    // Instance state.
    bool m_displayAsDefault = false;
    QChar m_accessKey;
    QShortcut *m_accessShortcut = nullptr;
    QTimer *m_overTimer = nullptr;
    quint8 m_pressButton = 0;
    quint8 m_pressKey = 0;
    bool m_hasFocus = false;
    bool m_pointerOver = false;
    bool m_drawingEnabled = true;
    bool m_capturing = false;
    bool m_quietFontChange = false;
    bool m_releaseEndsDoubleClick = false;
    bool m_handCursor = false;
    quint8 m_shownState = 0;
    QString m_shownCaption;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    QRect m_focusRect;
    ButtonPalette m_palette;
    CaptionLayout m_layout;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_captionMode = 0;
    qint32 m_textColor = 0;
    QImage m_backdrop;
    QImage m_image;
};
