#pragma once
// A widget's background colour number, on a 3D panel or any other widget: the frame's colour
// commands and the panels that sit below the frame (the print preview) share it.

#include <QtGlobal>

class QWidget;

void SetWidgetBackColor(QWidget *w, quint32 color);
quint32 WidgetBackColor(const QWidget *w);
