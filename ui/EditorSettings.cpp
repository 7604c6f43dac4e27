#include "ui/EditorSettings.h"

#include <QFile>

namespace zq {

namespace {

const QString Organization = QStringLiteral("zq-edit");
const QString Application = QStringLiteral("Zq_Edit");

} // namespace

EditorSettings::EditorSettings()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application)
{
    TakeOverEarlierFile();
}

void EditorSettings::TakeOverEarlierFile()
{
    const QSettings earlier(QSettings::IniFormat, QSettings::UserScope, Organization, Application);
    if (earlier.fileName() == fileName() || !QFile::exists(earlier.fileName()))
        return;
    // A choice made since the change of file is newer than the one of the earlier file.
    for (const QString& key : earlier.allKeys()) {
        if (!contains(key))
            setValue(key, earlier.value(key));
    }
    sync();
    if (status() == QSettings::NoError)
        QFile::remove(earlier.fileName());
}

} // namespace zq
