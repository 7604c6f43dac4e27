// The window in the user's language: which language the environment asks for, that the editor's own
// texts and Qt's standard buttons come in it, and that the texts of the original window stay as they are
// in every language.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "editing/LevelComparisonText.h"
#include "tests/ui/EditorFixture.h"
#include "ui/Translations.h"
#include "ui/Unit2.h"

namespace zq::test {
namespace {

using Environment = std::map<std::string, QString>;

EnvironmentLookup Lookup(const Environment& environment)
{
    return [environment](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QString() : found->second;
    };
}

struct LanguageCase {
    const char* what;
    Environment environment;
    QStringList wanted;
};

TEST(WantedLanguagesTest, FollowTheLocaleOfMessagesAndLanguageOnlyUnderARealLocale)
{
    const LanguageCase cases[] = {
        {"nothing set", {}, {}},
        {"LANG alone", {{"LANG", "hu_HU.UTF-8"}}, {"hu_HU"}},
        {"codeset and modifier dropped", {{"LANG", "de_DE.ISO-8859-15@euro"}}, {"de_DE"}},
        {"LC_ALL before the others", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "hu_HU.UTF-8"}, {"LANG", "hu_HU"}},
         {"de_DE"}},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "hu_HU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"hu_HU"}},
        {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "de_AT.UTF-8"}}, {"de_AT"}},
        {"LC_ALL=C wins over LANG", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {}},
        {"LANG=C ignores LANGUAGE", {{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
        {"C.UTF-8 is the C locale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {"POSIX ignores LANGUAGE", {{"LC_MESSAGES", "POSIX"}, {"LANGUAGE", "hu"}, {"LANG", "de_DE.UTF-8"}}, {}},
        {"LANGUAGE alone is no locale", {{"LANGUAGE", "de"}}, {}},
        {"LANGUAGE before the locale's language", {{"LANG", "hu_HU.UTF-8"}, {"LANGUAGE", "de:hu"}}, {"de", "hu"}},
        {"empty LANGUAGE entries skipped", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ":fr::de_CH:"}}, {"fr", "de_CH"}},
        {"an empty LANGUAGE is unset", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE"}},
        {"no language names passed over", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "../../x:C:hu"}}, {"hu"}},
        {"each language once", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:de_DE.UTF-8:de"}}, {"de", "de_DE"}},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(WantedLanguages(Lookup(c.environment)), c.wanted) << c.what;
}

struct TranslationCase {
    const char* what;
    Environment environment;
    QString language;      // whose translation is installed
    QString zoomIn;        // an item of the View menu
    QString cancel;        // Qt's own standard button
};

TEST(WindowTranslationsTest, InstallTheFirstLanguageThatHasATranslationAndQtsButtonsInIt)
{
    const TranslationCase cases[] = {
        {"Hungarian", {{"LANG", "hu_HU.UTF-8"}}, "hu_HU", "&Nagyítás", "Mégse"},
        {"German", {{"LANG", "de_DE.UTF-8"}}, "de_DE", "Ver&größern", "Abbrechen"},
        {"German of Austria finds German", {{"LC_ALL", "de_AT.UTF-8"}}, "de_AT", "Ver&größern", "Abbrechen"},
        {"the first with a translation", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:hu:de"}}, "hu", "&Nagyítás",
         "Mégse"},
        {"a language without one", {{"LANG", "fr_FR.UTF-8"}}, "", "Zoom &in", "Cancel"},
        {"LANG=C with LANGUAGE=de", {{"LANG", "C"}, {"LANGUAGE", "de"}}, "", "Zoom &in", "Cancel"},
        {"no locale", {}, "", "Zoom &in", "Cancel"},
    };
    for (const TranslationCase& c : cases) {
        const WindowTranslations translations(Lookup(c.environment));
        EXPECT_EQ(translations.Language(), c.language) << c.what;
        EXPECT_EQ(QCoreApplication::translate("zq::ZoomCommands", "Zoom &in"), c.zoomIn) << c.what;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel) << c.what;
    }
    // Gone with the translations: the texts are as written again.
    EXPECT_EQ(QCoreApplication::translate("zq::ZoomCommands", "Zoom &in"), QStringLiteral("Zoom &in"));
}

