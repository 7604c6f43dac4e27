#include "ui/tools/DrawnIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

// A drawing with smoothed edges, strokes and fills, as the tools' icons have.
void DrawSample(QPainter& painter, qreal s)
{
    painter.setPen(QPen(Qt::darkBlue, std::max(1.0, s / 12.0), Qt::DashLine));
    painter.drawRect(QRectF(s * 0.12, s * 0.12, s * 0.62, s * 0.62));
    painter.setBrush(QColor(200, 40, 40, 160));
    painter.drawEllipse(QRectF(s * 0.4, s * 0.35, s * 0.5, s * 0.6));
}

// The icon with every size drawn at once, as the tools' icons were made.
QIcon EveryDrawnSize()
{
    QIcon icon;
    for (const int size : DrawnIconSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawSample(painter, size);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QImage Painted(const QIcon& icon, QSize area, qreal ratio, QIcon::Mode mode, QIcon::State state)
{
    QImage image(area * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(1, 2), area), Qt::AlignCenter, mode, state);
    return image;
}

// Drawn size by size as asked for, the icon shows what the icon drawn whole shows: every size asked
// for, between the drawn ones, beyond them, in every mode and state, as a pixmap or painted, at a whole
// and a fractional ratio; the sizes asked for first in another order give the same.
TEST(DrawnIconTest, ShowsWhatEverySizeDrawnAtOnceShows)
{
    const QIcon whole = EveryDrawnSize();
    for (const bool largeFirst : {false, true}) {
        const QIcon drawn = DrawnIcon(&DrawSample);
        EXPECT_EQ(drawn.availableSizes(), whole.availableSizes());
        EXPECT_FALSE(drawn.isNull());
        QList<int> sizes{8, 12, 16, 20, 24, 28, 32, 40, 48, 64};
        if (largeFirst)
            std::reverse(sizes.begin(), sizes.end());
        for (const int size : sizes) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    SCOPED_TRACE(testing::Message() << size << " pixels, mode " << mode << ", state " << state);
                    const QSize asked(size, size);
                    EXPECT_EQ(drawn.actualSize(asked, mode, state), whole.actualSize(asked, mode, state));
                    for (const qreal ratio : {1.0, 1.5, 2.0}) {
                        EXPECT_EQ(drawn.pixmap(asked, ratio, mode, state).toImage(),
                                  whole.pixmap(asked, ratio, mode, state).toImage()) << "ratio " << ratio;
                        EXPECT_EQ(Painted(drawn, asked, ratio, mode, state), Painted(whole, asked, ratio, mode, state))
                            << "ratio " << ratio;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zq::test
