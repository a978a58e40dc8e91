#include "platform/Dispatch.h"

#include <cstdio>

#include "numeric/Exception.h"
#include "numeric/Utf8.h"
#include "platform/LowerCase.h"

namespace platform {
namespace {

ErrorBoxHook& Hook() {
  static ErrorBoxHook hook;
  return hook;
}

ErrorBoxHook& Box() {
  static ErrorBoxHook box;
  return box;
}

FaultObserver& Observer() {
  static FaultObserver observer;
  return observer;
}

std::string& Title() {
  static std::string title;
  return title;
}

// The character that starts at text[at] when it is well-formed UTF-8 (no
// overlong form, no surrogate, nothing beyond U+10FFFF): its code point and
// its length in bytes; otherwise length 0. "\xC3\x84" -> U+00C4, 2 bytes;
// "\xC3" alone, "\xC0\x80" (an overlong 0) and "\xED\xA0\x80" (a
// surrogate) -> length 0.
struct Decoded {
  char32_t c = 0;
  size_t length = 0;
};
Decoded DecodeUtf8(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // The lead byte gives the length, its low bits the code point's high bits,
  // and the length the smallest code point that needs it.
  size_t length = 0;
  char32_t c = 0, least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    return {};  // a continuation byte, or a lead byte that no character has
  }
  if (text.size() - at < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    c = (c << 6) | (byte(i) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

}  // namespace

std::string ApplicationTitle() { return Title(); }

void SetApplicationTitle(std::string title) { Title() = std::move(title); }

std::string TitleFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  // Neither '/' nor '.' is ever a byte of a longer UTF-8 character, so both
  // cuts fall between characters.
  name = name.substr(0, name.find('.'));
  std::string title;
  for (size_t at = 0; at < name.size();) {
    const Decoded d = DecodeUtf8(name, at);
    if (d.length == 0) {
      title.push_back(name[at++]);  // not UTF-8: the byte as it is
      continue;
    }
    if (at == 0)
      title.append(name, 0, d.length);  // the first character as it is
    else
      title += Utf8(std::u32string(1, SimpleLowerCase(d.c)));
    at += d.length;
  }
  return title;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void SetErrorBoxHook(ErrorBoxHook hook) { Hook() = std::move(hook); }

void InstallErrorBox(ErrorBoxHook box) { Box() = std::move(box); }

void SetFaultObserver(FaultObserver observer) { Observer() = std::move(observer); }

void ShowErrorBox(const std::string& message) {
  const std::string caption = ApplicationTitle();
  const std::string text = ErrorBoxText(message);
  if (Hook()) {
    Hook()(caption, text);
  } else if (Box()) {
    Box()(caption, text);
  } else {
    // No desktop to show it on: the message still reaches someone.
    // (Plain writes: a format would bring the C library's long double code
    // into the browser's module.)
    std::fputs((caption + ": " + text + "\n").c_str(), stderr);
  }
}

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& fault) {
    if (Observer()) Observer()(ErrorBoxText(fault.Message()));
    ShowErrorBox(fault.Message());
  }
}

}  // namespace platform
