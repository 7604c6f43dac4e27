#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>
#include <climits>

#include "platform/ApplicationTitle.h"

namespace zq {

namespace {

MessageRecorder& Recorder()
{
    static MessageRecorder recorder;
    return recorder;
}

// The screen the user is working on: the active window's, else the primary one.
QScreen* UserScreen()
{
    if (QWidget* active = QApplication::activeWindow()) {
        if (QScreen* screen = active->screen()) return screen;
    }
    return QGuiApplication::primaryScreen();
}

// The width at which a window manager's title bar shows a box's caption whole: the caption in a bold
// font, the window icon before it and the title bar's buttons after it. A box with a short message
// would otherwise be narrower than its caption, which the title bar then cuts ("Zq...it").
int CaptionWidth(const QWidget& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
}

} // namespace

QString ErrorReportText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.') return message;
    return message + u'.';
}

void ShowErrorReport(const QString& message)
{
    const QString text = ErrorReportText(message);
    if (Recorder()) {
        Recorder()({ShownMessage::ErrorReport, ApplicationTitle(), text});
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    // The box sizes itself to its layout's minimum width when it is shown: a row across the whole grid
    // holds that at least as wide as the caption needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

// A dialog of its own rather than a QMessageBox, which wraps its text at 500 pixels at most whatever
// the screen's width.
void ShowPlainMessage(const QString& text)
{
    if (Recorder()) {
        Recorder()({ShownMessage::PlainMessage, ApplicationTitle(), text});
        return;
    }
    QScreen* screen = UserScreen();
    const QRect screenArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);

    QDialog dialog;
    dialog.setWindowTitle(ApplicationTitle());
    dialog.setModal(true);

    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const int widest = screenArea.width() / 2;
    const QRect wrapped = QFontMetrics(label->font())
                              .boundingRect(QRect(0, 0, widest, INT_MAX), Qt::TextWordWrap, text);
    label->setFixedWidth(qBound(1, wrapped.width(), widest));

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addStrut(CaptionWidth(dialog));

    // Esc rejects a QDialog; it ends the box exactly as the OK button does.
    dialog.adjustSize();
    dialog.move(screenArea.center() - dialog.rect().center());
    ok->setFocus();
    dialog.exec();
}

void SetMessageRecorder(MessageRecorder recorder)
{
    Recorder() = std::move(recorder);
}

} // namespace zq
