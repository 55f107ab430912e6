// Draws a badge logo for every sample team of the team list, in the team's colours with its
// initials and nickname, and the two stand-ins the game shows when a picture is missing: the
// neutral "no_logo.jpg" badge and the "NoPhoto.jpg" player silhouette.
//
// Usage: make_logos TEAMS.tsv LOGODIR NOPHOTO.jpg
// The team list is tab separated with a header line naming at least TeamName, City, Nickname,
// LogoFile, HBackColor and HFontColor; colours are Windows colour numbers (blue, green, red bytes).
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kLogoSize = 256;
constexpr int kJpegQuality = 92;

struct Team {
    QString city;
    QString nickname;
    QString logoFile;
    QColor back;
    QColor fore;
};

// A Windows colour number as text; system colours (top bit set) and bad text give the fallback.
QColor WindowsColour(const QString& text, const QColor& fallback) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFFFF) return fallback;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor Darker(const QColor& c, double f) {
    return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f);
}

// The more readable of the team's text colour and white/black against its back colour.
QColor Readable(const QColor& fore, const QColor& back) {
    auto luma = [](const QColor& c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); };
    if (std::abs(luma(fore) - luma(back)) > 0.3) return fore;
    return luma(back) > 0.5 ? QColor(20, 20, 24) : QColor(250, 250, 250);
}

QString Initials(const Team& team) {
    auto first = [](const QString& words) {
        for (const QChar c : words)
            if (c.isLetter()) return c.toUpper();
        return QChar(u'?');
    };
    return QString(first(team.city)) + first(team.nickname);
}

// A ring of baseball stitches round the badge.
void PaintStitches(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * std::numbers::pi / 36;
        const QPointF at(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        const QPointF along(-std::sin(a), std::cos(a));
        const QPointF out(std::cos(a), std::sin(a));
        p.drawLine(at - 4 * along - 3 * out, at + 4 * along + 3 * out);
    }
}

