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

} // namespace zq
