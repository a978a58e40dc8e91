#include "FieldTexts.h"

#include <iterator>

namespace soak {

QString FieldTexts::Next() {
  const int kind = Below(100);
  if (kind < 75) return WellFormed();
  if (kind < 82) return Malformed();
  if (kind < 88) return Huge();
  if (kind < 94) return Tiny();
  return Empty();
}

QString FieldTexts::Digits(int count, bool leadingNonZero) {
  QString s;
  for (int i = 0; i < count; ++i)
    s += QChar('0' + ((i == 0 && leadingNonZero) ? Between(1, 9) : Below(10)));
  return s;
}

QString FieldTexts::OneOf(std::initializer_list<const char*> texts) {
  return QString::fromLatin1(*std::next(texts.begin(), Below(static_cast<int>(texts.size()))));
}

QString FieldTexts::WellFormed() {
  const QString sign = OneOf({"", "", "", "-", "-", "+"});
  const QString blanks(Below(4) == 0 ? Between(1, 3) : 0, ' ');
  const QString integer = QString::number(Between(0, 120));
  switch (Below(5)) {
    case 0: return blanks + sign + integer;
    case 1: return blanks + sign + integer + "." + Digits(Between(1, 4), false);
    case 2: return sign + OneOf({".", ""}) + Digits(Between(1, 3), false) + OneOf({".", ""});
    case 3:
      return sign + Digits(Between(1, 3), true) + OneOf({".", ""}) + Digits(Below(3), false) +
             OneOf({"e", "E"}) + OneOf({"", "+", "-"}) + QString::number(Between(0, 2));
    default: {
      // As the picking writes it: three decimals, blanks up to 7 characters.
      const QString fixed = sign.trimmed().remove('+') + integer + "." + Digits(3, false);
      return QString(std::max<int>(0, 7 - static_cast<int>(fixed.size())), ' ') + fixed;
    }
  }
}

QString FieldTexts::Malformed() {
  if (Below(3) == 0) {
    // Junk from the characters that nearly make a number.
    static const QString alphabet = QString::fromLatin1("0123456789.-+eE ,x/\xe9");
    QString s;
    for (int i = Between(1, 10); i > 0; --i)
      s += alphabet[Below(static_cast<int>(alphabet.size()))];
    return s;
  }
  return OneOf({"3.14x", "1,5",   "1.2.3", "1e",    "12abc", "-12abc", "- 5",   "+-3",
                "1e+",   "e",     "0x10",  "inf",   "nan",   "2.5 ",   "-2.5 ", " 1 2",
                "\xe9",  "5\xe9", "--",    "1e5.5", "..",    "1E-",    "E+",    "1e-3x"});
}

QString FieldTexts::Huge() {
  switch (Below(4)) {
    case 0: return Digits(Between(300, 600), true);
    case 1: return "1" + QString(Between(300, 400), '0') + OneOf({"", ".5", "e-100"});
    case 2:
      return OneOf({"-", ""}) +
             OneOf({"1e400", "1E4933", "1e5000", "1e6000", "1e99999999999999999999"});
    default:
      return OneOf({"", "-"}) + OneOf({"1.7976931348623157e308", "1.7976931348623159e308",
                                       "1.8E+0308", "1e308", "4e38", "1e31", " 2.5E+0040"});
  }
}

QString FieldTexts::Tiny() {
  if (Below(4) == 0) return OneOf({"", "-"}) + "." + QString(Between(300, 400), '0') + "1";
  return OneOf({"", "-"}) + OneOf({"1e-320", "4.9e-324", "2e-324", "1e-6000", "1e-400",
                                   "2.2250738585072014e-308", "5e-38", "4e-38", "1e-10", "0.0005"});
}

QString FieldTexts::Empty() { return OneOf({"", "", " ", "   ", "-", "+", " -"}); }

}  // namespace soak
