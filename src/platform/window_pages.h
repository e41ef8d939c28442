#pragma once

class QSize;
class QWidget;

// A window's picture (its backing store) is new at each opening of a window and written whole by
// its first paint, and each of its pages then faults in on its own as the paint reaches it: on a
// virtual machine that was half of a bare new window's opening (1,257 faults, 22 of 40 ms for a
// maximised window). Here the picture is made at the window's size and its pages mapped in one
// call, just before Qt paints it; the memory is the same, as the paint writes every page anyway.
namespace WindowPages {

// Makes the top-level window's picture its size now and maps its pages. Nothing when it has that
// size already, when the platform's picture is not in this process's memory, or when the system
// cannot map pages ahead (the paint then faults them in as before).
void prepare(QWidget *window);

// Prepares the window's picture each time the window system asks it to be painted, before Qt
// paints it. Call once the window has its native window (from its first show on).
void prepareOnExpose(QWidget *window);

// Holds the top-level window's painting until it has `size`, for a window the window manager is
// about to give that size as it shows (maximising it again): painted first at the size it has, it
// would make its picture for that size and then make it anew. Painting resumes once the window has
// the size, when it hides, and after a second in any case.
void paintOnlyAt(QWidget *window, const QSize &size);

} // namespace WindowPages
