// The keyboard beside the mouse: the playfield in the Tab order, and the rule that decides where the
// keys of the editing commands go.
#include "ui/Editor.h"

#include <QCheckBox>
#include <QDockWidget>

#include "ui/CommandKeyRouter.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/PlayfieldImage.h"

namespace zq {

void TForm1::CreateKeyboardEditing()
{
    // The playfield comes last, after the Levels panel where that is shown: Tab from the check box
    // reaches them, and Tab from the playfield the level number again.
    setTabOrder(cbOrokElet, levelOverview);
    setTabOrder(levelOverview, imgScreen);

    commandKeys = new CommandKeyRouter(this);
    commandKeys->KeepKeysIn(dockLevels);
}

} // namespace zq
