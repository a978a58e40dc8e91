// A seeded soak of the real windows through the platform's test driver,
// without a screen: 20 segments of 1000 random user actions, each segment on
// fresh windows, with what must hold after every action. The seed is fixed so
// that a failure in CI replays as it is; TRIGON_SOAK_SEED runs another
// sequence, and every segment prints how to replay it.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "FieldTexts.h"
#include "forms/FormsFixture.h"
#include "numeric/Extended.h"
#include "numeric/FieldText.h"
#include "numeric/Utf8.h"

namespace {

namespace driver = platform::driver;
using numeric::Utf8;  // the texts in the messages
using platform::TMouseButton;

constexpr uint64_t kDefaultSeed = 20241215;
constexpr int kSegments = 20;
constexpr int kActionsPerSegment = 1000;

uint64_t Seed() {
  const char* text = std::getenv("TRIGON_SOAK_SEED");
  return text && *text ? std::strtoull(text, nullptr, 0) : kDefaultSeed;
}

// The fields in the order ReadInputs stores them, with the names the panel
// gives them in its messages.
const char* const kLabels[10] = {"A x", "A y", "B x", "B y", "C x", "C y", "x1", "x2", "y1", "y2"};

bool IsFault(const std::string& text) {
  return text == "Invalid floating point operation." ||
         text == "Floating point division by zero." || text == "Floating point overflow.";
}

// The text with every character that means something in a pattern escaped.
std::string Escaped(std::string_view text) {
  std::string s;
  for (const char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) s += '\\';
    s += c;
  }
  return s;
}

// The malformed-field message for the field whose label matches the pattern;
// the texts quoted in it may hold any character, line breaks included.
bool IsFieldMessage(const std::string& text, const std::string& labelPattern) {
  const std::regex message(
      "The field \"" + labelPattern +
      "\" (is empty|holds \"[\\s\\S]*\": (the number is incomplete|character [0-9]+ "
      "\\(\"[\\s\\S]+\"\\) is not part of a number))\\.");
  return std::regex_match(text, message);
}

std::string AnyLabel() {
  std::string pattern = "(";
  for (const char* label : kLabels) {
    if (pattern.size() > 1) pattern += '|';
    pattern += Escaped(label);
  }
  return pattern + ")";
}

// Equal as stored: the same bits, so that -0 and 0 differ.
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Size {
  int width = 0, height = 0;
};

// The first pixel of the surface that is not white, or (-1, -1).
Point FirstNonWhite(const platform::TSurface& s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != 0xFFFFFF) return {x, y};
  return {-1, -1};
}

// What ReadInputs must store for the panel's present texts: the ten values,
// or the first field that stops it, with the kind of its fault.
struct PanelReading {
  int faultAt = -1;
  bool malformed = false;  // else an overflow
  double values[10] = {};
};

struct Action {
  enum Kind { Type, TypeAll, ToggleAxes, Draw, Clear, Press, DoubleClick, Resize, Close } kind;
  int field = 0;
  std::u32string text;
  std::vector<std::u32string> all;  // TypeAll: a text for each field
  TMouseButton button = TMouseButton::mbLeft;
  driver::Modifiers modifiers;
  Point at;
  Size size;

  std::string Describe() const;
};

std::string Action::Describe() const {
  const auto mouse = [this](const char* what) {
    const char* name = button == TMouseButton::mbLeft    ? "left"
                       : button == TMouseButton::mbRight ? "right"
                                                         : "middle";
    std::string s = std::string(name) + " " + what + " at (" + std::to_string(at.x) + ", " +
                    std::to_string(at.y) + ")";
    if (modifiers.Shift) s += " +Shift";
    if (modifiers.Ctrl) s += " +Ctrl";
    if (modifiers.Alt) s += " +Alt";
    return s;
  };
  switch (kind) {
    case Type: {
      const std::string shown = text.size() > 40 ? Utf8(text.substr(0, 40)) + "..." : Utf8(text);
      return "type \"" + shown + "\" (" + std::to_string(text.size()) + " characters) into " +
             kLabels[field];
    }
    case TypeAll: {
      std::string texts;
      for (const std::u32string& t : all) texts += (texts.empty() ? "\"" : "\", \"") + Utf8(t);
      return "type " + texts + "\" into all fields";
    }
    case ToggleAxes: return "toggle Show Axes";
    case Draw: return "Draw";
    case Clear: return "Clear Image";
    case Press: return mouse("press");
    case DoubleClick: return mouse("double click");
    case Resize:
      return "resize the plane to " + std::to_string(size.width) + " x " +
             std::to_string(size.height);
    case Close: return "close the plane";
  }
  return "?";
}

