// Draws a ballpark layout's labels over its picture, so one can see that every marker sits where
// the picture shows what it marks. Reads the layout file the way the game does, on its own.
//
// Usage: draw_markers LAYOUT.bpk OUT.png
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace {

// The game window the layout's fractions are of, in pixels.
constexpr double kWindowWidth = 1280;
constexpr double kWindowHeight = 768;

struct Marker {
    QString caption;
    double left, top, width, height;  // pixels
    QColor back, text;
};

QStringList Captions(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) list << QString::fromLatin1(t);
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LAYOUT.bpk OUT.png\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString layoutPath = QString::fromLocal8Bit(argv[1]);
    QFile file(layoutPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The layout holds one value per line with CRLF endings. A file with bare LF line ends comes
    // out as a single value and fails the count check below.
    const QStringList values = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // Only the first 115 values (indices 0 to 114) are read, and any lines after them are ignored.
    if (values.size() < 115) {
        std::fprintf(stderr, "%s: %lld values, 115 needed\n", argv[1], static_cast<long long>(values.size()));
        return 1;
    }
    std::vector<double> v;
    for (int i = 0; i < 115; ++i) v.push_back(values[i].toDouble());
    // The picture's path drops the last four characters of the layout's path and adds ".bmp", so
    // park.bpk becomes park.bmp.
    QImage picture(layoutPath.left(layoutPath.size() - 4) + QStringLiteral(".bmp"));
    if (picture.isNull()) {
        std::fprintf(stderr, "no picture beside %s\n", argv[1]);
        return 1;
    }
    // QPainter cannot draw on indexed images, which a BMP may load as, so the picture is converted
    // first.
    picture = picture.convertToFormat(QImage::Format_RGB32);

    std::vector<Marker> markers;
    const QColor white(255, 255, 255), red(255, 0, 0), green(0, 255, 0), magenta(255, 0, 255),
        orange(255, 128, 0), blue(0, 0, 255), yellow(255, 255, 0), black(0, 0, 0), grey(64, 64, 64);
    // Zone z of an array reads its top fraction from v[first + 2z] and its left fraction from
    // v[first + 2z + 1]. For example, first 7 and z 1 give top v[9] × 768 and left v[10] × 1280.
    // Every zone label is 17 pixels high.
    auto zoneArray = [&](int first, const QStringList& captions, double w, QColor back, QColor text) {
        for (int z = 0; z < captions.size(); ++z)
            markers.push_back({captions[z], v[first + 2 * z + 1] * kWindowWidth,
                               v[first + 2 * z] * kWindowHeight, w, 17, back, text});
    };
    zoneArray(7, Captions({"xLF_T", "LF_T", "LC_T", "CFL_T", "CFR_T", "RF_T", "xRF_T"}), 40, white, red);
    zoneArray(21, Captions({"xLF_B", "LF_B", "LC_B", "CF_B", "RC_B", "RF_B", "xRF_B"}), 40, red, white);
    zoneArray(65, Captions({"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"}), 40, green, black);
    zoneArray(79, Captions({"HR_xLF", "HR_LF", "HR_LC", "HR_CFL", "HR_CFR", "HR_RF", "HR_XRF"}), 49, magenta,
              white);
    zoneArray(93, Captions({"xLF_SH", "LF_SH", "LC_SH", "CFL_SH", "CFR_SH", "RF_SH", "xRF_SH"}), 41, orange,
              black);
    zoneArray(107, Captions({"3B_DP", "SS_DP", "2B_DP", "1B_DP"}), 41, blue, white);
    const QStringList players =
        Captions({"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "First", "Second", "Third", "Batter"});
    // Players read the other way round from zones: left from v[35 + 2i], then top from v[36 + 2i],
    // so the last one, "Batter", reads v[59] and v[60]. The first nine labels are grey and the
    // rest navy.
    for (int i = 0; i < players.size(); ++i)
        markers.push_back({players[i], v[35 + 2 * i] * kWindowWidth, v[36 + 2 * i] * kWindowHeight, 89, 17,
                           i < 9 ? grey : QColor(0, 0, 128), white});
    // These two captionless 9 × 167 bars get a transparent fill in the loop below, so only their
    // yellow outline shows.
    markers.push_back({QString(), v[61] * kWindowWidth, v[62] * kWindowHeight, 9, 167, yellow, black});
    markers.push_back({QString(), v[63] * kWindowWidth, v[64] * kWindowHeight, 9, 167, yellow, black});

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    for (const Marker& m : markers) {
        const QRectF rect(m.left, m.top, m.width, m.height);
        QColor back = m.back;
        back.setAlpha(m.caption.isEmpty() ? 0 : 150);
        painter.setPen(QPen(m.back, 1));
        painter.setBrush(back);
        painter.drawRect(rect);
        painter.setPen(m.text);
        painter.drawText(rect, Qt::AlignCenter, m.caption);
        // A player's spot is where the play code aims: one label height above the label's top.
        const bool player = m.width == 89;
        // For a player at left 100, top 200, the spot is (144.5, 183). Other labels get a white
        // dot at their centre.
        const QPointF spot = player ? QPointF(m.left + m.width / 2, m.top - m.height) : rect.center();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(player ? QColor(0, 255, 255) : QColor(255, 255, 255));
        painter.drawEllipse(spot, 2.5, 2.5);
    }
    painter.end();
    // QImage picks the file format from OUT's extension.
    if (!picture.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
