#include "widgets/FramelessWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void WindowDrag::press(QWidget* window, QMouseEvent* event, const QRect& area)
{
    if (event->button() != Qt::LeftButton || !area.contains(event->pos()))
        return;
    m_bDragging = true;
    m_dragOffset = event->globalPos() - window->frameGeometry().topLeft();
}

void WindowDrag::press(QWidget* window, QMouseEvent* event)
{
    press(window, event, window->rect());
}

void WindowDrag::move(QWidget* window, QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton))
        window->move(event->globalPos() - m_dragOffset);
}

void WindowDrag::release(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

namespace Frameless {

void handleKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void handleKey(QWidget* window, QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        // Only a plain Return: with a modifier it is meant for something else.
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier || event->isAutoRepeat())
            return;
        if (QPushButton* button = defaultButton(window))
            button->click();
        return;
    }
    handleKey(event);
}

namespace {

bool usable(const QPushButton* button, const QWidget* window)
{
    return button && button->window() == window && button->isVisibleTo(window) && button->isEnabled();
}

} // namespace

QPushButton* defaultButton(QWidget* window)
{
    if (!window)
        return nullptr;
    window = window->window();
    // A button the user has moved the focus to is the one Return presses, as
    // a button's own key handling would.
    auto* focused = qobject_cast<QPushButton*>(window->focusWidget());
    if (usable(focused, window))
        return focused;
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && usable(button, window))
            return button;
    }
    return nullptr;
}

void setDefaultButton(QPushButton* button)
{
    if (!button)
        return;
    if (button->focusPolicy() == Qt::NoFocus)
        button->setFocusPolicy(Qt::StrongFocus);
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}

namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// True when `candidate` may own `window`: a shown window other than it, and
// not one that is itself kept above `window` (that would make a loop).
bool canOwn(QWidget* candidate, QWidget* window)
{
    if (!candidate)
        return false;
    candidate = candidate->window();
    if (candidate == window || !candidate->isVisible() || !candidate->windowHandle())
        return false;
    for (QWindow* w = candidate->windowHandle(); w; w = w->transientParent()) {
        if (w == window->windowHandle())
            return false;
    }
    return true;
}

// Watches one window's show events and sets its transient parent each time,
// before the native window is mapped (Qt sends the show event first).
class OwnerLink : public QObject
{
public:
    OwnerLink(QWidget* window, QWidget* owner) : QObject(window), m_owner(owner)
    {
        setObjectName(QStringLiteral("ownerLink"));
        window->installEventFilter(this);
    }
    void setOwner(QWidget* owner) { m_owner = owner; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object == parent())
            attach(static_cast<QWidget*>(object));
        return false;
    }

private:
    void attach(QWidget* window)
    {
        // A window with a parent widget is transient for that parent's window already.
        if (!window->isWindow() || window->parentWidget() || !window->windowHandle())
            return;
        QWidget* owner = nullptr;
        for (QWidget* candidate : {m_owner.data(), QApplication::activeModalWidget(),
                                   QApplication::activeWindow(), mainWindow().data()}) {
            if (canOwn(candidate, window)) {
                owner = candidate->window();
                break;
            }
        }
        if (owner)
            window->windowHandle()->setTransientParent(owner->windowHandle());
    }

    QPointer<QWidget> m_owner;
};

} // namespace

void keepWithOwner(QWidget* window, QWidget* owner)
{
    if (!window)
        return;
    // The X11 back end writes WM_TRANSIENT_FOR only for dialog-type windows;
    // a plain window would float free of its owner whatever its transient parent.
    if (window->windowType() == Qt::Window && !window->testAttribute(Qt::WA_WState_Created)) {
        // Without a native window yet the new type only needs recording: the
        // native window is made from it when the window is first shown.
        // Setting the flags would take the window through a change of parent,
        // which restyles it and everything inside it once more.
        window->overrideWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    } else if (window->windowType() == Qt::Window) {
        // New flags make a new native window and drop the focus: both come back.
        const bool shown = window->isVisible();
        QPointer<QWidget> focus = window->focusWidget();
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        if (shown)
            window->show();
    }
    auto* link = dynamic_cast<OwnerLink*>(
        window->findChild<QObject*>(QStringLiteral("ownerLink"), Qt::FindDirectChildrenOnly));
    if (link)
        link->setOwner(owner);
    else
        new OwnerLink(window, owner);
}

void setMainWindow(QWidget* window)
{
    mainWindow() = window;
}

void minimize(QWidget* window)
{
    AllowMinimizeForFramelessWindow(window);
    window->showMinimized();
    window->setWindowState(Qt::WindowMinimized);
    window->showMinimized();
}

QRegion drawnShape(QWidget* window)
{
    const QSize size = window->size();
    if (size.isEmpty())
        return QRegion();
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    window->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage bits(size, QImage::Format_MonoLSB);
    bits.setColorCount(2);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(line[x]) >= 250)
                bits.setPixel(x, y, 1);
    }
    return QRegion(QBitmap::fromImage(bits));
}

namespace {

class ShapeCutter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Paint)
            return false;
        auto* window = qobject_cast<QWidget*>(object);
        if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_TranslucentBackground) ||
            !(window->windowFlags() & Qt::FramelessWindowHint))
            return false;
        // The shape is taken from the first frame the window paints after it
        // was shown or resized: by then it has laid itself out as it shows.
        if (type != QEvent::Paint) {
            window->setProperty(kPending, true);
            return false;
        }
        if (!window->property(kPending).toBool())
            return false;
        window->setProperty(kPending, false);
        QPointer<QWidget> guarded(window);
        QTimer::singleShot(0, window, [guarded] {
            if (!guarded || !guarded->isVisible())
                return;
            const QRegion shape = drawnShape(guarded);
            if (!shape.isEmpty() && shape != guarded->mask())
                guarded->setMask(shape);
        });
        return false;
    }

private:
    static constexpr const char* kPending = "vantorShapePending";
};

} // namespace

void cutRoundedWindows()
{
    // Only the X11 desktop runs without a compositor; Wayland always blends.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static ShapeCutter* cutter = nullptr;
    if (!cutter) {
        cutter = new ShapeCutter(qApp);
        qApp->installEventFilter(cutter);
    }
}

int growToText(QLabel* label, std::initializer_list<QWidget*> holders)
{
    const int extra = label->heightForWidth(label->width()) - label->height();
    if (extra <= 0)
        return 0;
    label->resize(label->width(), label->height() + extra);
    for (QWidget* w : holders) {
        w->setMinimumHeight(w->minimumHeight() + extra);
        if (w->maximumHeight() < QWIDGETSIZE_MAX)
            w->setMaximumHeight(w->maximumHeight() + extra);
        w->resize(w->width(), w->height() + extra);
    }
    return extra;
}

void placeRightOfCentre(QWidget* window)
{
    // The whole desktop area, all screens together.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    const int x = (desktop.width() - window->width()) / 2 + 52;
    const int y = (desktop.height() - window->height()) / 2;
    window->move(x, y);
}

} // namespace Frameless

void AllowMinimizeForFramelessWindow(QWidget* window)
{
    Q_UNUSED(window);
}
