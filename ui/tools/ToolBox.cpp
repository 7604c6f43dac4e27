/*
 * Passes the mouse input of the playfield to the one active tool and keeps the actions, the mirror
 * lines and the status in step with it. A gesture runs from Press, which notes the held button and
 * the position in the history, through Move to Release; CancelGesture and UndoGesture end it
 * early. Changes end in ToolChanged, which repaints the tool's overlay and emits the status. A
 * tool and its action share one index in two lists, so both must grow together.
 */
#include "ui/tools/ToolBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QPainter>
#include <QPixmap>
#include <QUndoStack>
#include <functional>

#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "ui/EditorSettings.h"
#include "ui/PlayfieldImage.h"
#include "ui/tools/DrawnIcon.h"
#include "ui/tools/MirrorLine.h"
#include "ui/tools/OtherWindowWatch.h"
#include "view/PixelCells.h"
#include "view/Playfield.h"

namespace zq {

namespace {

const char* const MirrorDrawingKey = "tools/mirrorDrawing";
const char* const MirrorTopBottomKey = "tools/mirrorTopBottom";

// Buttons without a part in the tools give nullopt, and Press ignores them.
std::optional<PressButton> ToolButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return PressButton::Left;
    case Qt::RightButton: return PressButton::Right;
    case Qt::MiddleButton: return PressButton::Middle;
    default: return std::nullopt;
    }
}

// The colour of the icons: the text's on the tool bar, light on a dark desktop.
QColor IconColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

// Two triangles facing each other across a dashed line, upright or, for the mirror across the rows,
// turned a quarter.
QIcon MirrorIcon(bool acrossRows)
{
    const QColor colour = IconColour();
    // The colour is captured by value, so an icon keeps the colour it was made with until
    // RedrawIcons replaces it.
    return DrawnIcon([acrossRows, colour](QPainter& painter, qreal s) {
        if (acrossRows) {
            // The turn is about the icon's centre: the origin moves there, the painter rotates,
            // and the origin moves back.
            painter.translate(s / 2, s / 2);
            painter.rotate(90);
            painter.translate(-s / 2, -s / 2);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF({{s * 0.42, s * 0.2}, {s * 0.42, s * 0.8}, {s * 0.08, s * 0.8}}));
        painter.drawPolygon(QPolygonF({{s * 0.58, s * 0.2}, {s * 0.58, s * 0.8}, {s * 0.92, s * 0.8}}));
        // The pen grows with the icon but stays at least one unit wide: 32 gives 2, while 8 would
        // give 0.5 and gets 1.
        painter.setPen(QPen(colour, std::max(1.0, s / 16), Qt::DashLine));
        painter.drawLine(QPointF(s / 2, 0), QPointF(s / 2, s));
    });
}

} // namespace

ToolBox::ToolBox(EditingSession& session, TPlayfieldImage* playfield, QObject* parent)
    : QObject(parent)
    , context_(session)
    , playfield_(playfield)
    , group_(new QActionGroup(this))
    , mirror_(new QAction(tr("&Mirror drawing"), this))
    , mirrorTopBottom_(new QAction(tr("Mirror to&p-bottom"), this))
    , mirrorLine_(std::make_unique<MirrorLine>(Qt::Vertical))
    , mirrorRowLine_(std::make_unique<MirrorLine>(Qt::Horizontal))
{
    group_->setExclusive(true);
    connect(&context_, &ToolContext::toolChanged, this, &ToolBox::ToolChanged);
    playfield_->AddOverlay(this, ToolDepth);

    const struct {
        QAction* action;
        const char* name;
        QKeyCombination key;
        const char* tip;
        bool acrossRows;
        const char* settingsKey;
    } toggles[] = {
        {mirror_, "MirrorDrawing1", Qt::Key_M, QT_TR_NOOP("Mirror drawing (M)"), false, MirrorDrawingKey},
        {mirrorTopBottom_, "MirrorTopBottom1", Qt::SHIFT | Qt::Key_M, QT_TR_NOOP("Mirror top-bottom (Shift+M)"), true,
         MirrorTopBottomKey},
    };
    for (const auto& toggle : toggles) {
        QAction* const action = toggle.action;
        action->setObjectName(QString::fromLatin1(toggle.name));
        action->setCheckable(true);
        action->setShortcut(QKeySequence(toggle.key));
        action->setIcon(MirrorIcon(toggle.acrossRows));
        action->setToolTip(tr(toggle.tip));
        const bool acrossRows = toggle.acrossRows;
        connect(action, &QAction::toggled, this, Guarded([this, acrossRows](bool on) {
                    MirrorLines mirrors = context_.Mirrors();
                    (acrossRows ? mirrors.topBottom : mirrors.leftRight) = on;
                    SetMirrors(mirrors);
                }));
        // This must follow the connect: restoring a stored true emits toggled, which runs
        // SetMirrors and so adds the line. A stored false changes nothing and emits nothing.
        action->setChecked(EditorSettings().value(QString::fromLatin1(toggle.settingsKey), false).toBool());
    }

    // Between gestures the active tool follows the pointer (the Stamp tool's outline).
    connect(playfield_, &TPlayfieldImage::pointerMoved, this,
            Guarded([this](Qt::KeyboardModifiers modifiers, int x, int y) {
                if (!heldButton_)
                    Active().PointerOver(PointerAt(modifiers, x, y));
            }));
    connect(playfield_, &TPlayfieldImage::pointerLeft, this, Guarded([this] { Active().PointerOver(std::nullopt); }));

    qApp->installEventFilter(this);
    // A window or a menu that opens during a gesture gets its release: the gesture ends there, as Esc
    // ends it, and the next press starts afresh.
    new OtherWindowWatch(playfield_, [this] { CancelGesture(); }, this);
}

