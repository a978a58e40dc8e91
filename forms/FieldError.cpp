#include "forms/FieldError.h"

#include <algorithm>

#include "numeric/FieldMessage.h"

namespace panel {

void RejectField(platform::TEdit* field, std::u32string_view text, size_t errorPos) {
  const std::string message = FieldErrorMessage(field->AccessibleName(), text, errorPos);
  // The caret goes before the bad character.
  field->SetFocus();
  field->SetCaretPosition(std::min(errorPos - 1, text.size()));
  throw EFieldError(message);
}

}  // namespace panel
