// Draws the six faces of the game's dice, 72 x 72 pixels: the red die with white pips (RedDie1.png
// to RedDie6.png, the card die and one of the decision dialogs' four), and the dialogs' green and
// blue dice with white pips and white die with black pips (GreenDie, BlueDie, WhiteDie).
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

struct Colours {
    const char* name;
    QColor body;
    QColor edge;
    QColor pips;
};
const Colours kDice[] = {
    {"RedDie", QColor(200, 16, 24), QColor(120, 0, 0), Qt::white},
    {"GreenDie", QColor(20, 140, 40), QColor(0, 80, 10), Qt::white},
    {"WhiteDie", QColor(245, 245, 240), QColor(120, 120, 120), Qt::black},
    {"BlueDie", QColor(24, 60, 200), QColor(0, 20, 120), Qt::white},
};

QImage PaintFace(const Face& face, const Colours& colours) {
    QImage image(kFaceSize, kFaceSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.edge, 2));
    painter.setBrush(colours.body);
    painter.drawRoundedRect(QRectF(2, 2, kFaceSize - 4, kFaceSize - 4), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.pips);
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
    for (const Colours& colours : kDice) {
        for (const Face& face : kFaces) {
            const QString file = dir.filePath(
                QStringLiteral("%1%2.png").arg(QString::fromLatin1(colours.name)).arg(face.count));
            if (!PaintFace(face, colours).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
