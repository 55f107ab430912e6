// Draws the six faces of the game's red die, 72 x 72 pixels with white pips, as RedDie1.png to
// RedDie6.png.
//
// Usage: make_dice OUTDIR
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <cstdio>
#include <utility>

namespace {

constexpr int kFaceSize = 72;
constexpr double kPipRadius = 6.5;

// Pip places on a 3 x 3 grid (column, row), by face value.
using Pips = std::array<std::pair<int, int>, 6>;
struct Face {
    int count;
    Pips pips;
};
constexpr std::array<Face, 6> kFaces = {{
    {1, {{{1, 1}}}},
    {2, {{{0, 0}, {2, 2}}}},
    {3, {{{0, 0}, {1, 1}, {2, 2}}}},
    {4, {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}}},
    {5, {{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}}},
    {6, {{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}}},
}};

QImage PaintFace(const Face& face) {
    QImage image(kFaceSize, kFaceSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 0, 0), 2));
    painter.setBrush(QColor(200, 16, 24));
    painter.drawRoundedRect(QRectF(2, 2, kFaceSize - 4, kFaceSize - 4), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double step = (kFaceSize - 4) / 4.0;
    for (int i = 0; i < face.count; ++i) {
        const auto [col, row] = face.pips[static_cast<std::size_t>(i)];
        painter.drawEllipse(QPointF(2 + step * (col + 1), 2 + step * (row + 1)), kPipRadius, kPipRadius);
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_dice OUTDIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) return 1;
    for (const Face& face : kFaces) {
        const QString file = dir.filePath(QStringLiteral("RedDie%1.png").arg(face.count));
        if (!PaintFace(face).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
