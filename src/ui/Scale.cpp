// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Scale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "ui/Controls.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace ui {

namespace {
const char* const ScaleProperty = "lexiScale";          // double: the window's factor
const char* const BaseProperty = "lexiBaseTwips";       // QSize: a window's client size at factor 1
const char* const FixedProperty = "lexiFixedSize";      // bool: a dialog of fixed size
const char* const ResizableProperty = "lexiResizable";  // bool: a screen that follows its size
const char* const GeometryProperty = "lexiGeometry";    // QRectF: a control's place at factor 1
const char* const GeometrySetProperty = "lexiGeometrySet"; // QRect: that place as last applied
const char* const FontProperty = "lexiFont";            // QFont: the font the code set
const char* const FontSetProperty = "lexiFontSet";      // QFont: that font as last applied
const char* const HookName = "lexiScaleHook";
const char* const ScalerName = "lexiWindowScaler";

QRect scaleRect(const QRectF& r, double f)
{
    return QRect(roundHalfEven(r.x() * f), roundHalfEven(r.y() * f), roundHalfEven(r.width() * f),
                 roundHalfEven(r.height() * f));
}

bool sameFont(const QFont& a, const QFont& b)
{
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.pointSizeF() == b.pointSizeF()
           && a.weight() == b.weight() && a.italic() == b.italic() && a.underline() == b.underline();
}

// Fonts are set by the code at their size at factor 1; the filter takes each as the control's
// own and shows it scaled by the control's window.
void takeFont(QWidget* w)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    const QVariant applied = w->property(FontSetProperty);
    if (applied.isValid() && sameFont(applied.value<QFont>(), w->font()))
        return;
    const QFont base = w->font();
    w->setProperty(FontProperty, base);
    const double f = scaleOf(w);
    const QFont shown = f == 1.0 ? base : scaledFont(base, f);
    w->setProperty(FontSetProperty, shown);
    if (f != 1.0)
        w->setFont(shown);
}

} // namespace

bool isFullScreenKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_F11 || key->key() == Qt::Key_Escape)
        && !(key->modifiers() & ~Qt::KeypadModifier);
}

namespace {

void toggleFullScreen(QWidget* window)
{
    window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
}

// Fonts, and the keys of full screen on every screen that follows its size.
class AppFilter : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange && o->isWidgetType()) {
            takeFont(static_cast<QWidget*>(o));
            return false;
        }
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        QWidget* window = static_cast<QWidget*>(o)->window();
        if (!window->property(ResizableProperty).toBool() || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        const bool full = window->windowState() & Qt::WindowFullScreen;
        if (isFullScreenKey(key) && (key->key() == Qt::Key_F11 || full)) {
            if (!key->isAutoRepeat()) {
                // A window of fixed size is freed first, or the window manager refuses it the
                // whole screen; the window fixes itself again when it comes back.
                if (!full && window->minimumSize() == window->maximumSize())
                    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                toggleFullScreen(window);
            }
            return true;
        }
        return false;
    }
};

// Radio buttons' and check boxes' marks at their window's factor, beside letters of that size.
class ScaledMarks : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return widget ? roundHalfEven(pixels * scaleOf(widget)) : pixels;
        default:
            return pixels;
        }
    }
};

void ensureFilter()
{
    static QObject* filter = nullptr;
    if (filter || !qApp)
        return;
    if (!dynamic_cast<ScaledMarks*>(QApplication::style()))
        QApplication::setStyle(new ScaledMarks(QStyleFactory::create(QApplication::style()->name())));
    filter = new AppFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(qApp, &QObject::destroyed, [] { filter = nullptr; });
}

// Controls that Qt places itself: a layout's, and the inner parts of Qt's own widgets.
bool placedByQt(const QWidget* w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && (parent->layout()->indexOf(w) >= 0 || parent->layout()->menuBar() == w);
}

class Hook : public QObject {
public:
    Hook(QObject* parent, std::function<void()> f) : QObject(parent), run(std::move(f))
    {
        setObjectName(QLatin1String(HookName));
    }
    std::function<void()> run;
};

