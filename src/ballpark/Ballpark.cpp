/*
 * Loads and saves ballpark layouts, keeps the field's labels in their layout places across window
 * resizes, and moves the markers while they are dragged. LayoutLabels fixes one label order, two
 * values per label, that loading, saving, PlaceLabels and NoteFieldPlaces all walk, so file values
 * and arrays line up only while that order holds. A load reads and checks the whole file before
 * changing anything; PlaceLabels then records the outer size it placed for. NoteFieldPlaces must
 * run before the resizer moves controls; it sets m_noted, which the next Form_Resize consumes once
 * to put the labels back at the new size.
 */
#include "ballpark/Ballpark.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "Program.h"
#include "ballpark/Tables.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Trap.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "shell/MessageBoxes.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "teams/PlayerDataForm.h"

namespace ballpark {

namespace {

// The marker follows the pointer while the left button alone is down.
void DragMarker(forms::Label& marker, int button, float x, float y) {
    // The button value is compared whole, so no button or any combination of buttons leaves the
    // marker where it is.
    if (button != kLeftButtonOnly) return;
    CentreOnPointer(marker, x, y);
}

void DragElement(forms::Array<forms::Label>& markers, int index, int button, float x, float y) {
    // An index outside the control array is ignored here, before the array's indexer is reached.
    if (index < 0 || index >= markers.Count()) return;
    DragMarker(markers[index], button, x, y);
}

// A card grid column or row measure: the grid's size as a Single times the share, to whole twips.
// The grid's size as a single-precision number times the share as a double, as the shares have
// always been written: a 1050-twip grid's rows are 199.5 and round to 200.
int CardMeasure(double size, double share) {
    return basic::CLng(static_cast<double>(static_cast<float>(size)) * share);
}

}  // namespace

// x and y are offsets from the label's corner, so adding them moves the corner onto the pointer
// and taking half the size off centres it: Left 1000, Width 400, x 50 gives Left 850, centre 1050.
void CentreOnPointer(forms::Label& label, float x, float y) {
    label.Left = label.Left + x - label.Width * 0.5;
    label.Top = label.Top + y - label.Height * 0.5;
}

// This order is the file's order from value 7 on. Changing it, or any topFirst flag, moves every
// saved layout's labels.
std::vector<Ballpark::Placement> Ballpark::LayoutLabels(shell::Main& m) {
    std::vector<Placement> labels;
    auto zones = [&](forms::Array<forms::Label>& markers) {
        // Every label of a control array is stored Top first, in the array's own order.
        markers.ForEach([&](forms::Label& marker, int) { labels.push_back({&marker, true}); });
    };
    zones(m.lbl_TopWall);
    zones(m.lbl_BottomWall);
    for (forms::Label* single : {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd, &m.lbl_SS,
                                 &m.lbl_LF, &m.lbl_CF, &m.lbl_RF, &m.lbl_1Brunner, &m.lbl_2Brunner,
                                 &m.lbl_3Brunner, &m.lbl_Batter, &m.lbl_Lpole, &m.lbl_Rpole}) {
        // Each single label is stored Left first, unlike the arrays.
        labels.push_back({single, false});
    }
    zones(m.lbl_NormPosOF);
    zones(m.lbl_HomerLoc);
    zones(m.lbl_ShortPosOF);
    zones(m.lbl_InfPO);
    return labels;
}

// --- Layout file ---------------------------------------------------------------------------------

void Ballpark::ExistingLayout() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    platform::Dialogs& dialogs = p.services.dialogs;
    const auto fail = [&] {
        dialogs.MsgBox(std::string(kLoadFailedText), platform::MsgBoxButtons::OKOnly,
                       platform::MsgBoxIcon::Exclamation);
    };
    try {
        // Kept in 32 bits: a window wider than 2184 pixels is as good as any other.
        m.LayoutBaseWidth = basic::CLng(m.Width.Twips());
        m.LayoutBaseHeight = basic::CLng(m.Height.Twips());

        // The base size just recorded is the size PlaceLabels multiplies the file's fractions by
        // further down.
        const std::filesystem::path layoutFolder = p.services.folder.Join(kLayoutFolder);
        CommonDialog& dialog = p.forms.Get<Main_ctrls>().CommonDialog2;
        dialog.FileName.clear();
        dialog.InitDir = layoutFolder.string();
        dialog.Filter = std::string(kOpenFilter);
        dialog.DialogTitle = std::string(kOpenTitle);
        dialog.ShowOpen(dialogs);
        if (dialog.FileName.empty()) {
            // On cancel the field picture is cleared only while no layout is loaded; a loaded
            // layout keeps its photo.
            if (m.ChangeParkLayout != kLayoutLoaded) m.Picture2.Picture = "";
            return;
        }

        // Everything is read and checked before anything changes, so a bad file leaves the game
        // as it was. The photo is the one beside the chosen layout.
        const std::filesystem::path chosen(dialog.FileName);
        const std::string layoutName = chosen.filename().string();
        const std::optional<std::string> photoName = PhotoNameFor(layoutName);
        if (!photoName) return fail();
        const std::string text = ReadLayoutText(chosen);
        const std::optional<LayoutRecord> record = ParseLayout(text);
        if (!record) return fail();
        // A distance the home-run tag cannot measure by would stop the game at the first long
        // ball, so it is named now and the file is not taken.
        if (const std::optional<int> zone = FirstBadWallDistance(record->distances)) {
            // Nothing has changed yet, so refusing here leaves the current layout in play.
            dialogs.MsgBox(BadWallDistanceText(*zone, record->distances[static_cast<std::size_t>(*zone)]) +
                               std::string(kNotLoadedStart) + layoutName + std::string(kNotLoadedEnd),
                           platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
            return;
        }
        // Two paths for one photo name: the one beside the chosen file must load now, while the
        // one inside the program's layout folder is what BallparkPhotoPath keeps. An empty result
        // from either refuses the load.
        const std::optional<std::filesystem::path> photo =
            platform::ProgramFolder::JoinInside(chosen.parent_path(), *photoName);
        const std::optional<std::filesystem::path> photoPath =
            platform::ProgramFolder::JoinInside(layoutFolder, *photoName);
        if (!photo || !photoPath || !p.services.pictures.CanLoad(*photo)) return fail();

        options::OptionsForm& panel = p.forms.Get<options::OptionsForm>();
        teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
        // Only reached once every check above has passed, so from here on the layout is applied in
        // full.
        for (int z = 0; z < kDistanceCount; ++z) panel.tb_WallDX[z].Text = record->distances[z];
        rosters.lbl_BallparkPathPart2.Caption = layoutName;
        p.vars.BallparkPhotoPath = photoPath->string();
        m.Caption = "";
        m.Caption = std::string(kCaptionPrefix) + *photoName;
        m.Picture2.PictureWidth = 0;
        m.Picture2.PictureHeight = 0;
        m.Picture2.Picture = photo->string();
        rosters.tb_FieldMarkers.Text = text;
        // Fractions are multiplied by the outer size recorded when the load began, and PlaceLabels
        // notes that size for later resizes.
        PlaceLabels(m, record->positions, m.LayoutBaseWidth, m.LayoutBaseHeight);
        m.Picture1.Left.SetTwips(kBaseTrackerLeft);
        m.Picture1.Top.SetTwips(kBaseTrackerTop);
        rosters.tb_FieldMarkers.Text = "";
        m.lbl_billboard.Visible = false;
        // Marking the layout loaded before Form_Resize lets it get past its early return and fit
        // the photo; clearing m_noted stops it from overwriting these fresh places with older
        // notes.
        m.ChangeParkLayout = kLayoutLoaded;
        m_noted = false;
        Form_Resize();
        m.Picture2.Visible = true;
        m.mnu_GameSetup.Visible = true;
    } catch (const std::exception&) {
        fail();
    }
}

void Ballpark::PlaceLabels(shell::Main& m, const std::array<double, kPositionCount>& fractions, double width,
                           double height) {
    // Each label takes fractions 2*i and 2*i+1, so the label list must not be longer than half of
    // kPositionCount. Example: a Top-first label with 0.25 and 0.5 on a 12000 by 9000 twip window
    // lands at Top 2250, Left 6000.
    const std::vector<Placement> labels = LayoutLabels(m);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double first = fractions[2 * i];
        const double second = fractions[2 * i + 1];
        forms::Label& label = *labels[i].label;
        // The layout's places are twips whatever the field measures in at the moment.
        const double top = labels[i].topFirst ? first : second;
        const double left = labels[i].topFirst ? second : first;
        label.Top.SetTwips(static_cast<float>(top * height));
        label.Left.SetTwips(static_cast<float>(left * width));
    }
    // NoteFieldPlaces divides by this same size, so noted fractions match what was placed.
    m_placedWidth = width;
    m_placedHeight = height;
}