ToolBox::~ToolBox()
{
    // The actions, which the tool bar and the menus show, go before the tools that draw their icons.
    qDeleteAll(actions_);
    actions_.clear();
    if (!playfield_)
        return;
    playfield_->RemoveOverlay(this);
    // SetMirrors adds a line's overlay just while its mirror is on, so only those are taken off
    // here.
    if (context_.Mirrors().leftRight)
        playfield_->RemoveOverlay(mirrorLine_.get());
    if (context_.Mirrors().topBottom)
        playfield_->RemoveOverlay(mirrorRowLine_.get());
}

void ToolBox::Add(std::unique_ptr<EditorTool> tool)
{
    const ToolDescription description = tool->Description();
    auto* action = new QAction(QCoreApplication::translate("zq::Tools", description.menuText), this);
    action->setObjectName(QString::fromLatin1(description.objectName));
    action->setCheckable(true);
    action->setShortcut(QKeySequence(QChar::fromLatin1(description.key)));
    action->setIcon(ToolIcon(*tool));
    // The marker of the menu's access key is removed, so "&Line" with the key L reads "Line (L)".
    action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text().remove(QLatin1Char('&')), QChar::fromLatin1(description.key)));
    group_->addAction(action);
    // The index is taken before the push, so it is the place the tool and its action are about to
    // get in both lists.
    const std::size_t index = tools_.size();
    connect(action, &QAction::triggered, this, Guarded([this, index] { Activate(index); }));
    tools_.push_back(std::move(tool));
    actions_.push_back(action);
    if (index == 0) {
        // setChecked emits toggled but not triggered, so the connection above does not run and the
        // first tool has to be activated here.
        action->setChecked(true);
        tools_.front()->Activate();
    }
}

EditorTool* ToolBox::ToolNamed(const QString& objectName) const
{
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i]->objectName() == objectName)
            return tools_[i].get();
    return nullptr;
}

void ToolBox::Choose(const EditorTool& tool)
{
    for (std::size_t i = 0; i < tools_.size(); ++i)
        if (tools_[i].get() == &tool)
            Activate(i);
}

void ToolBox::Activate(std::size_t index)
{
    // Needed when the call comes from Choose rather than from the action; the exclusive group
    // unchecks the previous tool's action.
    actions_[index]->setChecked(true);
    if (index == active_)
        return;
    // Forgetting the button makes ToolBox ignore the rest of a gesture begun with the old tool.
    // Deactivate has to run before active_ changes, while Active() still gives the old tool.
    heldButton_.reset();
    Active().Deactivate();
    active_ = index;
    Active().Activate();
    ToolChanged();
}

void ToolBox::SetMirrors(MirrorLines mirrors)
{
    // Read before the context takes the new state, as the loop below acts only on a mirror that
    // changed. That keeps an overlay from being added twice and the setting from being rewritten
    // needlessly.
    const MirrorLines was = context_.Mirrors();
    context_.SetMirrors(mirrors);
    const struct {
        bool was, on;
        PlayfieldOverlay* line;
        const char* settingsKey;
    } lines[] = {{was.leftRight, mirrors.leftRight, mirrorLine_.get(), MirrorDrawingKey},
                 {was.topBottom, mirrors.topBottom, mirrorRowLine_.get(), MirrorTopBottomKey}};
    for (const auto& line : lines) {
        if (line.on == line.was)
            continue;
        if (line.on)
            playfield_->AddOverlay(line.line, GuideDepth);
        else
            playfield_->RemoveOverlay(line.line);
        EditorSettings().setValue(QString::fromLatin1(line.settingsKey), line.on);
    }
    ToolChanged();
}

