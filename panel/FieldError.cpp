/*
 * Turns a field's text and the 1-based position where its conversion stopped into a message, and
 * rejects the field by building that message, moving focus and caret to the same position, then
 * throwing it as EFieldError.
 */
#include "panel/FieldError.h"

#include <QString>

namespace panel {
namespace {

std::string Utf8(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

}  // namespace

std::string FieldErrorMessage(std::string_view label, std::u32string_view text, size_t errorPos) {
  const std::string field = "The field \"" + std::string(label) + "\"";
  // Text of spaces alone counts as empty, whatever errorPos says.
  if (text.find_first_not_of(U' ') == std::u32string_view::npos) return field + " is empty.";
  const std::string holds = field + " holds \"" + Utf8(text) + "\": ";
  // For "1e" the position is 3 and the size 2; returning here keeps the substr below within the
  // text.
  if (errorPos > text.size()) return holds + "the number is incomplete.";
  return holds + "character " + std::to_string(errorPos) + " (\"" + Utf8(text.substr(errorPos - 1, 1)) +
         "\") is not part of a number.";
}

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
