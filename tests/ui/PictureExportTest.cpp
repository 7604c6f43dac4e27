// File, Export level picture... and File, Export all levels...: the pictures are those the companion
// draws of the same levels, pixel for pixel, through a dialog that keeps its folder and asks before it
// replaces a file.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "EditorFixture.h"

namespace zq::test {
namespace {

class PictureExportTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }

    // What the companion draws: zq-levels with arguments, the tiles of the working folder, into picture.
    QImage CompanionPicture(const QStringList& arguments, const QString& picture)
    {
        QProcess companion;
        companion.start(QStringLiteral(ZQ_LEVELS_EXE),
                        arguments + QStringList{QStringLiteral("-o"), PathOf(picture), QStringLiteral("--tiles"),
                                                QDir::currentPath()});
        EXPECT_TRUE(companion.waitForFinished(60000));
        EXPECT_EQ(companion.exitCode(), 0) << companion.readAllStandardError().toStdString();
        return QImage(PathOf(picture)).convertToFormat(QImage::Format_RGB32);
    }

    static QImage Exported(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

    // Edits the level set so that the pictures show the document, not the file on disk, then saves it
    // for the companion to read.
    void EditAndSave()
    {
        Document().SetCurrentLevel(5);
        QTest::mouseClick(window->btnFill, Qt::LeftButton, Qt::ShiftModifier);
        Document().SetCurrentLevel(9);
        PressOnPlayfield(CellX(4), CellY(2), Qt::LeftButton, Qt::ControlModifier);
        ReleaseOnPlayfield(CellX(4), CellY(2));
        window->Save1->trigger();
        ASSERT_FALSE(window->isWindowModified());
    }
};

TEST_F(PictureExportTest, TheLevelPictureAndTheSheetAreTheCompanionsPictures)
{
    EditAndSave();
    const struct {
        const char* what;
        QAction* command;
        QStringList companionArguments;
    } exports[] = {
        {"level picture", Item("ExportLevelPicture1"), {QStringLiteral("render"), PathOf("ZELMO.PRG"), QStringLiteral("9")}},
        {"sheet", Item("ExportAllLevels1"), {QStringLiteral("sheet"), PathOf("ZELMO.PRG")}},
    };
    for (const auto& picture : exports) {
        SCOPED_TRACE(picture.what);
        const QString typed = PathOf(QStringLiteral("export-%1").arg(QString::fromLatin1(picture.what).replace(' ', '-')));
        {
            FileDialogAnswer answer(Type(typed));
            picture.command->trigger();
            EXPECT_EQ(answer.Shown(), 1);
        }
        // The suffix comes with the dialog's filter.
        const QImage exported = Exported(typed + ".png");
        ASSERT_FALSE(exported.isNull());
        const QImage drawn = CompanionPicture(picture.companionArguments, QStringLiteral("companion.png"));
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(exported.size(), drawn.size());
        EXPECT_TRUE(exported == drawn);
        // Encoded alike too: a palette image, as small as the companion's.
        EXPECT_EQ(QImage(typed + ".png").format(), QImage::Format_Indexed8);
        EXPECT_EQ(ReadFile(typed + ".png"), ReadFile(QStringLiteral("companion.png")));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PictureExportTest, TheDialogKeepsItsFolderAndAsksBeforeReplacingAFile)
{
    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("pictures")));
    const QString folder = PathOf(QStringLiteral("pictures"));
    {
        FileDialogAnswer answer(Type(folder + "/one.png"));
        Item("ExportLevelPicture1")->trigger();
    }
    ASSERT_TRUE(QFile::exists(folder + "/one.png"));
    EXPECT_TRUE(replaceQuestions.empty());

    // The next export opens in that folder, and No to the question leaves the file as it was.
    Document().SetCurrentLevel(2);
    const QByteArray first = ReadFile(QStringLiteral("pictures/one.png"));
    replaceAnswer = false;
    {
        int shown = 0;
        FileDialogAnswer answer([&](QFileDialog&) { return ++shown == 1 ? QStringLiteral("one.png") : QString(); });
        Item("ExportLevelPicture1")->trigger();
        EXPECT_EQ(answer.Directory(), QDir(folder).absolutePath());
        EXPECT_EQ(answer.Shown(), 2);
    }
    EXPECT_EQ(replaceQuestions, std::vector<QString>{"one.png already exists. Do you want to replace it?"});
    EXPECT_EQ(ReadFile(QStringLiteral("pictures/one.png")), first);

    replaceAnswer = true;
    {
        FileDialogAnswer answer(Type(QStringLiteral("one.png")));
        Item("ExportLevelPicture1")->trigger();
    }
    EXPECT_NE(ReadFile(QStringLiteral("pictures/one.png")), first);
    // A cancelled dialog writes nothing.
    {
        FileDialogAnswer answer(Cancel());
        Item("ExportAllLevels1")->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"one.png"});
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace zq::test
