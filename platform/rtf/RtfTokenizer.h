#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace zq::rtf {

// One lexical unit of a rich-text stream.
struct RtfToken {
    enum Kind {
        GroupStart,     // {
        GroupEnd,       // }
        ControlWord,    // \word or \wordN
        ControlSymbol,  // \ followed by one character that is not a letter
        HexByte,        // \'hh
        Text,           // a run of bytes that are none of the above (line ends left out)
        End
    };
    Kind kind = End;
    QByteArrayView word;  // ControlWord: the letters; Text: the bytes
    bool hasParameter = false;
    int parameter = 0;    // clamped to the range of int
    char symbol = 0;      // ControlSymbol; a line end after a backslash gives '\n'
    unsigned char byte = 0;  // HexByte
};

// Splits rich-text bytes into tokens. Every call consumes at least one byte until the end, so any input
// ends in a finite number of calls.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView bytes) : bytes_(bytes) {}

    RtfToken Next();

    // Skips the raw bytes of \binN, at most to the end of the input.
    void SkipBytes(qint64 count);

private:
    RtfToken ReadControl();

    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

} // namespace zq::rtf
