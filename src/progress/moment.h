#pragma once
// The time of a reply: the local date and time as ISO 8601 text, and the local day it falls on,
// counted from 1 January 1970, which is what the scheduler counts intervals in.

#include <cstdint>
#include <functional>
#include <string>

namespace varlenc {

struct TMoment {
    std::string Iso; // "2027-01-04T18:05:31+01:00"
    std::int32_t Day = 0;
};

using TClock = std::function<TMoment()>;

// The system clock in the local time zone.
TMoment LocalNow();
// A day as "2027-01-04".
std::string DayText(std::int32_t day);
// Noon of that day, for a clock that tests and simulations set.
TMoment NoonOf(std::int32_t day);

} // namespace varlenc
