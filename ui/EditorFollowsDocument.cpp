// How the window follows its document: the caption shows the file name (or that none is loaded), the
// check box the lives flag, and the panel and the playfield the CurrentLevel (the playfield's cells
// follow by themselves, see PlayfieldView).
#include "ui/Editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "editing/LevelEdits.h"

namespace zq {

namespace {

const char* const ProgramCaption = "Zelmo Quab leveleditor : ";

} // namespace

void TForm1::FollowDocument()
{
    DocumentSignals* const document = &session_.Signals();
    connect(document, &DocumentSignals::unlimitedLivesChanged, this,
            [this] { cbOrokElet->setChecked(Document().UnlimitedLives()); });
    connect(document, &DocumentSignals::fileNameChanged, this,
            [this] {
                const std::string& name = Document().CurrentFileName();
                const std::string entry = session_.GameFile().EntryName(name);
                SetCaption(name.empty() ? std::string(NoProgramCaption)
                                        : ProgramCaption + name + (entry.empty() ? "" : ": " + entry));
            });
    // The playfield follows by itself (PlayfieldView); the panel shows the level that is current.
    connect(document, &DocumentSignals::levelSetReplaced, this, &TForm1::ShowLevelPanel);
    connect(document, &DocumentSignals::currentLevelChanged, this, &TForm1::ShowLevelPanel);
    connect(document, &DocumentSignals::levelNameChanged, this, [this](int level) {
        if (level == Document().CurrentLevel())
            ShowStoredLevelName();
    });
    connect(document, &DocumentSignals::levelAttributeChanged, this, [this](int level, LevelAttribute attribute) {
        if (level == Document().CurrentLevel())
            ShowStoredAttribute(attribute);
    });
}

void TForm1::SetCaption(const std::string& caption)
{
    SetShownCaption(QFile::decodeName(QByteArray::fromStdString(caption)));
}

// The name edit is left as it is when it shows the stored name already, as it does after the name typed
// into it was stored.
void TForm1::ShowStoredLevelName()
{
    const std::string& stored = Document().Levels().LevelNames[Document().CurrentLevel() - 1];
    if (StoredLevelName(TypedLevelName()) != StoredLevelName(stored))
        eLevelName->setText(QString::fromLatin1(stored));
}

// A box is left as it is when it shows the stored value's item already, as it does after a pick.
void TForm1::ShowStoredAttribute(LevelAttribute attribute)
{
    QComboBox* const box = AttributeBoxOf(attribute);
    if (BoxHoldsTyping(box, StoredItemIndex(attribute)))
        ShowItemText(box, StoredItemIndex(attribute));
}

} // namespace zq
