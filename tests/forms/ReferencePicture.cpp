// Writes the picture of Draw with the initial fields as this platform draws
// it, for comparing desktops: the plane's pixels, and the cells of its labels,
// whose glyphs are the platform's fonts' own. tools/test-windows compares the
// Windows program's screen with the Linux picture outside both desktops'
// label cells.
//
// Usage: trigon_reference_picture OUTPUT
// OUTPUT: "width height", the number of cells, a line "x y w h" for each,
// then a line of hexadecimal 0xRRGGBB values for each row.
#include <cstdio>
#include <vector>

#include "forms/ControlPanel.h"
#include "forms/Graph2d.h"
#include "platform/Canvas.h"
#include "platform/Dispatch.h"
#include "platform/Driver.h"

int main(int argc, char** argv) {
  platform::driver::Start(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: trigon_reference_picture OUTPUT\n");
    return 2;
  }
  int status = 0;
  {
    std::vector<std::string> faults;
    platform::SetErrorBoxHook(
        [&](const std::string&, const std::string& text) { faults.push_back(text); });
    Control_Panel = new TControl_Panel;
    Draw2D = new TDraw2D;
    std::vector<platform::CanvasCall> calls;
    platform::TCanvas& canvas = Draw2D->Image1->Canvas();
    canvas.Trace = &calls;
    Control_Panel->Start_Button->Click();
    canvas.Trace = nullptr;

    const platform::TSurface& s = Draw2D->Image1->Surface();
    FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr || !faults.empty() || canvas.Glyphs() == nullptr) {
      std::fprintf(stderr, "trigon_reference_picture: cannot write %s, or Draw failed\n", argv[1]);
      status = 1;
    } else {
      std::vector<const platform::CanvasCall*> texts;
      for (const auto& c : calls)
        if (c.kind == platform::CanvasCall::TextOut) texts.push_back(&c);
      std::fprintf(out, "%d %d\n%zu\n", s.Width(), s.Height(), texts.size());
      for (const auto* c : texts) {
        const platform::TextCell& cell = canvas.Glyphs()->Cell(c->text);
        std::fprintf(out, "%lld %lld %d %d\n", static_cast<long long>(c->x),
                     static_cast<long long>(c->y), cell.Width, cell.Height);
      }
      for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) std::fprintf(out, "%06x", unsigned(s.Pixel(x, y)));
        std::fputc('\n', out);
      }
      status = std::fclose(out) == 0 ? 0 : 1;
    }
    delete Draw2D;
    delete Control_Panel;
    platform::SetErrorBoxHook({});
  }
  platform::driver::Stop();
  return status;
}
