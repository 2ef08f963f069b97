#include "setup/demo_internal.h"

std::uint64_t Rng::Next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int Rng::Below(int n) {
  if (n <= 1) return 0;
  // The modulo bias of a 64-bit draw over a range this small is far below
  // anything a demo could show.
  return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

int Rng::Between(int low, int high) {
  return low + Below(high - low + 1);
}

bool Rng::Chance(int percent) {
  return Below(100) < percent;
}
