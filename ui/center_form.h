// Centring a dialog on its screen by its outer size, frame included.
#pragma once

class QWidget;

namespace tavolen::ui {

// Centres the window now with what is known of its frame, and again once the
// window manager has framed it (the frame is known only then). A move by the
// user is kept: only a change of the outer size centres it again.
void CentreOnScreen(QWidget* window);

}  // namespace tavolen::ui
