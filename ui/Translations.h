#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>

namespace zq {

// The value of an environment variable, empty when it is not set.
using EnvironmentLookup = std::function<QString(const char* name)>;

// The languages the user asks the window's own texts in, best first, as the C library chooses the
// language of its messages: the locale of messages is LC_ALL, else LC_MESSAGES, else LANG; under no
// locale, the C locale or POSIX the texts stay as they are written (and LANGUAGE is not read);
// otherwise LANGUAGE, a list separated by ":", names the languages, and without it the locale's own
// language ("de_DE" of "de_DE.UTF-8@euro") is asked for. Names that are no language name are passed
// over.
QStringList WantedLanguages(const EnvironmentLookup& environment);

// The process's own environment.
QString ProcessEnvironment(const char* name);

// Where the editor's .qm files are: share/zq-edit/translations beside the folder of the program.
QString TranslationsFolder();

// The translations of the window's texts for the first wanted language that has them, and Qt's own for
// its standard buttons in that language, installed into the application for as long as this lives. A
// language without a translation leaves every text as it is written.
class WindowTranslations {
public:
    explicit WindowTranslations(const EnvironmentLookup& environment = ProcessEnvironment,
                                const QString& folder = TranslationsFolder());
    ~WindowTranslations();
    WindowTranslations(const WindowTranslations&) = delete;
    WindowTranslations& operator=(const WindowTranslations&) = delete;

    // The language whose translation is installed ("hu", "de_AT"), empty when there is none.
    QString Language() const { return language_; }

private:
    QTranslator own_;
    QTranslator qt_;
    QString language_;
};

} // namespace zq
