#include "ui/WindowFont.h"

#include "ui/EditorSettings.h"
#include "ui/RememberedFontStretch.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using zq::ApplyRememberedFittingFont;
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
        ApplyRememberedFittingFont(&panel.window, zq::StoredWindowFont(), {panel.label, panel.button, panel.checkBox});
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

// The stretch found is kept with what it was found for and taken from there, unmeasured, while that
// stays the same; a change of a caption, a width or the font has it measured again.
TEST(WindowFontTest, TheStretchFoundIsKeptForTheSameFontAndControlsAndFoundAgainWhenTheyChange)
{
    using Change = std::function<void(Panel&, QFont&)>;
    const auto kept = [] { return zq::EditorSettings().value(QStringLiteral("windowFont/stretch")).toInt(); };
    // The stretch a panel of the editor's widths less a tenth gets with change made, applied or measured.
    const auto stretchOf = [](const Change& change, bool applied) {
        Panel panel(158 * 90 / 100, 80 * 90 / 100, 97 * 90 / 100);
        QFont font = zq::StoredWindowFont();
        change(panel, font);
        if (!applied)
            return zq::FittingStretch(font, {panel.label, panel.button, panel.checkBox});
        ApplyRememberedFittingFont(&panel.window, font, {panel.label, panel.button, panel.checkBox});
        return panel.window.font().stretch();
    };
    const Change none = [](Panel&, QFont&) {};
    const int found = stretchOf(none, true);
    ASSERT_EQ(found, stretchOf(none, false));
    EXPECT_EQ(kept(), found);

    // A stretch kept for exactly these controls is what the next start takes, without measuring.
    const int other = found == 60 ? 65 : found - 5;
    zq::EditorSettings().setValue(QStringLiteral("windowFont/stretch"), other);
    EXPECT_EQ(stretchOf(none, true), other);

    const std::pair<const char*, Change> changes[] = {
        {"a wider button", [](Panel& panel, QFont&) { panel.button->resize(panel.button->width() + 40, 25); }},
        {"another caption", [](Panel& panel, QFont&) { panel.label->setText(QStringLiteral("Level:")); }},
        {"another font size", [](Panel&, QFont& font) { font.setPixelSize(10); }},
        {"another family", [](Panel&, QFont& font) { font.setFamily(QStringLiteral("Monospace")); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        zq::EditorSettings().setValue(QStringLiteral("windowFont/stretch"), other);
        const int measured = stretchOf(change, false);
        EXPECT_EQ(stretchOf(change, true), measured);
        EXPECT_EQ(kept(), measured);
    }
}

} // namespace
