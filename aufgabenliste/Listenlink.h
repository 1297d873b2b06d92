#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quirlan {

// A teacher's list carried inside the web page's address, so that one link opens it: the list's
// text after "liste=" in the part after '#', every byte but letters, digits and "-._~"
// percent-encoded, so that '&', '#' and line ends survive any platform that passes the link on.

// The page's address with the list in it; an address that already has a '#' part keeps it.
[[nodiscard]] std::string ListenLink(std::string_view adresse, std::string_view inhalt);

// The list's text from the value after "liste="; nullopt when a '%' is not followed by two hex
// digits.
[[nodiscard]] std::optional<std::string> ListeAusLink(std::string_view wert);

} // namespace quirlan
