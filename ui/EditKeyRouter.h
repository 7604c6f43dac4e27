#pragma once
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace zq {

// Decides who takes the undo and redo keys (and, for an edit that asks, the clipboard keys) while an
// edit has the keyboard focus. A QLineEdit claims them for its own text undo, so that without this the
// window's Undo would never run while the focus rests in the level-number edit. The edit keeps them only while it holds typing not confirmed yet,
// and then undoes or redoes that typing; otherwise the keys go on to the window's shortcuts. The keys
// of the window's clipboard commands can be put under the same rule for an edit.
class EditKeyRouter : public QObject {
public:
    EditKeyRouter(QList<QKeySequence> undoKeys, QList<QKeySequence> redoKeys, QObject* parent);

    // focusWidget: the widget that has the focus while the user types into edit (an editable combo
    // box has it itself, not its line edit). holdsTyping tells whether the edit holds typing that has
    // not been confirmed yet.
    void Watch(QWidget* focusWidget, QLineEdit* edit, std::function<bool()> holdsTyping);
    // For a widget already watched: while its edit holds typing, the copy, cut and paste keys work on
    // the edit's text; otherwise they go on to the window's commands.
    void RouteClipboardKeys(QWidget* focusWidget, QList<QKeySequence> copyKeys, QList<QKeySequence> cutKeys,
                            QList<QKeySequence> pasteKeys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using EditCall = std::function<void(QLineEdit&)>;
    struct Watched {
        QLineEdit* edit;
        std::function<bool()> holdsTyping;
        std::vector<std::pair<QList<QKeySequence>, EditCall>> keys;   // the keys routed, and what each does to the text
    };

    QList<QKeySequence> undoKeys_;
    QList<QKeySequence> redoKeys_;
    std::map<QObject*, Watched> watched_;
};

} // namespace zq
