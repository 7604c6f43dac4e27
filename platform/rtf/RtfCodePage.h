#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <map>
#include <memory>

namespace zq::rtf {

// Windows code page numbers as rich-text files name them (\ansicpg, \cpg, and through \fcharset).
constexpr int kWindowsLatin1CodePage = 1252;
// Bytes in a symbol font; Wingdings is told apart by the font's name, under a number of our own.
constexpr int kSymbolCodePage = 42;
constexpr int kWingdingsCodePage = -42;

// The code page of a font's \fcharset, or 0 when the character set uses the document's code page.
int CodePageOfCharset(int charset);

// Windows-1252, from a table of our own so that it does not depend on the converters Qt was built with.
QString DecodeWindowsLatin1(QByteArrayView bytes);

// Decodes bytes of any code page a rich-text file may use. Qt's converters serve the code pages they
// know; an unknown code page is read as Windows-1252.
class CodePageDecoder {
public:
    QString Decode(QByteArrayView bytes, int codePage);

private:
    QStringDecoder* DecoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

} // namespace zq::rtf
