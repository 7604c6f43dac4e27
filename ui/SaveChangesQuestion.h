#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace zq {

enum class SaveChangesAnswer { Save, Discard, Cancel };

// Asks whether to save the unsaved changes before they would be thrown away: a modal box owned by
// owner with the application title as caption, the question as text and the buttons Save, Discard
// and Cancel (Esc). Closing the box by its title bar counts as Cancel.
SaveChangesAnswer AskToSaveChanges(QWidget* owner, const QString& question);

// A seam for tests: while set, no box is shown and the responder answers the question instead.
using SaveChangesResponder = std::function<SaveChangesAnswer(const QString& caption, const QString& question)>;
void SetSaveChangesResponder(SaveChangesResponder responder);

} // namespace zq
