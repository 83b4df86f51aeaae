#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

#include "table/Cells.h"
#include "table/Keyed.h"

/// Makes the enclosing struct a table record: lists its members in stored order, each stored under its own
/// name. The workbook writes and the client reads this one struct. A member left out does not compile.
///
/// A member may be wrapped to say how it is stored: `groupWide(color)` in a sheet, `inlined(stages)` or
/// `at<1>(login)` in a hand-written table.
#define TABLE_RECORD(Type, ...) TABLE_DETAIL_MEMBERS(Type, false, __VA_ARGS__)

/// Like TABLE_RECORD for a hand-written entry whose members stand at the positions 1, 2, 3 ... An absent
/// member leaves a hole.
#define TABLE_TUPLE(Type, ...) TABLE_DETAIL_MEMBERS(Type, true, __VA_ARGS__)

#define TABLE_DETAIL_MEMBERS(Type, positional, ...)                                           \
    static constexpr bool kPositional = positional;                                           \
    static constexpr auto kFieldNames =                                                       \
        ::table::detail::splitNames<::table::detail::countNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    template <class Visitor>                                                                  \
    void forEachField(Visitor&& tableVisitor) {                                               \
        static_assert(!::table::detail::hasMoreMembers<Type, kFieldNames.size(), Visitor>,    \
                      "a member of " #Type " is missing from its field list");                \
        using ::table::at, ::table::groupWide, ::table::inlined;                              \
        ::table::detail::visitEach(tableVisitor, __VA_ARGS__);                                \
    }                                                                                         \
    bool operator==(const Type&) const = default

namespace table {

/// A set of ids, stored as a map from id to true.
using IdSet = std::set<Int>;

/// A column that a group fills in its first record only: an empty cell below reads as that first value.
template <class T>
struct GroupWide {
    T& field;
};

/// A member whose entries stand directly in the enclosing map: a record's fields, a `Keyed`'s integer keys
/// or a vector's positions.
template <class T>
struct Inlined {
    T& field;
};

/// A member that stands under an integer key.
template <Int Position, class T>
struct At {
    T& field;
};

/// A number of a sparse row: 0 is not written.
struct Sparse {
    Int& field;
};

template <class T>
GroupWide<T> groupWide(T& field) {
    return {field};
}
template <class T>
Inlined<T> inlined(T& field) {
    return {field};
}
template <Int Position, class T>
At<Position, T> at(T& field) {
    return {field};
}

/// Has `kFieldNames`, and `forEachField(visitor)` to call `visitor(index, field)` in stored order.
template <class T>
concept IsRecord = requires {
    T::kFieldNames;
};

namespace detail {

constexpr std::size_t countNames(std::string_view list) {
    std::size_t count = 1;
    for (const char c : list) count += c == ',';
    return count;
}

/// "id, groupWide(color)" gives "id" and "color".
template <std::size_t Count>
constexpr std::array<std::string_view, Count> splitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    std::size_t index = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == ',') ++index;
        if (list[i] == ',' || list[i] == ' ' || list[i] == '(') {
            start = i + 1;
        } else if (list[i] != ')') {
            names[index] = list.substr(start, i + 1 - start);
        }
    }
    return names;
}

template <class Visitor, class... Fields>
[[gnu::always_inline]] inline void visitEach(Visitor& visitor, Fields&&... fields) {
    std::size_t index = 0;
    (visitor(index++, fields), ...);
}

template <std::size_t>
struct Anything {
    template <class T>
    operator T() const {
        throw;
    }
};

template <class Type, std::size_t... Indexes>
constexpr bool takesInitializers(std::index_sequence<Indexes...>) {
    return requires {
        Type{Anything<Indexes>{}...};
    };
}

/// `Delay` puts the question off until `Type` is complete.
template <class Type, std::size_t Count, class Delay>
constexpr bool hasMoreMembers = takesInitializers<Type>(std::make_index_sequence<Count + 1>{});

}  // namespace detail
}  // namespace table
