#pragma once
#include <QAction>
#include <QMenu>
#include <QString>

namespace zq {

// Every control and menu item carries its own name as its object name, for tests and the window's
// own look-ups.
template <typename Object>
Object* Named(Object* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A menu item added to the end of menu.
inline QAction* MenuItem(QMenu* menu, const char* name, const char* caption)
{
    return Named(menu->addAction(QString::fromLatin1(caption)), name);
}

// The same with a caption in the language shown.
inline QAction* MenuItem(QMenu* menu, const char* name, const QString& caption)
{
    return Named(menu->addAction(caption), name);
}

// A file name inside a menu item's caption, its "&" shown as itself.
inline QString MenuShownName(QString name)
{
    return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The caption of the item numbered number (from 1) of a list of files: the first nine take their
// number's key.
inline QString NumberedItemCaption(int number, const QString& fileName)
{
    return (number <= 9 ? QStringLiteral("&%1 ") : QStringLiteral("%1 ")).arg(number) + MenuShownName(fileName);
}

} // namespace zq
