/*
 * Guards a font stretch kept in the settings by a text describing what it was measured for. While
 * the stored number is usable and the text matches, FittingStretch is not called; otherwise it
 * runs once and both values are written again for the next start.
 */
#include "ui/RememberedFontStretch.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include "ui/EditorSettings.h"
#include "ui/WindowFont.h"

namespace zq {

namespace {

const QString DescriptionKey = QStringLiteral("windowFont/fittedFor");
const QString StretchKey = QStringLiteral("windowFont/stretch");

QString CaptionOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

} // namespace

QString FittingDescription(const QWidget* window, const QFont& font, const QList<QWidget*>& controls)
{
    QStringList parts{font.key(), window->style()->name(), QString::number(window->logicalDpiX()),
                      QString::number(window->logicalDpiY()), QString::number(window->devicePixelRatioF())};
    // Resolving against font fills in what a control doesn't set itself, so the key tells the font
    // it will have under the new window font, not its present one.
    for (const QWidget* control : controls)
        parts << QString::fromLatin1(control->metaObject()->className()) << CaptionOf(control)
              << QString::number(control->width()) << control->font().resolve(font).key();
    // A separator no caption or font name holds.
    return parts.join(QChar(0x1F));
}

void ApplyRememberedFittingFont(QWidget* window, QFont font, const QList<QWidget*>& controls)
{
    const QString description = FittingDescription(window, font, controls);
    EditorSettings settings;
    bool stored = false;
    int stretch = settings.value(StretchKey).toInt(&stored);
    // A missing or non-numeric value leaves stored false. A number outside 1 to 100
    // (QFont::Unstretched), such as 0 or 120, is measured anew too.
    if (!stored || stretch <= 0 || stretch > QFont::Unstretched || settings.value(DescriptionKey).toString() != description) {
        stretch = FittingStretch(font, controls);
        settings.setValue(DescriptionKey, description);
        settings.setValue(StretchKey, stretch);
    }
    font.setStretch(stretch);
    window->setFont(font);
}

} // namespace zq
