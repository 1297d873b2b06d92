/*
 * Escapes text for HTML in one pass. Each of &, <, >, " and ' becomes its entity, and every other
 * byte is copied unchanged, including UTF-8 sequences.
 */
#include "Html.h"

namespace quirlan {

std::string HtmlText(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

} // namespace quirlan
