// Every text the 7:3 form writes is read back whole by the field conversion,
// to the value the text denotes, over random doubles of every magnitude.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FieldTextSupport.h"
#include "ScientificReference.h"
#include "numeric/FieldText.h"

namespace {

using fieldtest::StrToD;
using fieldtest::U32;

// Doubles of every magnitude, drawn as random bit patterns (so each binary
// exponent is as likely as another), and coordinates of an everyday size.
double RandomDouble(std::mt19937_64& rng) {
  if (rng() % 2 == 0) return std::uniform_real_distribution<double>(-2000.0, 2000.0)(rng);
  for (;;) {
    const uint64_t bits = rng();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) return v;
  }
}

void CheckRoundTrip(double v) {
  const std::string text = panel::FormatField(v);
  SCOPED_TRACE(testing::Message() << std::hexfloat << v << " written \"" << text << "\"");
  const double a = std::fabs(v);

  static const std::regex fixed(R"(^ *-?[0-9]+\.[0-9]{3}$)");
  static const std::regex scientific(R"(^[ -][0-9]\.[0-9]E\+[0-9]{4}$)");
  if (a < 0x1p120) {
    EXPECT_TRUE(std::regex_match(text, fixed));
    EXPECT_TRUE(text.size() == 7 || (text.size() > 7 && text[0] != ' '));
  } else {
    EXPECT_TRUE(std::regex_match(text, scientific));
  }
  EXPECT_EQ(text.find('-') != std::string::npos, std::signbit(v));

  const panel::FieldNumber read = panel::ConvertField(U32(text));
  ASSERT_EQ(read.ErrorPos, 0u);
  const double written = StrToD(text);  // the value the text denotes, correctly rounded
  if (a >= 1.75e308) {
    EXPECT_EQ(text.substr(1), "1.8E+0308");
    EXPECT_THROW(numeric::StoreDouble(read.Value), numeric::EOverflow);
    return;
  }
  const double stored = numeric::StoreDouble(read.Value);
  EXPECT_TRUE(fieldtest::WithinOneUlp(stored, written)) << "read back " << stored;
  if (a >= 0x1p53 && a < 0x1p120) {
    EXPECT_EQ(stored, v);  // an integer, written with all its digits
  } else if (a < 0x1p53) {
    const double ulp = std::nextafter(a, INFINITY) - a;
    EXPECT_LE(std::fabs(written - v), 0.0005 + ulp);
  } else {
    const std::vector<std::string> texts = fieldtest::ScientificTexts(v);
    EXPECT_TRUE(text == texts.front() || text == texts.back())
        << "two digits rounded half up give \"" << texts.front() << "\"";
  }
}

TEST(FieldRoundTrip, RandomDoublesReadBackAsWritten) {
  std::mt19937_64 rng(73);
  for (int i = 0; i < 20000; ++i) CheckRoundTrip(RandomDouble(rng));
  for (double v : {0.0, -0.0, 0x1p-1074, 0x1p53, 0x1p120, 1.75e308, -DBL_MAX}) CheckRoundTrip(v);
  // Around 2^120 and each power of two up to the top, where the second digit
  // is random enough to meet every rounding.
  for (int e = 120; e < 1024; ++e) {
    const double p = std::ldexp(1.0, e);
    for (double v : {p, std::nextafter(p, 0.0), -std::nextafter(p, INFINITY), p * 1.05, p * 1.15}) {
      if (std::isfinite(v)) CheckRoundTrip(v);
    }
  }
}

}  // namespace
