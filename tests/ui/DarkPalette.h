/*
 * Builds one fixed dark palette that a test can install and then compare drawn pixels with. Each
 * setColor call here names no colour group, so it covers active, inactive and disabled alike;
 * other roles keep QPalette's defaults.
 */
#pragma once
// A dark desktop's colours, as a dark theme gives them.
#include <QColor>
#include <QPalette>

namespace zq::test {

inline QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(20, 20, 20));
    return dark;
}

} // namespace zq::test
