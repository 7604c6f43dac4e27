#include "platform/rtf/RtfCodePage.h"

#include <array>

namespace zq::rtf {

namespace {

// 0x80 to 0x9F of Windows-1252; the five unassigned bytes map to the C1 controls, as Windows maps them.
constexpr std::array<char16_t, 32> kLatin1High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Latin1Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kLatin1High[byte - 0x80] : byte;
}

// The few characters of the symbol fonts that word processors use as list bullets; other bytes keep
// their Windows-1252 meaning, which is at least readable.
char16_t SymbolCharacter(unsigned char byte)
{
    switch (byte) {
    case 0xB7: return 0x2022;  // bullet
    case 0xA8: return 0x2666;  // diamond
    case 0xA7: return 0x2663;  // club
    case 0xAE: return 0x2192;  // arrow
    case 0xD8: return 0x00AC;
    default: return Latin1Character(byte);
    }
}

char16_t WingdingsCharacter(unsigned char byte)
{
    switch (byte) {
    case 0x6C: return 0x25CF;  // black circle
    case 0x6E: return 0x25A0;  // black square
    case 0x71: return 0x2751;  // shadowed square
    case 0x75: return 0x25C6;  // black diamond
    case 0x76: return 0x2756;  // diamond with a cross
    case 0x9F: return 0x2022;
    case 0xA7: return 0x25AA;  // small black square
    case 0xA8: return 0x25FB;  // white square
    case 0xD8: return 0x27A2;  // arrowhead
    case 0xFC: return 0x2713;  // check mark
    default: return Latin1Character(byte);
    }
}

template <typename Map>
QString DecodeByteByByte(QByteArrayView bytes, Map map)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text.append(QChar(map(static_cast<unsigned char>(byte))));
    return text;
}

} // namespace

int CodePageOfCharset(int charset)
{
    switch (charset) {
    case 2: return kSymbolCodePage;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254:
    case 255: return 437;
    default: return 0;
    }
}

QString DecodeWindowsLatin1(QByteArrayView bytes)
{
    return DecodeByteByByte(bytes, Latin1Character);
}

QString CodePageDecoder::Decode(QByteArrayView bytes, int codePage)
{
    if (codePage == kSymbolCodePage)
        return DecodeByteByByte(bytes, SymbolCharacter);
    if (codePage == kWingdingsCodePage)
        return DecodeByteByByte(bytes, WingdingsCharacter);
    QStringDecoder* decoder = codePage == kWindowsLatin1CodePage ? nullptr : DecoderFor(codePage);
    if (!decoder)
        return DecodeWindowsLatin1(bytes);
    QString text = decoder->decode(bytes);
    decoder->resetState();  // a lead byte cut off by a control word does not swallow what follows
    return text;
}

QStringDecoder* CodePageDecoder::DecoderFor(int codePage)
{
    auto found = decoders_.find(codePage);
    if (found == decoders_.end()) {
        std::unique_ptr<QStringDecoder> decoder;
        const QString number = QString::number(codePage);
        const QString names[] = {
            codePage == 65001 ? QStringLiteral("UTF-8") : QStringLiteral("windows-") + number,
            QStringLiteral("cp") + number,
            QStringLiteral("IBM") + number,
        };
        for (const QString& name : names) {
            decoder = std::make_unique<QStringDecoder>(qUtf8Printable(name));
            if (decoder->isValid())
                break;
            decoder.reset();
        }
        found = decoders_.emplace(codePage, std::move(decoder)).first;
    }
    return found->second.get();
}

} // namespace zq::rtf
