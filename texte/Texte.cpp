/*
 * Keeps one process-wide translator pointer, set by UebersetzerSetzen and read by every Uebersetzt
 * call, and fills numbered parts into a pattern.
 */
#include "Texte.h"

namespace quirlan {
namespace {

Uebersetzer uebersetzer_ = nullptr;

} // namespace

void UebersetzerSetzen(Uebersetzer uebersetzer) {
    uebersetzer_ = uebersetzer;
}

std::string Uebersetzt(const char* kontext, const char* deutsch) {
    if (uebersetzer_ != nullptr) {
        std::string text = uebersetzer_(kontext, deutsch);
        // An empty translation counts as none, so the German text is shown instead.
        if (!text.empty()) {
            return text;
        }
    }
    return deutsch;
}

std::string Einsetzen(std::string_view muster, std::initializer_list<std::string_view> teile) {
    std::string text;
    text.reserve(muster.size());
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        // Only % followed by 1 to 9 is a placeholder; %0 and a trailing % stay as written, and so
        // does a number past the parts, such as %3 with two parts.
        if (c == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
            const auto nummer = static_cast<std::size_t>(muster[i + 1] - '1');
            if (nummer < teile.size()) {
                text += *(teile.begin() + nummer);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace quirlan
