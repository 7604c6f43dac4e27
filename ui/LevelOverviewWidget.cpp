#include "ui/LevelOverviewWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "editing/DocumentSignals.h"
#include "level/BrickCounts.h"
#include "platform/EventGuard.h"
#include "ui/StatusLine.h"

namespace zq {

namespace {

constexpr int OverviewColumns = 2;   // until the panel's width chooses
// A drag held this close to the panel's top or bottom edge, or beyond it, scrolls the panel; the
// deeper into the band, the faster.
constexpr int AutoScrollBand = 32;
constexpr int AutoScrollMilliseconds = 40;

} // namespace

TLevelOverview::TLevelOverview(const LevelDocument& document, DocumentSignals& announcements, const TileSet& tiles,
                               QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , tiles_(tiles)
    , layout_(OverviewColumns, QApplication::font())
{
    setObjectName(QStringLiteral("levelOverview"));
    // The focus comes with a left press only, as with the panel's buttons: it ends an edit in progress
    // in the level panel before the click goes to another level.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(layout_.Size());
    autoScroll_ = new QTimer(this);
    autoScroll_->setInterval(AutoScrollMilliseconds);
    connect(autoScroll_, &QTimer::timeout, this, [this] { RunGuarded([this] { AutoScroll(); }); });
    anchor_ = document_.CurrentLevel();
    FollowPalette();
    marks_.selected.set(static_cast<std::size_t>(document_.CurrentLevel() - 1));
    AllLevelsChanged();
    connect(&announcements, &DocumentSignals::cellsChanged, this, &TLevelOverview::LevelChanged);
    connect(&announcements, &DocumentSignals::levelNameChanged, this, &TLevelOverview::LevelChanged);
    connect(&announcements, &DocumentSignals::levelAttributeChanged, this,
            [this](int level, LevelAttribute) { LevelChanged(level); });
    connect(&announcements, &DocumentSignals::currentLevelChanged, this, &TLevelOverview::FollowCurrentLevel);
    connect(&announcements, &DocumentSignals::levelSetReplaced, this, [this] {
        thumbnailTiles_.reset();   // the tiles are loaded before the first game file
        AllLevelsChanged();
        // The levels selected were those of another file: a load selects the current level only.
        marks_.selected.reset();
        FollowCurrentLevel();
    });
}

void TLevelOverview::FollowPalette()
{
    // The active group's colours also while the window is inactive: the marks keep their look.
    const auto colour = [this](QPalette::ColorRole role) { return palette().color(QPalette::Active, role); };
    OverviewColours colours;
    colours.ground = colour(QPalette::Base);
    colours.caption = colour(QPalette::Text);
    colours.selectedGround = colour(QPalette::Highlight);
    colours.selectedCaption = colour(QPalette::HighlightedText);
    colours.currentFrame = colour(QPalette::Highlight);
    colours.dropFrame = colour(QPalette::Text);
    if (colours == layout_.Colours())
        return;
    layout_.SetColours(colours);
    AllLevelsChanged();
}

void TLevelOverview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        RunGuarded([this] { FollowPalette(); });
}

void TLevelOverview::SetColumns(int columns)
{
    if (columns == layout_.Columns())
        return;
    const OverviewColours colours = layout_.Colours();
    layout_ = LevelOverview(columns, QApplication::font());
    layout_.SetColours(colours);
    setFixedSize(layout_.Size());
    AllLevelsChanged();
    ShowCurrentLevel();
}

QSize TLevelOverview::sizeHint() const
{
    return layout_.Size();
}

// The marks changed: the places whose marks differ from those drawn are drawn anew at the next paint.
void TLevelOverview::Changed()
{
    update();
}

void TLevelOverview::LevelChanged(int level)
{
    staleLevels_.set(static_cast<std::size_t>(level - 1));
    update(layout_.LevelRect(level));
}

void TLevelOverview::AllLevelsChanged()
{
    staleLevels_.set();
    update();
}

bool TLevelOverview::MarksDiffer(int level) const
{
    const std::size_t bit = static_cast<std::size_t>(level - 1);
    const auto marked = [level](int markedLevel) { return markedLevel == level; };
    return marks_.selected.test(bit) != drawnMarks_.selected.test(bit) ||
           marked(marks_.currentLevel) != marked(drawnMarks_.currentLevel) ||
           marked(marks_.dropPlace) != marked(drawnMarks_.dropPlace) ||
           marks_.differing.test(bit) != drawnMarks_.differing.test(bit);
}

void TLevelOverview::ShowDifferingLevels(const std::bitset<LevelCount>& levels, const QString& otherName)
{
    differingFrom_ = otherName;
    const std::bitset<LevelCount> changed = marks_.differing ^ levels;
    marks_.differing = levels;
    for (int level = 1; level <= LevelCount; ++level)
        if (changed.test(static_cast<std::size_t>(level - 1)))
            update(layout_.LevelRect(level));
}

QString TLevelOverview::DiffersFrom(int level) const
{
    return marks_.differing.test(static_cast<std::size_t>(level - 1)) ? differingFrom_ : QString();
}

// A level made current by any other means than a click in the selection starts the selection anew.
void TLevelOverview::FollowCurrentLevel()
{
    const int current = document_.CurrentLevel();
    if (!marks_.selected.test(static_cast<std::size_t>(current - 1))) {
        marks_.selected.reset();
        marks_.selected.set(static_cast<std::size_t>(current - 1));
        anchor_ = current;
    }
    marks_.currentLevel = current;
    Changed();
    ShowCurrentLevel();
}

QScrollArea* TLevelOverview::PanelArea() const
{
    for (QWidget* outer = parentWidget(); outer != nullptr; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            return area;
    return nullptr;
}

void TLevelOverview::ShowCurrentLevel()
{
    // A level pressed with the mouse shows already; scrolling under the held button would turn the
    // smallest move into a drag to another place.
    QScrollArea* area = PanelArea();
    if (area == nullptr || pressedLevel_ != 0)
        return;
    const QRect place = layout_.LevelRect(document_.CurrentLevel());
    const QRect shown(mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
    QScrollBar* bar = area->verticalScrollBar();
    if (place.top() < shown.top())
        bar->setValue(bar->value() - (shown.top() - place.top()));
    else if (place.bottom() > shown.bottom())
        bar->setValue(bar->value() + (place.bottom() - shown.bottom()));
}

// The panel's scroll area knows its final size only after it is shown.
void TLevelOverview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { ShowCurrentLevel(); }); });
}