void relayout(QWidget* window, double old, double f)
{
    takeFont(window);
    if (window->property(FontProperty).isValid()) {
        const QFont shown = scaledFont(window->property(FontProperty).value<QFont>(), f);
        window->setProperty(FontSetProperty, shown);
        window->setFont(shown);
    }
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    QList<QLabel*> pictures;
    for (QWidget* c : all) {
        if (c->window() != window)
            continue;
        if (!placedByQt(c)) {
            // A place the code set by hand since the last layout is taken as it stands.
            QRectF base = c->property(GeometryProperty).toRectF();
            if (!c->property(GeometryProperty).isValid() || c->geometry() != c->property(GeometrySetProperty).toRect())
                base = QRectF(QPointF(c->x() / old, c->y() / old), QSizeF(c->width() / old, c->height() / old));
            const QRect g = scaleRect(base, f);
            c->setProperty(GeometryProperty, base);
            c->setProperty(GeometrySetProperty, g);
            c->setGeometry(g);
        }
        takeFont(c);
        const QVariant font = c->property(FontProperty);
        if (font.isValid() && c->testAttribute(Qt::WA_SetFont)) {
            const QFont shown = scaledFont(font.value<QFont>(), f);
            c->setProperty(FontSetProperty, shown);
            c->setFont(shown);
        }
        if (auto* label = qobject_cast<QLabel*>(c); label && !picturePath(label).isEmpty())
            pictures.append(label);
    }
    // After every box has its size: a stretched picture is read at its box's size.
    for (QLabel* label : pictures)
        reloadPicture(label);
    for (QObject* o : window->findChildren<QObject*>(QLatin1String(HookName)))
        if (auto* hook = dynamic_cast<Hook*>(o); hook && hook->run) {
            if (auto* owner = qobject_cast<QWidget*>(hook->parent()); owner && owner->window() != window)
                continue;
            hook->run();
        }
}

QSize scaledBase(const QWidget* window, double f)
{
    const QSize base = window->property(BaseProperty).toSize();
    return QSize(roundHalfEven(base.width() * f / 15.0), roundHalfEven(base.height() * f / 15.0));
}

class WindowScaler : public QObject {
public:
    WindowScaler(QWidget* window, QWidget* background) : QObject(window), window_(window), background_(background)
    {
        setObjectName(QLatin1String(ScalerName));
        window->installEventFilter(this);
        settle_.setSingleShot(true);
        settle_.setInterval(150);
        connect(&settle_, &QTimer::timeout, this, &WindowScaler::keepOnScreen);
    }

    void follow()
    {
        const QSize base = window_->property(BaseProperty).toSize();
        const double f = fitScale(window_->size(), base.width(), base.height(), smallestScale(window_));
        setScale(window_, f);
        if (background_)
            centreBackground(window_, background_);
        // A dialog that is up for this window grows and shrinks with it.
        const QWindow* own = window_->windowHandle();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (own && w != window_ && w->isVisible() && w->windowHandle()
                && w->windowHandle()->transientParent() == own)
                setScale(w, f);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A hidden window hears of its new size only when it shows.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
            follow();
        // Shown, or back from the whole screen: once the window manager has put the window
        // down, its frame must stand inside the screen's free area.
        const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (e->type() == QEvent::Show
            || (e->type() == QEvent::WindowStateChange
                && (static_cast<QWindowStateChangeEvent*>(e)->oldState() & large)
                && !(window_->windowState() & large))) {
            checkPlace_ = true;
            settle_.start();
        } else if (checkPlace_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
            settle_.start();
        }
        return false;
    }

private:
    void keepOnScreen()
    {
        if (!window_->isVisible() || window_->windowState() != Qt::WindowNoState) {
            checkPlace_ = false;
            return;
        }
        // Only a window that the window manager has framed: its frame is known then, and without
        // a window manager (the offscreen platform of the tests too) the program's places stand.
        if (window_->frameGeometry() == window_->geometry()
            || QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        checkPlace_ = false;
        keepFrameOnScreen(window_);
    }

    QWidget* window_;
    QPointer<QWidget> background_;
    bool checkPlace_ = false;
    // The window manager frames, places and restores a window in several steps: the frame is
    // checked when they have settled.
    QTimer settle_;
};

} // namespace

double scaleOf(const QWidget* w)
{
    if (!w)
        return 1.0;
    const QVariant v = w->window()->property(ScaleProperty);
    return v.isValid() ? v.toDouble() : 1.0;
}

double scaled(const QWidget* w, double pixels) { return pixels * scaleOf(w); }

QFont scaledFont(const QFont& f, double factor)
{
    QFont out = f;
    // Rounded down: text never grows faster than the box it stands in.
    if (f.pixelSize() > 0)
        out.setPixelSize(std::max(1, int(std::floor(f.pixelSize() * factor + 1e-9))));
    else if (f.pointSizeF() > 0)
        out.setPointSizeF(f.pointSizeF() * factor);
    return out;
}

void rememberGeometry(QWidget* w, const QRectF& base)
{
    ensureFilter();
    const QRect g = scaleRect(base, scaleOf(w));
    w->setProperty(GeometryProperty, base);
    w->setProperty(GeometrySetProperty, g);
    w->setGeometry(g);
}