class Soak : public FormsFixture, public testing::WithParamInterface<int> {
 protected:
  std::mt19937_64 rng;
  size_t seenBoxes = 0;
  int draws = 0, drawsToTheEnd = 0;
  int leftPresses = 0, quietLeftPresses = 0;  // quiet: no error reported
  // Quiet single left presses in a row that began a triangle and went on
  // with it, with no vertex field typed into since; 3 completes it.
  int cleanPresses = 0;
  int trianglesChecked = 0;

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  static std::array<platform::TEdit*, 10> Edits() {
    TControl_Panel* p = Control_Panel;
    return {p->EditA1, p->EditA2, p->EditB1, p->EditB2, p->EditC1,
            p->EditC2, p->EditX1, p->EditX2, p->EditY1, p->EditY2};
  }
  static std::array<const double*, 10> PlaneFields() {
    TDraw2D* d = Draw2D;
    return {&d->PointA.x, &d->PointA.y, &d->PointB.x, &d->PointB.y, &d->PointC.x,
            &d->PointC.y, &d->XMin,     &d->XMax,     &d->YMin,     &d->YMax};
  }

  static PanelReading ReadPanel() {
    PanelReading r;
    const auto edits = Edits();
    for (int i = 0; i < 10; ++i) {
      panel::FieldNumber n;
      try {
        n = panel::ConvertField(edits[i]->Characters());
        if (n.ErrorPos == 0) r.values[i] = numeric::StoreDouble(n.Value);
      } catch (const numeric::EOverflow&) {
        r.faultAt = i;
        return r;
      }
      if (n.ErrorPos != 0) {
        r.faultAt = i;
        r.malformed = true;
        return r;
      }
    }
    return r;
  }

  Action Choose(bool last);
  void Perform(const Action& a);
  void TypeInto(platform::TEdit* edit, const std::u32string& text);
  void Draw();
  void ClearImage();
  void CheckBetweenActions();
  void CheckPickedTriangle();
};

Action Soak::Choose(bool last) {
  Action a{};
  if (last && Below(2) == 0) {
    a.kind = Action::Close;  // nothing shows the plane again, so only at the end
    return a;
  }
  const int roll = Below(100);
  a.kind = roll < 31   ? Action::Type
           : roll < 35 ? Action::TypeAll
           : roll < 39 ? Action::ToggleAxes
           : roll < 54 ? Action::Draw
           : roll < 60 ? Action::Clear
           : roll < 85 ? Action::Press
           : roll < 92 ? Action::DoubleClick
                       : Action::Resize;
  if (a.kind == Action::Type) {
    a.field = Below(10);
    a.text = soak::FieldTexts(rng).Next();
  } else if (a.kind == Action::TypeAll) {
    // A new triangle and window, typed in full: the fields are readable
    // again, so that later Draws and presses get past them.
    for (int i = 0; i < 10; ++i) a.all.push_back(soak::FieldTexts(rng).WellFormed());
  } else if (a.kind == Action::Press || a.kind == Action::DoubleClick) {
    const int b = Below(100);
    a.button = b < 70   ? TMouseButton::mbLeft
               : b < 85 ? TMouseButton::mbRight
                        : TMouseButton::mbMiddle;
    if (Below(4) == 0) a.modifiers.Shift = true;
    if (Below(4) == 0) a.modifiers.Ctrl = true;
    if (Below(4) == 0) a.modifiers.Alt = true;
    a.at = {Below(std::max(1, Draw2D->Image1->Width())),
            Below(std::max(1, Draw2D->Image1->Height()))};
  } else if (a.kind == Action::Resize) {
    switch (Below(10)) {
      case 0: a.size = {466, 453}; break;
      case 1: a.size = Below(2) ? Size{0, Between(0, 600)} : Size{Between(0, 600), 0}; break;
      case 2: a.size = {Between(1, 8), Between(1, 8)}; break;
      case 3: a.size = {Between(900, 1400), Between(900, 1400)}; break;
      default: a.size = {Between(100, 900), Between(100, 900)};
    }
  }
  return a;
}

