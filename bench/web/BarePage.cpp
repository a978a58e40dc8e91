// The floor for the page's start-up: a bare program built and linked as the
// browser's Trigon is, that makes the same elements at the same places (two
// frames with captions, three buttons, ten fields, a check box, nine labels and
// a canvas showing a white buffer of ours) straight from C++, and nothing of
// Trigon's own (no forms from designs, no events, no fonts measured, no
// drawing). tools/bench times both side by side in headless Chromium.
#include <emscripten.h>

#include <cstdint>
#include <vector>

namespace {

// A frame, hidden until its controls are in; returns its client area's number.
EM_JS(int, Frame, (const char* title, int l, int t, int w, int h), {
  var bare = Module.bare || (Module.bare = []);
  var frame = document.createElement('section');
  frame.className = 'form';
  frame.hidden = true;
  frame.style.left = l + 'px';
  frame.style.top = t + 'px';
  var bar = document.createElement('div');
  bar.className = 'caption';
  var name = document.createElement('span');
  name.className = 'title';
  name.textContent = UTF8ToString(title);
  var close = document.createElement('button');
  close.className = 'close';
  close.textContent = '\u00d7';
  bar.append(name, close);
  var client = document.createElement('div');
  client.className = 'client';
  client.style.width = w + 'px';
  client.style.height = h + 'px';
  frame.append(bar, client);
  document.getElementById('trigon-desktop').append(frame);
  bare.push(client);
  return bare.length - 1;
});

// kind: 0 button, 1 field, 2 check box, 3 label.
EM_JS(void, Control, (int client, int kind, const char* text, int l, int t, int w, int h), {
  var element;
  if (kind == 0) {
    element = document.createElement('button');
    element.textContent = UTF8ToString(text);
  } else if (kind == 1 || kind == 2) {
    element = document.createElement('input');
    element.type = kind == 1 ? 'text' : 'checkbox';
    if (kind == 1) element.value = UTF8ToString(text);
  } else {
    element = document.createElement('div');
    element.className = 'static';
    element.textContent = UTF8ToString(text);
  }
  element.style.left = l + 'px';
  element.style.top = t + 'px';
  element.style.width = w + 'px';
  element.style.height = h + 'px';
  Module.bare[client].append(element);
});

// A canvas of the client's size showing the buffer (0xFFRRGGBB, in memory
// B, G, R, A), as the plane shows its surface.
EM_JS(void, Picture, (int client, const uint32_t* pixels, int w, int h), {
  var canvas = document.createElement('canvas');
  canvas.width = w;
  canvas.height = h;
  Module.bare[client].append(canvas);
  var image = new ImageData(w, h);
  var from = HEAPU8.subarray(pixels, pixels + w * h * 4);
  for (var i = 0; i < from.length; i += 4) {
    image.data[i] = from[i + 2];
    image.data[i + 1] = from[i + 1];
    image.data[i + 2] = from[i];
    image.data[i + 3] = 255;
  }
  canvas.getContext('2d').putImageData(image, 0, 0);
});

EM_JS(void, Show, (int client), { Module.bare[client].parentElement.hidden = false; });
// The window's first button takes the keyboard focus, as a desktop gives a
// new window's first control the focus by itself.
EM_JS(void, FocusFirstButton, (int client),
      { Module.bare[client].querySelector('button').focus(); });

}  // namespace

int main() {
  const int planeWidth = 466, planeHeight = 453;
  const int plane = Frame("Graphic Plane", 301, 48, planeWidth, planeHeight);
  std::vector<uint32_t> white(size_t(planeWidth) * planeHeight, 0xFFFFFFFF);
  Picture(plane, white.data(), planeWidth, planeHeight);

  const int panel = Frame("Control Panel", 109, 47, 183, 303);
  const char* buttons[] = {"Draw", "Exit", "Clear Image"};
  for (int i = 0; i < 3; ++i) Control(panel, 0, buttons[i], 7 + 60 * i, 13, 50, 27);
  for (int i = 0; i < 10; ++i)
    Control(panel, 1, "-20", 30 + 78 * (i % 2), 78 + 26 * (i / 2), 65, 21);
  Control(panel, 2, "", 10, 254, 14, 13);
  for (int i = 0; i < 9; ++i) Control(panel, 3, "A=", 4, 52 + 22 * i, 20, 20);

  Show(plane);  // the plane first, then the panel, as Trigon does
  Show(panel);
  FocusFirstButton(panel);
  return 0;
}
