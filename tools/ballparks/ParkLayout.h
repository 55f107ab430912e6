// Where the game's labels go over a ballpark picture, and the layout file that stores them.
#pragma once

#include <QRectF>
#include <array>
#include <string>
#include <vector>

#include "Camera.h"
#include "ParkGeometry.h"

namespace parks {

// The field picture fills the game screen's width; layout positions are fractions of the whole
// window (1280 x 768 pixels), and the picture stands on its bottom edge below the menu bar.
constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 705;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 768;
constexpr QPointF kHomePixel{640, 650};

// Label sizes in pixels (the game's twips / 15).
constexpr QSizeF kWallMarkerSize{40, 17};
constexpr QSizeF kHomerMarkerSize{49, 17};
constexpr QSizeF kShallowMarkerSize{41, 17};
constexpr QSizeF kPopupMarkerSize{41, 17};
constexpr QSizeF kPoleSize{9, 167};
constexpr QSizeF kPlayerSize{89, 17};

// The camera every sample park is seen from. The play code calls a park deep when the catcher's
// label lies more than 6150 twips (410 pixels) below the centre-field wall-base marker; with the
// catcher's label one label height below home and the marker centred on the wall, that border is a
// wall drawn 384.5 pixels above home, and this camera puts 412 feet there.
Camera StandardCamera();
constexpr double kDeepParkBorderFeet = 412;

// A seat of the outfield stands behind the wall: row 0 is the front row.
Vec3 OutfieldSeat(const ParkGeometry& park, double angle, int row);
constexpr double kStandGap = 6;
constexpr double kRowDepth = 3;
constexpr double kRowRise = 1.6;
constexpr int kOutfieldRows = 26;

// The height of a foul pole in feet: it fills the pole marker's bar from the field up.
double PoleHeight(const Camera& camera, const ParkGeometry& park, int side);

// Every label the layout file places, as pixel rectangles over the picture.
struct ParkLayout {
    std::array<int, 7> wallDistance{};
    std::array<QRectF, 7> topWall;
    std::array<QRectF, 7> bottomWall;
    std::array<QRectF, 7> homerSpot;
    std::array<QRectF, 7> normalSpot;
    std::array<QRectF, 7> shallowSpot;
    std::array<QRectF, 4> popupSpot;  // third base, shortstop, second base, first base
    // Pitcher, catcher, first, second, third, short, left, centre, right; runners on 1st, 2nd, 3rd;
    // batter; left pole; right pole: the single labels in the file's order.
    std::array<QRectF, 15> single;
};

ParkLayout MakeLayout(const ParkSpec& spec, const ParkGeometry& park, const Camera& camera);

// The 115 values of the layout file in their order: distances, then fractions of the window.
std::vector<double> LayoutValues(const ParkLayout& layout);
// The file's text: one value a line, CR LF after each, numbers as the game writes a Single.
std::string LayoutText(const ParkLayout& layout);

}  // namespace parks
