#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "rules/common/Profession.h"

namespace rules::attributes {

// clang-format off
#define ATTRIBUTE_CODES \
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z, \
    a1, a2, a3, a4, a5, a6, a7, a8, a9, a0, \
    b1, b2, b3, b4, b5, b6, b7, b8, b9, b0, \
    c1, c2, c3, c9, c0,                     \
    d1, d2, d3, d4, d5, d6, d7, d8, d9, d0, \
    e1, e2, e3, e4, e5, e6, e7, e8, e9, e0, \
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f0, \
    g1, g6, g7, g8, g9, g0,                 \
    h1, h2, h3, h6, h9,                     \
    i0, i1, i2, i3, i4, i5, i6, i7, i8, i9, \
    j0, j1, j2, j3, j4, j5, j6, j7, j8, j9, \
    k0, k1, k2, k3, k4, k5, k6, k7, k8, k9, \
    l0, l1, l2, l3, l4
#define ATTRIBUTE_QUOTE_ALL(...) #__VA_ARGS__
#define ATTRIBUTE_QUOTE(codes) ATTRIBUTE_QUOTE_ALL(codes)
// clang-format on

/// The attribute codes, in the column order of the attribute tables.
///
/// a is maximum hit points and b maximum magic points. Then come pairs of a minimum and a maximum: c, d the
/// warrior's attack; e, f magic attack; g, h priest attack; i, j defence; k, l magic defence. The second
/// block, d4 to e6, repeats the kinds of a and of c to n.
enum class Code : std::uint8_t { ATTRIBUTE_CODES };

inline constexpr std::size_t kCodeCount = static_cast<std::size_t>(Code::l4) + 1;
inline constexpr auto kCodeNames = table::detail::splitNames<kCodeCount>(ATTRIBUTE_QUOTE(ATTRIBUTE_CODES));

#undef ATTRIBUTE_QUOTE
#undef ATTRIBUTE_QUOTE_ALL
#undef ATTRIBUTE_CODES

inline constexpr std::array<Code, kCodeCount> kCodes = [] {
    std::array<Code, kCodeCount> codes{};
    for (std::size_t index = 0; index < kCodeCount; ++index) codes[index] = static_cast<Code>(index);
    return codes;
}();

struct CodePair {
    Code min;
    Code max;
};

/// The codes under which a profession holds its attack.
constexpr CodePair attackCodes(Profession profession) {
    using enum Code;
    if (profession == Profession::Magic) return {e, f};
    return profession == Profession::Priest ? CodePair{g, h} : CodePair{c, d};
}

/// The code of the same kind in the second block; only a and c to n have one.
constexpr std::optional<Code> secondBlockTwin(Code code) {
    if (code == Code::a) return Code::d4;
    if (code < Code::c || code > Code::n) return std::nullopt;
    return static_cast<Code>(static_cast<int>(Code::d5) + static_cast<int>(code) - static_cast<int>(Code::c));
}

/// A value for every attribute code. A table stores only those that are not 0.
class AttributeSet {
public:
    AttributeSet() = default;
    AttributeSet(std::initializer_list<std::pair<Code, Int>> values) {
        for (const auto& [code, value] : values) (*this)[code] = value;
    }

    Int operator[](Code code) const { return values_[static_cast<std::size_t>(code)]; }
    Int& operator[](Code code) { return values_[static_cast<std::size_t>(code)]; }

    bool operator==(const AttributeSet&) const = default;

    static constexpr bool kPositional = false;
    static constexpr auto kFieldNames = kCodeNames;

    template <class Visitor>
    void forEachField(Visitor&& visitor) {
        for (std::size_t index = 0; index < kCodeCount; ++index) {
            table::Sparse field{values_[index]};
            visitor(index, field);
        }
    }

private:
    std::array<Int, kCodeCount> values_{};
};

}  // namespace rules::attributes
