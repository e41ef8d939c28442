// The Thoughts window's print command and its document.
#include "plus/thoughts/thoughts_window.h"

#include "platform/printing/print_preview.h"
#include "platform/services.h"
#include "plus/thoughts/thought_print.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"

// Locks the commands while the preview shows, then copies the label's face and styles into the
// shared print values at a fixed 24 points before showing the preview panel.
void Form11::OpenThoughtPreview()
{
    commands_.previewShown = true;
    showCommands();
    HINFO1::PrintFontSize = QStringLiteral("24");
    // The screen's own faces print as the printer's serif face.
    const QString family = labelFont_.family();
    const bool screenFace = family == QLatin1String("MS Sans Serif") || family == QLatin1String("MS Serif");
    HINFO1::PrintFontName = Services::printing().choosePrintFontName(screenFace ? QStringLiteral("Times New Roman")
                                                                                : family);
    HINFO1::PrintFontBold = labelFont_.bold();
    HINFO1::PrintFontItalic = labelFont_.italic();
    HINFO1::PrintFontUnderline = labelFont_.underline();
    HINFO1::PrintFontStrikethru = labelFont_.strikeOut();
    if (HINFO1::PrintFontSize.toDouble() <= 0)
        HINFO1::PrintFontSize = qint32(24);
    SSPanel80->ShowPanel();
}

void Form11::RenderThoughtPreview()
{
    // Run through the preview's rebuild hook. It draws the current text with the print font and
    // PrintColor, and stores the returned value as text in PositionText.
    HINFO1::ScratchText = table_.currentText();
    const double half = ::RenderThoughtPreview(SSPanel80->preview()->document(), HINFO1::ScratchText,
                                               PrintPreviewPanel::printFont(), quint32(HINFO1::PrintColor.toInt()));
    HINFO1::PositionText = QString::number(half);
}
