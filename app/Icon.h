// The program's own icon: a blue triangle over red axes, 32 x 32 pixels in a
// 16-colour palette; the windows show it through the application.
#pragma once

extern const char* const kTrigonIcon[];