std::vector<int> TLevelOverview::SelectedLevels() const
{
    std::vector<int> levels;
    for (int level = 1; level <= LevelCount; ++level)
        if (marks_.selected.test(static_cast<std::size_t>(level - 1)))
            levels.push_back(level);
    if (levels.empty())
        levels.push_back(document_.CurrentLevel());
    return levels;
}

void TLevelOverview::SelectLevels(int first, int last)
{
    marks_.selected.reset();
    for (int level = std::min(first, last); level <= std::max(first, last); ++level)
        marks_.selected.set(static_cast<std::size_t>(level - 1));
    Changed();
}

const QImage& TLevelOverview::Picture()
{
    FollowPalette();
    // At the screen's device pixels: sharp captions on a scaled screen, the thumbnails from tiles at the
    // whole ratio nearest above it.
    const qreal ratio = devicePixelRatioF();
    const int tileRatio = static_cast<int>(std::ceil(ratio));
    if (!thumbnailTiles_ || thumbnailTiles_->Ratio() != tileRatio)
        thumbnailTiles_.emplace(tiles_, tileRatio);
    if (picture_.deviceIndependentSize() != QSizeF(layout_.Size()) || picture_.devicePixelRatio() != ratio) {
        picture_ = layout_.NewSheet(ratio);
        staleLevels_.set();
    }
    marks_.currentLevel = document_.CurrentLevel();
    for (int level = 1; level <= LevelCount; ++level) {
        if (!staleLevels_.test(static_cast<std::size_t>(level - 1)) && !MarksDiffer(level))
            continue;
        layout_.DrawLevel(picture_, *thumbnailTiles_, document_.Levels(), marks_, level);
        ++drawnLevels_;
    }
    staleLevels_.reset();
    drawnMarks_ = marks_;
    return picture_;
}

void TLevelOverview::paintEvent(QPaintEvent* event)
{
    RunGuarded([&] {
        QPainter painter(this);
        const QImage& picture = Picture();
        const QRectF area(event->rect());
        const qreal ratio = picture.devicePixelRatio();
        painter.drawImage(area, picture, QRectF(area.topLeft() * ratio, area.size() * ratio));
    });
}

// Forgets the level pressed and the place shown for it: nothing is moved.
void TLevelOverview::CancelDrag()
{
    if (pressedLevel_ != 0)
        SelectPressedLevelAlone();
    pressedLevel_ = 0;
    dragging_ = false;
    autoScroll_->stop();
    ShowDropPlaceElsewhere(nullptr, 0);
    if (std::exchange(marks_.dropPlace, 0) != 0)
        Changed();
}

void TLevelOverview::SelectPressedLevelAlone()
{
    if (marks_.selected.count() > 1) {
        marks_.selected.reset();
        marks_.selected.set(static_cast<std::size_t>(pressedLevel_ - 1));
        Changed();
    }
}

