#pragma once

#include "Baum.h"

#include <string>

namespace quirlan {

// The tree as an inline SVG element for an HTML page, in black on white for printing; done parts
// filled grey.
[[nodiscard]] std::string BaumSvg(const Baum& baum);

} // namespace quirlan
