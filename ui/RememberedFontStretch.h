#pragma once
#include <QFont>
#include <QList>
#include <QString>

class QWidget;

namespace zq {

// What the window font's fitting stretch depends on: the font, every control's caption, width and own
// font, the style and the screen's dots per inch. The same description gives the same stretch.
QString FittingDescription(const QWidget* window, const QFont& font, const QList<QWidget*>& controls);

// Sets font on window at the stretch FittingStretch finds for the controls, once. The stretch found is kept in the settings with the description of what it was
// found for, and taken from there while that description stays the same: measuring the stretches takes
// a noticeable part of a start-up, and it chooses the same one every time for the same fonts and controls.
void ApplyRememberedFittingFont(QWidget* window, QFont font, const QList<QWidget*>& controls);

} // namespace zq
