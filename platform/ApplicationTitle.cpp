/*
 * Makes the program's title from the name of its executable file, so renaming that file changes
 * the title.
 */
#include "platform/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zq {

QString DefaultApplicationTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    // A name that starts with a dot becomes empty.
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ApplicationTitle()
{
    return DefaultApplicationTitle(QCoreApplication::applicationFilePath());
}

} // namespace zq
