// Our simple lower-case mapping against Qt's (QChar::toLower of a code
// point), which Qt builds from the character database on its own, for every
// code point that both know: those that Qt assigns at a Unicode version no
// later than Qt's own and ours. Qt's version comes with its release (6.4 has
// 14.0, a later one may be past ours), so the test reads it rather than
// assuming one.
#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/LowerCase.h"

namespace {

// Where Qt's one character is not Unicode's simple mapping: İ U+0130, whose
// full lower case is two code points (i and a combining dot above), Qt leaves
// as it is, while the simple mapping gives i U+0069.
struct Known {
  char32_t c, lower;
};
constexpr Known kQtDiffers[] = {{0x0130, 0x0069}};

std::string Hex(char32_t c) {
  return "U+" + QString::number(uint32_t(c), 16).toUpper().rightJustified(4, '0').toStdString();
}

// A version in Qt's numbering as a text: 14.0 and the releases after it.
std::string Name(QChar::UnicodeVersion v) {
  const char* later[] = {"14.0", "15.0", "15.1", "16.0", "17.0"};
  const int i = int(v) - int(QChar::Unicode_14_0);
  if (i >= 0 && i < int(std::size(later))) return later[i];
  return "number " + std::to_string(int(v));
}

TEST(QtLowerCase, EveryCodePointBothKnowLowersAsQtLowersIt) {
  // Our version as Qt names it. Qt lists the versions in release order with
  // every release in it, so 15.0 is the one after 14.0, even in a Qt that
  // has no name for it yet.
  ASSERT_STREQ(platform::LowerCaseUnicodeVersion(), "15.0.0")
      << "a new table: say here which of Qt's versions it is";
  const auto ours = static_cast<QChar::UnicodeVersion>(QChar::Unicode_14_0 + 1);
  const QChar::UnicodeVersion both = std::min(QChar::currentUnicodeVersion(), ours);

  int compared = 0, lowered = 0, mismatches = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const QChar::UnicodeVersion age = QChar::unicodeVersion(c);
    if (age == QChar::Unicode_Unassigned || age > both) continue;
    ++compared;
    char32_t expected = QChar::toLower(c);
    for (const Known& k : kQtDiffers)
      if (k.c == c) expected = k.lower;
    const char32_t actual = platform::SimpleLowerCase(c);
    lowered += expected != c;
    if (actual != expected && ++mismatches <= 20)
      ADD_FAILURE() << Hex(c) << " lowers to " << Hex(actual) << ", Qt gives " << Hex(expected);
  }
  std::cout << "compared " << compared << " code points (" << lowered
            << " with a lower case) assigned up to Unicode " << Name(both) << " (Qt's "
            << Name(QChar::currentUnicodeVersion()) << ", ours "
            << platform::LowerCaseUnicodeVersion() << "); " << mismatches << " differ\n";
  EXPECT_EQ(mismatches, 0);
  // Unicode 14.0 assigns over 280 000 code points (private use and
  // surrogates included), and more than 1 400 of them have a lower case: a
  // filter that let few through would compare nothing worth the name.
  EXPECT_GT(compared, 280000);
  EXPECT_GT(lowered, 1400);
}

}  // namespace