void Ballpark::mnu_SaveLayout_Click() {
    Program& p = m_program;
    // Any error that escapes the body is reported under the save code by Trap.
    basic::Trap(p.errorReport, std::string(codes::kSaveLayout), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        CommonDialog& dialog = p.forms.Get<Main_ctrls>().CommonDialog4;
        dialog.InitDir = p.services.folder.Join(kLayoutFolder).string();
        dialog.Filter = std::string(kSaveFilter);
        dialog.DefaultExt = std::string(kSaveExtension);
        dialog.Flags = kSaveFlags;
        // With CancelError set, a cancel arrives as an error; only that number is absorbed here,
        // and any other error goes on to Trap.
        dialog.CancelError = true;
        try {
            dialog.ShowSave(p.services.dialogs);
        } catch (const basic::Error& e) {
            if (e.Number() != basic::kErrCancel) throw;
            dialog.FileName.clear();
            return;
        }

        options::OptionsForm& panel = p.forms.Get<options::OptionsForm>();
        teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
        rosters.tb_FieldMarkers.Text = "";
        std::array<std::string, kValueCount> values;
        // Values 0 to 6 are the distance boxes' text as shown, unchecked; positions follow from
        // kDistanceCount.
        for (int z = 0; z < kDistanceCount; ++z) values[z] = panel.tb_WallDX[z].Text;
        // Fractions of the window's outer size as it is now; the places are twips even while a
        // flight has the field measuring in pixels.
        const std::vector<Placement> labels = LayoutLabels(m);
        std::size_t at = kDistanceCount;
        for (const Placement& placement : labels) {
            // Divided by the window's current outer size, not the size last placed for. Example:
            // Top 2250 on a 9000 twip window saves 0.25.
            const std::string top = PositionText(placement.label->Top.Twips() / m.Height.Twips());
            const std::string left = PositionText(placement.label->Left.Twips() / m.Width.Twips());
            // The same Top or Left order as PlaceLabels reads, so a saved file loads back to the
            // same places.
            values[at++] = placement.topFirst ? top : left;
            values[at++] = placement.topFirst ? left : top;
        }
        std::string buffer;
        for (const std::string& value : values) buffer += value + "\r\n";
        rosters.tb_FieldMarkers.Text = buffer;
        WriteLayoutFile(dialog.FileName, values);

        p.playByPlay.PlayMessageSound();
        p.shell.ShowNotice(shell::Notice{std::string(kSavedText), std::string(kSavedTitle)});
    });
}

