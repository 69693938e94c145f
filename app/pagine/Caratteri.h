#pragma once

#include <QFont>

namespace app {

// The bold fixed-pitch font of every text field: Courier New 9.75 points where the system has
// it, otherwise a font drawn to the same metrics.
QFont fontCampi();

// The bold font of frame captions and of the status bar.
QFont fontGrassetto();

// The ordinary font, set explicitly on the contents of a frame so that they do not inherit the
// frame's bold caption font.
QFont fontNormale();

} // namespace app
