// Wizard mode: a browser of the world's creature and item templates and of
// its texts, run on the message panel of the map screen, which can also hand
// the character a copy of any item. It opens with a password that is a
// setting of the player's: the environment variable LUMIVAR_WIZARD, six
// characters. Once opened it stays open for the rest of the run.
#pragma once

// The name of the setting that holds the password.
constexpr const char* kWizardSetting = "LUMIVAR_WIZARD";

// The password, or nullptr when the setting is unset or not six characters
// long (wizard mode then stays closed).
const char* wizard_password();

// One visit, from the password (when the mode is not yet open) to the main
// menu's 0.
void wizard();
