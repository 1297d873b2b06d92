/*
 * Gives the default QSettings only once the application has an organization name.
 */
#include "Einstellungen.h"

#include <QCoreApplication>

namespace quirlan {

std::optional<QSettings> Einstellungen() {
    if (QCoreApplication::organizationName().isEmpty()) {
        return std::nullopt;
    }
    return std::make_optional<QSettings>();
}

} // namespace quirlan
