// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ui/Scale.h"
#include "ui/Twips.h"

namespace ui {

Button::Button(QWidget* parent, const QString& caption, const QString& toolTip, uint32_t backColor,
               double fontPoints, int left, int top, int width, int height)
    : QPushButton(caption, parent)
{
    ensurePlainToolTips();
    setToolTip(toolTip);
    setFont(screenFont(QStringLiteral("Comic Sans MS"), fontPoints, true));
    setAutoDefault(false);
    setBackColor(backColor);
    place(this, left, top, width, height);
}

void Button::setBackColor(uint32_t bgrColor)
{
    backColor_ = bgrColor;
    const QColor c = bgr(bgrColor);
    // A style sheet is the one way to get a flat button that shows its colour on every style.
    const QColor text = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() < 140 ? Qt::white : Qt::black;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                 " border-radius: 4px; }"
                                 "QPushButton:focus { border: 2px dotted %2; }"
                                 "QPushButton:pressed { background-color: %4; }"
                                 "QPushButton:disabled { color: #808080; }")
                      .arg(c.name(), text.name(), c.darker(140).name(), c.darker(115).name())
                  + (greyWhenDisabled_ ? QStringLiteral("QPushButton:disabled { background-color: #D4D4D4;"
                                                        " color: #8C8C8C; border: 1px solid #A8A8A8; }")
                                       : QString()));
}

void Button::greyWhenDisabled()
{
    greyWhenDisabled_ = true;
    setBackColor(backColor_);
}

void Button::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        if (isEnabled())
            click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

Button* keyButton(QWidget* parent, const QString& face, const QString& toolTip, double fontPoints, int left,
                  int top, int width, int height)
{
    auto* k = new Button(parent, face, toolTip, 0x00FF8080, fontPoints, left, top, width, height);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt's default would press again: a double click is the first click and the double click,
    // never a second click.
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    e->accept();
}

Shape::Shape(QWidget* parent, QColor borderColor, int borderPixels)
    : QWidget(parent), color_(borderColor), width_(borderPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(QColor c)
{
    color_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    // The border lies inside the shape's rectangle.
    QPainter painter(this);
    const QRect r = rect();
    const int width_ = std::max(1, roundHalfEven(this->width_ * scaleOf(this)));
    painter.fillRect(r.left(), r.top(), r.width(), width_, color_);
    painter.fillRect(r.left(), r.bottom() - width_ + 1, r.width(), width_, color_);
    painter.fillRect(r.left(), r.top(), width_, r.height(), color_);
    painter.fillRect(r.right() - width_ + 1, r.top(), width_, r.height(), color_);
}

Shape* outline(QWidget* box)
{
    auto* line = new Shape(box, box->palette().color(QPalette::WindowText), 1);
    const QSizeF size = rememberedGeometry(box).size() * 15.0;
    place(line, 0, 0, roundHalfEven(size.width()), roundHalfEven(size.height()));
    line->raise();
    return line;
}

void sizeAndCentre(QWidget* window, int widthTwips, int heightTwips)
{
    window->resize(twips(widthTwips), twips(heightTwips));
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
    // A dialog goes over the window that opens it when it shows (makeDialog): this is no
    // place chosen by the code.
    if (window->windowType() == Qt::Tool)
        window->setAttribute(Qt::WA_Moved, false);
}

void centreBackground(QWidget* window, QWidget* background)
{
    const int hTw = toTwips(window->height());
    const int wTw = toTwips(window->width());
    // The play area's half measures shrink and grow with the window's factor.
    const double f = scaleOf(window);
    background->move(roundHalfEven((roundHalfEven(wTw / 2.0) - 7050 * f) / 15.0),
                     roundHalfEven((roundHalfEven(hTw / 2.0) - 5280 * f) / 15.0));
}

namespace {

// True once the window manager has framed the window (or the window was framed by nobody, and
// its frame is its client area).
bool frameKnown(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

} // namespace

void followWindowState(const QWidget* from, QWidget* to)
{
    const Qt::WindowStates s = from->windowState();
    if (s & Qt::WindowMinimized)
        return;
    const Qt::WindowStates handed = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Two screens that follow their size take each other's place as well: the next screen
    // stands where the last one stood, as large. From a window that fills the screen the next
    // one takes its normal place all the same, and goes back to it when the player leaves the
    // large state (not to the size it was made at, which may not fit the screen). A window that
    // fills the screen before the player's eyes keeps its place.
    if (followsItsSize(from) && followsItsSize(to) && (to->isHidden() || !(to->windowState() & handed))) {
        const QRect normal = (s & handed) ? from->normalGeometry() : from->geometry();
        if (normal.isValid()) {
            if (to->windowState() & handed)
                to->setWindowState(to->windowState() & ~handed);
            if (!(s & handed) && from->isVisible() && !frameKnown(from)
                && !to->testAttribute(Qt::WA_WState_Created)) {
                // `from` was shown a moment ago and the window manager has not framed it yet: its
                // place is still the frame's corner it asked for. Taken as the client's, it would
                // put the next window's title bar where the frame's top was, above the screen.
                to->resize(normal.size());
                to->move(from->pos());
            } else {
                // By the client area: a window that was hidden may not know its frame, and
                // placing it by its frame's corner would then put its client where the other's
                // frame was.
                to->setGeometry(normal);
            }
            followWindowSize(to);
        }
    }
    to->setWindowState((to->windowState() & ~(handed | Qt::WindowMinimized)) | (s & handed));
}

namespace {
std::function<void()>& endHook()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void endProgram()
{
    if (endHook())
        return endHook()();
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

void setEndProgramHook(std::function<void()> hook) { endHook() = std::move(hook); }

} // namespace ui
