#include "numeric/FieldMessage.h"

#include <algorithm>

#include "numeric/Utf8.h"

namespace panel {
namespace {

using numeric::Utf8;

// The most characters of a text that a message quotes, "…" included.
constexpr size_t kQuoteLimit = 40;
constexpr char32_t kEllipsis = U'…';

// `bad` is the 0-based index of the bad character, text.size() for the end.
// Cut on both sides, the excerpt is "…", 19 characters, the bad one, 18 more
// and "…". Near the start it is the first 39 characters and "…"; near the end
// (and for the end itself) "…" and the last 39. For a text of 100 characters:
//   bad 0..19  -> text[0, 39) + "…"
//   bad 20..79 -> "…" + text[bad - 19, bad + 19) + "…"
//   bad 80..100 -> "…" + text[61, 100)
std::u32string QuotedExcerpt(std::u32string_view text, size_t bad) {
  const size_t n = text.size();
  if (n <= kQuoteLimit) return std::u32string(text);
  constexpr size_t kBefore = (kQuoteLimit - 2) / 2;  // 19
  constexpr size_t kOneCut = kQuoteLimit - 1;        // characters kept when cut on one side
  constexpr size_t kBothCut = kQuoteLimit - 2;       // and on both
  if (bad <= kBefore) return std::u32string(text.substr(0, kOneCut)) + kEllipsis;
  if (n - bad <= kBefore + 1) return kEllipsis + std::u32string(text.substr(n - kOneCut));
  return kEllipsis + std::u32string(text.substr(bad - kBefore, kBothCut)) + kEllipsis;
}

}  // namespace

std::string FieldErrorMessage(std::string_view label, std::u32string_view text, size_t errorPos) {
  const std::string field = "The field \"" + std::string(label) + "\"";
  if (text.find_first_not_of(U' ') == std::u32string_view::npos) return field + " is empty.";
  const size_t bad = std::min(errorPos - 1, text.size());
  const std::string holds = field + " holds \"" + Utf8(QuotedExcerpt(text, bad)) + "\": ";
  if (errorPos > text.size()) return holds + "the number is incomplete.";
  return holds + "character " + std::to_string(errorPos) + " (\"" + Utf8(text.substr(bad, 1)) +
         "\") is not part of a number.";
}

}  // namespace panel
