#pragma once

#include <string_view>

#include "common/Series.h"

namespace workbooks {

/// The Chinese numeral of a number from 1 to 10.
inline std::string_view chineseNumeral(Int number) {
    constexpr std::string_view kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    if (number < 1 || number > std::ssize(kNumerals)) throwNotCovered(number);
    return kNumerals[number - 1];
}

}  // namespace workbooks
