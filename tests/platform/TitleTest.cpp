// The title rule: the executable's name cut at its directory and its first
// ".", lowered after its first character, whole characters at a time, with
// any byte that is not UTF-8 kept as it is.
#include "platform/Title.h"

#include <gtest/gtest.h>

namespace {

struct TitleRow {
  const char* path;
  const char* title;
};

TEST(Title, IsTheExecutablesNameInLowerCaseBeforeItsFirstDot) {
  const TitleRow rows[] = {
      {"/usr/bin/trigon", "trigon"},
      {"/opt/TriGon.Release.bin", "Trigon"},
      {"TRIGON", "Trigon"},
      {"TRIANGLE.v2.exe", "Triangle"},
      {"/home/u.v/build/test_platform", "test_platform"},  // a dot in a directory does not count
      {"./a.out", "a"},
      {"/usr/bin/.hidden", ""},
      {"/usr/bin/", ""},
      {"", ""},
      {"x", "x"},
      {"/A/B/Ab-CD_9", "Ab-cd_9"},
  };
  for (const TitleRow& row : rows)
    EXPECT_EQ(platform::TitleFromPath(row.path), row.title) << row.path;
}

// Whole characters: the first kept as it is, however many bytes it takes,
// and every later one lowered by Unicode's simple mapping, which may change
// its length in bytes; no context rules, so a final capital sigma becomes σ.
TEST(Title, LowersWholeCharactersBeyondAscii) {
  // clang-format off
  const TitleRow rows[] = {
      {"/opt/TRIÄNGLE.v2.EXE", "Triängle"},
      {"ÉCOLE.exe", "École"},                    // the first character, two bytes, kept
      {"ΤΡΊΓΩΝΟ", "Τρίγωνο"},                    // Ί U+038A -> ί U+03AF
      {"/usr/bin/ТРЕУГОЛЬНИК", "Треугольник"},
      {"ΟΔΟΣ", "Οδοσ"},                          // σ, not the final ς
      {"DİYARBAKIR", "Diyarbakir"},              // İ U+0130 -> i, I -> i: one mapping for all
      {"STRAẞE", "Straße"},                      // ẞ U+1E9E (3 bytes) -> ß U+00DF (2 bytes)
      {"OHM\u212A", "Ohmk"},                     // the Kelvin sign (3 bytes) -> k (1 byte)
      {"AȺ", "Aⱥ"},                              // U+023A (2 bytes) -> U+2C65 (3 bytes)
      {"ＴＲＩＧＯＮ", "Ｔｒｉｇｏｎ"},          // fullwidth, lead byte 0xEF: U+FF34 -> U+FF54
      {"\U00010400\U00010400", "\U00010400\U00010428"},  // Deseret 𐐀 -> 𐐨, 4 bytes each
      {"Ǆ", "Ǆ"},                                // a first character is kept even with a lower case
  };
  // clang-format on
  for (const TitleRow& row : rows)
    EXPECT_EQ(platform::TitleFromPath(row.path), row.title) << row.path;
}

// A byte that is not part of well-formed UTF-8 is kept as it is, and the
// characters after it are still lowered.
TEST(Title, KeepsBytesThatAreNotUtf8) {
  // clang-format off
  const TitleRow rows[] = {
      {"AB\xFF" "CD", "Ab\xFF" "cd"},                      // never a byte of UTF-8
      {"\xFF" "ABC", "\xFF" "abc"},                        // as the first byte too
      {"\x84RI", "\x84ri"},                                // a continuation byte with no lead
      {"A\xC3Z", "A\xC3z"},                                // a lead byte without its continuation
      {"TRI\xC3", "Tri\xC3"},                              // ... at the end of the name
      {"A\xC1\x81" "B", "A\xC1\x81" "b"},                  // 'A' in two bytes (overlong), kept
      {"A\xE0\x81\x81" "B", "A\xE0\x81\x81" "b"},          // 'A' in three bytes
      {"A\xF4\x90\x80\x80" "B", "A\xF4\x90\x80\x80" "b"},  // beyond U+10FFFF
      {"A\xED\xA0\x80" "B", "A\xED\xA0\x80" "b"},          // a surrogate, U+D800
  };
  // clang-format on
  for (const TitleRow& row : rows)
    EXPECT_EQ(platform::TitleFromPath(row.path), row.title) << row.path;
}

}  // namespace
