// Fuzzes the desktop scale with arbitrary QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS texts, a screen name and number and a dpi. The
// input is the dpi in halves (bytes 0 and 1, low first, a signed 16-bit
// integer: -16384 to 16383.5), the screen's number (byte 2, signed), then
// the three texts separated by zero bytes, which no environment variable
// holds; the name takes everything after the second one. Each text lies in a
// heap block of its exact size. The factor must be whole, from 1 to
// kMaxDesignScale, and the one a reference reading gives: the list split at
// ";" by its own loop, each number read by glibc's strtod, combined by the
// same product.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "NumberReference.h"
#include "platform/qt/DesktopScale.h"

namespace {

// A factor text: the whole text, blanks at either end aside, a positive
// finite number; else 1.
double ReferenceFactor(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 1;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const fuzzcheck::PrefixNumber number = fuzzcheck::ReadPrefix(text);
  if (!number.Read || number.Length != text.size()) return 1;
  return std::isfinite(number.Value) && number.Value > 0 ? number.Value : 1;
}

// The entry named after the screen, or the bare entry at its number.
double ReferenceScreenFactor(const std::string& list, const std::string& name, int index) {
  std::vector<std::string> entries(1);
  for (const char c : list) {
    if (c == ';')
      entries.emplace_back();
    else
      entries.back().push_back(c);
  }
  int bare = 0;
  for (const std::string& entry : entries) {
    const size_t equals = entry.find('=');
    if (equals == std::string::npos) {
      if (entry.empty()) continue;
      if (bare == index) return ReferenceFactor(entry);
      ++bare;
    } else if (!name.empty() && entry.substr(0, equals) == name) {
      return ReferenceFactor(entry.substr(equals + 1));
    }
  }
  return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const double dpi = static_cast<int16_t>(data[0] | data[1] << 8) / 2.0;
  const int index = static_cast<int8_t>(data[2]);
  std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  std::vector<fuzzcheck::ExactText> texts;
  for (int i = 0; i < 2; ++i) {
    const size_t zero = rest.find('\0');
    texts.emplace_back(rest.substr(0, zero));
    rest = zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);
  }
  texts.emplace_back(rest);
  const std::string_view factor = texts[0].View(), list = texts[1].View(), name = texts[2].View();

  const int k = platform::DesignScale(dpi, factor, list, name, index);
  FUZZ_CHECK(k >= 1 && k <= platform::kMaxDesignScale, "factor " << k);

  const double asked = (dpi > 0 ? dpi : 96) / 96 * ReferenceFactor(std::string(factor)) *
                       ReferenceScreenFactor(std::string(list), std::string(name), index);
  int expected = 1;
  for (int i = 2; i <= platform::kMaxDesignScale; ++i)
    if (asked >= i) expected = i;
  FUZZ_CHECK(k == expected, "dpi " << dpi << ", \"" << factor << "\", \"" << list << "\", screen \""
                                   << name << "\" " << index << ": factor " << k << ", reference "
                                   << expected);
  return 0;
}
