/*
 * Cuts a paste at its first line break; npos keeps everything.
 */
#include "platform/Controls.h"

namespace platform {

std::u32string_view PastedLine(std::u32string_view pasted) {
  return pasted.substr(0, pasted.find_first_of(U"\r\n"));
}

}  // namespace platform
