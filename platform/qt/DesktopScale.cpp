#include "platform/qt/DesktopScale.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// A positive finite number that fills the whole text, else 1: an unusable
// request leaves the scale alone instead of stopping the program.
double Factor(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 1;
  return std::isfinite(value) && value > 0 ? value : 1;
}

// The entry for the screen: by its name, or else the bare entry at its
// number; 1 when the list has neither.
double ScreenFactor(std::string_view list, std::string_view name, int index) {
  int bare = 0;
  while (!list.empty()) {
    const size_t semicolon = list.find(';');
    std::string_view entry = list.substr(0, semicolon);
    list = semicolon == std::string_view::npos ? std::string_view() : list.substr(semicolon + 1);
    const size_t equals = entry.find('=');
    if (equals != std::string_view::npos) {
      if (!name.empty() && entry.substr(0, equals) == name) return Factor(entry.substr(equals + 1));
    } else if (!entry.empty() && bare++ == index) {
      return Factor(entry);
    }
  }
  return 1;
}

}  // namespace

int DesignScale(double xftDpi, std::string_view qtScaleFactor, std::string_view screenScaleFactors,
                std::string_view screenName, int screenIndex) {
  const double dpi = std::isfinite(xftDpi) && xftDpi > 0 ? xftDpi : 96;
  return WholeScale(dpi / 96 * Factor(qtScaleFactor) *
                    ScreenFactor(screenScaleFactors, screenName, screenIndex));
}

double ResourceDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  for (size_t start = 0; start < resources.size();) {
    size_t end = resources.find('\n', start);
    if (end == std::string_view::npos) end = resources.size();
    std::string_view line = resources.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with(kName)) continue;
    line.remove_prefix(kName.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // from_chars reads the C locale's numbers whatever the locale, without
    // a "+" or a hexadecimal form: "0x60" is read as 0, which stands for unset.
    double dpi = 0;
    const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), dpi);
    (void)stop;
    return error == std::errc() ? dpi : 0;
  }
  return 0;
}

}  // namespace platform
