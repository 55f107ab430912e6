#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/forms/Controls.h"
#include "shell/Resizer.h"

namespace shell_test {
namespace {

using shell::ParseResizeTag;
using shell::ResizeFlags;

TEST(ResizeTag, WhichMeasuresATagLetChange) {
    const ResizeFlags all{true, true, true, true};
    const ResizeFlags none{false, false, false, false};
    struct Case {
        const char* tag;
        ResizeFlags flags;  // top, left, width, height
    } cases[] = {
        {"", all},
        {"player", all},
        {"MSIRESIZEYYNN", {true, true, false, false}},
        {"msiResizeNNYY", {false, false, true, true}},  // the prefix ignores case...
        {"MSIRESIZEyyyy", none},                        // ...the flags do not
        {"MSIRESIZE", none},
        {"MSIRESIZEY", {false, true, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseResizeTag(c.tag), c.flags) << c.tag;
}

// A borderless form, so that its inner size is its size.
class Sample : public forms::Form {
  public:
    forms::Label lbl{this, "lbl"};
    forms::Label sizedOnly{this, "sizedOnly"};
    forms::PictureBox box{this, "box"};
    forms::Label inside{this, &box, "inside"};
    forms::Menu menu{this, "menu"};
    forms::Timer timer{this, "timer"};
    forms::Line line{this, "line"};
    forms::Shape shape{this, "shape"};

    Sample() : Form("Sample") {
        BorderStyle.Init(forms::vbFormBorderNone);
        Design(0, 0, 12000, 9000);
        lbl.Design(1000, 2000, 3000, 400);
        lbl.FontSize.Init(10);
        sizedOnly.Design(600, 600, 2000, 800);
        sizedOnly.Tag.Init("MSIRESIZENNYY");
        box.Design(6000, 3000, 4000, 3000);
        box.ScaleMode.Init(forms::vbPixels);
        inside.Design(300, 300, 1500, 600);
        line.DesignEnds(0, 0, 9000, 9000);
        shape.Design(100, 100, 240, 240);
    }
};

// A control's place and size in twips, and its font size.
struct Geometry {
    double left, top, width, height;
    float font;
    bool operator==(const Geometry&) const = default;
};

void PrintTo(const Geometry& g, std::ostream* os) {
    *os << "{" << g.left << ", " << g.top << ", " << g.width << ", " << g.height << ", font " << g.font
        << "}";
}

Geometry GeometryOf(const forms::Control& c) {
    return {c.Left.Twips(), c.Top.Twips(), c.Width.Twips(), c.Height.Twips(), c.FontSize};
}

std::vector<Geometry> LayoutOf(const forms::Form& form) {
    std::vector<Geometry> layout;
    for (const forms::Control* c : form.Controls()) {
        if (c->HasGeometry()) layout.push_back(GeometryOf(*c));
    }
    return layout;
}

class ResizerOnAForm : public ::testing::Test {
  protected:
    void Capture() {
        resizer.ParentLoad();
        resizer.ParentResize();
    }
    void ResizeTo(double width, double height) {
        form.Width = width;
        form.Height = height;
        resizer.ParentResize();
    }
    Sample form;
    shell::Resizer resizer{form, /*resizeFont=*/true, /*keepRatio=*/false};
};

TEST_F(ResizerOnAForm, HalfTheWidthHalvesLeftsWidthsAndFonts) {
    Capture();
    ResizeTo(6000, 9000);
    EXPECT_EQ(GeometryOf(form.lbl), (Geometry{500, 2000, 1500, 400, 5}));
    // The tag keeps its place and lets it be sized only; its font follows all the same.
    EXPECT_EQ(GeometryOf(form.sizedOnly), (Geometry{600, 600, 1000, 800, 8.25f / 2}));
    // A control in a container is scaled in the container's units, so it stays in place in it.
    EXPECT_EQ(GeometryOf(form.inside), (Geometry{150, 300, 750, 600, 8.25f / 2}));
    // Lines, menus and timers have nothing to scale.
    EXPECT_EQ(form.line.X2.Twips(), 9000);
}

TEST_F(ResizerOnAForm, RepeatedResizesComeBackWithoutDrift) {
    Capture();
    const auto designed = LayoutOf(form);
    for (auto [w, h] : {std::pair{7001.0, 4999.0}, {13333.0, 9999.0}, {3001.0, 17.0}, {25000.0, 19000.0}})
        ResizeTo(w, h);
    ResizeTo(12000, 9000);
    EXPECT_EQ(LayoutOf(form), designed);
}

// A ball flight has the game screen measure in pixels: a resize then scales the layout and the
// fonts by the same proportions as at any other time.
TEST_F(ResizerOnAForm, AResizeWhileTheFormMeasuresInPixelsScalesAlike) {
    Capture();
    const auto designed = LayoutOf(form);
    ResizeTo(6000, 4500);
    const auto halved = LayoutOf(form);
    ResizeTo(12000, 9000);
    form.ScaleMode = forms::vbPixels;
    ResizeTo(6000, 4500);
    EXPECT_EQ(LayoutOf(form), halved);
    ResizeTo(12000, 9000);
    form.ScaleMode = forms::vbTwips;
    EXPECT_EQ(LayoutOf(form), designed);
}

// A panel dragged, a place the game sets or a font the options change after the capture: a resize
// scales it from where it stands, and a round trip brings it back there.
TEST_F(ResizerOnAForm, WhatMovedSinceTheCaptureKeepsItsPlaceThroughResizes) {
    Capture();
    ResizeTo(6000, 4500);
    form.lbl.Move(3000, 1000, 1000, 200);
    form.lbl.FontSize = 7;
    ResizeTo(12000, 9000);
    EXPECT_EQ(GeometryOf(form.lbl), (Geometry{6000, 2000, 2000, 400, 14}));
    ResizeTo(6000, 4500);
    EXPECT_EQ(GeometryOf(form.lbl), (Geometry{3000, 1000, 1000, 200, 7}));
    // What nobody moved still comes from the capture.
    EXPECT_EQ(GeometryOf(form.sizedOnly), (Geometry{600, 600, 1000, 400, 8.25f / 2}));
}

TEST_F(ResizerOnAForm, AMinimizedWindowChangesNothing) {
    Capture();
    const auto designed = LayoutOf(form);
    form.WindowState = forms::vbMinimized;
    ResizeTo(1200, 900);
    EXPECT_EQ(LayoutOf(form), designed);
    form.WindowState = forms::vbNormal;
    ResizeTo(6000, 4500);
    EXPECT_EQ(form.lbl.Left.Twips(), 500);
    EXPECT_EQ(form.lbl.Top.Twips(), 1000);
}

TEST_F(ResizerOnAForm, KeepingTheRatioMakesAWiderWindowTaller) {
    resizer.KeepRatio = true;
    Capture();
    ResizeTo(6000, 9000);
    EXPECT_EQ(form.Height.Twips(), 4500);
    EXPECT_EQ(form.lbl.Top.Twips(), 1000);
    EXPECT_EQ(form.lbl.Left.Twips(), 500);
}

TEST_F(ResizerOnAForm, TheFirstResizeAfterALoadCapturesAgain) {
    Capture();
    ResizeTo(6000, 9000);
    form.lbl.Left = 4000;  // a placement made while loading
    resizer.ParentLoad();
    resizer.ParentResize();  // captures what the load left
    ResizeTo(12000, 9000);
    EXPECT_EQ(form.lbl.Left.Twips(), 8000);
}

// The game screen: what the start-up placed survives resizing back and forth.
using GameScreenResize = StartedShell;

TEST_F(GameScreenResize, TheStartUpLayoutSurvivesARoundTrip) {
    const auto started = LayoutOf(main());
    main().Width = 9600;
    main().Resize();
    EXPECT_NEAR(main().lbl_billboard.FontSize.get(), 6, 0.1);  // half the width, half the font
    main().Height = 7000;
    main().Resize();
    main().Width = 19200;
    main().Height = 11520;
    main().Resize();
    EXPECT_EQ(LayoutOf(main()), started);
    EXPECT_EQ(main().fra_RangeData[1].Left.Twips(), 18855 - 3480 + 50);  // the card panel as laid out
    EXPECT_EQ(main().lbl_billboard.FontSize.get(), 12);
}

}  // namespace
}  // namespace shell_test
