/*
 * Evaluates one row: takes the operation's name and then its operands off a single text stream,
 * calls the matching numeric, panel or plane function, and returns the result as text. Extended
 * and double values are read and written as bit patterns in hex, so comparing two results as text
 * compares every bit. Because all readers share the stream, the order of the reads in a branch is
 * the order of the operands in the row. Guarded turns three numeric faults into markers; other
 * exceptions reach the caller.
 */
#include "GoldenCases.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "numeric/Extended.h"
#include "numeric/FieldText.h"
#include "numeric/Mapping.h"
#include "numeric/Scale.h"

namespace golden {
namespace {

using numeric::Extended;

Extended ReadExtended(std::istream& in) {
  std::string token;
  in >> token;
  unsigned se = 0;
  unsigned long long m = 0;
  // Both parts, sign with exponent and significand, must parse; "3fff" without a colon counts 1
  // and throws.
  if (std::sscanf(token.c_str(), "%x:%llx", &se, &m) != 2) throw std::invalid_argument(token);
  return Extended::FromBits(static_cast<uint16_t>(se), m);
}

double ReadDouble(std::istream& in) {
  std::string token;
  in >> token;
  const uint64_t bits = std::stoull(token, nullptr, 16);
  double d = 0;
  // Copies the bit pattern instead of converting the number: 3ff0000000000000 becomes 1.0.
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::string Hex(Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.SignExponent(),
                static_cast<unsigned long long>(x.Significand()));
  return text;
}

// Always 16 digits, and zeros keep their sign: -0.0 gives 8000000000000000.
std::string Hex(double d) {
  uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, bits);
  return text;
}

// Runs one step and writes its result, or the fault it raised.
template <class Step>
void Guarded(std::ostream& out, Step step) {
  // Text written before a fault would stay in out, so steps obtain their result before writing any
  // of it.
  try {
    step();
  } catch (const numeric::EInvalidOp&) {
    out << "!invalid";
  } catch (const numeric::EZeroDivide&) {
    out << "!zerodivide";
  } catch (const numeric::EOverflow&) {
    out << "!overflow";
  }
}

}  // namespace

std::string Evaluate(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::string op;
  in >> op;
  if (op == "add" || op == "sub" || op == "mul" || op == "div") {
    // Declarators in one declaration are evaluated left to right, so a is the first operand; as
    // two arguments of one call, the reads would have no fixed order.
    const Extended a = ReadExtended(in), b = ReadExtended(in);
    Guarded(out, [&] {
      out << Hex(op == "add"   ? numeric::Add(a, b)
                 : op == "sub" ? numeric::Sub(a, b)
                 : op == "mul" ? numeric::Mul(a, b)
                               : numeric::Div(a, b));
    });
  } else if (op == "store") {
    const Extended a = ReadExtended(in);
    Guarded(out, [&] { out << Hex(numeric::StoreDouble(a)); });
  } else if (op == "trunc32" || op == "trunc64") {
    const Extended a = ReadExtended(in);
    Guarded(out, [&] {
      // Both arms are int64_t, so either width prints as a plain decimal number.
      out << (op == "trunc32" ? int64_t{numeric::TruncInt32(a)} : numeric::TruncInt64(a));
    });
  } else if (op == "floor" || op == "ceil" || op == "round") {
    const Extended a = ReadExtended(in);
    // Runs outside Guarded, so a fault here would leave Evaluate as an exception instead of a
    // marker.
    out << Hex(op == "floor"  ? numeric::Floor(a)
               : op == "ceil" ? numeric::Ceil(a)
                              : numeric::Round(a));
  } else if (op == "frexp") {
    const Extended a = ReadExtended(in);
    int e = 0;
    const Extended f = numeric::Frexp(a, &e);
    out << Hex(f) << ' ' << e;
  } else if (op == "ldexp") {
    const Extended a = ReadExtended(in);
    int n = 0;
    in >> n;
    out << Hex(numeric::Ldexp(a, n));
  } else if (op == "double") {
    out << Hex(Extended(ReadDouble(in)));
  } else if (op == "int64") {
    int64_t i = 0;
    in >> i;
    out << Hex(Extended(i));
  } else if (op == "decimal") {
    std::string digits;
    int64_t n = 0;
    in >> digits >> n;
    // "-" stands for an empty digit string, which >> could not read as a token.
    out << Hex(numeric::FromDecimal(digits == "-" ? "" : digits, n));
  } else if (op == "convert") {  // the text in hex, two digits a character
    std::string hex;
    in >> hex;
    std::u32string text;
    // "2e35" becomes ".5"; an odd last digit is ignored, and a row with no hex gives an empty
    // text.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      text += static_cast<char32_t>(std::stoul(hex.substr(i, 2), nullptr, 16));
    Guarded(out, [&] {
      const panel::FieldNumber number = panel::ConvertField(text);
      out << Hex(number.Value) << ' ' << number.ErrorPos;
    });
  } else if (op == "map") {  // x1 x2 y1 y2 W H, then a world x, y and a pixel X, Y
    const double x1 = ReadDouble(in), x2 = ReadDouble(in), y1 = ReadDouble(in), y2 = ReadDouble(in);
    int W = 0, H = 0, X = 0, Y = 0;
    in >> W >> H;
    const double x = ReadDouble(in), y = ReadDouble(in);
    in >> X >> Y;
    plane::TMapping map;
    // Writes nothing on success, so the result then starts with the space below. After a fault the
    // marker comes first, and the fields and conversions still follow from the state map holds.
    Guarded(out, [&] { map.SetWindow(x1, x2, y1, y2, W, H); });
    out << ' ' << Hex(map.ScaleX) << ' ' << Hex(map.ScaleY) << ' ' << Hex(map.OffsetX) << ' '
        << Hex(map.OffsetY);
    out << ' ';
    // Each conversion is guarded separately, so a fault marks its own place and the others still
    // give their results.
    Guarded(out, [&] { out << map.ScreenX(x); });
    out << ' ';
    Guarded(out, [&] { out << map.ScreenY(y); });
    out << ' ';
    Guarded(out, [&] { out << Hex(map.WorldX(X)); });
    out << ' ';
    Guarded(out, [&] { out << Hex(map.WorldY(Y)); });
  } else if (op == "scale") {
    const double a = ReadDouble(in), b = ReadDouble(in);
    Guarded(out, [&] {
      const plane::ScalePlan plan = plane::PlanScale(a, b);
      out << Hex(plan.Step) << ' ' << plan.K << ' ' << plan.First << ' ' << plan.Last;
    });
  } else if (op == "format") {
    // The quotes make blanks at either end of the text visible.
    out << '"' << panel::FormatField(ReadDouble(in)) << '"';
  } else {
    // Thrown rather than written, so a misspelt operation cannot pass for a result.
    throw std::invalid_argument(op);
  }
  return out.str();
}

}  // namespace golden