void Soak::Perform(const Action& a) {
  switch (a.kind) {
    case Action::Type:
      if (a.field < 6) cleanPresses = 0;
      TypeInto(Edits()[a.field], a.text);
      break;
    case Action::TypeAll:
      cleanPresses = 0;
      for (int i = 0; i < 10 && !HasFatalFailure(); ++i) TypeInto(Edits()[i], a.all[i]);
      break;
    case Action::ToggleAxes: {
      const bool was = Control_Panel->CheckBox1->Checked();
      driver::Click(*Control_Panel->CheckBox1);
      EXPECT_NE(Control_Panel->CheckBox1->Checked(), was) << "the click did not toggle Show Axes";
      break;
    }
    case Action::Draw:
      cleanPresses = 0;
      Draw();
      break;
    case Action::Clear:
      cleanPresses = 0;
      ClearImage();
      break;
    case Action::Press:
    case Action::DoubleClick: {
      const size_t before = boxes.size();
      const int countBefore = Draw2D->ClickCount;
      if (a.kind == Action::Press) {
        driver::Press(*Draw2D->Image1, a.at.x, a.at.y, a.button, a.modifiers);
      } else {
        driver::DoubleClick(*Draw2D->Image1, a.at.x, a.at.y, a.button, a.modifiers);
      }
      if (a.button == TMouseButton::mbLeft) {
        ++leftPresses;
        const bool quiet = boxes.size() == before;
        quietLeftPresses += quiet;
        const bool onward = a.kind == Action::Press && quiet && countBefore == cleanPresses;
        cleanPresses = onward ? cleanPresses + 1 : 0;
        if (cleanPresses == 3) {
          CheckPickedTriangle();
          cleanPresses = 0;
        }
      } else {
        EXPECT_EQ(boxes.size(), before) << "only the left button acts";
      }
      break;
    }
    case Action::Resize:
      Draw2D->SetClientSize(a.size.width, a.size.height);
      EXPECT_EQ(Draw2D->Image1->Bounds(),
                (platform::TRect{0, 0, Draw2D->ClientWidth(), Draw2D->ClientHeight()}))
          << "the image does not fill the plane";
      break;
    case Action::Close:
      Draw2D->Close();
      EXPECT_FALSE(Draw2D->Visible());
      break;
  }
}

// Clears the field from the keyboard and types the text, as a user would.
void Soak::TypeInto(platform::TEdit* edit, const std::u32string& text) {
  driver::KeyClick(*edit, driver::Key::A, {.Ctrl = true});
  driver::KeyClick(*edit, driver::Key::Delete);
  ASSERT_EQ(edit->Text(), "") << "select all and delete left text behind";
  driver::Type(*edit, text);  // a key for each character
  ASSERT_EQ(edit->Characters(), text) << "the keys typed another text";
}

// Draw reads the fields as ReadPanel does: it stops at the first field that
// cannot be read, reporting it, and otherwise stores all ten values before
// anything can fault, so the plane holds them whether or not the drawing
// then runs to its end.
void Soak::Draw() {
  const PanelReading want = ReadPanel();
  const size_t before = boxes.size();
  Click(Control_Panel->Start_Button);
  EXPECT_EQ(static_cast<int>(Draw2D->ClickCount), 0);
  const auto fields = PlaneFields();
  const size_t reported = boxes.size() - before;
  ++draws;
  drawsToTheEnd += reported == 0;
  if (want.faultAt >= 0) {
    ASSERT_EQ(reported, 1u) << "field " << kLabels[want.faultAt] << " cannot be read";
    const std::string& text = boxes.back().text;
    if (want.malformed) {
      EXPECT_TRUE(IsFieldMessage(text, Escaped(kLabels[want.faultAt]))) << text;
    } else {
      EXPECT_EQ(text, "Floating point overflow.");
    }
  } else {
    ASSERT_LE(reported, 1u);
    if (reported == 1) {
      EXPECT_TRUE(IsFault(boxes.back().text)) << boxes.back().text;
    }
  }
  const int stored = want.faultAt >= 0 ? want.faultAt : 10;
  for (int i = 0; i < stored; ++i) {
    EXPECT_TRUE(Same(*fields[i], want.values[i]))
        << kLabels[i] << ": the plane holds " << *fields[i] << ", the field reads "
        << want.values[i];
  }
}

