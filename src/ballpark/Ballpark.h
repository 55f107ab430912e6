// The ballpark layout: loading and saving layout files, fitting the ballpark photo to the window,
// and dragging the field dimension markers.
#pragma once

#include <array>
#include <vector>

#include "ballpark/LayoutFile.h"

class Program;

namespace forms {
class Label;
}

namespace shell {
class Main;
}

namespace ballpark {

// Puts a label's centre on the pointer, `x` and `y` being the pointer's offsets from the label's top
// left corner in its container's units: how the field's markers and players are dragged.
void CentreOnPointer(forms::Label& label, float x, float y);

class Ballpark {
  public:
    explicit Ballpark(Program& program) : m_program(program) {}
    Ballpark(const Ballpark&) = delete;
    Ballpark& operator=(const Ballpark&) = delete;

    // --- Layout file ---
    // "Load Ballpark Layout": asks for a layout, reads and checks all of it, and only then puts
    // the distances, the photo and every label in place.
    void ExistingLayout();
    // "Save ballpark layout": writes the distances and the labels' places to a chosen file.
    void mnu_SaveLayout_Click();

    // --- Window ---
    // Called before the game screen's resizer moves its controls on a resize: notes where the
    // layout's labels stand, as fractions of the window, so Form_Resize can put them back.
    void NoteFieldPlaces();
    // The game screen's own resize handling: card grid shares, the control panel, the crowd
    // noise on minimize, and the photo stretched over the field once a layout is loaded.
    void Form_Resize();
    // Double-click on the game screen's background: shows the layout state.
    void Form_DblClick();

    // --- Dragging: the marker's centre follows the pointer while the left button alone is down ---
    void lbl_TopWall_MouseMove(int index, int button, int shift, float x, float y);
    void lbl_BottomWall_MouseMove(int index, int button, int shift, float x, float y);
    void lbl_HomerLoc_MouseMove(int index, int button, int shift, float x, float y);
    void lbl_NormPosOF_MouseMove(int index, int button, int shift, float x, float y);
    void lbl_ShortPosOF_MouseMove(int index, int button, int shift, float x, float y);
    void lbl_InfPO_MouseMove(int index, int button, int shift, float x, float y);
    void lbl_Lpole_MouseMove(int button, int shift, float x, float y);
    void lbl_Rpole_MouseMove(int button, int shift, float x, float y);
    void lbl_HomeToCF_MouseMove(int button, int shift, float x, float y);
    void lbl_DX_MouseMove(int button, int shift, float x, float y);

    // One label the layout file places, and whether the file stores its Top before its Left.
    struct Placement {
        forms::Label* label;
        bool topFirst;
    };
    // The 54 labels in the order of the file's values 7 to 114.
    static std::vector<Placement> LayoutLabels(shell::Main& main);

  private:
    // Stretches the loaded photo to the field's inner size and stands the field on the window's
    // bottom edge; false when the photo does not load, which leaves the field as it was.
    bool FitPhoto(shell::Main& main);
    void PlaceLabels(shell::Main& main, const std::array<double, kPositionCount>& fractions, double width,
                     double height);

    Program& m_program;
    // The window's outer size, in twips, that the layout's labels were last placed for.
    double m_placedWidth = 0;
    double m_placedHeight = 0;
    // The labels' places as fractions of that size, noted before the resizer moved them.
    std::array<double, kPositionCount> m_notedFractions{};
    bool m_noted = false;
};

}  // namespace ballpark
