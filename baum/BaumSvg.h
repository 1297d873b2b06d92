#pragma once

#include "Baum.h"

#include <string>

namespace quirlan {

// The tree as an inline SVG element for an HTML page, in black on white for printing; done parts
// filled grey, the node markiert (an index, -1 for none) outlined thick. Their boxes carry the
// classes "erledigt" and "markiert", so that a page can colour them as the window does.
[[nodiscard]] std::string BaumSvg(const Baum& baum, int markiert = -1);

} // namespace quirlan
