#include "numeric/PictureDescription.h"

#include <vector>

#include "numeric/FieldText.h"

namespace plane {
namespace {

constexpr const char* kVertexNames[] = {"A", "B", "C"};
constexpr const char* kSideNames[] = {"AB", "BC", "AC"};
// The vertices at the ends of each side, by index.
constexpr int kSideEnds[3][2] = {{0, 1}, {1, 2}, {0, 2}};

// The field's 7:3 form without the blanks that pad it to width 7: a reader
// would otherwise hear the padding.
std::string Number(double v) {
  const std::string text = panel::FormatField(v);
  return text.substr(text.find_first_not_of(' '));
}

std::string Join(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? between : "") + parts[i];
  return text;
}

// "A (-20.000, -10.000), C (30.000, 25.000)" for the vertices marked in `which`.
std::string VertexList(const Picture& p, const std::array<bool, 3>& which) {
  std::vector<std::string> named;
  for (int v = 0; v < 3; ++v)
    if (which[v])
      named.push_back(std::string(kVertexNames[v]) + " (" + Number(p.Vertices[v].x) + ", " +
                      Number(p.Vertices[v].y) + ")");
  return Join(named, ", ");
}

std::array<bool, 3> EndsOfDrawnSides(const Picture& p) {
  std::array<bool, 3> ends{};
  for (int s = 0; s < 3; ++s)
    if (p.Sides[s]) ends[kSideEnds[s][0]] = ends[kSideEnds[s][1]] = true;
  return ends;
}

bool AnySide(const Picture& p) { return p.Sides[0] || p.Sides[1] || p.Sides[2]; }

// The axes are drawn line, line, scale, scale; a fault stops them anywhere.
bool AnythingDrawn(const Picture& p) { return AnySide(p) || p.XAxis; }

std::string SidesPart(const Picture& p) {
  if (p.Sides[0] && p.Sides[1] && p.Sides[2])
    return "Triangle " + VertexList(p, {true, true, true});
  std::vector<std::string> names;
  for (int s = 0; s < 3; ++s)
    if (p.Sides[s]) names.push_back(kSideNames[s]);
  return (names.size() == 1 ? "Side " : "Sides ") + Join(names, " and ") + ": " +
         VertexList(p, EndsOfDrawnSides(p));
}

std::string WindowPart(const Picture& p) {
  return "x from " + Number(p.XMin) + " to " + Number(p.XMax) + ", y from " + Number(p.YMin) +
         " to " + Number(p.YMax);
}

std::string AxesPart(const Picture& p) {
  if (!p.Axes) return "no axes";
  if (!p.YAxis) return "x axis";
  std::string text = "axes";
  if (p.XPower) {
    text += " with ticks every 10^" + std::to_string(*p.XPower) + " on x";
    if (p.YPower) text += " and 10^" + std::to_string(*p.YPower) + " on y";
  }
  return text;
}

// While a triangle is picked the sentence follows its vertices; a side drawn
// to a vertex whose own press faulted names that vertex too.
std::string PickingSentence(const Picture& p) {
  std::array<bool, 3> named = EndsOfDrawnSides(p);
  for (int v = 0; v < 3; ++v) named[v] = named[v] || p.Placed[v];
  const std::string vertices = VertexList(p, named);
  return "Picking a triangle: " + (vertices.empty() ? "no vertex yet" : vertices) + ".";
}

std::string DrawingSentence(const Picture& p) {
  if (!AnythingDrawn(p))
    return p.OverEarlier ? "Nothing new drawn over the earlier picture." : "Empty.";
  std::vector<std::string> parts;
  if (AnySide(p)) parts.push_back(SidesPart(p));
  parts.push_back(WindowPart(p));
  parts.push_back(AxesPart(p));
  return Join(parts, "; ") + "." + (p.OverEarlier ? " Drawn over the earlier picture." : "");
}

}  // namespace

std::string DescribePicture(const Picture& p) {
  std::string text;
  if (p.Picked && (p.Press == 1 || p.Press == 2))
    text = PickingSentence(p) + (p.OverEarlier ? " Drawn over the earlier picture." : "");
  else
    text = DrawingSentence(p);
  if (!p.Stopped.empty()) text += " Stopped: " + p.Stopped;
  return text;
}

Picture PickOver(const Picture& shown) {
  Picture picked;
  picked.Picked = true;
  picked.OverEarlier = shown.OverEarlier || AnythingDrawn(shown);
  return picked;
}

Picture Stop(const Picture& now, const Picture& before, const std::string& boxText) {
  const bool nothingOfIt = now.Picked && now.Press == 0 && !AnythingDrawn(now);
  Picture stopped = nothingOfIt ? before : now;
  stopped.Stopped = boxText;
  return stopped;
}

}  // namespace plane
