// One session through the editor as a user works: open a game file, paint, fill, rename a level,
// switch unlimited lives, save, and the saved bytes are what the file layout requires.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "level/ProgramFile.h"

namespace zq::test {
namespace {

// Puts a cell's code into its two bits of the packed grids (four cells a byte, the first in the lowest
// bits).
void PutCell(QByteArray& file, int level, int row, int column, BrickCode code)
{
    char& byte = file[static_cast<int>(GridOffset) + (level - 1) * 64 + row * 4 + column / 4];
    const int shift = 2 * (column % 4);
    byte = static_cast<char>((static_cast<std::uint8_t>(byte) & ~(3 << shift)) | (PackedPair(code) << shift));
}

TEST_F(EditorTest, AUserSessionSavesExactlyTheEditsIntoTheGameFile)
{
    ASSERT_TRUE(QFile::copy(PathOf(QStringLiteral("ZELMO.PRG")), PathOf(QStringLiteral("mine.prg"))));
    const QByteArray original = ReadFile(QStringLiteral("mine.prg"));
    Start();

    {
        FileDialogAnswer answer(Type(QStringLiteral("mine.prg")));
        window->Open1->trigger();
    }
    Reactivate();
    const QString opened = QDir(PathOf(QString())).absoluteFilePath(QStringLiteral("mine.prg"));
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : " + opened);
    EXPECT_EQ(QString::fromStdString(CurrentFileName()), opened);

    // Level 2: a press, then a drag along row 15 from column 2 to 5; a right press erases.
    Click(window->btnNextLevel);
    PressOnPlayfield(CellX(1), CellY(0));
    ReleaseOnPlayfield(CellX(1), CellY(0));
    PressOnPlayfield(CellX(2), CellY(15), Qt::LeftButton, Qt::ShiftModifier);
    for (int column = 3; column <= 5; ++column)
        MoveOnPlayfield(CellX(column), CellY(15), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(CellX(5), CellY(15));
    PressOnPlayfield(CellX(14), CellY(7), Qt::RightButton);
    ReleaseOnPlayfield(CellX(14), CellY(7), Qt::RightButton);

    // Level 3: filled with Ctrl, then renamed.
    Click(window->btnNextLevel);
    QTest::mouseClick(window->btnFill, Qt::LeftButton, Qt::ControlModifier);
    Click(window->btnChangeName);
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelName);
    QTest::keyClicks(window->eLevelName, QStringLiteral("ab 12"));
    PressTab();

    const bool lives = !window->cbOrokElet->isChecked();
    Click(window->cbOrokElet);
    ASSERT_EQ(window->cbOrokElet->isChecked(), lives);
    window->Save1->trigger();
    EXPECT_TRUE(messages.empty());

    QByteArray expected = original;
    PutCell(expected, 2, 0, 1, bcColoured);
    for (int column = 2; column <= 5; ++column)
        PutCell(expected, 2, 15, column, bcGrey);
    PutCell(expected, 2, 7, 14, bcEmpty);
    for (int row = 0; row < 16; ++row)
        for (int column = 1; column <= 14; ++column)
            PutCell(expected, 3, row, column, bcAlfal);
    const std::uint8_t nameCodes[] = {1, 2, 0, 29, 30};   // A, B, blank, 1, 2
    for (int k = 0; k < 5; ++k)
        expected[static_cast<int>(NameOffset) + k * 32 + 2] = static_cast<char>(nameCodes[k]);
    const char* patch = lives ? "\xEA\xEA\xEA" : "\xCE\x16\x0D";
    expected.replace(static_cast<int>(LivesPatchOffset), 3, patch, 3);
    const QByteArray saved = ReadFile(QStringLiteral("mine.prg"));
    ASSERT_EQ(saved.size(), expected.size());
    for (int offset = 0; offset < saved.size(); ++offset)
        EXPECT_EQ(static_cast<std::uint8_t>(saved[offset]), static_cast<std::uint8_t>(expected[offset])) << "offset " << offset;
    EXPECT_EQ(ReadFile(QStringLiteral("ZELMO.PRG")), original);
}

} // namespace
} // namespace zq::test
