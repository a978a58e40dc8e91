// The application's title, read from the name of its executable: the error
// box's caption and the windows' icon text. Where the name comes from (the
// process, the page's script) is left to the implementation.
#pragma once

#include <string>

namespace platform {

// The title rule: the executable's name (UTF-8) without its directory and
// without everything from its first ".", the first character as it is and
// every later one in lower case by Unicode's simple mapping (SimpleLowerCase):
// "/usr/bin/trigon" -> "trigon", "TRIANGLE.v2.exe" -> "Triangle",
// "TRIÄNGLE.v2.EXE" -> "Triängle", "ΟΔΟΣ" -> "Οδοσ" (σ, not the final ς).
// A byte that is not part of well-formed UTF-8 stays as it is.
std::string TitleFromPath(const std::string& path);

}  // namespace platform
