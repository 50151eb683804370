// The spells that strike, burst, sleep, frighten, blind or drain, cast the
// same way from the map and from the battlefield.
#pragma once

// Whether spell kind `kind` is one of these.
bool is_attack_kind(int kind);
// Carries out an attack spell of kind `kind` with its value; nothing for
// other kinds.
void cast_attack_kind(int kind, int value);
