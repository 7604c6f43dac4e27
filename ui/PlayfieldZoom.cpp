#include "ui/PlayfieldZoom.h"

#include <QWidget>
#include <algorithm>

#include "ui/EditorSettings.h"
#include "ui/PlayfieldImage.h"
#include "view/Playfield.h"

namespace zq {

namespace {

const QString ZoomKey = QStringLiteral("View/Zoom");

} // namespace

PlayfieldZoom::PlayfieldZoom(TPlayfieldImage* playfield, QWidget* client, QObject* parent)
    : QObject(parent)
    , playfield_(playfield)
    , client_(client)
    , layoutSize_(client->size())
{
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != playfield)
            panel_.push_back({control, control->pos()});
    }
}

int PlayfieldZoom::Factor() const
{
    return playfield_->Scale();
}

void PlayfieldZoom::SetFactor(int factor)
{
    const int before = Factor();
    Apply(factor);
    EditorSettings().setValue(ZoomKey, Factor());
    if (Factor() != before)
        emit factorChanged(Factor());
}

void PlayfieldZoom::RestoreFactor()
{
    Apply(EditorSettings().value(ZoomKey, 1).toInt());
    emit factorChanged(Factor());
}

void PlayfieldZoom::Apply(int factor)
{
    playfield_->SetScale(factor);
    // The panel moves right by as much as the playfield grew; the layout grows to hold both.
    const int shift = PlayfieldWidth * (Factor() - 1);
    for (const PanelControl& control : panel_)
        control.control->move(control.place + QPoint(shift, 0));
    client_->setFixedSize(layoutSize_.width() + shift, std::max(layoutSize_.height(), PlayfieldHeight * Factor()));
}

} // namespace zq
