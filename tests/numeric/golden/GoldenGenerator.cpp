// Writes the extended type's golden table: for a few thousand inputs, random
// and on the edges, each operation's result on the backend this program is
// built with, one "input = result" line each. Run it on x86-64 with the
// hardware backend (the default there):
//   build/release/tests/extended_golden_generator > tests/data/extended-golden.txt
// The test command never runs it; the table is committed.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "GoldenCases.h"

namespace {

std::mt19937_64 rng(20261215);

uint64_t Bits() { return rng(); }
int Below(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }

struct Raw {
  unsigned se;
  uint64_t m;
};

constexpr uint64_t kTop = uint64_t{1} << 63;

std::string Text(Raw r) {
  // Canonical: the integer bit set exactly for normal numbers.
  const unsigned e = r.se & 0x7fff;
  if (e == 0)
    r.m &= ~kTop;
  else if (e == 0x7fff)
    r.m = kTop;  // only infinities; NaNs fault in every backend alike
  else
    r.m |= kTop;
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, r.se, r.m);
  return text;
}

// Edges: zeros, the smallest subnormal, the largest subnormal, the smallest
// normal, one, just under two, the largest value, infinities.
// clang-format off
const Raw kEdges[] = {{0, 0},      {0x8000, 0},      {0, 1},          {0, kTop - 1},
                      {1, kTop},   {0x3fff, kTop},   {0xbfff, kTop},  {0x3fff, ~uint64_t{0}},
                      {0x7ffe, ~uint64_t{0}}, {0xfffe, ~uint64_t{0}}, {0x7fff, kTop},
                      {0xffff, kTop}};
// clang-format on

// A random operand: any exponent, one near 1, one near the subnormal range
// or the top, or an edge; the low significand bits cleared now and then so
// that results land on ties.
Raw Operand() {
  Raw r{static_cast<unsigned>(Bits() & 0xffff), Bits()};
  const unsigned sign = r.se & 0x8000;
  switch (Below(6)) {
    case 0: break;
    case 1:
    case 2: r.se = sign | static_cast<unsigned>(0x3fff - 70 + Below(140)); break;
    case 3: r.se = sign | static_cast<unsigned>(Below(70)); break;
    case 4: r.se = sign | static_cast<unsigned>(0x7ffe - Below(70)); break;
    default: return kEdges[Below(sizeof kEdges / sizeof kEdges[0])];
  }
  if (Below(3) == 0) r.m &= ~uint64_t{0} << Below(64);
  return r;
}

// A second operand whose exponent lies next to the first's (sums and
// differences that carry or cancel), or that puts a product or quotient
// next to the subnormal range.
Raw Partner(Raw a, const std::string& op) {
  Raw b = Operand();
  const int ea = static_cast<int>(a.se & 0x7fff);
  int eb = -1;
  if (Below(2) == 0) {
    if (op == "add" || op == "sub")
      eb = ea - 70 + Below(140);
    else if (op == "mul")
      eb = 16352 - ea + Below(70);  // product near 2^-16382
    else
      eb = ea + 16352 - Below(70);  // quotient near 2^-16382
  }
  if (eb > 0 && eb < 0x7fff) b.se = (b.se & 0x8000) | static_cast<unsigned>(eb);
  return b;
}

std::string DoubleText(double d) {
  uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, bits);
  return text;
}

// A double of any size: random magnitude and digits, or an edge.
double RandomDouble() {
  switch (Below(4)) {
    case 0: {
      uint64_t bits = Bits() & ~(uint64_t{0x7ff} << 52);
      bits |= static_cast<uint64_t>(Below(2047)) << 52;  // finite
      double d = 0;
      std::memcpy(&d, &bits, sizeof d);
      return d;
    }
    case 1: {
      // clang-format off
      const double edges[] = {0.0, -0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                              0.0005, 99.9995, 1.75e308, 0x1p120, 0x1p120 * (1 - 0x1p-53),
                              9.96e40, 1.0, -40, 70, 1e9, 1e9 + 1};
      // clang-format on
      return edges[Below(sizeof edges / sizeof edges[0])];
    }
    default: {
      const double unit = 1 + static_cast<double>(Bits() >> 11) * 0x1p-53 * 9;
      return (Below(2) ? -unit : unit) * std::pow(10.0, Below(80) - 40);
    }
  }
}

std::string RandomDigits(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>('0' + Below(10));
  return s;
}

std::string Hex(const std::string& ascii) {
  std::string out;
  char pair[3];
  for (const unsigned char c : ascii) {
    std::snprintf(pair, sizeof pair, "%02x", c);
    out += pair;
  }
  return out;
}

// A field text: the accepted syntax with blanks, signs, points and
// exponents, or a malformed one.
std::string FieldText() {
  std::string t(Below(3), ' ');
  if (Below(3) == 0) t += Below(2) ? '-' : '+';
  t += RandomDigits(Below(30));
  if (Below(2)) t += '.' + RandomDigits(Below(25));
  if (Below(2)) {
    t += Below(2) ? 'e' : 'E';
    if (Below(2)) t += '-';
    t += std::to_string(Below(3) == 0 ? Below(5200) : Below(400));
  }
  if (Below(8) == 0)
    t.insert(static_cast<size_t>(Below(static_cast<int>(t.size()) + 1)), 1, "x.e-+ "[Below(6)]);
  return t;
}

}  // namespace

