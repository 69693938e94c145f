#pragma once

namespace app {

// Positions and sizes of the window are designed in twips (1440 to the inch); the screen's
// resolution turns them into pixels.
int pixelDaTwips(int twips);

} // namespace app