// Every text of the original window, by the object that shows it: captions, labels, buttons with their
// access keys, the check box, the boxes' items, the Fill button's hint, the File and Help menus with
// their items, the help window.
std::map<QString, QStringList> OriginalTexts(TForm1& window)
{
    std::map<QString, QStringList> texts;
    texts[QStringLiteral("Form1")] = {window.windowTitle()};
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
        texts[QString::fromLatin1(name)] = {window.findChild<QLabel*>(QString::fromLatin1(name))->text()};
    for (const char* name : {"btnFirst", "btnPrev", "btnNextLevel", "btnLast", "btnChangeName", "btnFill", "bntEmpty",
                             "cbOrokElet"}) {
        const auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        texts[QString::fromLatin1(name)] = {button->text(), button->toolTip()};
    }
    for (const char* name : {"cbBonus", "cbTuzkerek", "cbRepeat"}) {
        const auto* box = window.findChild<QComboBox*>(QString::fromLatin1(name));
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        texts[QString::fromLatin1(name)] = items;
    }
    for (const char* name : {"File1", "Help1"}) {
        const auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
        QStringList items{menu->title()};
        for (const QAction* action : menu->actions())
            if (!action->objectName().isEmpty() && QString::fromLatin1("Open1 Save1 Saveas1 Exit1 Help2 About1")
                                                        .split(u' ')
                                                        .contains(action->objectName()))
                items << action->objectName() + QLatin1Char('=') + action->text();
        texts[QString::fromLatin1(name)] = items;
    }
    texts[QStringLiteral("MenuBar")] = {window.menuBar()->actions().front()->text(),
                                        window.menuBar()->actions().back()->text()};
    const TForm2* const help = HelpWindow(&window);
    texts[QStringLiteral("Form2")] = {help->windowTitle(), help->findChild<QPushButton*>()->text()};
    return texts;
}

class TranslatedWindowTest : public EditorTest {
protected:
    // The original texts under environment, and one of the editor's own (an item of the View menu).
    std::map<QString, QStringList> TextsUnder(const Environment& environment, QString* ownText)
    {
        const WindowTranslations translations(Lookup(environment));
        Start();
        *ownText = Item("ZoomIn1")->text();
        auto texts = OriginalTexts(*window);
        window.reset();
        return texts;
    }
};

TEST_F(TranslatedWindowTest, TheOriginalWindowsTextsStayAsTheyAreInEveryLanguage)
{
    QString english;
    const auto original = TextsUnder({{"LANG", "C"}}, &english);
    ASSERT_EQ(original.at(QStringLiteral("Label1")), QStringList{QStringLiteral("Level number & name :")});
    ASSERT_EQ(original.at(QStringLiteral("File1")).front(), QStringLiteral("&File"));
    ASSERT_EQ(english, QStringLiteral("Zoom &in"));
    for (const char* locale : {"hu_HU.UTF-8", "de_DE.UTF-8"}) {
        QString own;
        EXPECT_EQ(TextsUnder({{"LANG", QString::fromLatin1(locale)}}, &own), original) << locale;
        // The editor's own texts are in the language.
        EXPECT_NE(own, english) << locale;
    }
}

// The access key of a caption: the character after its single "&" ("&&" shows one "&").
QChar AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// The visible items' captions of a menu or the menu bar.
QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        if (!action->isSeparator() && action->isVisible())
            captions << action->text();
    return captions;
}

// The captions that share an access key with another one of them.
QStringList SharedAccessKeys(const QStringList& captions)
{
    std::map<QChar, QStringList> byKey;
    for (const QString& caption : captions)
        if (!AccessKey(caption).isNull())
            byKey[AccessKey(caption)] << caption;
    QStringList shared;
    for (const auto& [key, captions] : byKey)
        if (captions.size() > 1)
            shared << captions.join(QStringLiteral(" / "));
    return shared;
}

