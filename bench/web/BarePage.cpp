// The floor for the page's start-up: a bare program built and linked as the
// browser's Trigon is, that makes the same elements with the same texts,
// font sizes and places (two frames with captions, three buttons, ten fields,
// a check box, eight labels and a white canvas) straight from C++, and nothing
// of Trigon's own (no forms from designs, no events, no fonts measured, no
// drawing). The texts matter: the page shapes each distinct text once, and
// ten fields all "-20" lay out faster than Trigon's ten numbers. tools/bench
// times both side by side in headless Chromium.
#include <emscripten.h>

namespace {

// A frame, hidden until its controls are in; returns its client area's number.
// A colour of -1 leaves the style sheet's button face.
EM_JS(int, Frame, (const char* title, int l, int t, int w, int h, int color), {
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
  client.style.fontSize = '10px';
  if (color >= 0) client.style.background = '#' + color.toString(16).padStart(6, '0');
  frame.append(bar, client);
  document.getElementById('trigon-desktop').append(frame);
  bare.push(client);
  return bare.length - 1;
});

// kind: 0 button, 1 field, 2 check box, 3 label.
EM_JS(void, Control, (int client, int kind, const char* text, int l, int t, int w, int h, int font),
      {
        var element;
        if (kind == 0) {
          element = document.createElement('button');
          element.textContent = UTF8ToString(text);
        } else if (kind == 1 || kind == 2) {
          element = document.createElement('input');
          element.type = kind == 1 ? 'text' : 'checkbox';
          if (kind == 1) element.value = UTF8ToString(text);
          if (kind == 2) element.checked = true;
        } else {
          element = document.createElement('div');
          element.className = 'static';
          element.textContent = UTF8ToString(text);
        }
        element.style.left = l + 'px';
        element.style.top = t + 'px';
        element.style.width = w + 'px';
        element.style.height = h + 'px';
        element.style.fontSize = font + 'px';
        Module.bare[client].append(element);
      });

// A canvas of the client's size, white all over, as the plane shows before
// its first drawing (the page fills it).
EM_JS(void, Picture, (int client, int w, int h), {
  var canvas = document.createElement('canvas');
  canvas.width = w;
  canvas.height = h;
  Module.bare[client].append(canvas);
  var context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, w, h);
});

EM_JS(void, Show, (int client), { Module.bare[client].parentElement.hidden = false; });
// The window's first button takes the keyboard focus, as a desktop gives a
// new window's first control the focus by itself.
EM_JS(void, FocusFirstButton, (int client),
      { Module.bare[client].querySelector('button').focus(); });

// The control panel's controls as its design places them.
struct Item {
  int kind;  // as Control's
  const char* text;
  int l, t, w, h;
};
constexpr Item kPanel[] = {
    {0, "Draw", 7, 13, 42, 27},        {1, "-20", 30, 78, 65, 21},
    {1, "-10", 108, 78, 65, 21},       {1, "10", 30, 104, 65, 21},
    {1, "50", 108, 104, 65, 21},       {1, "25", 108, 130, 65, 21},
    {0, "Exit", 132, 13, 37, 27},      {3, "A=", 4, 78, 20, 20},
    {3, "C=", 4, 130, 20, 20},         {3, "Triangle", 36, 52, 54, 20},
    {3, "Scale", 36, 163, 39, 20},     {1, "30", 30, 130, 65, 21},
    {1, "-40", 30, 189, 65, 21},       {3, "B=", 4, 104, 20, 20},
    {1, "70", 108, 189, 65, 21},       {1, "-30", 30, 215, 65, 21},
    {1, "80", 108, 215, 65, 21},       {3, "x", 10, 189, 10, 20},
    {3, "y", 10, 215, 11, 20},         {2, "", 10, 254, 14, 13},
    {3, "Show Axes", 30, 254, 70, 20}, {0, "Clear Image", 56, 13, 73, 27},
};

}  // namespace

int main() {
  const int planeWidth = 466, planeHeight = 453;
  const int plane = Frame("Graphic Plane", 301, 48, planeWidth, planeHeight, 0xFFFFFF);
  Picture(plane, planeWidth, planeHeight);

  const int panel = Frame("Control Panel", 109, 47, 183, 303, -1);
  for (const Item& c : kPanel)
    Control(panel, c.kind, c.text, c.l, c.t, c.w, c.h, c.kind == 3 ? 15 : 10);

  Show(plane);  // the plane first, then the panel, as Trigon does
  Show(panel);
  FocusFirstButton(panel);
  return 0;
}
