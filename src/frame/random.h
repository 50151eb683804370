// The one source of chance in the game. Every roll goes through u_random, over
// a 15-bit generator of our own, so a seed replays the same game on every
// machine and compiler.
#pragma once

#include <cstdint>

// The next raw draw, uniform over 0..32767.
int random_raw();

// A number from 0 to n - 1 (0 when n is 0).
int u_random(int n);

// The scaling u_random applies to a raw draw r: f = r / 32767 with its whole
// part dropped (so 32767 counts as 0), times n, truncated toward zero.
int scale_random(int r, int n);

// Seed from the clock: the time in seconds, low 20 bits.
void u_randomize();

// A fixed seed, as given by --seed N on the command line.
void set_random_seed(unsigned seed);
// The seed last set, by the clock or by --seed: with it the run can be told
// and replayed.
unsigned seed_of_run();

// The whole generator state, to save a point in the sequence and return to it.
std::uint32_t random_state();
void set_random_state(std::uint32_t state);

// Draws u_random(n) until `fits` accepts the number, at most `draws` times, as
// the rules that look for a fitting template do; past that bound one of the
// accepted numbers is taken at random instead, so the search always ends.
// -1 when no number from 0 to n - 1 fits.
template <typename Fits>
int draw_fitting(int n, int draws, Fits fits) {
  for (int i = 0; i < draws; ++i) {
    const int k = u_random(n);
    if (fits(k)) return k;
  }
  int fitting = 0;
  for (int k = 0; k < n; ++k) fitting += fits(k) ? 1 : 0;
  if (fitting == 0) return -1;
  int pick = u_random(fitting);
  for (int k = 0; k < n; ++k)
    if (fits(k) && pick-- == 0) return k;
  return -1;
}