// --- Window --------------------------------------------------------------------------------------

void Ballpark::NoteFieldPlaces() {
    // Cleared first, so every early return leaves no stale notes for Form_Resize to apply.
    m_noted = false;
    shell::Main& m = m_program.forms.Get<shell::Main>();
    if (m.ChangeParkLayout != kLayoutLoaded || m.WindowState == forms::vbMinimized) return;
    // No layout has been placed yet, and dividing by a zero size is avoided.
    if (m_placedWidth <= 0 || m_placedHeight <= 0) return;
    const std::vector<Placement> labels = LayoutLabels(m);
    std::size_t at = 0;
    for (const Placement& placement : labels) {
        // Divided by the size the labels were placed for, the base their fractions were multiplied
        // by.
        const double top = placement.label->Top.Twips() / m_placedHeight;
        const double left = placement.label->Left.Twips() / m_placedWidth;
        m_notedFractions[at++] = placement.topFirst ? top : left;
        m_notedFractions[at++] = placement.topFirst ? left : top;
    }
    m_noted = true;
}

void Ballpark::Form_Resize() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    // Up to the photo, a failing step ends the handler without a message.
    try {
        // The field is hidden first; it is shown again only at the end, so each early return
        // leaves it hidden.
        m.Picture2.Visible = false;
        for (int g = 0; g < 2; ++g) {
            forms::FlexGrid& grid = m.MSFlexGrid1[g];
            for (int c = 0; c < kCardGridColumns; ++c) {
                // The spacer column keeps whatever width it has; every other column gets the same
                // share.
                if (c != kCardSpacerColumn) grid.SetColWidth(c, CardMeasure(grid.Width, kCardColumnShare));
            }
        }
        for (int g = 0; g < 2; ++g) {
            forms::FlexGrid& grid = m.MSFlexGrid1[g];
            for (int r = 0; r < kCardGridRows; ++r)
                grid.SetRowHeight(r, CardMeasure(grid.Height, kCardRowShare));
        }
        options::OptionsForm& panel = p.forms.Get<options::OptionsForm>();
        panel.Option1.Value = true;
        m.pbx_Controls.Top.SetTwips(m.Frame4.Top.Twips() + kPanelDrop);
        m.pbx_Controls.Left.SetTwips(kPanelLeft);
        // Minimizing turns crowd noise off and unticks its box; restoring does not turn it back
        // on.
        if (p.vars.CrowdNoiseOn && m.WindowState == forms::vbMinimized) {
            panel.Check10.Value = forms::vbUnchecked;
            p.vars.CrowdNoiseOn = false;
        }
        m.Picture2.Width.SetTwips(m.Width.Twips());
        // A minimized window stops here, before the pop-up data box is hidden and before the
        // photo.
        if (m.WindowState == forms::vbMinimized) return;
        m.pb_PopData.Visible = false;
        if (m.ChangeParkLayout != kLayoutLoaded) return;
    } catch (const std::exception&) {
        return;
    }
    // Outside the try, so an error in fitting the photo is not silenced here. Its false result is
    // ignored and the labels are still restored.
    FitPhoto(m);

    // The field stays in play after a resize: the layout's labels go back to their fractions of
    // the window, whatever the resizer made of them, and the field shows again.
    if (m_noted) {
        // Noted fractions are applied to the new outer size, and the base size moves with it: Top
        // 0.25 on a new 10000 twip height lands at 2500.
        PlaceLabels(m, m_notedFractions, m.Width.Twips(), m.Height.Twips());
        m.LayoutBaseWidth = basic::CLng(m.Width.Twips());
        m.LayoutBaseHeight = basic::CLng(m.Height.Twips());
        m_noted = false;
    }
    m.Picture2.Visible = true;
}

