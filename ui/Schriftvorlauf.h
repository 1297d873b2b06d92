#pragma once

namespace quirlan {

// Waits until the system's font configuration, read on a thread of its own from the program's
// start, is ready. The window calls it before it needs its first font.
void SchriftenAbwarten();

} // namespace quirlan
