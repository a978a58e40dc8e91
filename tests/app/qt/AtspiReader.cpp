// libatspi first: GLib's headers use names that Qt's keywords define away.
#include <atspi/atspi.h>

#include "AtspiReader.h"

#include <memory>

namespace {

// Shared by the whole process, as libatspi's connection is; Connect() and Disconnect() alone
// change it.
bool connected = false;

// Owners for what libatspi hands out.
struct Unref {
  // unique_ptr calls this only for a non-null pointer, so a null answer can be held in a Ref as it
  // is.
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using Ref = std::unique_ptr<T, Unref>;

// Copies the text and frees the original. Null becomes "", so callers can take an answer first and
// look at its GError afterwards.
std::string Take(gchar* text) {
  std::string taken = text ? text : "";
  g_free(text);
  return taken;
}

// Turns a GError into the message and frees it.
std::string Failed(const std::string& what, GError* error) {
  // A call can fail without setting a GError; the message then ends in "no answer".
  std::string message = what + ": " + (error ? error->message : "no answer");
  if (error) g_error_free(error);
  return message;
}

// Finds the application by process id among the desktop's children. `error` is written only when
// null is returned.
Ref<AtspiAccessible> Application(qint64 pid, std::string* error) {
  Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
  GError* e = nullptr;
  const int count = atspi_accessible_get_child_count(desktop.get(), &e);
  if (e) {
    *error = Failed("the desktop's applications", e);
    return nullptr;
  }
  for (int i = 0; i < count; ++i) {
    Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
    // Errors about a single entry are passed over, so one application that does not answer cannot
    // hide the one sought.
    if (app && atspi_accessible_get_process_id(app.get(), nullptr) == static_cast<guint>(pid)) {
      // Every answer straight from the program: a reader that polls must not
      // be given what an earlier question left in libatspi's cache.
      atspi_accessible_set_cache_mask(app.get(), ATSPI_CACHE_NONE);
      return app;
    }
  }
  *error = "process " + std::to_string(pid) + " is not on the accessibility bus (yet)";
  return nullptr;
}

// Appends `object` and then everything below it, stopping at the first error; what was read up to
// then stays in `objects`.
std::string Read(AtspiAccessible* object, int depth, std::vector<AccessibleObject>* objects) {
  GError* e = nullptr;
  AccessibleObject read;
  read.depth = depth;
  read.name = Take(atspi_accessible_get_name(object, &e));
  if (e) return Failed("a name", e);
  read.role = Take(atspi_accessible_get_role_name(object, &e));
  if (e) return Failed("a role", e);
  read.description = Take(atspi_accessible_get_description(object, &e));
  if (e) return Failed("a description", e);
  if (Ref<AtspiText> text{atspi_accessible_get_text_iface(object)}) {
    // The length counts characters, not bytes, as do the offsets of the next call, so 0 to length
    // is the whole text even when its UTF-8 is longer.
    const int length = atspi_text_get_character_count(text.get(), &e);
    if (e) return Failed("a text's length", e);
    read.text = Take(atspi_text_get_text(text.get(), 0, length, &e));
    if (e) return Failed("a text", e);
  }
  if (Ref<AtspiStateSet> states{atspi_accessible_get_state_set(object)})
    read.checked = atspi_state_set_contains(states.get(), ATSPI_STATE_CHECKED);
  // Added before its children, so the depths alone give the tree: 0, 1, 2, 1 is a window with two
  // children, the first of which has one of its own.
  objects->push_back(read);

  const int count = atspi_accessible_get_child_count(object, &e);
  if (e) return Failed("the children of \"" + read.name + "\"", e);
  for (int i = 0; i < count; ++i) {
    Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(object, i, &e));
    if (e) return Failed("a child of \"" + read.name + "\"", e);
    // A child may be gone since the count was taken; a null without an error is skipped, not
    // reported.
    if (!child) continue;
    if (std::string error = Read(child.get(), depth + 1, objects); !error.empty()) return error;
  }
  return "";
}

// The first object named `name` under `object`, depth first.
Ref<AtspiAccessible> Named(AtspiAccessible* object, const std::string& name) {
  const int count = atspi_accessible_get_child_count(object, nullptr);
  for (int i = 0; i < count; ++i) {
    Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(object, i, nullptr));
    if (!child) continue;
    // Each child is compared before its descendants, and these before its next sibling; with
    // duplicate names the earliest in that order wins.
    if (Take(atspi_accessible_get_name(child.get(), nullptr)) == name) return child;
    if (Ref<AtspiAccessible> found = Named(child.get(), name)) return found;
  }
  return nullptr;
}

}  // namespace

std::string AtspiReader::Connect(const QString& busAddress) {
  if (connected) return "already connected";
  // libatspi takes this address before any other way of finding the bus.
  qputenv("AT_SPI_BUS_ADDRESS", busAddress.toUtf8());
  if (atspi_init() != 0) return "atspi_init failed";
  // Generous: a program under the sanitizers answers slowly.
  atspi_set_timeout(10000, 15000);
  connected = true;
  return "";
}

void AtspiReader::Disconnect() {
  // Without a connection this does nothing, so it may follow a failed Connect().
  if (!connected) return;
  atspi_exit();
  qunsetenv("AT_SPI_BUS_ADDRESS");
  connected = false;
}

std::string AtspiReader::Objects(qint64 pid, std::vector<AccessibleObject>* objects) {
  // Emptied first, so that a failure never leaves an earlier call's objects behind.
  objects->clear();
  std::string error;
  Ref<AtspiAccessible> app = Application(pid, &error);
  if (!app) return error;
  GError* e = nullptr;
  const int count = atspi_accessible_get_child_count(app.get(), &e);
  if (e) return Failed("the application's windows", e);
  for (int i = 0; i < count; ++i) {
    Ref<AtspiAccessible> window(atspi_accessible_get_child_at_index(app.get(), i, &e));
    if (e) return Failed("a window", e);
    // The application object is not listed itself; its windows start at depth 0. For a null window
    // `error` stays empty and the loop goes on.
    if (window) error = Read(window.get(), 0, objects);
    if (!error.empty()) return error;
  }
  return "";
}

std::string AtspiReader::SetText(qint64 pid, const std::string& name, const std::string& text) {
  std::string error;
  Ref<AtspiAccessible> app = Application(pid, &error);
  if (!app) return error;
  Ref<AtspiAccessible> object = Named(app.get(), name);
  if (!object) return "no object named \"" + name + "\"";
  Ref<AtspiEditableText> editable{atspi_accessible_get_editable_text_iface(object.get())};
  if (!editable) return "\"" + name + "\" has no editable text";
  GError* e = nullptr;
  // Either sign counts as failure: a false result, even with no GError, or a GError.
  if (!atspi_editable_text_set_text_contents(editable.get(), text.c_str(), &e) || e)
    return Failed("setting the text of \"" + name + "\"", e);
  return "";
}
