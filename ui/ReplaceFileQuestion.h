#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace zq {

// Asks "NAME already exists. Do you want to replace it?" before a save replaces a file other than the
// one the levels belong to: a modal box owned by owner with the application title as caption and the
// buttons Yes and No, No being the default and Esc. Gives whether the user chose Yes.
bool AskToReplaceFile(QWidget* owner, const QString& name);

// A seam for tests: while set, no box is shown and the responder answers the question instead.
using ReplaceFileResponder = std::function<bool(const QString& caption, const QString& question)>;
void SetReplaceFileResponder(ReplaceFileResponder responder);

} // namespace zq
