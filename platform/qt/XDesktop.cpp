/*
 * Asks an X server two questions over a connection opened just for them. ReadXDesktop connects,
 * takes the root window of the first screen and passes it to XftDpi and PrimaryScreen, which each
 * wait for their replies. Failures are not reported: they show as 0 or an empty name.
 */
#include "platform/qt/XDesktop.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/qt/DesktopScale.h"

namespace platform {
namespace {

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;
// xcb allocates replies with malloc, hence std::free as the deleter; a failed request gives null,
// for which the deleter is not run.
template <class Reply>
using Owned = std::unique_ptr<Reply, void (*)(void*)>;

// The resources are the root window's RESOURCE_MANAGER property, as xrdb
// sets it; the length asked for counts 32-bit units, so up to 4 MiB of text.
double XftDpi(xcb_connection_t* c, xcb_window_t root) {
  const Owned<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20),
          nullptr),
      std::free);
  // Null means that the request failed; a property that is merely unset still gets a reply, with
  // no text in it.
  if (!reply) return 0;
  // The view points into the reply and has no terminating zero, so it is good only while `reply`
  // lives.
  const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   xcb_get_property_value_length(reply.get()));
  return ResourceDpi(resources);
}

// The primary output's name; without a primary, the first output that shows
// something, which is where Qt puts its first screen too.
std::string PrimaryScreen(xcb_connection_t* c, xcb_window_t root) {
  // This data belongs to the connection and must not be freed. A RandR request to a server without
  // the extension would put the connection into an error state, so the test comes first.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (!randr || !randr->present) return "";
  const Owned<xcb_randr_get_output_primary_reply_t> primary(
      xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), nullptr),
      std::free);
  std::vector<xcb_randr_output_t> candidates;
  if (primary && primary->output != XCB_NONE) candidates.push_back(primary->output);
  // The "current" request returns what the server already knows, without the slow probing of the
  // hardware.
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
    // An output without a CRTC shows nothing. If the primary is switched off, the loop passes over
    // it and takes the next lit output.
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
  // xcb_connect gives an object even when it fails, so the error is asked for here, and the
  // deleter still disconnects it.
  if (xcb_connection_has_error(connection.get())) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
  if (!screen) return {};
  return {XftDpi(connection.get(), screen->root), PrimaryScreen(connection.get(), screen->root)};
}

}  // namespace platform
