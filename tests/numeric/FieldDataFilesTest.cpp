// The field conversion against real-world decimal texts with their exact
// doubles (tests/data/parse-number-fxx, one "bits text" a line).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FieldTextSupport.h"

namespace {

namespace fs = std::filesystem;

// The exponent as written, counted no further than any limit needs.
int64_t SaturatedExponent(const std::string& written) {
  int64_t x = 0;
  for (char c : written)
    if (c >= '0' && c <= '9') x = std::min<int64_t>(x * 10 + (c - '0'), 100'000'000'000'000'000);
  return written[0] == '-' ? -x : x;
}

TEST(FieldDataFiles, WithinOneUlpOfExactDouble) {
  const fs::path folder = fs::path(TRIGON_TESTDATA_DIR) / "parse-number-fxx";
  // The data ship with the sources; without them the test would prove nothing.
  ASSERT_TRUE(fs::is_directory(folder)) << "no test data at " << folder;

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  // Sign, integer digits, fraction digits, exponent; at least one digit.
  static const std::regex accepted(R"(^([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?$)");
  size_t lines = 0, checked = 0;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      ++lines;
      std::smatch m;
      if (line.size() < 32) continue;
      const std::string text = line.substr(31);
      if (!std::regex_match(text, m, accepted) || m[2].length() + m[3].length() == 0) continue;

      fieldtest::DecimalParts parts;
      parts.negative = m[1] == "-";
      parts.digits = m[2].str() + m[3].str();
      parts.fraction = m[3].length();
      parts.exponent = m[4].matched ? SaturatedExponent(m[4].str()) : 0;
      const uint64_t bits = std::stoull(line.substr(14, 16), nullptr, 16);
      double exact = 0;
      std::memcpy(&exact, &bits, sizeof exact);

      SCOPED_TRACE(file.filename().string());
      fieldtest::CheckAgainstCorrectRounding(text, parts, exact);
      ++checked;
      if (HasFailure()) return;
    }
  }
  std::cout << "checked " << checked << " of " << lines << " lines in " << files.size()
            << " files\n";
  RecordProperty("checked", static_cast<int>(checked));
  EXPECT_GT(checked, 0u);
}

}  // namespace
