// Fuzzes the reading of Xft.dpi with arbitrary resource texts, as an X server
// hands over the root window's resources: any bytes, up to a megabyte here,
// in a heap block of their exact size. The dpi read must be the one a
// reference reading gives (the text split into lines by std::getline, the
// number read by glibc's strtod), and the factor it asks for alone whole,
// from 1 to kMaxDesignScale: the largest k with 96 k dpi at most, found by
// comparing with exact multiples of 96 instead of dividing.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "NumberReference.h"
#include "platform/qt/DesktopScale.h"

namespace {

double ReferenceDpi(const std::string& resources) {
  const std::string name = "Xft.dpi:";
  std::istringstream lines(resources);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.compare(0, name.size(), name) != 0) continue;
    const size_t value = line.find_first_not_of(" \t", name.size());
    if (value == std::string::npos) return 0;
    const fuzzcheck::PrefixNumber number = fuzzcheck::ReadPrefix(line.substr(value));
    return number.Read ? number.Value : 0;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzcheck::ExactText resources(std::string_view(reinterpret_cast<const char*>(data), size));
  const double dpi = platform::ResourceDpi(resources.View());
  const double expected = ReferenceDpi(std::string(resources.View()));
  FUZZ_CHECK(dpi == expected || (std::isnan(dpi) && std::isnan(expected)),
             "Xft.dpi read as " << dpi << ", reference " << expected);

  const int k = platform::DesignScale(dpi, "", "", "", 0);
  int want = 1;
  if (std::isfinite(dpi))
    for (int i = 2; i <= platform::kMaxDesignScale; ++i)
      if (dpi >= 96 * i) want = i;
  FUZZ_CHECK(k == want, "Xft.dpi " << dpi << " gives factor " << k << ", not " << want);
  return 0;
}
