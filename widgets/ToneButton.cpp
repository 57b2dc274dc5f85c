#include "ToneButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

ToneButton::ToneButton(QWidget *parent) : QWidget(parent)
{
    m_overTimer = new QTimer(this);
    m_overTimer->setInterval(3);
    connect(m_overTimer, &QTimer::timeout, this, &ToneButton::overTimerTick);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(12);
    setFont(f);
}

ToneButton::~ToneButton() = default;

void ToneButton::InitNewInstance(const QString &name, const QFont &hostFont)
{
    m_buttonType = 2;
    m_caption = name;
    setFont(hostFont);
    redrawUp();
}

void ToneButton::setBackColor(quint32 color)
{
    m_backColor = color;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setBackOver(quint32 color)
{
    m_backOver = color;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setForeColor(quint32 color)
{
    m_foreColor = color;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setForeOver(quint32 color)
{
    m_foreOver = color;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setMaskColor(quint32 color)
{
    m_maskColor = color;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setButtonType(int type)
{
    m_buttonType = type;
    redrawUp();
    notifyPersisted();
}
void ToneButton::setCaption(const QString &caption)
{
    m_caption = caption;
    redrawUp();
    notifyPersisted();
}
bool ToneButton::fontBold() const
{
    return font().bold();
}
void ToneButton::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}
bool ToneButton::fontItalic() const
{
    return font().italic();
}
void ToneButton::setFontItalic(bool italic)
{
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}
bool ToneButton::fontUnderline() const
{
    return font().underline();
}
void ToneButton::setFontUnderline(bool u)
{
    QFont f = font();
    f.setUnderline(u);
    setFont(f);
}
short ToneButton::fontSize() const
{
    return static_cast<short>(qRound(font().pointSizeF()));
}
void ToneButton::setFontSize(short points)
{
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}
QString ToneButton::fontName() const
{
    return font().family();
}
void ToneButton::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}
void ToneButton::setColorScheme(int scheme)
{
    m_colorScheme = scheme;
    redrawUp();
    notifyPersisted();
}
void ToneButton::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setMousePointer(short pointer)
{
    m_mousePointer = pointer;
    notifyPersisted();
}
void ToneButton::setMouseIcon(const ButtonPicture &icon)
{
    m_mouseIcon = icon;
    notifyPersisted();
}
void ToneButton::setHandPointer(bool hand)
{
    m_handPointer = hand;
    notifyPersisted();
}
void ToneButton::setSoftBevel(bool soft)
{
    m_softBevel = soft;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setPictureNormal(const ButtonPicture &p)
{
    m_pictureNormal = p;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setPictureOver(const ButtonPicture &p)
{
    m_pictureOver = p;
    notifyPersisted();
}
void ToneButton::setPicturePosition(int position)
{
    m_picturePosition = position;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setUseMaskColor(bool use)
{
    m_useMaskColor = use;
    notifyPersisted();
}
void ToneButton::setUseGreyscale(bool use)
{
    m_useGreyscale = use;
    notifyPersisted();
}
void ToneButton::setSpecialEffect(int effect)
{
    m_specialEffect = effect;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setCheckBoxBehaviour(bool check)
{
    m_checkBoxBehaviour = check;
    redrawCurrent();
    notifyPersisted();
}
void ToneButton::setValue(bool value)
{
    m_value = value;
    if (m_checkBoxBehaviour)
        redrawUp();
    notifyPersisted();
}
void ToneButton::setToolTipText(const QString &text)
{
    setToolTip(text);
}

WId ToneButton::hwnd() const
{
    return const_cast<ToneButton *>(this)->winId();
}

void ToneButton::Refresh()
{
    m_drawingEnabled = true;
    redrawCurrent();
}
void ToneButton::DisableRefresh()
{
    m_drawingEnabled = false;
}

void ToneButton::saveProperties(PropertyBag &) const {}
void ToneButton::loadProperties(const PropertyBag &) {}

ToneButton *ToneButton::createFromProperties(const PropertyBag &bag, QWidget *parent)
{
    auto *button = new ToneButton(parent);
    button->loadProperties(bag);
    return button;
}

void ToneButton::setDisplayAsDefault(bool isDefault)
{
    m_displayAsDefault = isDefault;
    redrawCurrent();
}
void ToneButton::AccessKeyPressed()
{
    m_pressButton = 1;
    handleClick();
}

void ToneButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void ToneButton::resizeEvent(QResizeEvent *)
{
    resizeProcedure();
}
void ToneButton::showEvent(QShowEvent *)
{
    m_drawingEnabled = true;
    redrawUp();
}
void ToneButton::hideEvent(QHideEvent *)
{
    m_drawingEnabled = false;
}
void ToneButton::focusInEvent(QFocusEvent *)
{
    m_hasFocus = true;
    redrawCurrent();
}
void ToneButton::focusOutEvent(QFocusEvent *)
{
    m_hasFocus = false;
    redrawCurrent();
}

void ToneButton::mousePressEvent(QMouseEvent *event)
{
    handleMouseDown(event->button() == Qt::LeftButton ? 1 : 2, 0, 0, 0);
}

void ToneButton::mouseReleaseEvent(QMouseEvent *event)
{
    PaintButton(0, false);
    if (rect().contains(event->position().toPoint()))
        handleClick();
}

void ToneButton::mouseDoubleClickEvent(QMouseEvent *)
{
    handleMouseDown(1, 0, 0, 0);
}
void ToneButton::mouseMoveEvent(QMouseEvent *) {}
void ToneButton::keyPressEvent(QKeyEvent *) {}
void ToneButton::keyReleaseEvent(QKeyEvent *) {}
void ToneButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}
bool ToneButton::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void ToneButton::PaintButton(int state, bool force)
{
    if (!force && m_caption == m_shownCaption && state == m_shownState)
        return;
    if (height() == 0 || !m_drawingEnabled)
        return;
    m_shownState = static_cast<quint8>(state);
    m_shownCaption = m_caption;
    m_image = QImage(size(), QImage::Format_RGB32);
    m_image.fill(QColor(236, 233, 216));
    QPainter p(&m_image);
    p.setFont(font());
    p.drawText(m_image.rect(), Qt::AlignCenter, m_caption);
    update();
}

void ToneButton::ComputePalette() {}
void ToneButton::LayoutCaption() {}
void ToneButton::MeasurePicture() {}
void ToneButton::UpdateAccessKey() {}
void ToneButton::CaptureBackdrop() {}
bool ToneButton::PointerIsOver() const
{
    return underMouse();
}
void ToneButton::resizeProcedure()
{
    redrawUp();
}

void ToneButton::handleMouseDown(short button, short shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
    m_pressButton = static_cast<quint8>(button);
    if (button != 2)
        PaintButton(2, false);
}

void ToneButton::handleClick()
{
    if (m_pressButton == 1 && isEnabled())
        emit Click();
}

void ToneButton::overTimerTick() {}
void ToneButton::applyPointer() {}
void ToneButton::notifyPersisted()
{
    emit persistedPropertyChanged();
}