ToolPointer ToolBox::PointerAt(Qt::KeyboardModifiers modifiers, int x, int y) const
{
    return {CellAtPixel(x, y), x, y, bool(modifiers & Qt::ShiftModifier), bool(modifiers & Qt::ControlModifier)};
}

void ToolBox::Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    const auto pressed = ToolButton(button);
    // A second button pressed during a gesture plays no part in it.
    if (!pressed || heldButton_)
        return;
    heldButton_ = button;
    // UndoGesture goes back to this position, so it is taken before the tool can add a step.
    stepsAtPress_ = context_.Session().History().index();
    const ToolPointer at = PointerAt(modifiers, x, y);
    Active().Press(at, {*pressed, at.shift, at.ctrl});
    // A press that starts no drag, such as one with the Stamp tool, frees the button at once;
    // otherwise the tool would get no PointerOver until the release.
    if (!Active().IsHeld())
        heldButton_.reset();
    ToolChanged();
}

void ToolBox::Move(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (!heldButton_)
        return;
    // A release that never reached the playfield (another window took the pointer) ends the gesture
    // where the pointer is now.
    if (!(buttons & *heldButton_)) {
        Release(*heldButton_, modifiers, x, y);
        return;
    }
    Active().Move(PointerAt(modifiers, x, y));
    ToolChanged();
}

void ToolBox::Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (!heldButton_ || button != *heldButton_)
        return;
    heldButton_.reset();
    // The tool may have ended its gesture by itself, as the Select tool does when the selection is
    // cleared under a drag; it then gets no Release.
    if (Active().IsHeld())
        Active().Release(PointerAt(modifiers, x, y));
    ToolChanged();
}

bool ToolBox::CancelGesture()
{
    // Read before Cancel, which ends the gesture and would make the answer false.
    const bool held = Active().IsHeld();
    heldButton_.reset();
    if (held) {
        Active().Cancel();
        ToolChanged();
    }
    return held;
}

bool ToolBox::UndoGesture()
{
    if (!CancelGesture())
        return false;
    QUndoStack& history = context_.Session().History();
    // Takes back the steps added since the press: 5 at the press and 7 now means two undos. A
    // shape tool adds its step only at the release, so there the loop does nothing. canUndo keeps
    // it from running on when the history cannot go back.
    while (history.index() > stepsAtPress_ && history.canUndo())
        history.undo();
    return true;
}

// The desktop's palette changes for the whole application.
bool ToolBox::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees the events of its other objects too, so the check on
    // watched keeps the redraw to the application's own event.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp)
        RunGuarded([this] { RedrawIcons(); });
    return false;
}

// The desktop's palette changed (a dark theme chosen): the icons take its text colour.
void ToolBox::RedrawIcons()
{
    for (std::size_t i = 0; i < actions_.size(); ++i)
        actions_[i]->setIcon(ToolIcon(*tools_[i]));
    mirror_->setIcon(MirrorIcon(false));
    mirrorTopBottom_->setIcon(MirrorIcon(true));
}

QString ToolBox::ActiveName() const
{
    return actions_[active_]->text().remove(QLatin1Char('&'));
}

void ToolBox::PaintOver(OverlayCanvas& canvas) const
{
    Active().PaintOver(canvas);
}

void ToolBox::ToolChanged()
{
    if (tools_.empty())
        return;   // mirror drawing restored from the settings, before the tools are added
    const QRect area = Active().OverlayArea();
    // The area shown last is repainted along with the new one, or a frame that moved or vanished
    // would leave its old picture behind. When both are empty there is nothing to repaint, but the
    // status still goes out.
    const QRect repaint = area | shownArea_;
    shownArea_ = area;
    if (!repaint.isEmpty())
        playfield_->ShowOverlayArea(repaint);
    emit statusChanged(ActiveName(), StatusText(), Active().IsHeld(), Active().PressPutsBricks());
}

QIcon ToolBox::ToolIcon(const EditorTool& tool) const
{
    const QColor colour = IconColour();
    // The tool outlives its action, which goes first as the tool box goes (see ~ToolBox).
    return DrawnIcon([&tool, colour](QPainter& painter, qreal size) {
        painter.setPen(QPen(colour, std::max(1.0, size / 12.0)));
        painter.setBrush(Qt::NoBrush);
        // One unit is left free on each side, so a size of 24 gives the tool a square of 22 and
        // strokes along its edge have room.
        tool.DrawIcon(painter, QRectF(0, 0, size, size).adjusted(1, 1, -1, -1));
    });
}

} // namespace zq
