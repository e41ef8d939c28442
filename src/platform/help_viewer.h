#pragma once

class QWidget;

// Shows our own HTML help pages, one per topic number, in the program's help window.
namespace HelpViewer {
void showTopic(int topic, QWidget *caller);
}
