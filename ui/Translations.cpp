/*
 * Works out from the environment which languages are wanted and installs the first one that has a
 * translation of the editor's texts. WantedLanguages turns the variables into an ordered list, the
 * constructor tries its names in turn, and the destructor withdraws what was installed.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <cstdlib>

namespace zq {

namespace {

// "de_DE.UTF-8@euro" without its character set and modifier: "de_DE".
QString WithoutCodeset(const QString& locale)
{
    // Without a match indexOf gives -1, and left(-1) returns the whole string, so "de_DE" stays
    // "de_DE".
    return locale.left(locale.indexOf(QRegularExpression(QStringLiteral("[.@]"))));
}

bool IsLanguageName(const QString& name)
{
    // "de" and "zh_Hant" pass; an empty name, "C" or anything with a slash fails, so a name that
    // passes can be put into a file name.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z0-9]{2,8})?$"));
    return form.match(name).hasMatch();
}

} // namespace

QStringList WantedLanguages(const EnvironmentLookup& environment)
{
    QString locale;
    // A variable set to an empty value counts as not set, and the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(variable);
        if (!locale.isEmpty())
            break;
    }
    const QString language = WithoutCodeset(locale);
    if (language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return {};
    QStringList asked = environment("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (asked.isEmpty())
        asked = {language};
    QStringList wanted;
    // "de_AT:de_AT.UTF-8:x:en" gives "de_AT", "en": the second is a duplicate once cut, and "x" is
    // too short.
    for (const QString& name : asked)
        if (const QString plain = WithoutCodeset(name); IsLanguageName(plain) && !wanted.contains(plain))
            wanted.append(plain);
    return wanted;
}

QString ProcessEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

QString TranslationsFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/zq-edit/translations"));
}

WindowTranslations::WindowTranslations(const EnvironmentLookup& environment, const QString& folder)
{
    for (const QString& language : WantedLanguages(environment)) {
        // load() also tries the language without its country: "de_AT" finds zq-edit_de.qm.
        if (!own_.load(QStringLiteral("zq-edit_") + language, folder))
            continue;
        language_ = language;
        QCoreApplication::installTranslator(&own_);
        // Qt's own file is optional: without it the editor's texts are still translated.
        if (qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
        return;
    }
}

WindowTranslations::~WindowTranslations()
{
    // Removing a translator that was never installed has no effect, so this also holds when no
    // language was found.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}

} // namespace zq
