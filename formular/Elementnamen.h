#pragma once

#include "partie/Element.h"

#include <optional>
#include <string_view>

namespace quirlan {

// The name of the form's control that a game's element stands for ("Fenster" for the window).
[[nodiscard]] std::string_view ElementName(Element element);
// The element a control of the form stands for; the window for any control the pupil does not
// act on.
[[nodiscard]] Element ElementNamens(std::string_view name);

} // namespace quirlan
