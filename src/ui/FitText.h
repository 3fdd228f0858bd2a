// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names and words come from outside and may be longer than the place kept for them. Their text
// is never cut: the label's font is made smaller until the text fits.
#include <QFont>
#include <QString>

class QLabel;

namespace ui {

// `font` (a font as the code sets it, at factor 1), made smaller until every line of `text` is
// at most widthTwips wide; `font` itself when it fits already.
QFont fittingFont(const QFont& font, const QString& text, int widthTwips);
// Sets the label's text in the largest font up to `font` in which it fits widthTwips. The window's
// scaling then draws it at its factor like every other font.
void setFittedText(QLabel* label, const QString& text, const QFont& font, int widthTwips);

} // namespace ui
