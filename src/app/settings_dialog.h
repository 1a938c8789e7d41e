#pragma once

#include "sys/dialog/dialog_box.h"

// The settings dialog (dialog resource 103): filtering, resolution and shading, each
// high or low. It starts with the choices in `settings` (the last run's) and stores the
// new ones there however it is closed.
const sys::DialogTemplate& settingsDialogTemplate();

// Its dialog procedure.
bool settingsDialogProcedure(sys::DialogControls& dialog, sys::DialogMessage message, int commandId);

// Shows it and waits until it is closed; without a display the settings stay as they are.
void showSettingsDialog();

// The font the dialog's Japanese texts are drawn with.
inline constexpr const char* SettingsDialogFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
