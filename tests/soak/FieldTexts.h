// Random texts for the panel's fields, of the kinds a user types: numbers of
// everyday size in every accepted form, malformed texts, huge and tiny
// numbers, and empty ones. What typing them does is left to the soak.
#pragma once

#include <initializer_list>
#include <random>
#include <string>

namespace soak {

class FieldTexts {
 public:
  explicit FieldTexts(std::mt19937_64& rng) : rng_(rng) {}

  // A text of any kind, three in four an everyday number, so that a Draw
  // now and then finds all ten fields readable.
  std::u32string Next();

  std::u32string WellFormed();  // "-40", "12.25", ".5", "5.", "2.5e1", "  +7", " -9.845"
  std::u32string Malformed();   // "3.14x", "1,5", "- 5", "1e", random junk
  std::u32string Huge();   // "1e400", "1E6000", 300 to 600 digits, just past the largest double
  std::u32string Tiny();   // "4.9e-324", "-1e-6000", a point and 400 zeros before a 1
  std::u32string Empty();  // "", blanks, a lone sign

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::u32string Digits(int count, bool leadingNonZero);
  std::u32string OneOf(std::initializer_list<const char32_t*> texts);

  std::mt19937_64& rng_;
};

}  // namespace soak