TLevelOverview* TLevelOverview::OtherOverviewAt(QPoint globalPosition) const
{
    for (QWidget* under = QApplication::widgetAt(globalPosition); under != nullptr; under = under->parentWidget()) {
        if (auto* overview = qobject_cast<TLevelOverview*>(under))
            return overview == this ? nullptr : overview;
        if (under->isWindow())
            break;
    }
    return nullptr;
}

void TLevelOverview::ShowDropPlaceElsewhere(TLevelOverview* other, int place)
{
    if (dropElsewhere_ != nullptr && (dropElsewhere_ != other || place == 0))
        dropElsewhere_->ShowDropPlace(0);
    dropElsewhere_ = other;
    if (other != nullptr)
        other->ShowDropPlace(place);
}

void TLevelOverview::ShowDropPlace(int place)
{
    if (std::exchange(marks_.dropPlace, place) != place)
        Changed();
}

void TLevelOverview::mousePressEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        // A press while a drag is pending means its release went elsewhere.
        CancelDrag();
        const int level = layout_.LevelAt(event->position().toPoint());
        if (event->button() != Qt::LeftButton || level == 0)
            return;
        setFocus(Qt::MouseFocusReason);
        const std::size_t bit = static_cast<std::size_t>(level - 1);
        if (event->modifiers() & Qt::ControlModifier) {
            marks_.selected.flip(bit);
            Changed();
            return;
        }
        if (event->modifiers() & Qt::ShiftModifier) {
            anchor_ = document_.CurrentLevel();
            SelectLevels(anchor_, level);
            return;
        }
        // A press on one of several selected levels keeps them selected until the release: they may
        // be dragged to another window together. A release without a drag selects the level alone.
        if (!marks_.selected.test(bit)) {
            marks_.selected.reset();
            marks_.selected.set(bit);
        }
        anchor_ = level;
        pressedLevel_ = level;
        pressPosition_ = event->position().toPoint();
        dragging_ = false;
        emit levelClicked(level);
    });
}

void TLevelOverview::mouseMoveEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        if (pressedLevel_ == 0)
            return;
        if (!(event->buttons() & Qt::LeftButton)) {
            CancelDrag();   // the button went up where this widget did not hear it
            return;
        }
        const QPoint position = event->position().toPoint();
        if (!dragging_ && (position - pressPosition_).manhattanLength() < QApplication::startDragDistance())
            return;
        dragging_ = true;
        FollowDragPointer(event->globalPosition().toPoint());
    });
}

// The drop place is the one under the pointer; near an edge of the panel the panel scrolls, moving
// other places under it.
void TLevelOverview::FollowDragPointer(QPoint globalPosition)
{
    dragPointer_ = globalPosition;
    // Over another window's Levels panel the place shows there.
    if (TLevelOverview* other = OtherOverviewAt(globalPosition)) {
        ShowDropPlaceElsewhere(other, other->layout_.LevelAt(other->mapFromGlobal(globalPosition)));
        if (std::exchange(marks_.dropPlace, 0) != 0)
            Changed();
        autoScroll_->stop();
        return;
    }
    ShowDropPlaceElsewhere(nullptr, 0);
    const QPoint position = mapFromGlobal(globalPosition);
    const int place = layout_.LevelAt(position);
    if (place != marks_.dropPlace) {
        marks_.dropPlace = place;
        Changed();
    }
    autoScrollStep_ = 0;
    if (const QScrollArea* area = PanelArea()) {
        const int top = mapFrom(area->viewport(), QPoint(0, 0)).y();
        const int bottom = top + area->viewport()->height() - 1;
        if (position.y() < top + AutoScrollBand)
            autoScrollStep_ = -(1 + std::min(AutoScrollBand, top + AutoScrollBand - position.y()) / 2);
        else if (position.y() > bottom - AutoScrollBand)
            autoScrollStep_ = 1 + std::min(AutoScrollBand, position.y() - (bottom - AutoScrollBand)) / 2;
    }
    if (autoScrollStep_ == 0)
        autoScroll_->stop();
    else if (!autoScroll_->isActive())
        autoScroll_->start();
}

void TLevelOverview::AutoScroll()
{
    const QScrollArea* area = PanelArea();
    if (!dragging_ || area == nullptr) {
        autoScroll_->stop();
        return;
    }
    QScrollBar* bar = area->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + autoScrollStep_);
    if (bar->value() == before) {
        autoScroll_->stop();   // at the end: the next move of the pointer starts it again
        return;
    }
    FollowDragPointer(dragPointer_);
}

