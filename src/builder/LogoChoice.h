// Choosing a team's logo in the logos folder, shared by the builder and "Team Options".
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

class CommonDialog;
class Program;

namespace builder {

// Opens `dialog` on the logos folder with `filter`; the name chosen stays in its FileName.
void ShowLogoDialog(Program& program, CommonDialog& dialog, std::string_view filter);

// The picture chosen when the team can keep it: a file whose name a saved game cannot hold, or that
// cannot be loaded, is named in a warning and gives nothing, so the logo stays as it was.
std::optional<std::filesystem::path> LoadableLogo(Program& program, const std::filesystem::path& chosen);

}  // namespace builder