bool Ballpark::FitPhoto(shell::Main& m) {
    const std::string& photo = m_program.vars.BallparkPhotoPath;
    if (photo.empty() || !m_program.services.pictures.CanLoad(photo)) return false;
    forms::PictureBox& field = m.Picture2;
    // The field's inner size is turned from its own scale into whole pixels, and the photo is
    // stretched to exactly that.
    const int maxWidth = basic::CLng(m.ScaleX(field.ScaleWidth(), field.ScaleMode, forms::vbPixels));
    const int maxHeight = basic::CLng(m.ScaleY(field.ScaleHeight(), field.ScaleMode, forms::vbPixels));
    // The field stands on the bottom edge of the window's inner area.
    field.Top = m.ScaleHeight() - field.ScaleHeight();
    m.lbl_GameOver.Top.SetTwips(kGameOverTop);
    field.PictureWidth = maxWidth;
    field.PictureHeight = maxHeight;
    field.Picture = photo;
    return true;
}

void Ballpark::Form_DblClick() {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    // Shows the raw layout-state number, which is kLayoutLoaded once a layout has loaded.
    m_program.services.dialogs.MsgBox(std::string(kLayoutStateText) + std::to_string(m.ChangeParkLayout),
                                      platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information);
}

// --- Dragging ------------------------------------------------------------------------------------

void Ballpark::lbl_TopWall_MouseMove(int index, int button, int, float x, float y) {
    DragElement(m_program.forms.Get<shell::Main>().lbl_TopWall, index, button, x, y);
}

void Ballpark::lbl_BottomWall_MouseMove(int index, int button, int, float x, float y) {
    // Some drag handlers report errors through Trap under their own code; the rest let any error
    // go to their caller.
    basic::Trap(m_program.errorReport, std::string(codes::kBottomWallMove),
                [&] { DragElement(m_program.forms.Get<shell::Main>().lbl_BottomWall, index, button, x, y); });
}

void Ballpark::lbl_HomerLoc_MouseMove(int index, int button, int, float x, float y) {
    DragElement(m_program.forms.Get<shell::Main>().lbl_HomerLoc, index, button, x, y);
}

void Ballpark::lbl_NormPosOF_MouseMove(int index, int button, int, float x, float y) {
    DragElement(m_program.forms.Get<shell::Main>().lbl_NormPosOF, index, button, x, y);
}

void Ballpark::lbl_ShortPosOF_MouseMove(int index, int button, int, float x, float y) {
    DragElement(m_program.forms.Get<shell::Main>().lbl_ShortPosOF, index, button, x, y);
}

void Ballpark::lbl_InfPO_MouseMove(int index, int button, int, float x, float y) {
    DragElement(m_program.forms.Get<shell::Main>().lbl_InfPO, index, button, x, y);
}

void Ballpark::lbl_Lpole_MouseMove(int button, int, float x, float y) {
    // The poles are single labels, with no index to check.
    basic::Trap(m_program.errorReport, std::string(codes::kLpoleMove),
                [&] { DragMarker(m_program.forms.Get<shell::Main>().lbl_Lpole, button, x, y); });
}

void Ballpark::lbl_Rpole_MouseMove(int button, int, float x, float y) {
    basic::Trap(m_program.errorReport, std::string(codes::kRpoleMove),
                [&] { DragMarker(m_program.forms.Get<shell::Main>().lbl_Rpole, button, x, y); });
}

void Ballpark::lbl_HomeToCF_MouseMove(int button, int, float x, float y) {
    basic::Trap(m_program.errorReport, std::string(codes::kHomeToCFMove),
                [&] { DragMarker(m_program.forms.Get<shell::Main>().lbl_HomeToCF, button, x, y); });
}

// Neither lbl_DX nor lbl_HomeToCF is in LayoutLabels, so where they are dragged is never saved or
// restored with a layout.
void Ballpark::lbl_DX_MouseMove(int button, int, float x, float y) {
    DragMarker(m_program.forms.Get<shell::Main>().lbl_DX, button, x, y);
}

}  // namespace ballpark
