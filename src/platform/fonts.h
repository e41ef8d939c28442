#pragma once

// The program's windows name the classic faces; map them to installed look-alikes once.
namespace Fonts {
void registerSubstitutions();
}
