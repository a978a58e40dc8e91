// The real trigon.exe as a screen reader meets it, asked from this process
// as a reader asks: every field by its name with its text as the value, the
// Show Axes box with its state, the buttons by their captions, the picture
// as a graphic named "Picture" whose description says what is drawn after
// every Draw, pick, Clear Image and fault, the event that tells of each new
// description, and the error box's message.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

#include "Program.h"
#include "Reader.h"

namespace e2e {
namespace {

int ExpectedScale() {
  wchar_t value[8] = {};
  return GetEnvironmentVariableW(L"TRIGON_EXPECT_SCALE", value, 8) > 0 ? _wtoi(value) : 1;
}

const std::wstring kDrawn =
    L"Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 to "
    L"70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y.";
const std::wstring kOver = L" Drawn over the earlier picture.";

struct Field {
  POINT at;  // the design place of its top-left corner
  const wchar_t* name;
  const wchar_t* text;
};
constexpr Field kFields[] = {
    {{30, 78}, L"A x", L"-20"},  {{108, 78}, L"A y", L"-10"}, {{30, 104}, L"B x", L"10"},
    {{108, 104}, L"B y", L"50"}, {{30, 130}, L"C x", L"30"},  {{108, 130}, L"C y", L"25"},
    {{30, 189}, L"x1", L"-40"},  {{108, 189}, L"x2", L"70"},  {{30, 215}, L"y1", L"-30"},
    {{108, 215}, L"y2", L"80"},
};
constexpr POINT kPresses[] = {{84, 370}, {211, 123}, {296, 226}};

// One line of what a reader was told, for the test's log.
void Record(const char* what, const Accessible& a) {
  std::printf("read %s: name \"%ls\", role %ls, state 0x%lx, value \"%ls\", description \"%ls\"\n",
              what, a.name.c_str(), RoleText(a.role).c_str(), static_cast<unsigned long>(a.state),
              a.value.c_str(), a.description.c_str());
}

class ScreenReader : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(com_.Ready());
    ASSERT_TRUE(p_.Started());
  }
  int At(int design) const { return design * k_ + k_ / 2; }
  HWND Control(POINT at) const { return p_.ControlAt(at.x, at.y, k_); }
  // The picture's description once it is `expected`, else the last one read.
  std::wstring DescriptionBecomes(const std::wstring& expected) {
    std::wstring last;
    WaitUntil([&] {
      DescriptionEvents::Pump();
      last = ReadClient(p_.Area()).description;
      return last == expected;
    });
    return last;
  }
  // Whether an event told of the picture's description `expected`, read at
  // the event through AccessibleObjectFromEvent.
  bool Heard(const DescriptionEvents& events, const std::wstring& expected) {
    return WaitUntil([&] {
      DescriptionEvents::Pump();
      for (const auto& seen : events.All())
        if (seen.window == p_.Area() && seen.object == OBJID_CLIENT && seen.child == CHILDID_SELF &&
            seen.read.description == expected && seen.read.name == L"Picture" &&
            seen.read.role == ROLE_SYSTEM_GRAPHIC)
          return true;
      return false;
    });
  }

  const int k_ = ExpectedScale();
  ComApartment com_;
  Program p_;
};

