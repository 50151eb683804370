// The character's commands on the battlefield, one per action.
#pragma once

#include "fight/field.h"

// Carries out the command of `key` (a blank for a sleeping character).
void field_command(int key, Field& field);
