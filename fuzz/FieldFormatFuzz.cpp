// Fuzzes the 7:3 text form with every finite double (the input's first eight
// bytes). The text has three decimals in at least 7 characters, blanks in
// front ("  9.807"), or from 2^120 on the scientific " d.dE+dddd"; it shows a
// "-" exactly when the sign bit is set, lies within its rounding of the
// number, and the field conversion reads it back whole to the value written
// (glibc's strtod of the text) within one unit in the last place. From
// 1.75e308 on the text is 1.8E+0308, whose value overflows when stored. The
// scientific form's two digits are those of the exact value rounded half up,
// either digit only within 1e-17 of a tie.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "numeric/Extended.h"
#include "numeric/FieldText.h"
#include "tests/numeric/ScientificReference.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// Blanks, an optional "-", the integer part without leading zeros, "." and
// three decimals; blanks only to fill 7 characters.
bool IsFixedForm(const std::string& text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  if (start > 0 && text.size() != 7) return false;
  if (text.size() < 7) return false;
  std::string body = text.substr(start);
  if (body[0] == '-') body.erase(0, 1);
  const size_t point = body.find('.');
  if (point == std::string::npos || body.size() - point != 4) return false;
  const std::string integer = body.substr(0, point);
  return AllDigits(integer) && (integer == "0" || integer[0] != '0') &&
         AllDigits(body.substr(point + 1));
}

// " d.dE+dddd" or "-d.dE+dddd", d1 not zero: always 10 characters.
bool IsScientificForm(const std::string& t) {
  return t.size() == 10 && (t[0] == ' ' || t[0] == '-') && IsDigit(t[1]) && t[1] != '0' &&
         t[2] == '.' && IsDigit(t[3]) && t.compare(4, 2, "E+") == 0 && AllDigits(t.substr(6));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const double v = fuzzcheck::DoubleAt(data, size, 0);
  if (!std::isfinite(v)) return 0;
  const std::string text = panel::FormatField(v);
  const double a = std::fabs(v);
  const bool scientific = a >= 0x1p120;

  FUZZ_CHECK(scientific ? IsScientificForm(text) : IsFixedForm(text),
             v << " written \"" << text << "\"");
  FUZZ_CHECK((text.find('-') != std::string::npos) == std::signbit(v),
             v << " written \"" << text << "\"");

  const std::u32string wide(text.begin(), text.end());
  panel::FieldNumber read;
  try {
    read = panel::ConvertField(wide);
  } catch (...) {
    FUZZ_CHECK(false, "reading back \"" << text << "\" faults");
  }
  FUZZ_CHECK(read.ErrorPos == 0, "\"" << text << "\" is not read whole: " << read.ErrorPos);

  char* end = nullptr;
  const double written = std::strtod(text.c_str(), &end);
  FUZZ_CHECK(end == text.c_str() + text.size(), "strtod stops early in \"" << text << "\"");

  if (a >= 1.75e308) {
    FUZZ_CHECK(text.substr(1) == "1.8E+0308", v << " written \"" << text << "\"");
    bool overflowed = false;
    try {
      numeric::StoreDouble(read.Value);
    } catch (const numeric::EOverflow&) {
      overflowed = true;
    }
    FUZZ_CHECK(overflowed, "\"" << text << "\" is stored without overflow");
    return 0;
  }

  double stored = 0;
  try {
    stored = numeric::StoreDouble(read.Value);
  } catch (...) {
    FUZZ_CHECK(false, "storing \"" << text << "\" faults");
  }
  FUZZ_CHECK(
      std::signbit(stored) == std::signbit(written) && fuzzcheck::UlpsApart(stored, written) <= 1,
      "\"" << text << "\" reads back as " << stored << ", strtod gives " << written);

  // The text is the number rounded: to three decimals, or to two significant
  // digits. The tie at the third decimal is decided on a first rendering to
  // 17 places, which may move it by 5e-18 (1e-17 of the magnitude from 1
  // on): 0.00049999999999999784 renders as 0.00050000000000000 and is
  // written "  0.001". strtod adds half a unit of the value written.
  if (scientific) {
    const std::vector<std::string> texts = fieldtest::ScientificTexts(v);
    FUZZ_CHECK(text == texts.front() || text == texts.back(),
               v << " written \"" << text << "\", two digits rounded half up give \""
                 << texts.front() << "\"");
  } else {
    const double ulp = std::nextafter(std::fmax(a, std::fabs(written)), INFINITY) -
                       std::fmax(a, std::fabs(written));
    FUZZ_CHECK(std::fabs(written - v) <= 0.0005 + 1e-17 * std::fmax(1, a) + 2 * ulp,
               v << " written \"" << text << "\"");
  }
  return 0;
}
