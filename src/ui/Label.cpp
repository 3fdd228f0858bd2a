// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Label.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace ui {

// The plain format is set before any text can arrive, so nothing set later is taken for rich text;
// the delegating constructor below relies on this order.
Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    ensurePlainToolTips();
}

Label::Label(const QString& text, QWidget* parent) : Label(parent)
{
    setText(text);
}

QString toolTipShown(const QWidget* w)
{
    const QString tip = w->toolTip();
    // A widget with "richToolTip" set, or a tip Qt would not read as rich, gets its text back
    // unchanged, which the filter takes as its cue to let Qt show it.
    if (w->property("richToolTip").toBool() || !Qt::mightBeRichText(tip))
        return tip;
    // Kept on one line with its blanks, as a plain tip is shown.
    return QStringLiteral("<p style='white-space:pre'>") + tip.toHtmlEscaped() + QStringLiteral("</p>");
}

namespace {

class PlainToolTips : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        const QString tip = w->toolTip();
        const QString shown = toolTipShown(w);
        if (shown == tip)
            return false;
        // Returning true after showing the escaped tip stops Qt from also showing the raw one.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), shown, w, QRect(), w->toolTipDuration());
        return true;
    }
};

} // namespace

void ensurePlainToolTips()
{
    // Cleared when the application is destroyed, so a later application gets its own filter, which
    // is owned by that application.
    static QObject* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new PlainToolTips;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(qApp, &QObject::destroyed, [] { filter = nullptr; });
}

} // namespace ui