QRectF rememberedGeometry(const QWidget* w)
{
    const QVariant v = w->property(GeometryProperty);
    if (v.isValid() && w->geometry() == w->property(GeometrySetProperty).toRect())
        return v.toRectF();
    const double f = scaleOf(w);
    return QRectF(QPointF(w->x() / f, w->y() / f), QSizeF(w->width() / f, w->height() / f));
}

void keepFrameOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return;
    // Too large for the free area (a size brought from a larger screen): as large as fits.
    const QSize margins = frame.size() - window->size();
    const QSize room = (area.size() - margins).expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    if (window->width() > room.width() || window->height() > room.height()) {
        window->resize(window->size().boundedTo(room));
        frame.setSize(window->size() + margins);
    }
    // The title bar first: a window too tall still shows its top.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(x, y);
}

bool followsItsSize(const QWidget* window) { return window->property(ResizableProperty).toBool(); }

void followWindowSize(QWidget* window)
{
    QObject* o = window->findChild<QObject*>(QLatin1String(ScalerName), Qt::FindDirectChildrenOnly);
    if (auto* scaler = dynamic_cast<WindowScaler*>(o))
        scaler->follow();
}

double smallestScale(const QWidget* w)
{
    const QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const double ratio = screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0;
    return std::max(LayoutSmallestScale, SmallestScale / ratio);
}

QSize smallestSize(int widthTwips, int heightTwips, double smallest)
{
    return QSize(int(std::ceil(widthTwips * smallest / 15.0 - 1e-9)), int(std::ceil(heightTwips * smallest / 15.0 - 1e-9)));
}

double fitScale(QSize size, int widthTwips, int heightTwips, double smallest)
{
    const double f = std::min(size.width() * 15.0 / widthTwips, size.height() * 15.0 / heightTwips);
    return std::max(smallest, f);
}

void scaleWithWindow(QWidget* window, int widthTwips, int heightTwips, QWidget* background)
{
    ensureFilter();
    window->setProperty(BaseProperty, QSize(widthTwips, heightTwips));
    window->setProperty(ResizableProperty, true);
    window->setMinimumSize(smallestSize(widthTwips, heightTwips, smallestScale(window)));
    auto* scaler = new WindowScaler(window, background);
    scaler->follow();
}

void setFixedTwipSize(QWidget* window, int widthTwips, int heightTwips)
{
    ensureFilter();
    window->setProperty(BaseProperty, QSize(widthTwips, heightTwips));
    window->setProperty(FixedProperty, true);
    window->setFixedSize(scaledBase(window, scaleOf(window)));
}

void setScale(QWidget* window, double factor)
{
    ensureFilter();
    window = window->window();
    const double old = scaleOf(window);
    // Keeping its centre is no placing by the code: a dialog not placed yet still goes over
    // the window that opens it.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    window->setProperty(ScaleProperty, factor);
    if (window->property(FixedProperty).toBool()) {
        const QSize size = scaledBase(window, factor);
        if (size != window->size()) {
            // The dialog grows or shrinks about its centre, where it was put.
            const QPoint centre = window->geometry().center();
            window->setFixedSize(size);
            window->move(window->pos() + centre - window->geometry().center());
        }
    }
    if (old != factor)
        relayout(window, old, factor);
    window->setAttribute(Qt::WA_Moved, placed);
}

void takeScaleOf(QWidget* dialog, const QWidget* opener)
{
    if (opener && dialog->window() != opener->window())
        setScale(dialog, scaleOf(opener));
}

void whenScaled(QWidget* w, std::function<void()> hook) { new Hook(w, std::move(hook)); }

QRect screenFit(const QWidget* window, int widthTwips, int heightTwips, QSize wanted)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(window->pos(), window->size());
    const QRect area = screen->availableGeometry();
    // The frame is the window manager's and unknown before the window shows: room for a title
    // bar and borders (window managers draw them in device pixels).
    const double dpr = screen->devicePixelRatio();
    const QSize frame(int(std::ceil(12 / dpr)), int(std::ceil(40 / dpr)));
    const QSize room = area.size() - frame;
    QSize size;
    const double smallest = smallestScale(window);
    if (wanted.isValid()) {
        size = wanted.boundedTo(room).expandedTo(smallestSize(widthTwips, heightTwips, smallest));
    } else {
        const double f = std::max(smallest, std::min(1.0, std::min(room.width() * 15.0 / widthTwips,
                                                                         room.height() * 15.0 / heightTwips)));
        size = QSize(roundHalfEven(widthTwips * f / 15.0), roundHalfEven(heightTwips * f / 15.0));
    }
    return QRect(QPoint(area.left() + (area.width() - size.width() - frame.width()) / 2,
                        area.top() + (area.height() - size.height() - frame.height()) / 2),
                 size);
}

} // namespace ui
