// Fuzz target: a help document of any bytes, through the rich-text reader. The reader promises bounded
// nesting and memory: any bytes give a document or an RtfFormatError.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include "platform/Failure.h"
#include "platform/rtf/RtfReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text formats reach the font database, which needs the application object. It stays alive until
    // the process ends: destroying it after Qt's own globals are gone would crash. It shows nothing, so
    // the offscreen platform serves unless the caller chose one: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    try {
        zq::ReadRtf(bytes, document);
    } catch (const zq::Failure&) {
        return 0;
    }
    // Laying the text out reaches every format the reader made.
    document.setTextWidth(400);
    if (!(document.size().height() >= 0)) __builtin_trap();
    return 0;
}