void PaintBadgeBase(QPainter& p, const QColor& back, const QColor& trim) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRadialGradient shade(QPointF(kLogoSize * 0.4, kLogoSize * 0.35), kLogoSize * 0.75);
    shade.setColorAt(0, QColor(246, 246, 242));
    shade.setColorAt(1, QColor(206, 206, 200));
    p.fillRect(QRect(0, 0, kLogoSize, kLogoSize), shade);
    const QPointF centre(kLogoSize / 2.0, kLogoSize / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    p.drawEllipse(centre, 122, 122);
    p.setBrush(back);
    p.drawEllipse(centre, 108, 108);
    p.setPen(QPen(trim, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 98, 98);
}

QImage PaintLogo(const Team& team) {
    QImage image(kLogoSize, kLogoSize, QImage::Format_RGB32);
    QPainter p(&image);
    const QColor text = Readable(team.fore, team.back);
    PaintBadgeBase(p, team.back, text);
    PaintStitches(p, QPointF(kLogoSize / 2.0, kLogoSize / 2.0), 115, Darker(team.back, 0.75));

    // The initials, large, with a dark edge so they stand off the badge.
    QFont big(QStringLiteral("Liberation Serif"));
    big.setBold(true);
    big.setPixelSize(104);
    QPainterPath initials;
    const QString letters = Initials(team);
    const double width = QFontMetricsF(big).horizontalAdvance(letters);
    initials.addText(QPointF((kLogoSize - width) / 2, 138), big, letters);
    p.setPen(QPen(Darker(team.back, 0.45), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(initials);
    p.setPen(Qt::NoPen);
    p.setBrush(text);
    p.drawPath(initials);

    // The nickname on a ribbon across the lower half.
    const QRectF ribbon(14, 160, kLogoSize - 28, 44);
    QPainterPath band;
    band.moveTo(ribbon.left(), ribbon.top());
    band.lineTo(ribbon.right(), ribbon.top());
    band.lineTo(ribbon.right() - 12, ribbon.center().y());
    band.lineTo(ribbon.right(), ribbon.bottom());
    band.lineTo(ribbon.left(), ribbon.bottom());
    band.lineTo(ribbon.left() + 12, ribbon.center().y());
    band.closeSubpath();
    p.setPen(QPen(Darker(team.back, 0.5), 2));
    p.setBrush(text);
    p.drawPath(band);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setBold(true);
    small.setPixelSize(26);
    const QString name = team.nickname.toUpper();
    while (small.pixelSize() > 12 && QFontMetricsF(small).horizontalAdvance(name) > ribbon.width() - 40)
        small.setPixelSize(small.pixelSize() - 1);
    p.setFont(small);
    p.setPen(team.back.lightnessF() > 0.85 ? QColor(20, 20, 24) : team.back);
    p.drawText(ribbon, Qt::AlignCenter, name);
    return image;
}

// The stand-in for a team without a logo: a plain grey badge with a baseball.
QImage PaintNoLogo() {
    QImage image(kLogoSize, kLogoSize, QImage::Format_RGB32);
    QPainter p(&image);
    PaintBadgeBase(p, QColor(120, 124, 130), QColor(210, 212, 216));
    const QPointF centre(kLogoSize / 2.0, kLogoSize / 2.0);
    p.setPen(QPen(QColor(180, 180, 176), 2));
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(centre, 62, 62);
    // The two seams of the ball.
    p.setPen(QPen(QColor(200, 40, 40), 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - 118, centre.y() - 56, 112, 112), -50 * 16, 100 * 16);
    p.drawArc(QRectF(centre.x() + 6, centre.y() - 56, 112, 112), 130 * 16, 100 * 16);
    return image;
}

// The stand-in for a missing player photo: a neutral head-and-shoulders silhouette.
QImage PaintNoPhoto() {
    constexpr int kWidth = 240;
    constexpr int kHeight = 300;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, kHeight);
    back.setColorAt(0, QColor(214, 218, 224));
    back.setColorAt(1, QColor(176, 182, 190));
    p.fillRect(image.rect(), back);
    const QColor figure(132, 138, 148);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    QPainterPath shoulders;
    shoulders.moveTo(22, kHeight);
    shoulders.cubicTo(22, 210, 70, 188, 120, 188);
    shoulders.cubicTo(170, 188, 218, 210, 218, kHeight);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.drawRect(QRectF(100, 160, 40, 40));  // neck
    p.drawEllipse(QPointF(120, 116), 50, 60);
    return image;
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "JPG", kJpegQuality)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEAMS.tsv LOGODIR NOPHOTO.jpg\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        std::fprintf(stderr, "%s is empty\n", argv[1]);
        return 1;
    }
    const QStringList header = lines.front().trimmed().split(u'\t');
    const auto column = [&](const char* name) { return header.indexOf(QString::fromLatin1(name)); };
    const int city = column("City");
    const int nickname = column("Nickname");
    const int logo = column("LogoFile");
    const int back = column("HBackColor");
    const int fore = column("HFontColor");
    if (city < 0 || nickname < 0 || logo < 0 || back < 0 || fore < 0) {
        std::fprintf(stderr, "%s: the header lacks City, Nickname, LogoFile, HBackColor or HFontColor\n",
                     argv[1]);
        return 1;
    }

    const QString logoDir = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(logoDir)) {
        std::fprintf(stderr, "cannot make %s\n", argv[2]);
        return 1;
    }
    bool ok = true;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].trimmed().split(u'\t');
        if (cells.size() < header.size()) {
            std::fprintf(stderr, "%s line %lld: %lld cells, %lld expected\n", argv[1],
                         static_cast<long long>(i + 1), static_cast<long long>(cells.size()),
                         static_cast<long long>(header.size()));
            return 1;
        }
        const Team team{cells[city], cells[nickname], cells[logo],
                        WindowsColour(cells[back], QColor(30, 50, 110)),
                        WindowsColour(cells[fore], QColor(250, 250, 250))};
        // A logo name is a bare file name: it must stay inside the logo folder.
        if (team.logoFile.isEmpty() || team.logoFile.contains(u'/') || team.logoFile.contains(u'\\') ||
            team.logoFile.startsWith(u'.')) {
            std::fprintf(stderr, "%s line %lld: bad logo file name\n", argv[1],
                         static_cast<long long>(i + 1));
            return 1;
        }
        ok = Save(PaintLogo(team), logoDir + u'/' + team.logoFile) && ok;
    }
    ok = Save(PaintNoLogo(), logoDir + QStringLiteral("/no_logo.jpg")) && ok;
    ok = Save(PaintNoPhoto(), QString::fromLocal8Bit(argv[3])) && ok;
    return ok ? 0 : 1;
}
