#pragma once

class QWidget;

// Places a window, frame included, in the middle of its screen's free area
// (the area without task bars and panels), as Windows centres a form. Called
// while the window is being shown, from its show event.
//
// Under X11 a window's frame is known only once the window manager has framed
// it, after it is shown. Until then the frame of another window of the program
// on screen stands in for it, and should the window's own frame turn out
// different, the window is centred again as soon as that frame is known. So
// every showing of a window lands on the same place, the first one included.
void CentreOnScreen(QWidget& window);
