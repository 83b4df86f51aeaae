#pragma once

#include <cstdint>

// Each operand counts by its low 32 bits, and a result is a signed 32-bit number.
namespace ui {

constexpr std::int32_t andOp(std::int64_t left, std::int64_t right) {
    return static_cast<std::int32_t>(left & right);
}

constexpr std::int32_t xorOp(std::int64_t left, std::int64_t right) {
    return static_cast<std::int32_t>(left ^ right);
}

/// Whether the two have a set bit in common.
constexpr bool boolAndOp(std::int64_t left, std::int64_t right) {
    return andOp(left, right) != 0;
}

}  // namespace ui