void Soak::ClearImage() {
  const size_t before = boxes.size();
  Click(Control_Panel->Button2);
  EXPECT_EQ(boxes.size(), before);
  EXPECT_EQ(static_cast<int>(Draw2D->ClickCount), 0);
  const Point dirty = FirstNonWhite(Draw2D->Image1->Surface());
  EXPECT_LT(dirty.x, 0) << "pixel (" << dirty.x << ", " << dirty.y << ") of the "
                        << Draw2D->Image1->Surface().Width() << " x "
                        << Draw2D->Image1->Surface().Height() << " surface is not white";
}

// After a quiet third press of a triangle picked without typing in between,
// the six vertex fields show the stored points in the 7:3 form, and the
// sides start at A (AB and AC) and at B (BC), so those pixels are blue; C
// is where the sides end and a line leaves its end pixel alone.
void Soak::CheckPickedTriangle() {
  ++trianglesChecked;
  EXPECT_EQ(static_cast<int>(Draw2D->ClickCount), 0);
  const TPoint2D points[3] = {Draw2D->PointA, Draw2D->PointB, Draw2D->PointC};
  const auto edits = Edits();
  for (int i = 0; i < 6; ++i) {
    const double stored = i % 2 == 0 ? points[i / 2].x : points[i / 2].y;
    EXPECT_EQ(edits[i]->Text(), panel::FormatField(stored))
        << kLabels[i] << " after the third press";
  }
  const platform::TSurface& surface = Draw2D->Image1->Surface();
  const Point c{Draw2D->ScreenX(points[2].x), Draw2D->ScreenY(points[2].y)};
  for (int v = 0; v < 2; ++v) {
    const Point p{Draw2D->ScreenX(points[v].x), Draw2D->ScreenY(points[v].y)};
    // A press at column 0 or row 0 can come back one pixel off the surface,
    // and a side from a vertex to C's own pixel paints nothing.
    const bool onSurface = p.x >= 0 && p.y >= 0 && p.x < surface.Width() && p.y < surface.Height();
    if (!onSurface || p == c) continue;
    EXPECT_EQ(surface.Pixel(p.x, p.y), 0x0000FFu)
        << "ABC"[v] << " at (" << p.x << ", " << p.y << ") is not blue";
  }
}

void Soak::CheckBetweenActions() {
  EXPECT_LE(static_cast<int>(Draw2D->ClickCount), 2) << "ClickCount between actions";
  static const std::string anyLabel = AnyLabel();
  for (; seenBoxes < boxes.size(); ++seenBoxes) {
    const std::string& text = boxes[seenBoxes].text;
    EXPECT_TRUE(IsFault(text) || IsFieldMessage(text, anyLabel)) << "reported: " << text;
  }
}

TEST_P(Soak, Segment) {
  const uint64_t seed = Seed();
  const int segment = GetParam();
  std::printf(
      "soak seed %llu, segment %d; replay: TRIGON_SOAK_SEED=%llu test_soak "
      "--gtest_filter='*Segment/%d'\n",
      static_cast<unsigned long long>(seed), segment, static_cast<unsigned long long>(seed),
      segment);
  std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32),
                         static_cast<uint32_t>(segment)};
  rng.seed(sequence);

  std::deque<std::string> recent;
  double slowest = 0;
  std::string slowestAction;
  for (int n = 0; n < kActionsPerSegment; ++n) {
    const Action action = Choose(n == kActionsPerSegment - 1);
    const std::string what = action.Describe();
    recent.push_back(std::to_string(n) + ": " + what);
    if (recent.size() > 12) recent.pop_front();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", segment " + std::to_string(segment) +
                 ", action " + std::to_string(n) + ": " + what);

    const auto start = std::chrono::steady_clock::now();
    Perform(action);
    platform::driver::ProcessEvents();  // the plane paints what was drawn
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > slowest) {
      slowest = ms;
      slowestAction = what;
    }
    CheckBetweenActions();
    if (HasFailure()) {
      std::printf("the last actions:\n");
      for (const std::string& line : recent) std::printf("  %s\n", line.c_str());
      return;
    }
  }
  std::printf(
      "segment %d: %d actions, %zu errors reported; %d of %d Draws and %d of %d left "
      "presses or double clicks ran without one; %d picked triangles checked; slowest action "
      "%.1f ms: %s\n",
      segment, kActionsPerSegment, boxes.size(), drawsToTheEnd, draws, quietLeftPresses,
      leftPresses, trianglesChecked, slowest, slowestAction.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeded, Soak, testing::Range(0, kSegments));

}  // namespace
