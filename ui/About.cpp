/*
 * Builds the About text, translated where a translation is installed, and hands it to the plain
 * message box.
 */
#include "ui/About.h"

#include <QCoreApplication>
#include <QString>

#include "platform/MessageBoxes.h"

namespace zq {

void ShowAbout()
{
    // The version goes in after the lookup, since translations are found by the text with %1 still
    // in it.
    ShowPlainMessage(QCoreApplication::translate("zq::About",
                                                 "Zq_Edit %1\n\n"
                                                 "The level editor for Zelmo Quab, the brick-breaking game for the "
                                                 "Commodore 64. It edits the bricks, names, bonus types, objects and "
                                                 "shot counts of the game's 32 levels and its unlimited-lives setting, "
                                                 "and writes them back into the game's program file.")
                         .arg(QStringLiteral(ZQ_VERSION)));
}

} // namespace zq
