#pragma once
#include <QByteArray>
#include <QTextDocument>

#include "platform/Failure.h"

namespace zq {

// Raised when the bytes are not a rich-text document.
class RtfFormatError : public Failure {
public:
    using Failure::Failure;
};

// Replaces the content of document with the rich-text document in bytes. Any bytes give either a
// document or an RtfFormatError: nesting and memory are bounded.
void ReadRtf(const QByteArray& bytes, QTextDocument& document);

} // namespace zq
