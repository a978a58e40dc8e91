// What a screen reader on Windows learns of another program's windows, asked
// as a reader asks, from this process: Active Accessibility's objects
// (AccessibleObjectFromWindow, AccessibleObjectFromEvent), the events it
// hears (an out-of-context WinEvent hook), and UI Automation's elements.
// What to expect of them is left to the tests.
#pragma once

#include "Program.h"

#include <string>
#include <vector>

namespace e2e {

// Joins COM as a single-threaded apartment for the object's life, as a
// reader's thread does.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  bool Ready() const { return ready_; }

 private:
  bool ready_ = false;
};

// One object's answers; `error` says what failed, empty when all answered.
struct Accessible {
  std::wstring error;
  std::wstring name, value, description;
  long role = 0, state = 0;
};

// The object of the window's client area (OBJID_CLIENT).
Accessible ReadClient(HWND window);

// The role's name as the system gives it ("graphic"), for messages.
std::wstring RoleText(long role);

// Every description change (EVENT_OBJECT_DESCRIPTIONCHANGE) of the process's
// windows while the watch lives, with the description read at the event
// through AccessibleObjectFromEvent. Out-of-context events arrive as the
// thread handles its messages: Pump() handles them.
class DescriptionEvents {
 public:
  struct Seen {
    HWND window;
    long object, child;
    Accessible read;
  };
  explicit DescriptionEvents(DWORD processId);
  ~DescriptionEvents();
  DescriptionEvents(const DescriptionEvents&) = delete;
  DescriptionEvents& operator=(const DescriptionEvents&) = delete;
  bool Hooked() const { return hook_ != nullptr; }
  static void Pump();
  const std::vector<Seen>& All() const;
  void Clear();

 private:
  HWINEVENTHOOK hook_ = nullptr;
};

// The same window as UI Automation gives it to a reader: its name, its help
// text, its full description and the description of its legacy
// accessibility pattern; `error` says what the client could not give.
struct Element {
  std::wstring error;
  std::wstring name, helpText, fullDescription, legacyDescription;
};
Element ReadElement(HWND window);

}  // namespace e2e
