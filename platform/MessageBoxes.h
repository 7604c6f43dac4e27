#pragma once
#include <functional>
#include <QString>

namespace zq {

// The error report's text: the message, followed by a full stop unless it is empty or its last
// character's code is at most that of ".".
QString ErrorReportText(const QString& message);

// The application's error report: a modal box with the report text, the application title as caption,
// the stop icon and one OK button.
void ShowErrorReport(const QString& message);

// A plain message: a modal box centred on the screen, the application title as caption, no icon, the
// text wrapped to at most half the screen's width, one "OK" button that Enter and Esc both press.
void ShowPlainMessage(const QString& text);

// What a box showed, for a recorder.
struct ShownMessage {
    enum Kind { ErrorReport, PlainMessage } kind;
    QString caption;
    QString text;   // as shown (an error report with its full stop)
};

// A seam for tests: while set, the boxes are not shown and the recorder is called instead.
using MessageRecorder = std::function<void(const ShownMessage&)>;
void SetMessageRecorder(MessageRecorder recorder);

} // namespace zq
