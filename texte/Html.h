#pragma once

#include <string>
#include <string_view>

namespace quirlan {

// Text as HTML shows it: the characters that would start markup or end an attribute escaped, so
// that a name or a term from a file is never read as markup.
[[nodiscard]] std::string HtmlText(std::string_view text);

} // namespace quirlan
