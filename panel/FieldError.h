// The report of a field whose text does not read whole as a number: the
// message that names the field and the bad character, and putting the caret
// there. Showing the message is left to the fault dispatch.
#pragma once

#include <QLineEdit>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Exception.h"

namespace panel {

class EFieldError : public platform::Exception {
 public:
  using Exception::Exception;
};

// label is the field's name as the panel shows it ("A x"); errorPos is the
// conversion's 1-based error position (length + 1 when the text ended early).
//   ""      -> The field "A x" is empty.
//   "3.14x" -> The field "A x" holds "3.14x": character 5 ("x") is not part of a number.
//   "1e"    -> The field "A x" holds "1e": the number is incomplete.
std::string FieldErrorMessage(std::string_view label, std::u32string_view text, size_t errorPos);

// Focuses the field with its caret before the bad character (at the end when
// the text ended early) and throws EFieldError. The field's accessible name
// is its label.
[[noreturn]] void RejectField(QLineEdit* field, std::u32string_view text, size_t errorPos);

}  // namespace panel
