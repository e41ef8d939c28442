#pragma once
// The printout of a thought: its lines, each centred between the margins (never left of the
// left margin), the block centred between the top and bottom margins. A block that would then
// come nearer than a quarter inch to the paper's top or bottom starts at the top margin instead
// and runs on to as many pages as it needs.

#include <QString>

class PrintDocument;
struct PrintFont;

// Builds the document afresh in the given font and colour number. Returns half the height of
// the laid-out text, in twips.
double RenderThoughtPreview(PrintDocument &document, const QString &thought, const PrintFont &font, quint32 color);
