/*
 * Turns the system clock into the two forms a reply is stored with, a local timestamp and a day
 * number, and turns day numbers back into text. Both forms come from one reading of the clock, so
 * they cannot fall on different sides of midnight.
 */
#include "progress/moment.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace varlenc {

namespace {

// The local date is counted as if it were a UTC date, so the number changes at local midnight: 4
// January 2027 is day 20822 in every time zone.
std::int32_t DayOf(int year, unsigned month, unsigned day) {
    const std::chrono::sys_days days{std::chrono::year{year} / std::chrono::month{month} /
                                     std::chrono::day{day}};
    return static_cast<std::int32_t>(days.time_since_epoch().count());
}

} // namespace

TMoment LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 48> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &local);
    // ISO 8601's extended form of the offset, +01:00, which strftime's %z does not write.
    const long minutes = local.tm_gmtoff / 60;
    // The sign is taken off before the split into hours and minutes, or both parts would carry it:
    // -210 minutes becomes -03:30.
    const long absolute = minutes < 0 ? -minutes : minutes;
    // Written over the terminating null that strftime left at `length`.
    std::snprintf(text.data() + length, text.size() - length, "%c%02ld:%02ld",
                  minutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    const std::string iso(text.data());
    return {iso, DayOf(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                       static_cast<unsigned>(local.tm_mday))};
}

std::string DayText(std::int32_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text.data();
}

TMoment NoonOf(std::int32_t day) {
    return {DayText(day) + "T12:00:00+00:00", day};
}

} // namespace varlenc
