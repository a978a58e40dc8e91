#include "platform/Title.h"

#include "numeric/Utf8.h"
#include "platform/LowerCase.h"

namespace platform {

std::string TitleFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  // Neither '/' nor '.' is ever a byte of a longer UTF-8 character, so both
  // cuts fall between characters.
  name = name.substr(0, name.find('.'));
  std::string title;
  for (size_t at = 0; at < name.size();) {
    const numeric::Decoded d = numeric::DecodeUtf8(name, at);
    if (d.length == 0) {
      title.push_back(name[at++]);  // not UTF-8: the byte as it is
      continue;
    }
    if (at == 0)
      title.append(name, 0, d.length);  // the first character as it is
    else
      title += numeric::Utf8(std::u32string(1, SimpleLowerCase(d.c)));
    at += d.length;
  }
  return title;
}

}  // namespace platform
