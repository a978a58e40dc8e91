// The message for a field whose text does not read whole as a number: it
// names the field and the bad character, quoting a long text by an excerpt.
// Raising it as a fault and putting the caret on the character is left to the
// panel (FieldError.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace panel {

// label is the field's name as the panel shows it ("A x"); errorPos is the
// conversion's 1-based error position (length + 1 when the text ended early).
//   ""      -> The field "A x" is empty.
//   "3.14x" -> The field "A x" holds "3.14x": character 5 ("x") is not part of a number.
//   "1e"    -> The field "A x" holds "1e": the number is incomplete.
// A text of more than 40 characters is quoted as an excerpt of 40 around the
// bad character (around its end when incomplete), "…" included where it is
// cut; the character's number still counts in the whole text.
std::string FieldErrorMessage(std::string_view label, std::u32string_view text, size_t errorPos);

}  // namespace panel
