// The keyboard beside the mouse: the playfield in the Tab order, and the rule that decides where the
// keys of the editing commands go.
#include "ui/Editor.h"

#include <QCheckBox>
#include <QDockWidget>

#include "ui/CommandKeyRouter.h"
#include "ui/PlayfieldImage.h"

namespace zq {

void TForm1::CreateKeyboardEditing()
{
    // The playfield comes last: Tab from the check box reaches it, and Tab from it the level number.
    setTabOrder(cbOrokElet, imgScreen);

    commandKeys = new CommandKeyRouter(this);
    commandKeys->KeepKeysIn(dockLevels);
}

} // namespace zq
