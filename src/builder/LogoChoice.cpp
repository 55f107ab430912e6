/*
 * Opens the file dialog on the logos folder and checks the picture chosen. ShowLogoDialog leaves
 * the choice in the dialog's FileName for the caller to pass to LoadableLogo. LoadableLogo refuses
 * a file whose name a saved game cannot hold, or that the picture service cannot load. On refusal
 * it shows a warning naming the file and returns no path.
 */
#include "builder/LogoChoice.h"

#include <string>

#include "Program.h"
#include "builder/Tables.h"
#include "savegame/SavedGameFile.h"
#include "state/CommonDialog.h"

namespace builder {

void ShowLogoDialog(Program& program, CommonDialog& dialog, std::string_view filter) {
    dialog.FileName = "";
    // Joining an empty name adds a trailing separator, so InitDir names the folder itself.
    dialog.InitDir = (program.services.folder.Join(platform::kLogosFolder) / "").string();
    dialog.Filter = std::string(filter);
    dialog.DialogTitle = std::string(kLogoDialogTitle);
    dialog.ShowOpen(program.services.dialogs);
}

std::optional<std::filesystem::path> LoadableLogo(Program& program, const std::filesystem::path& chosen) {
    const std::string name = chosen.filename().string();
    // Each refusal builds its message as the start text, the file name, then the reason. It
    // returns nullopt, so each check can return in one expression.
    const auto refuse = [&](const std::string& why) {
        program.services.dialogs.MsgBox(std::string(kLogoRefusedStart) + name + why,
                                        platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
        return std::nullopt;
    };
    // The team keeps the file's name, and every saved game of its games holds it.
    if (const auto character = savegame::UnholdableCharacter(name)) {
        return refuse(std::string(kLogoNameUnholdable) + savegame::UnholdableText(*character) +
                      std::string(kLogoNameUnholdableEnd));
    }
    if (!program.services.pictures.CanLoad(chosen)) return refuse(std::string(kLogoUnloadableEnd));
    return chosen;
}

}  // namespace builder