void TLevelOverview::mouseReleaseEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        if (event->button() != Qt::LeftButton || pressedLevel_ == 0)
            return;
        autoScroll_->stop();
        const std::vector<int> levels = SelectedLevels();
        SelectPressedLevelAlone();
        const int from = std::exchange(pressedLevel_, 0);
        const int to = std::exchange(marks_.dropPlace, 0);
        if (!std::exchange(dragging_, false))
            return;
        Changed();
        if (TLevelOverview* other = OtherOverviewAt(event->globalPosition().toPoint())) {
            ShowDropPlaceElsewhere(nullptr, 0);
            if (const int place = other->layout_.LevelAt(other->mapFromGlobal(event->globalPosition().toPoint())))
                emit other->levelsDropped(this, levels, place);
            return;
        }
        ShowDropPlaceElsewhere(nullptr, 0);
        if (to != 0 && to != from)
            emit moveRequested(from, to);
    });
}

// A menu or a box that takes the focus takes the mouse too: the release of a drag would not come here.
void TLevelOverview::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    RunGuarded([&] { CancelDrag(); });
}

void TLevelOverview::contextMenuEvent(QContextMenuEvent* event)
{
    RunGuarded([&] {
        CancelDrag();
        if (event->reason() == QContextMenuEvent::Keyboard) {
            emit contextMenuRequested(mapToGlobal(layout_.LevelRect(document_.CurrentLevel()).center()));
            return;
        }
        const int level = layout_.LevelAt(event->pos());
        if (level != 0 && !marks_.selected.test(static_cast<std::size_t>(level - 1))) {
            marks_.selected.reset();
            marks_.selected.set(static_cast<std::size_t>(level - 1));
            emit levelClicked(level);
        }
        emit contextMenuRequested(event->globalPos());
    });
}

int TLevelOverview::LevelForKey(int key) const
{
    const int current = document_.CurrentLevel();
    int level = 0;
    switch (key) {
    case Qt::Key_Left: level = current - 1; break;
    case Qt::Key_Right: level = current + 1; break;
    case Qt::Key_Up: level = current - layout_.Columns(); break;
    case Qt::Key_Down: level = current + layout_.Columns(); break;
    case Qt::Key_Home: level = 1; break;
    case Qt::Key_End: level = LevelCount; break;
    default: return 0;
    }
    return level >= 1 && level <= LevelCount ? level : 0;
}

bool TLevelOverview::TakesKey(const QKeyEvent& key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier;
    case Qt::Key_Home:
    case Qt::Key_End:
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    case Qt::Key_Delete:
    case Qt::Key_Menu:
        return modifiers == Qt::NoModifier;
    case Qt::Key_F10:
        return modifiers == Qt::ShiftModifier;
    case Qt::Key_Escape:
        return pressedLevel_ != 0;
    default:
        return false;
    }
}

// A key the overview takes is not a shortcut of the window while the overview has the focus. The tip
// of a level gives its whole caption, which a large font cuts short on the place, counts its bricks by
// kind and names the file it differs from while it is marked so.
bool TLevelOverview::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        RunGuarded([&] {
            const auto* help = static_cast<QHelpEvent*>(event);
            const int level = layout_.LevelAt(help->pos());
            if (level == 0) {
                QToolTip::hideText();
                return;
            }
            QString tip = LevelOverview::Caption(document_.Levels(), level) + QLatin1Char('\n') +
                          ShownBrickCounts(document_.Levels(), level);
            if (const QString other = DiffersFrom(level); !other.isEmpty())
                tip += QLatin1Char('\n') + tr("Differs from %1").arg(other);
            QToolTip::showText(help->globalPos(), tip, this, layout_.LevelRect(level));
        });
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && TakesKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TLevelOverview::GoToLevel(int level, bool extendSelection)
{
    if (extendSelection) {
        SelectLevels(anchor_, level);
    } else {
        marks_.selected.reset();
        marks_.selected.set(static_cast<std::size_t>(level - 1));
        anchor_ = level;
        Changed();
    }
    emit levelClicked(level);
}

void TLevelOverview::keyPressEvent(QKeyEvent* event)
{
    RunGuarded([&] {
        if (!TakesKey(*event)) {
            QWidget::keyPressEvent(event);
            return;
        }
        const int key = event->key();
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const int current = document_.CurrentLevel();
        if (key == Qt::Key_Escape) {
            CancelDrag();
        } else if (key == Qt::Key_Delete) {
            emit clearRequested();
        } else if (key == Qt::Key_Menu || key == Qt::Key_F10) {
            CancelDrag();
            emit contextMenuRequested(mapToGlobal(layout_.LevelRect(current).center()));
        } else if (modifiers == Qt::ControlModifier) {
            // One place earlier or later, whichever way the arrow points in the rows of places.
            const int to = key == Qt::Key_Up || key == Qt::Key_Left ? current - 1 : current + 1;
            if (to >= 1 && to <= LevelCount)
                emit moveRequested(current, to);
        } else if (const int level = LevelForKey(key); level != 0) {
            GoToLevel(level, modifiers == Qt::ShiftModifier);
        }
        event->accept();
    });
}

} // namespace zq
