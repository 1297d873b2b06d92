#pragma once

namespace quirlan {

// The help text shown in the help panel, in UTF-8.
extern const char DokuText[];

} // namespace quirlan
