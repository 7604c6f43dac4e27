#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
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
