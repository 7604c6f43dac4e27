// Draws the seven playfield tiles and the application icon, and writes them into the data folder given
// as the only argument. The output depends on nothing but this code, so a run reproduces the committed
// files.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

constexpr int TileWidth = 28;
constexpr int TileHeight = 16;

// The Commodore 64's sixteen colours.
namespace c64 {
const QColor Black(0x00, 0x00, 0x00);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Red(0x68, 0x37, 0x2B);
const QColor Cyan(0x70, 0xA4, 0xB2);
const QColor Purple(0x6F, 0x3D, 0x86);
const QColor Green(0x58, 0x8D, 0x43);
const QColor Blue(0x35, 0x28, 0x79);
const QColor Yellow(0xB8, 0xC7, 0x6F);
const QColor Orange(0x6F, 0x4F, 0x25);
const QColor Brown(0x43, 0x39, 0x00);
const QColor LightRed(0x9A, 0x67, 0x59);
const QColor DarkGrey(0x44, 0x44, 0x44);
const QColor Grey(0x6C, 0x6C, 0x6C);
const QColor LightGreen(0x9A, 0xD2, 0x84);
const QColor LightBlue(0x6C, 0x5E, 0xB5);
const QColor LightGrey(0x95, 0x95, 0x95);
} // namespace c64

QImage NewTile(const QColor& fill)
{
    QImage tile(TileWidth, TileHeight, QImage::Format_RGB32);
    tile.fill(fill);
    return tile;
}

// A brick: a face with a light top and left edge, a dark bottom and right edge, and a line of black
// mortar along the bottom and the right so that neighbouring bricks stand apart.
QImage Brick(const QColor& face, const QColor& light, const QColor& dark)
{
    QImage tile = NewTile(face);
    QPainter p(&tile);
    const int right = TileWidth - 2;   // last column of the brick before the mortar
    const int bottom = TileHeight - 2;
    p.fillRect(0, 0, right + 1, 2, light);
    p.fillRect(0, 0, 2, bottom + 1, light);
    p.fillRect(1, bottom - 1, right, 2, dark);
    p.fillRect(right - 1, 1, 2, bottom, dark);
    p.fillRect(0, TileHeight - 1, TileWidth, 1, c64::Black);
    p.fillRect(TileWidth - 1, 0, 1, TileHeight, c64::Black);
    return tile;
}

QImage EmptyCell()
{
    return NewTile(c64::Black);
}

QImage WallBrick()
{
    return Brick(c64::Grey, c64::LightGrey, c64::DarkGrey);
}

// The special brick: cyan, with a purple diamond set into its face and white edges, unlike any of
// the plain bricks.
QImage AlfalBrick()
{
    QImage tile = Brick(c64::Cyan, c64::White, c64::Blue);
    QPainter p(&tile);
    p.setPen(Qt::NoPen);
    p.setBrush(c64::Purple);
    const QPoint diamond[] = {{13, 3}, {20, 7}, {13, 11}, {6, 7}};
    p.drawPolygon(diamond, 4);
    p.setBrush(c64::LightBlue);
    const QPoint core[] = {{13, 5}, {17, 7}, {13, 9}, {9, 7}};
    p.drawPolygon(core, 4);
    return tile;
}

void SaveBitmap(const QImage& image, const QString& path)
{
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "make_tiles: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// The icon, in a 48 by 48 design space: three rows of bricks on the C64's blue screen, a ball and a
// paddle. The same shapes give the SVG and, scaled, the PNGs.
struct IconShape {
    enum Kind { RoundedRect, Rect, Circle } kind;
    QRectF area;
    QColor fill;
    QColor stroke;   // invalid: none
};

std::vector<IconShape> IconShapes()
{
    std::vector<IconShape> shapes;
    shapes.push_back({IconShape::RoundedRect, {2, 2, 44, 44}, c64::Blue, c64::LightBlue});
    const QColor rows[] = {c64::Yellow, c64::Green, c64::LightRed};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 2 && column == 1) continue;   // a brick already knocked out
            shapes.push_back({IconShape::Rect, {7.25 + 11.5 * column, 8.0 + 6.5 * row, 10.5, 5.5}, rows[row], {}});
        }
    }
    shapes.push_back({IconShape::Circle, {22.5, 29, 6, 6}, c64::White, {}});
    shapes.push_back({IconShape::Rect, {15, 39, 18, 3}, c64::LightGrey, {}});
    return shapes;
}

constexpr double IconCornerRadius = 7;
constexpr double IconStrokeWidth = 1.5;

QImage IconPicture(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    for (const IconShape& shape : IconShapes()) {
        p.setBrush(shape.fill);
        p.setPen(shape.stroke.isValid() ? QPen(shape.stroke, IconStrokeWidth) : QPen(Qt::NoPen));
        switch (shape.kind) {
        case IconShape::RoundedRect: p.drawRoundedRect(shape.area, IconCornerRadius, IconCornerRadius); break;
        case IconShape::Rect: p.drawRect(shape.area); break;
        case IconShape::Circle: p.drawEllipse(shape.area); break;
        }
    }
    return icon;
}

QString IconSvg()
{
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n";
    for (const IconShape& shape : IconShapes()) {
        const QString fill = shape.fill.name();
        const QString stroke = shape.stroke.isValid()
            ? QString(" stroke=\"%1\" stroke-width=\"%2\"").arg(shape.stroke.name()).arg(IconStrokeWidth)
            : QString();
        const QRectF& a = shape.area;
        switch (shape.kind) {
        case IconShape::RoundedRect:
            out << QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"%7/>\n")
                       .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height()).arg(IconCornerRadius).arg(fill, stroke);
            break;
        case IconShape::Rect:
            out << QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"%6/>\n")
                       .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height()).arg(fill, stroke);
            break;
        case IconShape::Circle:
            out << QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"%5/>\n")
                       .arg(a.center().x()).arg(a.center().y()).arg(a.width() / 2).arg(fill, stroke);
            break;
        }
    }
    out << "</svg>\n";
    return svg;
}

void SaveText(const QString& text, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "make_tiles: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tiles DATA-FOLDER\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));

    SaveBitmap(EmptyCell(), data.filePath("URES.BMP"));
    SaveBitmap(WallBrick(), data.filePath("SZURKE.BMP"));
    SaveBitmap(Brick(c64::Yellow, c64::White, c64::Orange), data.filePath("SARGA.BMP"));
    SaveBitmap(Brick(c64::Green, c64::LightGreen, c64::DarkGrey), data.filePath("ZOLD.BMP"));
    SaveBitmap(Brick(c64::Red, c64::LightRed, c64::Brown), data.filePath("PIROS.BMP"));
    SaveBitmap(Brick(c64::Blue, c64::LightBlue, c64::Black), data.filePath("KEK.BMP"));
    SaveBitmap(AlfalBrick(), data.filePath("ALFAL.BMP"));

    if (!data.mkpath("icons")) {
        std::fprintf(stderr, "make_tiles: cannot create the icons folder\n");
        return 1;
    }
    // The sizes of the desktop's icon theme that menus, panels, task switchers and software centres ask for.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        IconPicture(size).save(data.filePath(QStringLiteral("icons/zq_edit-%1.png").arg(size)), "PNG");
    SaveText(IconSvg(), data.filePath("icons/zq_edit.svg"));
    return 0;
}
