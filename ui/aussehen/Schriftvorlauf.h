#pragma once

namespace quirlan {

// Begins reading the system's font configuration on a thread of its own. The program calls it
// once it knows that it will open the window, before it connects to the display.
void SchriftenVorladen();

// Waits until that reading is done, if it was begun. The window calls it before it needs its
// first font.
void SchriftenAbwarten();

} // namespace quirlan
