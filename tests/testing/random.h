// Seeded random choices for generated inputs: the same draws on every platform.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

namespace bmi::harness {

class random_choices {
 public:
  explicit random_choices(std::uint64_t seed) : bits_{seed} {}
  // A whole number in [0, n).
  int below(std::uint64_t n) { return static_cast<int>(bits_() % n); }
  std::string pick(std::initializer_list<const char*> choices) {
    return *(choices.begin() + below(choices.size()));
  }
  std::uint64_t bits() { return bits_(); }

 private:
  std::mt19937_64 bits_;
};

}  // namespace bmi::harness
