/*
 * Serves repeated texts from a map and shapes only the misses.
 */
#include "platform/Glyphs.h"

namespace platform {

const TextCell& GlyphSource::Cell(const std::string& text) const {
  constexpr size_t kMaxCells = 1024;
  if (const auto it = cells_.find(text); it != cells_.end()) return it->second;
  // Ends every reference returned earlier; growth alone keeps them.
  if (cells_.size() >= kMaxCells) cells_.clear();
  return cells_.emplace(text, Shape(text)).first->second;
}

}  // namespace platform