TEST_F(ScreenReader, FieldsByNameCheckBoxWithItsStateAndButtonsByCaption) {
  for (const Field& field : kFields) {
    HWND window = Control(field.at);
    ASSERT_NE(window, nullptr) << field.at.x << ", " << field.at.y;
    const Accessible a = ReadClient(window);
    Record("field", a);
    SCOPED_TRACE(testing::Message() << "field at " << field.at.x << ", " << field.at.y);
    EXPECT_EQ(a.error, L"");
    EXPECT_EQ(a.name, field.name);
    EXPECT_EQ(a.value, field.text);
    EXPECT_EQ(a.role, ROLE_SYSTEM_TEXT) << RoleText(a.role);
  }
  for (const wchar_t* caption : {L"Draw", L"Clear Image", L"Exit"}) {
    const Accessible a = ReadClient(p_.Button(caption));
    Record("button", a);
    EXPECT_EQ(a.name, caption);
    EXPECT_EQ(a.role, ROLE_SYSTEM_PUSHBUTTON) << RoleText(a.role);
  }

  HWND box = Control({10, 254});
  ASSERT_NE(box, nullptr);
  const Accessible a = ReadClient(box);
  Record("check box", a);
  EXPECT_EQ(a.error, L"");
  EXPECT_EQ(a.name, L"Show Axes");
  EXPECT_EQ(a.role, ROLE_SYSTEM_CHECKBUTTON) << RoleText(a.role);
  EXPECT_TRUE(a.state & STATE_SYSTEM_CHECKED);
  // Shift+Tab twice from Draw: Clear Image, then the check box; Space
  // unchecks it.
  ASSERT_TRUE(WaitUntil([&] { return p_.Focus() == p_.Button(L"Draw"); }));
  p_.Keys(p_.Panel(), {VK_SHIFT, VK_TAB});
  ASSERT_TRUE(WaitUntil([&] { return p_.Focus() == p_.Button(L"Clear Image"); }));
  p_.Keys(p_.Panel(), {VK_SHIFT, VK_TAB});
  ASSERT_TRUE(WaitUntil([&] { return p_.Focus() == box; }));
  EXPECT_TRUE(ReadClient(box).state & STATE_SYSTEM_FOCUSED);
  p_.Keys(box, {VK_SPACE});
  EXPECT_TRUE(WaitUntil([&] { return !(ReadClient(box).state & STATE_SYSTEM_CHECKED); }))
      << "the state still says checked after Space";
  Record("check box after Space", ReadClient(box));
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ScreenReader, PictureDescribedAfterDrawPicksClearAndAFault) {
  DescriptionEvents events(p_.ProcessId());
  ASSERT_TRUE(events.Hooked());
  const Accessible first = ReadClient(p_.Area());
  Record("picture", first);
  EXPECT_EQ(first.error, L"");
  EXPECT_EQ(first.name, L"Picture");
  EXPECT_EQ(first.role, ROLE_SYSTEM_GRAPHIC) << RoleText(first.role);
  EXPECT_EQ(first.description, L"Empty.");

  p_.Keys(p_.Panel(), {VK_SPACE});  // Draw has the focus
  EXPECT_EQ(DescriptionBecomes(kDrawn), kDrawn);
  EXPECT_TRUE(Heard(events, kDrawn)) << "no description change heard after Draw";

  const std::wstring picking = L"Picking a triangle: A (-20.172, -9.845)." + kOver;
  const std::wstring picked =
      L"Triangle A (-20.172, -9.845), B (9.807, 50.132), C (29.871, 25.121); x from -40.000 to "
      L"70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y." +
      kOver;
  p_.Click(p_.Area(), At(kPresses[0].x), At(kPresses[0].y));
  EXPECT_EQ(DescriptionBecomes(picking), picking);
  for (int i = 1; i < 3; ++i) {
    // Each pick is taken before the next click, as a user's are.
    const HWND y = Control(kFields[2 * i + 1].at);
    const std::wstring before = p_.Text(y);
    p_.Click(p_.Area(), At(kPresses[i].x), At(kPresses[i].y));
    ASSERT_TRUE(WaitUntil([&] { return p_.Text(y) != before; })) << "pick " << i;
  }
  EXPECT_EQ(DescriptionBecomes(picked), picked);
  EXPECT_TRUE(Heard(events, picked));

  SetForegroundWindow(p_.Panel());
  p_.Click(p_.Panel(), At(56 + 73 / 2), At(13 + 27 / 2));  // Clear Image
  EXPECT_EQ(DescriptionBecomes(L"Empty."), L"Empty.");

  // x1 = x2: the fault's box; the description says what stopped the drawing
  // while the box shows, and the box says the message.
  HWND x2 = Control(kFields[7].at);
  SendMessageW(x2, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"-40"));
  p_.Click(p_.Panel(), At(7 + 42 / 2), At(13 + 27 / 2));  // Draw
  HWND box = p_.ErrorBox();
  ASSERT_NE(box, nullptr) << "no error box";
  const std::wstring message = L"Floating point division by zero.";
  const std::wstring stopped = L"Empty. Stopped: " + message;
  EXPECT_EQ(DescriptionBecomes(stopped), stopped);
  EXPECT_TRUE(Heard(events, stopped));
  // The message is the name of one of the box's children (a static text on
  // Windows; Wine's objects call every static a plain client).
  std::wstring said;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (const Accessible a = ReadClient(child); a.name == message) said = a.name;
  EXPECT_EQ(said, message) << "no child of the box is named with the message";
  p_.Keys(box, {VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
  for (const auto& seen : events.All())
    Record(seen.window == p_.Area() ? "at a description change of the picture"
                                    : "at a description change of another window",
           seen.read);
}

// UI Automation reaches the controls through its bridge to the objects
// above: the same names and the picture's description.
TEST_F(ScreenReader, UiAutomationReadsTheSameNamesAndDescription) {
  const Element probe = ReadElement(p_.Panel());
  if (!probe.error.empty() && probe.name.empty())
    GTEST_SKIP() << "UI Automation's client does not answer here: "
                 << std::string(probe.error.begin(), probe.error.end());
  const Element field = ReadElement(Control(kFields[0].at));
  EXPECT_EQ(field.name, L"A x");
  const Element box = ReadElement(Control({10, 254}));
  EXPECT_EQ(box.name, L"Show Axes");
  p_.Keys(p_.Panel(), {VK_SPACE});
  ASSERT_EQ(DescriptionBecomes(kDrawn), kDrawn);
  const Element picture = ReadElement(p_.Area());
  EXPECT_EQ(picture.name, L"Picture");
  EXPECT_EQ(picture.legacyDescription, kDrawn);
  // Printed for the record: which of these a reader finds the sentence in.
  std::printf(
      "UI Automation on the picture: name \"%ls\", help text \"%ls\", full description "
      "\"%ls\", legacy description \"%ls\"; errors: %ls\n",
      picture.name.c_str(), picture.helpText.c_str(), picture.fullDescription.c_str(),
      picture.legacyDescription.c_str(), picture.error.c_str());
}

}  // namespace
}  // namespace e2e
