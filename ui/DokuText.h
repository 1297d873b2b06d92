#pragma once

namespace quirlan {

// The help text shown in the help panel, in UTF-8 as written; translated under the context
// "DokuText".
extern const char DokuText[];

} // namespace quirlan
