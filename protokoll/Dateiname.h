#pragma once

#include "game/Aufgabenzaehler.h"

#include <string>
#include <string_view>

namespace quirlan {

// A name typed by a pupil or reported by the system, reduced to ASCII letters, digits, "-" and "_"
// (umlauts spelt out), starting with a letter or digit, at most 40 characters: it cannot leave
// the folder, name a hidden file or an option. "anders" when nothing is left.
[[nodiscard]] std::string SichererName(std::string_view name, std::string_view anders);

// The record's file name: the pupil, the local date and time, the machine and the process, so
// that two games on one machine or on two machines sharing a folder never meet:
// "Lena_2026-12-15_13-05-12_raum3-pc07_4711.csv".
[[nodiscard]] std::string Dateiname(std::string_view name, Uhrzeit zeit, std::string_view rechner,
                                    long prozess);

} // namespace quirlan
