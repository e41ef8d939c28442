#pragma once

#include <QFont>

// The program's windows name the classic faces; they are mapped to installed look-alikes once,
// and every control gets its font through the builders here.
namespace Fonts {
void registerSubstitutions();

// "MS Sans Serif", the face of nearly every control.
QFont sans(double points, bool bold = false);
// "Times New Roman".
QFont serif(double points, bool bold = false);
} // namespace Fonts
