#include "ui/Unit2.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QPalette>
#include <QTextBlock>
#include <QTextEdit>
#include <utility>

#include "platform/EventGuard.h"
#include "platform/Failure.h"
#include "platform/rtf/RtfCodePage.h"
#include "platform/rtf/RtfReader.h"
#include "ui/WindowFont.h"

namespace zq {

TForm2* Form2 = nullptr;

namespace {

const QString HelpFileName = QStringLiteral("ZQ_EDIT.RTF");

// The help file as start-up read it, until the help window takes it.
QByteArray& ReadDocument()
{
    static QByteArray document;
    return document;
}

// The window as stored: the frame's place and the client area (the view's full width and the room
// below the button), which with the platform's frame gives an outer size of about 435 by 331.
constexpr QPoint WindowPlace(127, 108);
constexpr QSize ClientSize(427, 304);
constexpr int HelpViewHeight = 269;
constexpr QRect BackButtonBounds(72, 272, 305, 25);

// A help file that is not rich text is shown as it is: UTF-8 when it is valid UTF-8, else Windows-1252.
QString PlainHelpText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? rtf::DecodeWindowsLatin1(bytes) : text;
}

// Whether the document colours some of its text or ground itself. Such a document was written for a
// light page, as a word processor shows it: its dark headings would not read on a dark one.
bool SetsOwnColours(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
            return true;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.hasProperty(QTextFormat::ForegroundBrush) || format.hasProperty(QTextFormat::BackgroundBrush))
                return true;
        }
    }
    return false;
}

// The page a document with colours of its own is shown on, whatever the desktop's colours are: the
// text's own colour where it sets none, on the ground of paper.
void ShowOnLightPage(QTextEdit& view)
{
    QPalette page = view.palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    view.setPalette(page);
}

} // namespace

TForm2::TForm2(QByteArray document, QWidget* parent)
    : QDialog(parent)
    , helpDocument_(std::move(document))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(StoredWindowFont());

    reHelp = new QTextEdit(this);
    reHelp->setObjectName(QStringLiteral("reHelp"));
    reHelp->setReadOnly(true);
    reHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reHelp->setLineWrapMode(QTextEdit::NoWrap);
    reHelp->setUndoRedoEnabled(false);

    btnVissza = new QPushButton(QStringLiteral("&Back to the editor"), this);
    btnVissza->setObjectName(QStringLiteral("btnVissza"));
    btnVissza->setGeometry(BackButtonBounds);
    btnVissza->setAutoDefault(true);  // Enter presses it while it has the focus, and only then
    connect(btnVissza, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(btnVissza, reHelp);
    btnVissza->setFocus();  // the first control of the tab order has the focus at the first showing

    move(WindowPlace);
    resize(ClientSize);
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::LayOutHelpDocument()
{
    laidOut_ = true;
    const QByteArray content = std::exchange(helpDocument_, QByteArray());
    try {
        ReadRtf(content, *reHelp->document());
        if (SetsOwnColours(*reHelp->document()))
            ShowOnLightPage(*reHelp);
    } catch (const RtfFormatError&) {
        reHelp->setPlainText(PlainHelpText(content));
    }
    // The reader writes through a cursor of its own, which carries the view's cursor, and its scrolling,
    // to the end: the window opens at the start of the text.
    reHelp->moveCursor(QTextCursor::Start);
    reHelp->verticalScrollBar()->setValue(0);
    reHelp->horizontalScrollBar()->setValue(0);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    RunGuarded([&] {
        switch (event->key()) {
        case Qt::Key_Escape:
            // Neither control is a cancel button: Esc leaves the window open.
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The button takes Enter itself while it has the focus; elsewhere Enter closes nothing.
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
        }
    });
}

void TForm2::showEvent(QShowEvent* event)
{
    RunGuarded([&] {
        QDialog::showEvent(event);
        if (!laidOut_)
            LayOutHelpDocument();
    });
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    RunGuarded([&] {
        QDialog::resizeEvent(event);
        reHelp->setGeometry(0, 0, width(), HelpViewHeight);
    });
}

void ReadHelpDocument()
{
    ReadDocument().clear();
    RunGuarded([] {
        QFile file(HelpFileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure("Cannot open file " + HelpFileName.toStdString());
        QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw Failure("Failed to Load Stream");
        ReadDocument() = std::move(content);
    });
}

TForm2* HelpWindow(QWidget* parent)
{
    if (Form2 == nullptr)
        Form2 = new TForm2(std::exchange(ReadDocument(), QByteArray()), parent);
    return Form2;
}

} // namespace zq
