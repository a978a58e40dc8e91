// The world windows that the drawing benchmarks draw: the panel's initial one
// and the hardest x ranges that still draw; the y range and the vertices' y
// stay the initial ones. Creating the windows is left to the benchmark main;
// EnterWindow types one into the panel's fields.
#pragma once

#include "forms/ControlPanel.h"

struct WorldWindow {
  const char* name;    // benchmark argument name; no commas or blanks
  const char* x1Text;  // as typed into the panel's fields
  const char* x2Text;
  double x1, x2;
  // A, B and C's x as typed. The initial ones, except where they would lie
  // beyond the pixel range: -20 in the window 0..4e-38 is 2.3e41 pixels left.
  const char* vertexX[3];
};

// The y range of every window, as typed and as numbers.
inline constexpr const char* kY1Text = "-30";
inline constexpr const char* kY2Text = "80";
inline constexpr double kY1 = -30, kY2 = 80;

inline constexpr WorldWindow kWindows[] = {
    {"default", "-40", "70", -40, 70, {"-20", "10", "30"}},
    {"x=0..1e38", "0", "1e38", 0, 1e38, {"-20", "10", "30"}},             // the largest step
    {"x=0..4.9e31", "0", "4.9e31", 0, 4.9e31, {"-20", "10", "30"}},       // 48 ticks, the most
    {"x=0..4e-38", "0", "4e-38", 0, 4e-38, {"1e-38", "2e-38", "3e-38"}},  // step below 2^-128
    {"x=10..0", "10", "0", 10, 0, {"-20", "10", "30"}},                   // a mirrored window
};

// The window's ranges and vertices' x typed into the panel's fields.
inline void EnterWindow(const WorldWindow& w) {
  Control_Panel->EditX1->SetText(w.x1Text);
  Control_Panel->EditX2->SetText(w.x2Text);
  Control_Panel->EditY1->SetText(kY1Text);
  Control_Panel->EditY2->SetText(kY2Text);
  Control_Panel->EditA1->SetText(w.vertexX[0]);
  Control_Panel->EditB1->SetText(w.vertexX[1]);
  Control_Panel->EditC1->SetText(w.vertexX[2]);
}
