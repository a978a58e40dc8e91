// The fault dispatch as every desktop shares it: what is caught, the box's
// text and caption, the recorder that tests put in the box's place, the
// implementation's box used when there is no recorder and the fault
// observer. The real box on a desktop is tested with its implementation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "numeric/Exception.h"
#include "platform/Dispatch.h"

namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

// Each test starts and ends with no recorder, no box, no observer, and this
// program's own title, as the implementation would set it from its name.
class Dispatch : public testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    platform::SetErrorBoxHook({});
    platform::InstallErrorBox({});
    platform::SetFaultObserver({});
    platform::SetApplicationTitle("test_platform");
  }
  static platform::ErrorBoxHook Recorder(Shown& shown) {
    return [&shown](const std::string& c, const std::string& t) { shown.emplace_back(c, t); };
  }
};

TEST_F(Dispatch, BoxText) {
  const std::pair<std::string, std::string> rows[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"Invalid floating point operation", "Invalid floating point operation."},
      {R"(The field "A x" is empty.)", R"(The field "A x" is empty.)"},
      {"ends in a dash -", "ends in a dash -"},     // '-' comes before '.'
      {"ends in a slash /", "ends in a slash /."},  // '/' comes after '.'
      {"ends in a digit 0", "ends in a digit 0."},
      {"ends in a comma ,", "ends in a comma ,"},  // ',' comes before '.'
      {"ends in a blank ", "ends in a blank "},
      {"ends in a question?", "ends in a question?."},              // '?' comes after '.'
      {"ends in a letter \xC3\xA9", "ends in a letter \xC3\xA9."},  // UTF-8 bytes come after '.'
      {".", "."},
      {"", ""},
  };
  for (const auto& [message, text] : rows) EXPECT_EQ(platform::ErrorBoxText(message), text);
}

TEST_F(Dispatch, ReportsFaultsAndGoesOn) {
  Shown shown;
  platform::SetErrorBoxHook(Recorder(shown));
  bool after = false;
  platform::Dispatch([&] {
    throw numeric::EZeroDivide();
    after = true;
  });
  bool ran = false;
  platform::Dispatch([&] { ran = true; });
  EXPECT_FALSE(after);
  EXPECT_TRUE(ran);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, "Floating point division by zero.");
  EXPECT_EQ(shown[0].first, "test_platform");  // the application's title
}

// A message that quotes a field holding a NUL reaches the box whole, not cut
// at the NUL.
TEST_F(Dispatch, MessageWithANulReachesTheBoxWhole) {
  Shown shown;
  platform::SetErrorBoxHook(Recorder(shown));
  const std::string message("The field \"A x\" holds \"5\0x\"", 27);
  platform::Dispatch([&] { throw numeric::Exception(message); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, message);
}

// Every one of the program's faults is caught and reported with its message;
// anything else is not the dispatch's business and passes through unreported.
TEST_F(Dispatch, CatchesTheProgramsFaultsOnly) {
  Shown shown;
  platform::SetErrorBoxHook(Recorder(shown));
  EXPECT_NO_THROW(platform::Dispatch([] { throw numeric::EOverflow(); }));
  EXPECT_NO_THROW(platform::Dispatch([] { throw numeric::EInvalidOp(); }));
  EXPECT_NO_THROW(platform::Dispatch([] { throw numeric::EMathError("Math"); }));
  EXPECT_NO_THROW(
      platform::Dispatch([] { throw numeric::Exception(R"(The field "A x" is empty.)"); }));
  EXPECT_EQ(shown, (Shown{{"test_platform", "Floating point overflow."},
                          {"test_platform", "Invalid floating point operation."},
                          {"test_platform", "Math."},
                          {"test_platform", R"(The field "A x" is empty.)"}}));
  shown.clear();
  EXPECT_THROW(platform::Dispatch([] { throw std::logic_error("bug"); }), std::logic_error);
  EXPECT_THROW(platform::Dispatch([] { throw std::runtime_error("not ours"); }),
               std::runtime_error);
  EXPECT_THROW(platform::Dispatch([] { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_THROW(platform::Dispatch([] { throw 7; }), int);
  EXPECT_TRUE(shown.empty());
}

TEST_F(Dispatch, ShowErrorBoxGivesTheTitleAndTheBoxText) {
  Shown shown;
  platform::SetErrorBoxHook(Recorder(shown));
  platform::SetApplicationTitle("Trigon");
  platform::ShowErrorBox("Floating point overflow");
  platform::ShowErrorBox(R"(The field "x1" is empty.)");
  EXPECT_EQ(platform::ApplicationTitle(), "Trigon");
  EXPECT_EQ(shown, (Shown{{"Trigon", "Floating point overflow."},
                          {"Trigon", R"(The field "x1" is empty.)"}}));
}

// The implementation's box shows whatever has no recorder; a recorder, while
// set, takes its place, and an empty hook removes it again.
TEST_F(Dispatch, InstalledBoxShowsWhenNoRecorderIsSet) {
  Shown boxed, recorded;
  platform::InstallErrorBox(Recorder(boxed));
  platform::Dispatch([] { throw numeric::EOverflow(); });
  platform::SetErrorBoxHook(Recorder(recorded));
  platform::Dispatch([] { throw numeric::EZeroDivide(); });
  platform::SetErrorBoxHook({});
  platform::Dispatch([] { throw numeric::EInvalidOp(); });
  EXPECT_EQ(boxed, (Shown{{"test_platform", "Floating point overflow."},
                          {"test_platform", "Invalid floating point operation."}}));
  EXPECT_EQ(recorded, (Shown{{"test_platform", "Floating point division by zero."}}));
}

// With neither a box nor a recorder, the message still reaches someone: one
// line on standard error.
TEST_F(Dispatch, WithoutAnyBoxTheMessageGoesToStandardError) {
  testing::internal::CaptureStderr();
  platform::Dispatch([] { throw numeric::EOverflow(); });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "test_platform: Floating point overflow.\n");
}

// The observer hears the box's text of each fault just before the box shows,
// and nothing of a box shown without a fault; an empty function removes it.
TEST_F(Dispatch, FaultObserverHearsEachFaultBeforeTheBox) {
  std::vector<std::string> events;
  platform::SetErrorBoxHook(
      [&](const std::string&, const std::string& text) { events.push_back("box: " + text); });
  platform::SetFaultObserver(
      [&](const std::string& text) { events.push_back("observer: " + text); });
  platform::Dispatch([] { throw numeric::EOverflow(); });
  platform::Dispatch([] {});
  platform::ShowErrorBox("Not a fault");
  platform::SetFaultObserver({});
  platform::Dispatch([] { throw numeric::EZeroDivide(); });
  EXPECT_EQ(events, (std::vector<std::string>{"observer: Floating point overflow.",
                                              "box: Floating point overflow.", "box: Not a fault.",
                                              "box: Floating point division by zero."}));
}

}  // namespace
