#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "rules/common/ServerAge.h"

namespace rules {

/// The exported tables, read as the client reads them.
inline const Tables& content() {
    static const Tables tables{std::string(TABLE_DIR)};
    return tables;
}

/// A day of a server that has never merged.
inline ServerAge openDay(Int day) {
    return {.openDay = day};
}

/// A day of a server that has merged `count` times, long after it opened.
inline ServerAge mergeDay(Int count, Int day) {
    return {.openDay = 100 * count + day, .mergeCount = count, .mergeDay = day};
}

inline std::ostream& operator<<(std::ostream& out, const ServerAge& age) {
    return out << "open day " << age.openDay << ", merge " << age.mergeCount << " day " << age.mergeDay;
}

}  // namespace rules