int main() {
  std::vector<std::string> inputs;
  for (const char* op : {"add", "sub", "mul", "div"}) {
    for (int i = 0; i < 300; ++i) {
      const Raw a = Operand();
      inputs.push_back(std::string(op) + ' ' + Text(a) + ' ' + Text(Partner(a, op)));
    }
  }
  for (int i = 0; i < 250; ++i) {
    // Values around the doubles' range and precision.
    Raw a = Operand();
    if (Below(2)) a.se = (a.se & 0x8000) | static_cast<unsigned>(0x3fff - 1080 + Below(2160));
    if (Below(3) == 0) a.m = (a.m & ~uint64_t{0x7ff}) | (Below(2) ? 0x400 : 0x3ff);  // ties
    inputs.push_back("store " + Text(a));
  }
  for (const char* op : {"trunc32", "trunc64"}) {
    for (int i = 0; i < 120; ++i) {
      Raw a = Operand();
      a.se = (a.se & 0x8000) |
             static_cast<unsigned>(0x3fff + Below(std::string(op) == "trunc32" ? 34 : 66));
      inputs.push_back(std::string(op) + ' ' + Text(a));
    }
  }
  for (const char* op : {"floor", "ceil", "round", "frexp"}) {
    for (int i = 0; i < 60; ++i) {
      Raw a = Operand();
      if (Below(2)) a.se = (a.se & 0x8000) | static_cast<unsigned>(0x3fff - 3 + Below(70));
      inputs.push_back(std::string(op) + ' ' + Text(a));
    }
  }
  for (int i = 0; i < 100; ++i)
    inputs.push_back("ldexp " + Text(Operand()) + ' ' + std::to_string(Below(40000) - 20000));
  for (int i = 0; i < 60; ++i) inputs.push_back("double " + DoubleText(RandomDouble()));
  for (int i = 0; i < 40; ++i)
    inputs.push_back("int64 " + std::to_string(static_cast<int64_t>(Bits()) >> Below(64)));
  for (int i = 0; i < 250; ++i) {
    const std::string digits = Below(20) == 0 ? "-" : RandomDigits(1 + Below(Below(4) ? 25 : 400));
    std::string d = digits;
    if (d != "-" && d[0] == '0') d[0] = '1';
    const int n = Below(4) == 0 ? Below(10400) - 5200 : Below(800) - 400;
    inputs.push_back("decimal " + d + ' ' + std::to_string(n));
  }
  for (const char* text : {"  -2.5",
                           ".5",
                           "-.",
                           "1e-3",
                           "1E400",
                           "1e-4940",
                           "1.2e4932",
                           "1.1e4932",
                           "1E5000",
                           "-1E-6000",
                           "2500.000e-3",
                           "abc",
                           "1e",
                           "12x",
                           "",
                           "-E5",
                           "0e9099",
                           "9007199254740993",
                           "1.7976931348623158e308",
                           "4.9e-324"}) {
    inputs.push_back("convert " + Hex(text));
  }
  for (int i = 0; i < 250; ++i) inputs.push_back("convert " + Hex(FieldText()));
  for (int i = 0; i < 200; ++i) {
    // Mostly windows a few widths from the origin, in either direction;
    // now and then any pair of doubles.
    const auto window = [](double& lo, double& hi) {
      if (Below(8) == 0) {
        lo = RandomDouble();
        hi = RandomDouble();
        return;
      }
      const double width = (1 + Below(1000) / 100.0) * std::pow(10.0, Below(40) - 20);
      lo = width * (Below(401) - 200) / 50.0;
      hi = lo + width;
      if (Below(4) == 0) std::swap(lo, hi);
    };
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    window(x1, x2);
    window(y1, y2);
    const int W = Below(2000), H = Below(2000);
    const double x = Below(2) ? x1 + (x2 - x1) * Below(1000) / 999.0 : RandomDouble();
    const double y = Below(2) ? y1 + (y2 - y1) * Below(1000) / 999.0 : RandomDouble();
    const int X = Below(10) == 0 ? 2147483647 : Below(W + 20) - 10;
    const int Y = Below(10) == 0 ? -2147483647 - 1 : Below(H + 20) - 10;
    inputs.push_back("map " + DoubleText(x1) + ' ' + DoubleText(x2) + ' ' + DoubleText(y1) + ' ' +
                     DoubleText(y2) + ' ' + std::to_string(W) + ' ' + std::to_string(H) + ' ' +
                     DoubleText(x) + ' ' + DoubleText(y) + ' ' + std::to_string(X) + ' ' +
                     std::to_string(Y));
  }
  inputs.push_back("map " + DoubleText(-40) + ' ' + DoubleText(70) + ' ' + DoubleText(-30) + ' ' +
                   DoubleText(80) + " 466 453 " + DoubleText(70) + ' ' + DoubleText(-30) + " 84 0");
  for (int i = 0; i < 250; ++i) {
    const double a = RandomDouble();
    const double b =
        Below(10) == 0 ? RandomDouble() : a + std::fabs(RandomDouble()) * (Below(2) ? 1 : -1);
    inputs.push_back("scale " + DoubleText(a) + ' ' + DoubleText(b));
  }
  for (const auto& [a, b] :
       std::vector<std::pair<double, double>>{{0, 10},
                                              {-40, 70},
                                              {0, 1e38},
                                              {0, 4e-38},
                                              {5e-324, 1e-323},
                                              {3, 3},
                                              {-1.7976931348623157e308, 1.7976931348623157e308},
                                              {1e9, 1e9 + 1},
                                              {0, INFINITY}}) {
    inputs.push_back("scale " + DoubleText(a) + ' ' + DoubleText(b));
  }
  for (int i = 0; i < 250; ++i) inputs.push_back("format " + DoubleText(RandomDouble()));

  for (const std::string& input : inputs)
    std::cout << input << " = " << golden::Evaluate(input) << '\n';
  return 0;
}
