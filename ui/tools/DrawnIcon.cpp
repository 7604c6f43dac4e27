#include "ui/tools/DrawnIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace zq {

namespace {

constexpr std::size_t SizeCount = std::size(DrawnIconSizes);

// The size an icon holding every drawn size takes for a request: the smallest at least as large, else
// the largest.
std::size_t BestSize(const QSize& requested)
{
    const qint64 area = qint64(requested.width()) * requested.height();
    for (std::size_t index = 0; index < SizeCount; ++index)
        if (qint64(DrawnIconSizes[index]) * DrawnIconSizes[index] >= area)
            return index;
    return SizeCount - 1;
}

// Answers each request with an icon holding the one size that the whole icon would take for it, drawn
// on first use: that icon does the scaling and the modes as the whole one does.
class DrawnIconEngine final : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<void(QPainter&, qreal)> draw)
        : draw_(std::move(draw))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn(size).pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn(size).actualSize(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio()
                                                         : qGuiApp->devicePixelRatio();
        Drawn(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int size : DrawnIconSizes)
                sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    const QIcon& Drawn(const QSize& size)
    {
        const std::size_t index = BestSize(size);
        QIcon& icon = drawn_[index];
        if (icon.isNull()) {
            const int side = DrawnIconSizes[index];
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            {
                QPainter painter(&pixmap);
                painter.setRenderHint(QPainter::Antialiasing);
                draw_(painter, side);
            }
            icon.addPixmap(pixmap);
        }
        return icon;
    }

    std::function<void(QPainter&, qreal)> draw_;
    std::array<QIcon, SizeCount> drawn_;
};

} // namespace

QIcon DrawnIcon(std::function<void(QPainter&, qreal)> draw)
{
    return QIcon(new DrawnIconEngine(std::move(draw)));
}

} // namespace zq
