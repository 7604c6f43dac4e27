/*
 * Listens to its document from construction to destruction, so the document must outlive it.
 */
#include "editing/DocumentSignals.h"

namespace zq {

DocumentSignals::DocumentSignals(LevelDocument& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    document_.AddListener(this);
}

DocumentSignals::~DocumentSignals()
{
    document_.RemoveListener(this);
}

} // namespace zq
