#include "ui/WindowFont.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using zq::ApplyFittingFont;
using zq::CaptionFits;

// Counts the font changes that reach the window.
class FontChangeCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::FontChange;
        return false;
    }
};

// A window with a bold label, a push button and a check box of the given widths, as the editor's panel
// holds them: the label with a font of its own, the others with the window's.
struct Panel {
    explicit Panel(int labelWidth, int buttonWidth, int checkBoxWidth)
    {
        label->setFont(zq::LabelFont());
        label->setGeometry(0, 0, labelWidth, 16);
        button->setGeometry(0, 20, buttonWidth, 25);
        checkBox->setGeometry(0, 50, checkBoxWidth, 17);
    }

    bool AllFit() const { return CaptionFits(label) && CaptionFits(button) && CaptionFits(checkBox); }

    QWidget window;
    QWidget* client = new QWidget(&window);
    QLabel* label = new QLabel(QStringLiteral("Level number & name :"), client);
    QPushButton* button = new QPushButton(QStringLiteral("&Previous level"), client);
    QCheckBox* checkBox = new QCheckBox(QStringLiteral("Unlimited live."), client);
};

// The stretch is chosen from metrics without trying it on the window: what the controls then show must
// agree with it exactly, for captions that fit at once, need a few steps or do not fit at all.
TEST(WindowFontTest, NarrowsOnlyAsFarAsTheCaptionsNeedAndSetsTheFontOnce)
{
    constexpr int Narrowest = 60;
    for (int percent = 70; percent <= 124; percent += 2) {
        SCOPED_TRACE(testing::Message() << "widths at " << percent << "% of the editor's");
        Panel panel(158 * percent / 100, 80 * percent / 100, 97 * percent / 100);
        FontChangeCounter counter;
        panel.window.installEventFilter(&counter);
        ApplyFittingFont(&panel.window, zq::StoredWindowFont(), {panel.label, panel.button, panel.checkBox});
        panel.window.removeEventFilter(&counter);
        EXPECT_EQ(counter.count, 1) << "the window's font is set once";

        const QFont chosen = panel.window.font();
        EXPECT_EQ(chosen.pixelSize(), 11);
        EXPECT_EQ(panel.label->font().pixelSize(), 13);
        EXPECT_EQ(panel.label->font().stretch(), chosen.stretch()) << "the label narrows with the window";
        EXPECT_TRUE(panel.AllFit() || chosen.stretch() == Narrowest) << "stretch " << chosen.stretch();
        if (chosen.stretch() < QFont::Unstretched) {
            QFont wider = chosen;
            wider.setStretch(chosen.stretch() + 5);
            panel.window.setFont(wider);
            EXPECT_FALSE(panel.AllFit()) << "stretch " << chosen.stretch() << " is narrower than needed";
        }
    }
}

} // namespace
