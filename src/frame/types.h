// The byte, the unit of the game's flags, colours and small counters.
#pragma once

#include <cstdint>

using byte = std::uint8_t;
