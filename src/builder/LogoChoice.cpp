#include "builder/LogoChoice.h"

#include <string>

#include "Program.h"
#include "builder/Tables.h"
#include "state/CommonDialog.h"

namespace builder {

void ShowLogoDialog(Program& program, CommonDialog& dialog, std::string_view filter) {
    dialog.FileName = "";
    dialog.InitDir = (program.services.folder.Join(platform::kLogosFolder) / "").string();
    dialog.Filter = std::string(filter);
    dialog.DialogTitle = std::string(kLogoDialogTitle);
    dialog.ShowOpen(program.services.dialogs);
}

std::optional<std::filesystem::path> LoadableLogo(Program& program, const std::filesystem::path& chosen) {
    if (program.services.pictures.CanLoad(chosen)) return chosen;
    program.services.dialogs.MsgBox(
        std::string(kLogoUnloadableStart) + chosen.filename().string() + std::string(kLogoUnloadableEnd),
        platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
    return std::nullopt;
}

}  // namespace builder
