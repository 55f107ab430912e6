// Qt key codes to the Windows virtual-key codes the game's key state speaks.
#pragma once

namespace desktop {

// The virtual-key code of a Qt::Key (letters, digits, F1 to F12, Ctrl, Shift, Alt, Enter,
// Escape, Space, editing and arrow keys); 0 for a key the game has no code for.
int VirtualKeyFromQt(int qtKey);

}  // namespace desktop
