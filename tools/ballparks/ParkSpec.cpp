// The sample ballparks.
#include "ParkSpec.h"

namespace parks {

const std::vector<ParkSpec>& SampleParks() {
    static const std::vector<ParkSpec> kParks = {
        {
            .fileName = "LakeshoreYards",
            .displayName = "LAKESHORE YARDS",
            // A short porch: close corners, a tall wall in left, centre field inside 390 feet.
            .wallDistance = {318, 344, 372, 388, 376, 348, 322},
            .wallHeight = {{-45, 30}, {-24, 30}, {-18, 12}, {45, 10}},
            .wall = QColor(34, 84, 58),
            .wallNumbers = QColor(250, 250, 245),
            .seats = QColor(40, 92, 150),
            .grassLight = QColor(104, 168, 72),
            .grassDark = QColor(80, 142, 56),
            .dirt = QColor(186, 136, 92),
            .mowing = Mowing::Bands,
            .ivy = false,
            .backdrop = Backdrop::Skyline,
            .seed = 1903,
        },
        {
            .fileName = "GraniteHollowPark",
            .displayName = "GRANITE HOLLOW PARK",
            // A pitcher's park: deep alleys, an ivy wall, centre field at 436 feet.
            .wallDistance = {342, 374, 404, 436, 408, 376, 344},
            .wallHeight = {{-45, 11}, {45, 11}},
            .wall = QColor(46, 98, 44),
            .wallNumbers = QColor(245, 240, 220),
            .seats = QColor(150, 40, 38),
            .grassLight = QColor(96, 164, 70),
            .grassDark = QColor(74, 136, 52),
            .dirt = QColor(170, 108, 72),
            .mowing = Mowing::Diamonds,
            .ivy = true,
            .backdrop = Backdrop::Hills,
            .seed = 1927,
        },
    };
    return kParks;
}

}  // namespace parks
