/*
 * Implements lookup, comparison and map building for untyped table values. A lookup that finds
 * nothing yields an absent value and no error, so lookups can be chained through missing levels.
 * Building is stricter: addEntry refuses a key that is already there.
 */
#include "table/Value.h"

#include <algorithm>

namespace table {

std::string toString(const Key& key) {
    const Int* number = std::get_if<Int>(&key);
    return number ? std::to_string(*number) : std::get<std::string>(key);
}

// Out of line, so that the variant's machinery is compiled once and not in every workbook.
Value::Value() = default;
Value::Value(Data data) : data_(std::move(data)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const {
    // The kind counts as well as the content, so the Int 1 and the double 1.0 are unequal. Maps
    // are vectors, so the order of their entries matters too.
    return data_ == other.data_;
}

const Value& Value::operator[](const Key& key) const {
    // One shared object, so that a miss can return a reference that outlives this value.
    static const Value absent;
    if (const Map* map = as<Map>()) {
        const auto entry =
            std::find_if(map->begin(), map->end(), [&](const Entry& e) { return e.key == key; });
        return entry == map->end() ? absent : entry->value;
    }
    const List* list = as<List>();
    const Int* position = std::get_if<Int>(&key);
    // Positions count from 1: in a list of three, key 3 reads index 2, while 0 and 4 give absent.
    // The null checks must stay ahead of the dereferences.
    const bool held = list && position && *position >= 1 && *position <= std::ssize(*list);
    return held ? (*list)[*position - 1] : absent;
}

void addEntry(Value::Map& map, Key key, Value value) {
    // Tested before the search for duplicates, so an absent value under a key already held is
    // ignored and raises nothing.
    if (value.isAbsent()) return;
    if (std::any_of(map.begin(), map.end(), [&](const Value::Entry& e) { return e.key == key; })) {
        throwWrittenTwice(key);
    }
    map.push_back({std::move(key), std::move(value)});
}

void throwWrittenTwice(const Key& key) {
    throw TableError("key " + toString(key) + " is written twice");
}

void throwNotWritten(const Key& key) {
    throw TableError("key " + toString(key) + " has not been written");
}

}  // namespace table
