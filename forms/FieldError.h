// The report of a field whose text does not read whole as a number: putting
// the caret on the bad character and raising the fault that carries the
// message (FieldMessage.h). Showing the message is left to the fault dispatch.
#pragma once

#include <cstddef>
#include <string_view>

#include "numeric/Exception.h"
#include "platform/Controls.h"

namespace panel {

class EFieldError : public numeric::Exception {
 public:
  using Exception::Exception;
};

// Focuses the field with its caret before the bad character (at the end when
// the text ended early) and throws EFieldError. The field's accessible name
// is its label; errorPos is the conversion's 1-based error position.
[[noreturn]] void RejectField(platform::TEdit* field, std::u32string_view text, size_t errorPos);

}  // namespace panel
