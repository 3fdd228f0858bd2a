// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels that show their text as it is. Words, player names and file names come from outside and
// may look like HTML; QLabel's automatic format would render them (an <img> of a device can hang
// or exhaust the program), so every label of the program starts as plain text. A screen that
// shows its own fixed rich text says so with setTextFormat(Qt::RichText).
#include <QLabel>

namespace ui {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);
};

// Tool tips are plain text too: Qt guesses rich text for a tip that looks like HTML, so a tip
// that does is shown escaped. Installed once on the application by the first label or button;
// a widget whose own fixed tip is rich text sets the property "richToolTip".
void ensurePlainToolTips();
// The tip as the tool tip window is given it: the text itself, or escaped when Qt would take it
// for rich text.
QString toolTipShown(const QWidget* w);

} // namespace ui
