#include "frame/random.h"

#include <ctime>

namespace {

// A 32-bit linear congruential generator; its top bits have the full period,
// so each draw takes bits 17..31.
constexpr std::uint32_t kMultiplier = 747796405u;
constexpr std::uint32_t kIncrement = 2891336453u;
constexpr std::int64_t kRandMax = 32767;

std::uint32_t generator_state = 1;
unsigned run_seed = 1;

}  // namespace

int random_raw() {
  generator_state = generator_state * kMultiplier + kIncrement;
  return static_cast<int>(generator_state >> 17);
}

// Done in integers, which gives exactly the value of the fraction.
int scale_random(int r, int n) {
  return static_cast<int>(static_cast<std::int64_t>(r % kRandMax) * n / kRandMax);
}

int u_random(int n) { return scale_random(random_raw(), n); }

void u_randomize() { set_random_seed(static_cast<unsigned>(std::time(nullptr)) & 0xFFFFFu); }

void set_random_seed(unsigned seed) {
  run_seed = seed;
  generator_state = seed;
}

unsigned seed_of_run() { return run_seed; }

std::uint32_t random_state() { return generator_state; }

void set_random_state(std::uint32_t state) { generator_state = state; }
