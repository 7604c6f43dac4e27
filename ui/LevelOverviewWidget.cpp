#include "ui/LevelOverviewWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>

#include "platform/EventGuard.h"
#include "ui/DocumentSignals.h"

namespace zq {

namespace {

constexpr int OverviewColumns = 2;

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
           marked(marks_.dropPlace) != marked(drawnMarks_.dropPlace);
}

// A level made current by any other means than a click in the selection starts the selection anew.
void TLevelOverview::FollowCurrentLevel()
{
    const int current = document_.CurrentLevel();
    if (!marks_.selected.test(static_cast<std::size_t>(current - 1))) {
        marks_.selected.reset();
        marks_.selected.set(static_cast<std::size_t>(current - 1));
    }
    marks_.currentLevel = current;
    Changed();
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
    if (!thumbnailTiles_)
        thumbnailTiles_.emplace(tiles_);
    if (picture_.size() != layout_.Size()) {
        picture_ = QImage(layout_.Size(), QImage::Format_RGB32);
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
        painter.drawImage(event->rect().topLeft(), Picture(), event->rect());
    });
}

// Forgets the level pressed and the place shown for it: nothing is moved.
void TLevelOverview::CancelDrag()
{
    pressedLevel_ = 0;
    dragging_ = false;
    if (std::exchange(marks_.dropPlace, 0) != 0)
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
            SelectLevels(document_.CurrentLevel(), level);
            return;
        }
        if (!marks_.selected.test(bit) || marks_.selected.count() > 1) {
            marks_.selected.reset();
            marks_.selected.set(bit);
        }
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
        const int place = layout_.LevelAt(position);
        if (place != marks_.dropPlace) {
            marks_.dropPlace = place;
            Changed();
        }
    });
}

void TLevelOverview::mouseReleaseEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        if (event->button() != Qt::LeftButton || pressedLevel_ == 0)
            return;
        const int from = std::exchange(pressedLevel_, 0);
        const int to = std::exchange(marks_.dropPlace, 0);
        if (std::exchange(dragging_, false)) {
            Changed();
            if (to != 0 && to != from)
                emit moveRequested(from, to);
        }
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
        const int level = layout_.LevelAt(event->pos());
        if (level != 0 && !marks_.selected.test(static_cast<std::size_t>(level - 1))) {
            marks_.selected.reset();
            marks_.selected.set(static_cast<std::size_t>(level - 1));
            emit levelClicked(level);
        }
        emit contextMenuRequested(event->globalPos());
    });
}

} // namespace zq
