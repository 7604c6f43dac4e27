// Writes the window icon's images as C++ source: the pixels of each PNG file given, as Qt decodes them,
// in 32-bit ARGB (not premultiplied), so that the editor shows its icon without decoding a PNG file as
// it starts. Run by the build; usage: make_icon_pixels OUTPUT.cpp ICON.png...
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icon_pixels OUTPUT.cpp ICON.png...\n");
        return 2;
    }
    QString source;
    QTextStream out(&source);
    out << "// Made by tools/make_icon_pixels from the window icon's PNG files; not to be edited.\n"
           "#include \"ui/EditorIconPixels.h\"\n\nnamespace zq {\n\nnamespace {\n\n";
    QString list;
    for (int index = 2; index < argc; ++index) {
        const QString fileName = QFile::decodeName(argv[index]);
        const QImage decoded(fileName);
        if (decoded.isNull() || decoded.width() != decoded.height()) {
            std::fprintf(stderr, "make_icon_pixels: %s is no square image\n", argv[index]);
            return 1;
        }
        const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
        out << "const std::uint32_t Pixels" << index << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < image.width(); ++x)
                out << " 0x" << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << ',';
        }
        out << "\n};\n\n";
        list += QStringLiteral("    IconPixels{%1, Pixels%2},\n").arg(image.width()).arg(index);
    }
    out << "} // namespace\n\nconst std::vector<IconPixels> EditorIconImages{\n" << list << "};\n\n} // namespace zq\n";
    out.flush();
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source.toUtf8()) < 0) {
        std::fprintf(stderr, "make_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
