// The History panel's rows are drawn exactly as the style's own item drawing draws them.
#include "ui/HistoryRowDelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <memory>

#include "DarkPalette.h"
#include "ui/HistoryView.h"

namespace zq {
namespace {

// A step that carries a name and merges into the step before it, which it renames.
class RenamingStep : public QUndoCommand {
public:
    explicit RenamingStep(const QString& name) : QUndoCommand(name) {}
    // QUndoStack tries a merge only between steps with the same id other than -1, so this step
    // merges with another RenamingStep but not with the plain commands SetUp pushes.
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        setText(other->text());
        return true;
    }
};

// Everything that can vary between two comparisons. Wear applies all of it to the view except
// pixelRatio, which only Drawn uses, for the image.
struct Look {
    const char* style;
    bool dark;
    Qt::LayoutDirection direction;
    bool focused;
    int pointSize;   // 0: the application's font
    qreal pixelRatio;
};

// Renders one HistoryView twice per comparison, first with a plain QStyledItemDelegate as the
// reference and then with the HistoryRowDelegate under test, and counts the pixels that differ.
class HistoryRowDelegateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Paint", "Fill", "Rename level 14 from \"THE LONG WAY DOWN\" to \"THE LONGER WAY UP\"",
                                 "\u05e6\u05d1\u05d9\u05e2\u05d4 (Paint)", "Empty"})
            history.push(new QUndoCommand(QString::fromUtf8(name)));
        // setClean marks the index current at that moment, so it has to run at index 2. Going on
        // to 4 then puts mark and selection on different rows: with row 0 for the opened state,
        // Fill bears the mark, the right-to-left name is current, and Empty is an undone step.
        history.setIndex(2);
        history.setClean();
        history.setIndex(4);
        view.SetCleanIcon(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
        view.resize(170, 160);
        view.show();
        view.activateWindow();
        // Focus takes effect only in an active window, so without this the focused and unfocused
        // looks would not differ.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    void Wear(const Look& look)
    {
        style.reset(QStyleFactory::create(QString::fromLatin1(look.style)));
        ASSERT_NE(style, nullptr) << look.style;
        view.setStyle(style.get());
        view.setPalette(look.dark ? test::DarkPalette() : QApplication::palette());
        view.setLayoutDirection(look.direction);
        QFont font = QApplication::font();
        if (look.pointSize > 0)
            font.setPointSize(look.pointSize);
        view.setFont(font);
        if (look.focused)
            view.setFocus();
        else
            view.clearFocus();
    }

    QImage Drawn(QAbstractItemDelegate& delegate, qreal pixelRatio)
    {
        view.setItemDelegate(&delegate);
        // The image is sized in device pixels while painting stays in the view's own units: 170 by
        // 160 at ratio 1.5 gives 255 by 240.
        QImage image((QSizeF(view.size()) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        // A new QImage holds undefined pixels. A fixed fill makes places the view leaves unpainted
        // equal in both images.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        view.render(&painter);
        painter.end();
        view.setItemDelegate(&rows);
        return image;
    }

    // Whether the rows' delegate draws every row itself under the look worn, rather than leaving it to the style.
    bool RowsDrawnByTheDelegate() const
    {
        // Without this check the pixel comparison could pass for nothing, since a delegate that
        // hands its rows to the style matches it trivially.
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.widget = &view;
            option.features |= QStyleOptionViewItem::HasDisplay;
            option.text = view.model()->index(row, 0).data().toString();
            if (!HistoryRowDelegate::DrawsItself(option))
                return false;
        }
        return true;
    }

    // Does not put the look on: Wear must have done so already. Here look supplies only the pixel
    // ratio and the words of the failure message.
    void ExpectTheSamePixels(const Look& look)
    {
        const QImage expected = Drawn(styled, look.pixelRatio);
        const QImage drawn = Drawn(rows, look.pixelRatio);
        ASSERT_EQ(drawn.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << look.style << (look.dark ? " dark" : " light")
                                << (look.direction == Qt::RightToLeft ? " right to left" : " left to right")
                                << (look.focused ? " focused" : " not focused") << " font " << look.pointSize
                                << " pixel ratio " << look.pixelRatio;
    }

    QUndoStack history;
    HistoryView view{history, QStringLiteral("As opened")};
    HistoryRowDelegate rows;
    QStyledItemDelegate styled;
    std::unique_ptr<QStyle> style;
};

TEST_F(HistoryRowDelegateTest, EveryRowIsDrawnAsTheStyleDrawsIt)
{
    // The current row selected, the others not, the saved one with its mark, a name too long for its
    // place cut short, a right-to-left name, in every look the window can take.
    const Look looks[] = {
        {"fusion", false, Qt::LeftToRight, true, 0, 1.0},
        {"fusion", false, Qt::LeftToRight, false, 0, 1.0},
        {"fusion", true, Qt::LeftToRight, true, 0, 1.0},
        {"fusion", false, Qt::RightToLeft, true, 0, 1.0},
        {"fusion", true, Qt::RightToLeft, false, 0, 1.0},
        {"fusion", false, Qt::LeftToRight, true, 15, 1.0},
        {"fusion", false, Qt::LeftToRight, true, 0, 2.0},
        {"fusion", true, Qt::RightToLeft, true, 7, 1.5},
        {"windows", false, Qt::LeftToRight, true, 0, 1.0},
        {"windows", true, Qt::RightToLeft, false, 0, 1.0},
        {"windows", false, Qt::LeftToRight, false, 12, 2.0},
    };
    for (const Look& look : looks) {
        Wear(look);
        ASSERT_TRUE(RowsDrawnByTheDelegate()) << look.style;
        ExpectTheSamePixels(look);
    }
}

TEST_F(HistoryRowDelegateTest, ARenamedStepANarrowerPlaceAndAnUndoAreDrawnAnew)
{
    Wear({"fusion", false, Qt::LeftToRight, true, 0, 1.0});
    ExpectTheSamePixels({"fusion", false, Qt::LeftToRight, true, 0, 1.0});
    history.push(new RenamingStep(QStringLiteral("Line")));
    // Both steps have id 1, so this one merges and renames row 5 in place. The first push, made at
    // index 4, had already dropped the undone Empty.
    history.push(new RenamingStep(QStringLiteral("Line to the far corner of the playfield")));
    ExpectTheSamePixels({"fusion", false, Qt::LeftToRight, true, 0, 1.0});
    view.resize(120, 160);
    ExpectTheSamePixels({"fusion", false, Qt::LeftToRight, true, 0, 1.0});
    // Two undos go from index 5 to 3, so the selection moves to the long Rename row.
    history.undo();
    history.undo();
    ExpectTheSamePixels({"fusion", false, Qt::LeftToRight, true, 0, 1.0});
}

} // namespace
} // namespace zq
