// A creature's manner towards the character, kept in its attack_kind byte:
// below 10 it is hostile (the number names its special attack), 10 to 19
// peaceful, 20 and more spoken to; 100 is added while a group has acted in
// the current monsters' phase. The stored values stay; the code asks these.
#pragma once

#include "data/records.h"

constexpr int kMannerStep = 10;   // hostile -> peaceful -> spoken to
constexpr int kSpokenTo = 20;
constexpr int kActedMark = 100;

inline bool is_hostile(const Creature& c) { return c.attack_kind < kMannerStep; }
inline bool is_peaceful(const Creature& c) { return c.attack_kind >= kMannerStep; }
inline bool was_spoken_to(const Creature& c) { return c.attack_kind >= kSpokenTo; }
inline bool has_acted(const Creature& c) { return c.attack_kind >= kActedMark; }

// One step along hostile -> peaceful -> spoken to, and back.
inline void turn_friendlier(Creature& c) { c.attack_kind = static_cast<byte>(c.attack_kind + kMannerStep); }
inline void turn_hostiler(Creature& c) { c.attack_kind = static_cast<byte>(c.attack_kind - kMannerStep); }

inline void mark_acted(Creature& c) {
  if (!has_acted(c)) c.attack_kind = static_cast<byte>(c.attack_kind + kActedMark);
}
inline void clear_acted(Creature& c) {
  if (has_acted(c)) c.attack_kind = static_cast<byte>(c.attack_kind - kActedMark);
}
