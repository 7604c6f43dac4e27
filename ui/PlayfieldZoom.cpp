/*
 * Passes the zoom factor to the playfield widget, reads it back from there and saves it in the
 * settings.
 */
#include "ui/PlayfieldZoom.h"

#include "ui/EditorSettings.h"
#include "ui/PlayfieldImage.h"

namespace zq {

namespace {

const QString ZoomKey = QStringLiteral("View/Zoom");

} // namespace

PlayfieldZoom::PlayfieldZoom(TPlayfieldImage* playfield, QObject* parent)
    : QObject(parent)
    , playfield_(playfield)
{
}

int PlayfieldZoom::Factor() const
{
    return playfield_->Scale();
}

void PlayfieldZoom::SetFactor(int factor)
{
    const int before = Factor();
    playfield_->SetScale(factor);
    // Read back after SetScale, so the clamped value is stored: asking for 9 stores 4.
    EditorSettings().setValue(ZoomKey, Factor());
    if (Factor() != before)
        emit factorChanged(Factor());
}

void PlayfieldZoom::RestoreFactor()
{
    playfield_->SetScale(EditorSettings().value(ZoomKey, 1).toInt());
    // Sent even when the factor is unchanged, unlike in SetFactor.
    emit factorChanged(Factor());
}

} // namespace zq