// The translations choose their access keys freely, each one once in its menu, and those of the menu bar
// apart from the level panel's buttons.
TEST_F(TranslatedWindowTest, EveryTranslatedMenuKeepsItsAccessKeysApart)
{
    for (const char* locale : {"hu_HU.UTF-8", "de_DE.UTF-8"}) {
        const WindowTranslations translations(Lookup({{"LANG", QString::fromLatin1(locale)}}));
        Start();
        // Alt and a letter opens a menu of the menu bar or presses a button of the level panel.
        QStringList windowKeys = Captions(window->menuBar()->actions());
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->window() == window.get())
                windowKeys << button->text();
        EXPECT_EQ(SharedAccessKeys(windowKeys), QStringList()) << locale << " menu bar and level panel";
        for (const QMenu* menu : window->findChildren<QMenu*>())
            EXPECT_EQ(SharedAccessKeys(Captions(menu->actions())), QStringList())
                << locale << " " << menu->title().toStdString();
        window.reset();
    }
}

// The commands of the several windows, the comparison and the stamps, and the comparison's status text,
// in each language: the texts that came with them go through the translations too.
TEST_F(TranslatedWindowTest, TheWindowsComparisonAndStampCommandsComeTranslated)
{
    struct Case {
        const char* locale;
        std::map<std::string, QString> items;   // by object name
        QString windowMenu;
        QString compareWith;
        QString comparison;   // of a level that is the same in B.PRG
    };
    const Case cases[] = {
        {"hu_HU.UTF-8",
         {{"OpenInNewWindow1", "Megnyitás új &ablakban..."},
          {"CloseWindow1", "Ablak &bezárása"},
          {"NextDifference1", "Következő el&térő pálya"},
          {"TakeLevel1", "Pálya átvéte&le"},
          {"SaveCellsAsStamp1", "Cellák me&ntése bélyegzőként..."},
          {"Stamps1", "&Bélyegzők"},
          {"toolStamp", "Bélye&gző"}},
         "&Ablak",
         "Össze&hasonlítás ezzel",
         "A(z) 5. pálya ugyanaz, mint itt: B.PRG"},
        {"de_DE.UTF-8",
         {{"OpenInNewWindow1", "In neuem &Fenster öffnen..."},
          {"CloseWindow1", "Fenster s&chließen"},
          {"NextDifference1", "Nächstes a&bweichendes Level"},
          {"TakeLevel1", "Level ü&bernehmen"},
          {"SaveCellsAsStamp1", "Zellen als Stem&pel speichern..."},
          {"Stamps1", "&Stempel"},
          {"toolStamp", "Stemp&el"}},
         "Fen&ster",
         "Vergleic&hen mit",
         "Level 5 stimmt mit B.PRG überein"},
    };
    for (const Case& c : cases) {
        const WindowTranslations translations(Lookup({{"LANG", QString::fromLatin1(c.locale)}}));
        Start();
        for (const auto& [name, text] : c.items)
            EXPECT_EQ(Item(name.c_str())->text(), text) << c.locale << " " << name;
        EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("Window1"))->title(), c.windowMenu) << c.locale;
        EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("CompareWith1"))->title(), c.compareWith) << c.locale;
        EXPECT_EQ(LevelComparisonText({}, 5, QStringLiteral("B.PRG")), c.comparison) << c.locale;
        window.reset();
    }
}

TEST_F(TranslatedWindowTest, TheOriginalMessagesStayAsTheyAre)
{
    RemoveFile(QStringLiteral("ZELMO.PRG"));
    const WindowTranslations translations(Lookup({{"LANG", "de_DE.UTF-8"}}));
    Start();
    ASSERT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("File not found.")});
}

} // namespace
} // namespace zq::test
