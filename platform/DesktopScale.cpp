/*
 * Turns the scaling wishes of an X desktop and of two Qt settings into one whole factor.
 * ReadXDesktop opens a connection of its own, reads a dpi value and an output name from the root
 * window, and closes it again. DesignScale is arithmetic on values and texts alone and needs no
 * display; its dpi and screen name parameters take what ReadXDesktop returns. Neither reports an
 * error: what can't be read becomes 0, an empty name or a factor of 1.
 */
#include "platform/DesktopScale.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {
namespace {

// A positive finite number that fills the whole text, else 1: an unusable
// request leaves the scale alone instead of stopping the program.
double Factor(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that doesn't fit, so "1.5x" parses as 1.5 but leaves
  // end short of the text and gives 1. It takes no leading plus sign either: "+2" gives 1.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 1;
  // from_chars also accepts "inf" and "nan", hence the test for a finite value.
  return std::isfinite(value) && value > 0 ? value : 1;
}

// The entry for the screen: by its name, or else the bare entry at its
// number; 1 when the list has neither.
double ScreenFactor(std::string_view list, std::string_view name, int index) {
  // Counts only non-empty entries without "=". In "DP-1=3;;2;1.5" the entry "2" is number 0 and
  // "1.5" is number 1.
  int bare = 0;
  while (!list.empty()) {
    const size_t semicolon = list.find(';');
    std::string_view entry = list.substr(0, semicolon);
    // The npos test is what ends the loop: npos + 1 wraps to 0, and the same list would be read
    // again forever.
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
  const double asked =
      dpi / 96 * Factor(qtScaleFactor) * ScreenFactor(screenScaleFactors, screenName, screenIndex);
  if (!(asked >= 1)) return 1;
  // Both limits are applied before the cast, since converting a double outside int's range is
  // undefined; a product that overflows to infinity ends here.
  if (asked >= kMaxDesignScale) return kMaxDesignScale;
  return static_cast<int>(asked);  // truncates: 2.25 gives 2
}

namespace {

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;
// xcb allocates replies with malloc, so each is released with free, not delete.
template <class Reply>
using Owned = std::unique_ptr<Reply, void (*)(void*)>;

// The resources are the root window's RESOURCE_MANAGER property, as xrdb
// sets it: lines "name:\tvalue".
double XftDpi(xcb_connection_t* c, xcb_window_t root) {
  // The length is counted in four-byte units, so at most 4 MiB are read.
  const Owned<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20),
          nullptr),
      std::free);
  if (!reply) return 0;
  // Not null-terminated and borrowed from reply, which must outlive every view cut from it.
  const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   xcb_get_property_value_length(reply.get()));
  constexpr std::string_view kName = "Xft.dpi:";
  for (size_t start = 0; start < resources.size();) {
    size_t end = resources.find('\n', start);
    if (end == std::string_view::npos) end = resources.size();
    std::string_view line = resources.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with(kName)) continue;
    line.remove_prefix(kName.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double dpi = 0;
    const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), dpi);
    (void)stop;
    // The first matching line decides, readable or not. Unlike in Factor, text after the number is
    // ignored.
    return error == std::errc() ? dpi : 0;
  }
  return 0;
}

// The primary output's name; without a primary, the first output that shows
// something, which is where Qt puts its first screen too.
std::string PrimaryScreen(xcb_connection_t* c, xcb_window_t root) {
  // This reply belongs to the connection's cache and must not be freed, so it stays a raw pointer.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (!randr || !randr->present) return "";
  const Owned<xcb_randr_get_output_primary_reply_t> primary(
      xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), nullptr),
      std::free);
  std::vector<xcb_randr_output_t> candidates;
  if (primary && primary->output != XCB_NONE) candidates.push_back(primary->output);
  const Owned<xcb_randr_get_screen_resources_current_reply_t> resources(
      xcb_randr_get_screen_resources_current_reply(
          c, xcb_randr_get_screen_resources_current(c, root), nullptr),
      std::free);
  if (resources) {
    const xcb_randr_output_t* outputs =
        xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    candidates.insert(candidates.end(), outputs, outputs + count);
  }
  for (const xcb_randr_output_t output : candidates) {
    const Owned<xcb_randr_get_output_info_reply_t> info(
        xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, XCB_CURRENT_TIME),
                                        nullptr),
        std::free);
    // An output without a CRTC shows nothing; the primary has to pass this test too.
    if (!info || info->crtc == XCB_NONE) continue;
    return std::string(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                       xcb_randr_get_output_info_name_length(info.get()));
  }
  return "";
}

}  // namespace

XDesktop ReadXDesktop(const std::string& display) {
  const Connection connection(xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr),
                              xcb_disconnect);
  // xcb_connect returns an object even when it fails, and that object still needs xcb_disconnect.
  if (xcb_connection_has_error(connection.get())) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
  if (!screen) return {};
  return {XftDpi(connection.get(), screen->root), PrimaryScreen(connection.get(), screen->root)};
}

}  // namespace platform
