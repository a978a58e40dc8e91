#include "windows/FieldError.h"

#include <QString>
#include <algorithm>

#include "numeric/FieldMessage.h"

namespace panel {

void RejectField(QLineEdit* field, std::u32string_view text, size_t errorPos) {
  const std::string message = FieldErrorMessage(field->accessibleName().toStdString(), text, errorPos);
  // The caret goes before the bad character; positions in the edit count
  // UTF-16 units, so the prefix is measured in them.
  const size_t before = std::min(errorPos - 1, text.size());
  field->setFocus(Qt::OtherFocusReason);
  field->setCursorPosition(static_cast<int>(
      QString::fromUcs4(text.data(), static_cast<qsizetype>(before)).size()));
  throw EFieldError(message);
}

}  // namespace panel
