#include "platform/LowerCase.h"

#include <algorithm>
#include <iterator>

#include "platform/LowerCaseTable.h"

namespace platform {
namespace {

using lower_case_table::kRanges;
using lower_case_table::Range;

// The lookup below relies on the ranges in ascending order without overlaps.
constexpr bool WellFormed() {
  for (size_t i = 0; i < std::size(kRanges); ++i) {
    const Range& r = kRanges[i];
    if (r.first > r.last || (r.stride != 1 && r.stride != 2)) return false;
    if ((r.last - r.first) % r.stride != 0) return false;
    if (i > 0 && kRanges[i - 1].last >= r.first) return false;
  }
  return true;
}
static_assert(WellFormed());

}  // namespace

char32_t SimpleLowerCase(char32_t c) {
  // The first range that ends at or after c; c is in it when it starts at or
  // before c and c falls on its stride.
  const Range* r = std::lower_bound(std::begin(kRanges), std::end(kRanges), c,
                                    [](const Range& range, char32_t v) { return range.last < v; });
  if (r == std::end(kRanges) || c < r->first || (c - r->first) % r->stride != 0) return c;
  return static_cast<char32_t>(static_cast<int32_t>(c) + r->delta);
}

const char* LowerCaseUnicodeVersion() { return lower_case_table::kUnicodeVersion; }

}  // namespace platform
