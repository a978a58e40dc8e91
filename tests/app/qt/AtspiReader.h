// A screen reader's view of a running program, read through AT-SPI from
// outside its process: its accessible objects with their roles, names,
// descriptions, texts and checked states, and setting the text of an object
// that can be edited. Which objects to look for is left to the tests.
//
// libatspi keeps the first connection of a process: Connect() once, and
// Disconnect() only at the end (a second Connect() was seen to read nothing).
// Every call returns "" on success and otherwise what went wrong.
#pragma once

#include <QString>
#include <string>
#include <vector>

struct AccessibleObject {
  int depth = 0;  // 0 for the application's windows, 1 for their children, ...
  std::string role, name, description;
  std::string text;  // the whole text, for objects that have one
  bool checked = false;
};

class AtspiReader {
 public:
  static std::string Connect(const QString& busAddress);
  static void Disconnect();

  // The objects of the application that runs as process `pid`, depth first.
  static std::string Objects(qint64 pid, std::vector<AccessibleObject>* objects);

  // Replaces the whole text of the application's object named `name`, as a
  // screen reader's user does, through its editable text.
  static std::string SetText(qint64 pid, const std::string& name, const std::string& text);
};
