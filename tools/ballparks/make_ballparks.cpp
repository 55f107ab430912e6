// Writes the sample ballparks into a folder: for each park its layout file (.bpk) and its picture
// (.bmp) of the same name.
//
// Usage: make_ballparks OUTDIR
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ParkGeometry.h"
#include "ParkLayout.h"
#include "ParkPainter.h"
#include "ParkSpec.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);  // fonts for the scoreboard and the wall numbers
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const parks::Camera camera = parks::StandardCamera();
    for (const parks::ParkSpec& spec : parks::SampleParks()) {
        const parks::ParkGeometry park(spec);
        const parks::ParkLayout layout = parks::MakeLayout(spec, park, camera);
        const std::filesystem::path bpk = out / (spec.fileName + ".bpk");
        std::ofstream file(bpk, std::ios::binary);
        file << parks::LayoutText(layout);
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", bpk.c_str());
            return 1;
        }
        const std::filesystem::path bmp = out / (spec.fileName + ".bmp");
        if (!parks::PaintPark(spec, park, camera).save(QString::fromStdString(bmp.string()), "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", bmp.c_str());
            return 1;
        }
    }
    return 0;
}
