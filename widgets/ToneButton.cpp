/*
 * Implements a self-painted button widget. Most changes of property, size, focus, hover, mouse or
 * key state end in PaintButton, which packs the current state into a ButtonFace through makeFace
 * and has ButtonPainter draw it into m_image; paintEvent only copies that image to the screen.
 * Persisted setters store the value, recompute the palette or caption layout where those depend on
 * it, redraw, and emit persistedPropertyChanged. saveProperties and loadProperties map the same
 * fields to the kKeys names. Drawing is held back while m_drawingEnabled is false and resumes on
 * showEvent or Refresh; look 11 also grabs the parent's pixels behind the button into m_backdrop.
 */
#include "widgets/ToneButton.h"

#include "widgets/SystemColors.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

namespace
{
// Packs modifier keys into bits 1, 2 and 4, so Shift+Alt gives 1|4 = 5 and Ctrl alone gives 2.
short shiftMask(Qt::KeyboardModifiers modifiers)
{
    short mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

// Only one button is mapped; any other button gives 0, and each mouse handler then ignores the
// event so it travels on to the parent.
short buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Unlike buttonCode this takes the set of held buttons, so left+right gives 3, which makes
// mouseMoveEvent skip its hover handling.
short buttonsHeld(Qt::MouseButtons buttons)
{
    short mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

// The virtual key codes the key events carry.
short virtualKey(const QKeyEvent *event)
{
    // Letters and digits keep their Qt key values, so the A key gives 65 and 5 gives 53; F1 gives
    // 112 and F5 gives 116.
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<short>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<short>(112 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        // Any key not listed falls back to the low byte of the platform's own key code.
        return static_cast<short>(event->nativeVirtualKey() & 0xFF);
    }
}

// Pointer 0 and 99 never reach here because applyPointer handles them first; 1 and any unknown
// value give the arrow, and 5 and 15 share one shape.
Qt::CursorShape cursorShape(short pointer)
{
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The persisted keys, in the order they are written and read.
const char *const kKeys[] = {"BTYPE", "TX",    "ENAB", "FONT",  "COLTYPE", "FOCUSR",
                             "BCOL",  "BCOLO", "FCOL", "FCOLO", "MCOL",    "MPTR",
                             "MICON", "PICN",  "PICH", "UMCOL", "SOFT",    "PICPOS",
                             "NGREY", "FX",    "HAND", "CHECK", "VALUE"};

// Masks to the low 32 bits, so a colour saved as the signed value -1 reads back as 4294967295
// rather than being clamped.
quint32 colorValue(const QVariant &v)
{
    // Designs may hold colours as signed or unsigned 32-bit numbers.
    return static_cast<quint32>(v.toLongLong() & 0xFFFFFFFF);
}

// A value that cannot hold a ButtonPicture, including an absent key read with an empty fallback,
// yields a null picture.
ButtonPicture pictureValue(const QVariant &v)
{
    return v.canConvert<ButtonPicture>() ? v.value<ButtonPicture>() : ButtonPicture();
}
} // namespace

ToneButton::ToneButton(QWidget *parent) : QWidget(parent)
{
    // Started when the pointer enters; every 3 ms overTimerTick checks whether the pointer has
    // left, because moves outside the button are not delivered here.
    m_overTimer = new QTimer(this);
    m_overTimer->setInterval(3);
    connect(m_overTimer, &QTimer::timeout, this, &ToneButton::overTimerTick);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking is needed so mouseMoveEvent runs with no button held, which is how hover is first
    // noticed.
    setMouseTracking(true);
    // paintEvent covers the whole widget, from the image or from face-coloured strips, so Qt need
    // not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The quiet flag keeps changeEvent's FontChange branch from emitting persistedPropertyChanged
    // for this built-in default.
    m_quietFontChange = true;
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(12);
    f.setWeight(QFont::Normal);
    setFont(f);
    m_quietFontChange = false;
    applyPointer();
    // Computed last so the palette sees the final font and colour defaults before the first paint.
    ComputePalette();
}

ToneButton::~ToneButton()
{
    // Makes any PaintButton reached during teardown return at once.
    m_drawingEnabled = false;
}

void ToneButton::InitNewInstance(const QString &name, const QFont &hostFont)
{
    setEnabled(true);
    m_showFocusRect = true;
    m_useMaskColor = true;
    m_caption = name;
    m_quietFontChange = true;
    setFont(hostFont);
    m_quietFontChange = false;
    m_buttonType = 2;
    m_colorScheme = 1;
    // The palette must be computed before the next two lines, which copy its face and text colours
    // into both the normal and hover colours.
    ComputePalette();
    m_backColor = m_backOver = static_cast<quint32>(m_palette.face);
    m_maskColor = 12632256;
    m_foreColor = m_foreOver = static_cast<quint32>(m_palette.text);
    m_mousePointer = 0;
    m_mouseIcon = {};
    // Both flags are cleared so that applyPointer, with pointer 0, simply unsets the cursor.
    m_handPointer = m_handCursor = false;
    m_softBevel = false;
    m_pictureNormal = m_pictureOver = {};
    m_picturePosition = 0;
    m_useGreyscale = false;
    m_specialEffect = 0;
    m_checkBoxBehaviour = m_value = false;
    applyPointer();
    // MeasurePicture comes before LayoutCaption because the layout uses the picture size;
    // resizeProcedure then redoes the layout for the current size and paints.
    MeasurePicture();
    UpdateAccessKey();
    LayoutCaption();
    resizeProcedure();
}

// ---- properties ---------------------------------------------------------------

void ToneButton::setBackColor(quint32 color)
{
    m_backColor = color;
    ComputePalette();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setBackOver(quint32 color)
{
    m_backOver = color;
    ComputePalette();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setForeColor(quint32 color)
{
    m_foreColor = color;
    ComputePalette();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setForeOver(quint32 color)
{
    m_foreOver = color;
    ComputePalette();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setMaskColor(quint32 color)
{
    m_maskColor = color;
    ComputePalette();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setButtonType(int type)
{
    m_buttonType = type;
    // Look 11 draws over the parent's pixels, so they are grabbed again; while drawing is held
    // back the grab waits for Refresh or showEvent.
    if (type == 11 && m_drawingEnabled)
        CaptureBackdrop();
    resizeProcedure();
    notifyPersisted();
}

void ToneButton::setCaption(const QString &caption)
{
    m_caption = caption;
    UpdateAccessKey();
    LayoutCaption();
    redrawUp();
    notifyPersisted();
}

bool ToneButton::fontBold() const
{
    return font().bold();
}

void ToneButton::setFontBold(bool bold)
{
    // Font setters change one attribute of the current font; the quiet flag means these setters do
    // not emit persistedPropertyChanged themselves.
    QFont f = font();
    f.setBold(bold);
    m_quietFontChange = true;
    setFont(f);
    m_quietFontChange = false;
}

bool ToneButton::fontItalic() const
{
    return font().italic();
}

void ToneButton::setFontItalic(bool italic)
{
    QFont f = font();
    f.setItalic(italic);
    m_quietFontChange = true;
    setFont(f);
    m_quietFontChange = false;
}

bool ToneButton::fontUnderline() const
{
    return font().underline();
}

void ToneButton::setFontUnderline(bool underline)
{
    QFont f = font();
    f.setUnderline(underline);
    m_quietFontChange = true;
    setFont(f);
    m_quietFontChange = false;
}

short ToneButton::fontSize() const
{
    // Rounded to whole points, so 10.5 pt reads back as 11 (qRound rounds halves away from zero).
    return static_cast<short>(qRound(font().pointSizeF()));
}

void ToneButton::setFontSize(short points)
{
    QFont f = font();
    f.setPointSize(points);
    m_quietFontChange = true;
    setFont(f);
    m_quietFontChange = false;
}

QString ToneButton::fontName() const
{
    return font().family();
}

void ToneButton::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamily(name);
    m_quietFontChange = true;
    setFont(f);
    m_quietFontChange = false;
}

void ToneButton::setColorScheme(int scheme)
{
    m_colorScheme = scheme;
    ComputePalette();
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
    applyPointer();
    notifyPersisted();
}

void ToneButton::setMouseIcon(const ButtonPicture &icon)
{
    m_mouseIcon = icon;
    m_handCursor = false;
    applyPointer();
    notifyPersisted();
}

void ToneButton::setHandPointer(bool hand)
{
    m_handPointer = hand;
    // true switches to pointer 99 with the hand cursor; false drops any custom icon and returns to
    // pointer 1, the arrow.
    if (hand) {
        m_handCursor = true;
        m_mousePointer = 99;
    } else {
        m_handCursor = false;
        m_mouseIcon = {};
        m_mousePointer = 1;
    }
    applyPointer();
    notifyPersisted();
}

void ToneButton::setSoftBevel(bool soft)
{
    m_softBevel = soft;
    ComputePalette();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setPictureNormal(const ButtonPicture &picture)
{
    m_pictureNormal = picture;
    MeasurePicture();
    LayoutCaption();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setPictureOver(const ButtonPicture &picture)
{
    m_pictureOver = picture;
    // Redrawn only while the pointer is over the button; otherwise the forced paint on the next
    // hover picks it up.
    if (m_pointerOver)
        redrawCurrent();
    notifyPersisted();
}

void ToneButton::setPicturePosition(int position)
{
    m_picturePosition = position;
    LayoutCaption();
    redrawCurrent();
    notifyPersisted();
}

void ToneButton::setUseMaskColor(bool use)
{
    m_useMaskColor = use;
    // Mask and greyscale settings only affect the picture, so with no normal picture nothing
    // visible changes.
    if (!m_pictureNormal.isNull())
        redrawCurrent();
    notifyPersisted();
}

void ToneButton::setUseGreyscale(bool use)
{
    m_useGreyscale = use;
    if (!m_pictureNormal.isNull())
        redrawCurrent();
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
    // PaintButton consults m_value only when checkbox behaviour is on, so otherwise a redraw would
    // show nothing new.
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
    // winId() is not const, hence the cast; the call may turn the button into a native window.
    return const_cast<ToneButton *>(this)->winId();
}

void ToneButton::setDisplayAsDefault(bool isDefault)
{
    m_displayAsDefault = isDefault;
    // Scheme 2 keeps its palette here, as it does on PaletteChange in changeEvent.
    if (m_colorScheme != 2)
        ComputePalette();
    redrawCurrent();
}

// ---- methods ------------------------------------------------------------------

void ToneButton::Refresh()
{
    if (m_buttonType == 11)
        CaptureBackdrop();
    ComputePalette();
    LayoutCaption();
    // Undoes DisableRefresh; the palette and layout are refreshed first so the forced paint uses
    // current values.
    m_drawingEnabled = true;
    redrawCurrent();
}

void ToneButton::DisableRefresh()
{
    m_drawingEnabled = false;
}

void ToneButton::AccessKeyPressed()
{
    // Pretends a left-button press so handleClick's button check passes; enable checks and
    // checkbox toggling still apply.
    m_pressButton = 1;
    handleClick();
}

// ---- persistence --------------------------------------------------------------

void ToneButton::saveProperties(PropertyBag &bag) const
{
    // Must stay in the same order as kKeys: the static_assert checks only the count, so swapping
    // two entries would save values under the wrong keys.
    const QVariant values[] = {
        m_buttonType,
        m_caption,
        enabledProperty(),
        font(),
        m_colorScheme,
        m_showFocusRect,
        m_backColor,
        m_backOver,
        m_foreColor,
        m_foreOver,
        m_maskColor,
        QVariant::fromValue<short>(m_mousePointer),
        QVariant::fromValue(m_mouseIcon),
        QVariant::fromValue(m_pictureNormal),
        QVariant::fromValue(m_pictureOver),
        m_useMaskColor,
        m_softBevel,
        m_picturePosition,
        m_useGreyscale,
        m_specialEffect,
        m_handPointer,
        m_checkBoxBehaviour,
        m_value,
    };
    static_assert(std::size(values) == std::size(kKeys));
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        bag.write(QLatin1String(kKeys[i]), values[i]);
}

void ToneButton::loadProperties(const PropertyBag &bag)
{
    const auto read = [&bag](const char *key, const QVariant &fallback) {
        return bag.read(QLatin1String(key), fallback);
    };
    // Each key falls back to the value InitNewInstance would set when the bag lacks it.
    m_buttonType = read("BTYPE", 2).toInt();
    m_caption = read("TX", QString()).toString();
    const bool enabled = read("ENAB", true).toBool();
    // The font is replaced only when the bag holds one, so otherwise the current font is kept.
    if (bag.contains(QStringLiteral("FONT"))) {
        m_quietFontChange = true;
        setFont(read("FONT", font()).value<QFont>());
        m_quietFontChange = false;
    }
    m_colorScheme = read("COLTYPE", 1).toInt();
    m_showFocusRect = read("FOCUSR", true).toBool();
    m_backColor = colorValue(read("BCOL", SystemColors::color(SystemColors::ButtonFace)));
    // Read after BCOL so that a missing hover colour falls back to the back colour just loaded;
    // the same holds for FCOLO after FCOL.
    m_backOver = colorValue(read("BCOLO", m_backColor));
    m_foreColor = colorValue(read("FCOL", SystemColors::color(SystemColors::ButtonText)));
    m_foreOver = colorValue(read("FCOLO", m_foreColor));
    m_maskColor = colorValue(read("MCOL", 12632256));
    m_mousePointer = static_cast<short>(read("MPTR", 0).toInt());
    m_mouseIcon = pictureValue(read("MICON", {}));
    m_handCursor = false;
    applyPointer();
    m_pictureNormal = pictureValue(read("PICN", {}));
    m_pictureOver = pictureValue(read("PICH", {}));
    m_useMaskColor = read("UMCOL", true).toBool();
    m_softBevel = read("SOFT", false).toBool();
    m_picturePosition = read("PICPOS", 0).toInt();
    m_useGreyscale = read("NGREY", false).toBool();
    m_specialEffect = read("FX", 0).toInt();
    // Applied through its setter so that it decides the pointer.
    setHandPointer(read("HAND", false).toBool());
    m_checkBoxBehaviour = read("CHECK", false).toBool();
    m_value = read("VALUE", false).toBool();
    // Enabled is applied last; the resulting EnabledChange in changeEvent redraws and emits
    // persistedPropertyChanged.
    setEnabled(enabled);
    // Picture size first, then layout (which needs it), then the access key shortcut from the
    // loaded caption.
    MeasurePicture();
    LayoutCaption();
    UpdateAccessKey();
}

ToneButton *ToneButton::createFromProperties(const PropertyBag &bag, QWidget *parent)
{
    auto *button = new ToneButton(parent);
    button->loadProperties(bag);
    return button;
}

// ---- drawing ------------------------------------------------------------------

void ToneButton::PaintButton(int state, bool force)
{
    // A checked checkbox always shows the down state, whatever the caller asked for.
    if (m_checkBoxBehaviour && m_value)
        state = 2;
    // Unforced calls that would repeat the shown state and caption are skipped, which keeps
    // repeated mouse moves cheap.
    if (!force && m_caption == m_shownCaption && state == m_shownState)
        return;
    // This return comes before the shown state is recorded, so a paint held back here is not
    // mistaken later for one already shown.
    if (m_pixelHeight == 0 || !m_drawingEnabled)
        return;
    m_shownState = static_cast<quint8>(state);
    m_shownCaption = m_caption;
    // The image is reallocated only when the size changed; it is then cleared to white before the
    // painter draws over it.
    if (m_image.size() != QSize(m_pixelWidth, m_pixelHeight))
        m_image = QImage(m_pixelWidth, m_pixelHeight, QImage::Format_RGB32);
    m_image.fill(Qt::white);

    ButtonFace face = makeFace();
    ButtonPainter(m_image, face).paint(state);
    // The painter hands back caption mode and text colour through the face, and they are kept for
    // the next makeFace.
    m_captionMode = face.captionMode;
    m_textColor = face.textColor;
    // The hover look of scheme 2 was drawn from BackOver; back to BackColor.
    if (m_pointerOver && m_colorScheme == 2)
        ComputePalette();
    update();
}

ButtonFace ToneButton::makeFace() const
{
    // A full value snapshot of the drawing state, so ButtonPainter needs no access to the widget.
    ButtonFace face;
    face.buttonType = m_buttonType;
    face.colorScheme = m_colorScheme;
    face.enabled = enabledProperty();
    face.pointerOver = m_pointerOver;
    face.hasFocus = m_hasFocus;
    face.showFocusRect = m_showFocusRect;
    face.isDefault = m_displayAsDefault;
    face.softBevel = m_softBevel;
    face.specialEffect = m_specialEffect;
    face.caption = m_caption;
    face.font = font();
    face.palette = m_palette;
    face.backOver = m_backOver;
    face.layout = m_layout;
    face.picturePosition = m_picturePosition;
    face.pictureWidth = m_pictureWidth;
    face.pictureHeight = m_pictureHeight;
    face.pictureNormal = m_pictureNormal;
    face.pictureOver = m_pictureOver;
    face.useMaskColor = m_useMaskColor;
    face.useGreyscale = m_useGreyscale;
    face.backdrop = m_backdrop;
    face.focusRect = m_focusRect;
    face.captionMode = m_captionMode;
    face.textColor = m_textColor;
    face.paletteInputs = paletteInputs();
    return face;
}

QImage ToneButton::previewImage(int state, bool pointerOver, bool hasFocus) const
{
    // Laid out at the present size, which a hidden button may not have
    // been told of yet.
    const int w = width();
    const int h = height();
    QImage image(w, h, QImage::Format_RGB32);
    // A zero width or height gives a null QImage, which is returned as is.
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    ButtonFace face = makeFace();
    face.pointerOver = pointerOver;
    face.hasFocus = hasFocus;
    face.focusRect = FocusRectFor(m_buttonType, w, h);
    face.layout =
        ::LayoutCaption({m_caption, font(), m_picturePosition, m_pictureWidth, m_pictureHeight,
                         !m_pictureNormal.isNull() || !m_pictureOver.isNull(), w, h},
                        m_layout);
    // Applies the same rule as PaintButton: a checked checkbox is drawn down.
    ButtonPainter(image, face).paint(m_checkBoxBehaviour && m_value ? 2 : state);
    return image;
}

PaletteInputs ToneButton::paletteInputs() const
{
    PaletteInputs in{m_colorScheme, m_backColor,  m_foreColor, m_foreOver,
                     m_maskColor,   m_buttonType, m_softBevel};
    // Only scheme 4 takes the parent's background and text colours; other schemes leave these
    // fields at their defaults.
    if (m_colorScheme == 4) {
        // A window without a parent takes the colours of a fresh drawing
        // surface: white background, black text.
        if (const QWidget *p = parentWidget()) {
            in.parentBack = fromQRgb(p->palette().color(p->backgroundRole()).rgb());
            in.parentText = fromQRgb(p->palette().color(p->foregroundRole()).rgb());
        }
    }
    return in;
}

void ToneButton::ComputePalette()
{
    // Every palette recomputation goes through paletteInputs, so scheme, colours, look and bevel
    // all count.
    m_palette = ::ComputePalette(paletteInputs());
}

void ToneButton::LayoutCaption()
{
    // The picture counts as present if either picture is set, even when only the hover picture
    // exists; the previous layout is passed in as well.
    m_layout = ::LayoutCaption(
        {m_caption, font(), m_picturePosition, m_pictureWidth, m_pictureHeight,
         !m_pictureNormal.isNull() || !m_pictureOver.isNull(), m_pixelWidth, m_pixelHeight},
        m_layout);
}

void ToneButton::MeasurePicture()
{
    const QSize size = ::MeasurePicture(m_pictureNormal);
    m_pictureWidth = size.width();
    m_pictureHeight = size.height();
}

void ToneButton::UpdateAccessKey()
{
    m_accessKey = QChar();
    const QString &c = m_caption;
    // Examples: "&File" gives 'f'; "A&&B&c" skips the pair at 1 and takes 'c' after the & at 4; a
    // caption ending in "&" gives none.
    const auto findKey = [&c]() -> QChar {
        if (c.size() < 2)
            return {};
        const qsizetype p = c.indexOf(u'&');
        if (p < 0 || p == c.size() - 1)
            return {};
        if (c.at(p + 1) != u'&')
            return c.at(p + 1).toLower();
        // "&&" is a literal ampersand; only one such pair is skipped.
        const qsizetype q = c.indexOf(u'&', p + 2);
        if (q < 0 || q == c.size() - 1)
            return {};
        if (c.at(q + 1) == u'&')
            return {};
        return c.at(q + 1).toLower();
    };
    m_accessKey = findKey();

    // The old shortcut is always destroyed so that a caption change cannot leave a stale Alt+key
    // bound.
    delete m_accessShortcut;
    m_accessShortcut = nullptr;
    if (m_accessKey.isNull())
        return;
    // Alt plus the upper-case character; for letters and digits the character code matches the Qt
    // key value.
    const int key = m_accessKey.toUpper().unicode();
    m_accessShortcut =
        new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))), this);
    connect(m_accessShortcut, &QShortcut::activated, this, &ToneButton::AccessKeyPressed);
}

void ToneButton::CaptureBackdrop()
{
    QWidget *parent = parentWidget();
    // While this is set, resizeProcedure and paintEvent do nothing, so m_pixelWidth/Height keep
    // the size saved here.
    m_capturing = true;
    const int w = m_pixelWidth;
    const int h = m_pixelHeight;
    // Shrunk to nothing, the button is not part of what the parent shows.
    // A size held fixed does not shrink: then the button paints nothing and
    // lets the parent show through.
    resize(width(), 0);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Lets the parent repaint the freed area before it is grabbed.
    QCoreApplication::processEvents();
    // Copies only into a backdrop that already exists (showEvent allocates it); Source mode
    // replaces its pixels instead of blending.
    if (parent && !m_backdrop.isNull() && w > 0 && h > 0) {
        const QImage behind = parent->grab(QRect(pos(), QSize(w, h))).toImage();
        QPainter p(&m_backdrop);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, behind);
    }
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // Restores the saved height; the resize arrives after m_capturing is cleared below and then
    // lays out and paints normally.
    resize(width(), h);
    m_capturing = false;
}

bool ToneButton::PointerIsOver() const
{
    // True only when the button itself is the topmost widget under the cursor.
    return QApplication::widgetAt(QCursor::pos()) == this;
}

void ToneButton::resizeProcedure()
{
    if (m_capturing)
        return;
    m_pixelWidth = width();
    m_pixelHeight = height();
    // The focus rectangle, layout and window region all depend on look and size, so each resize
    // recomputes all three.
    m_focusRect = FocusRectFor(m_buttonType, m_pixelWidth, m_pixelHeight);
    LayoutCaption();
    const QRegion region = BuildWindowRegion(m_buttonType, m_pixelWidth, m_pixelHeight);
    // An empty region means the look has no cut shape, so the whole rectangle stays clickable and
    // visible.
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
    // A zero height has nothing to draw.
    if (m_pixelHeight != 0)
        redrawUp();
}

void ToneButton::applyPointer()
{
    if (m_mousePointer == 0) {
        // Pointer 0 unsets the cursor, so the widget shows its parent's cursor.
        unsetCursor();
    } else if (m_mousePointer == 99) {
        // 99 is the custom pointer: hand cursor first, else the mouse icon, else the inherited
        // cursor.
        if (m_handCursor)
            setCursor(Qt::PointingHandCursor);
        else if (!m_mouseIcon.isNull())
            setCursor(QCursor(QPixmap::fromImage(m_mouseIcon.image())));
        else
            unsetCursor();
    } else {
        setCursor(cursorShape(m_mousePointer));
    }
}

void ToneButton::notifyPersisted()
{
    emit persistedPropertyChanged();
}

// ---- events ---------------------------------------------------------------------

void ToneButton::paintEvent(QPaintEvent *)
{
    // Nothing is painted during a backdrop grab, so with the opaque attribute off the parent's
    // pixels show through.
    if (m_capturing)
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_image);
    // Where the image does not reach yet (drawing held back), the face.
    if (m_image.width() < width())
        p.fillRect(m_image.width(), 0, width() - m_image.width(), height(),
                   QColor(toQRgb(m_palette.face)));
    if (m_image.height() < height())
        p.fillRect(0, m_image.height(), width(), height() - m_image.height(),
                   QColor(toQRgb(m_palette.face)));
}

void ToneButton::resizeEvent(QResizeEvent *)
{
    resizeProcedure();
}

void ToneButton::showEvent(QShowEvent *)
{
    if (m_buttonType == 11) {
        // The backdrop is allocated once, in black, at the cached size, before the grab fills it.
        if (m_backdrop.isNull() && m_pixelWidth > 0 && m_pixelHeight > 0) {
            m_backdrop = QImage(m_pixelWidth, m_pixelHeight, QImage::Format_RGB32);
            m_backdrop.fill(Qt::black);
        }
        CaptureBackdrop();
    }
    // Drawing was stopped by hideEvent or DisableRefresh; the palette is recomputed because parent
    // colours may have changed while hidden.
    m_drawingEnabled = true;
    ComputePalette();
    redrawUp();
}

void ToneButton::hideEvent(QHideEvent *)
{
    // PaintButton returns early while hidden; showEvent forces a full repaint.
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

void ToneButton::handleMouseDown(short button, short shift, float x, float y)
{
    // Handlers receive references, so m_pressButton stores the button as they left it; a right
    // press (2) keeps the up look.
    emit MouseDown(button, shift, x, y);
    m_pressButton = static_cast<quint8>(button);
    if (button != 2)
        PaintButton(2, false);
}

void ToneButton::mousePressEvent(QMouseEvent *event)
{
    const short button = buttonCode(event->button());
    if (button == 0) {
        event->ignore();
        return;
    }
    // A fresh press starts a new click, so an old double-click mark must not swallow its release.
    m_releaseEndsDoubleClick = false;
    handleMouseDown(button, shiftMask(event->modifiers()),
                    static_cast<float>(event->position().x()),
                    static_cast<float>(event->position().y()));
}

void ToneButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (buttonCode(event->button()) == 0) {
        event->ignore();
        return;
    }
    // The second press of a double-click stands for a press of the left
    // button only; its release does not click again.
    m_releaseEndsDoubleClick = true;
    // Only a left first press is repeated as a down; other buttons just mark the release.
    if (m_pressButton == 1)
        handleMouseDown(1, 0, 0, 0);
}

void ToneButton::mouseReleaseEvent(QMouseEvent *event)
{
    short button = buttonCode(event->button());
    if (button == 0) {
        event->ignore();
        return;
    }
    short shift = shiftMask(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    emit MouseUp(button, shift, x, y);
    // The up look is drawn before deciding on a click, so a release outside the button still ends
    // the pressed look.
    if (button != 2)
        PaintButton(0, false);
    const bool wasDoubleClick = m_releaseEndsDoubleClick;
    m_releaseEndsDoubleClick = false;
    // Released over the button: the cut corners of its region do not count.
    const QRegion area = mask().isEmpty() ? QRegion(rect()) : mask();
    if (!wasDoubleClick && area.contains(event->position().toPoint()))
        handleClick();
}

void ToneButton::handleClick()
{
    // Only a press of the left button clicks; both the button's own enabled property and the
    // effective state, which includes disabled parents, must allow it.
    if (m_pressButton != 1 || !enabledProperty() || !isEnabled())
        return;
    if (m_checkBoxBehaviour)
        m_value = !m_value;
    // PaintButton plus repaint draw the new face on screen before Click handlers run.
    PaintButton(0, true);
    repaint();
    emit Click();
}

void ToneButton::mouseMoveEvent(QMouseEvent *event)
{
    short button = buttonsHeld(event->buttons());
    short shift = shiftMask(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    emit MouseMove(button, shift, x, y);
    // Any held right or middle button (value 2 or more) skips hover handling entirely.
    if (button >= 2)
        return;
    if (!PointerIsOver()) {
        // Unforced, so this costs nothing when the up look is already shown.
        PaintButton(0, false);
        return;
    }
    // The first plain move over the button starts the leave-polling timer, draws the hover look
    // and raises MouseOver once.
    if (button == 0 && !m_pointerOver) {
        m_overTimer->start();
        m_pointerOver = true;
        PaintButton(0, true);
        emit MouseOver();
    } else if (button == 1) {
        // Back over the button while held: the down look, but the hover is
        // left unset so that the next plain move announces it again.
        m_pointerOver = true;
        PaintButton(2, false);
        m_pointerOver = false;
    }
}

void ToneButton::overTimerTick()
{
    // The pointer is still over the button; keep polling.
    if (PointerIsOver())
        return;
    m_overTimer->stop();
    m_pointerOver = false;
    PaintButton(0, true);
    emit MouseOut();
}

void ToneButton::keyPressEvent(QKeyEvent *event)
{
    short keyCode = virtualKey(event);
    short shift = shiftMask(event->modifiers());
    emit KeyDown(keyCode, shift);
    // Only the latest key is remembered, so pressing Space, then A, then releasing Space gives no
    // click.
    m_pressKey = static_cast<quint8>(keyCode);
    switch (keyCode) {
    case 32:
        PaintButton(2, false);
        break;
    case 37:
    case 38:
        // Arrow keys move the focus: Left and Up to the previous widget, Right and Down to the
        // next.
        focusNextPrevChild(false);
        break;
    case 39:
    case 40:
        focusNextPrevChild(true);
        break;
    default:
        // Left to the window, e.g. Enter for its default button.
        event->ignore();
        break;
    }
    // KeyPress is raised for any key that produces text, including keys ignored above.
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() != 0) {
        short keyAscii = static_cast<short>(text.at(0).unicode());
        emit KeyPress(keyAscii);
    }
}

void ToneButton::keyReleaseEvent(QKeyEvent *event)
{
    // Held keys repeat their presses only.
    if (event->isAutoRepeat())
        return;
    short keyCode = virtualKey(event);
    short shift = shiftMask(event->modifiers());
    emit KeyUp(keyCode, shift);
    // A Space release clicks only if Space was the last key pressed; unlike handleClick this path
    // does not check the enabled state or the pressed mouse button.
    if (m_pressKey == 32 && keyCode == 32) {
        if (m_checkBoxBehaviour)
            m_value = !m_value;
        PaintButton(0, false);
        repaint();
        emit Click();
        return;
    }
    event->ignore();
}

void ToneButton::changeEvent(QEvent *event)
{
    // The base class runs first so font(), palette and isEnabled() already hold the new values
    // here.
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        redrawUp();
        notifyPersisted();
        break;
    case QEvent::FontChange:
        LayoutCaption();
        redrawUp();
        // Changes made through the quiet flag (built-in default, font setters, load) emit nothing
        // here.
        if (!m_quietFontChange)
            notifyPersisted();
        break;
    case QEvent::PaletteChange:
        // The window's colours changed: the system scheme follows them.
        if (m_colorScheme != 2)
            ComputePalette();
        redrawCurrent();
        break;
    default:
        break;
    }
}
