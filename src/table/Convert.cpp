/*
 * Converts the container kinds of stored values for the templates in the header. Reading goes
 * through numberedEntries, which makes a list and a map with integer keys read alike; writing a
 * positional record gathers a map that listIfUnbroken may turn into a list.
 */
#include "table/Convert.h"

namespace table {
namespace detail {

std::vector<std::pair<Int, const Value*>> numberedEntries(const Value& value) {
    // The pointers lead into `value`, which must outlive the result. List elements count from 1,
    // text keys are skipped, and a scalar gives no entries.
    std::vector<std::pair<Int, const Value*>> entries;
    if (const auto* list = value.as<Value::List>()) {
        for (const Value& element : *list) entries.emplace_back(entries.size() + 1, &element);
    } else if (const auto* map = value.as<Value::Map>()) {
        for (const Value::Entry& entry : *map) {
            if (const Int* number = std::get_if<Int>(&entry.key)) entries.emplace_back(*number, &entry.value);
        }
    }
    return entries;
}

void addEntries(Value::Map& map, const Value& inner) {
    if (const auto* entries = inner.as<Value::Map>()) {
        for (const auto& [key, value] : *entries) addEntry(map, key, value);
    } else {
        for (const auto& [position, value] : numberedEntries(inner)) addEntry(map, position, *value);
    }
}

Value listIfUnbroken(Value::Map map) {
    Value::List list;
    for (const auto& [key, value] : map) {
        // Keys 1, 2, 4 stop here at 4, where 3 is due, and the whole map is returned. An empty map
        // becomes an empty list.
        if (key != Key(std::ssize(list) + 1)) return Value::Data(map);
        list.push_back(value);
    }
    return Value::Data(std::move(list));
}

Key fieldKey(bool positional, std::size_t index, std::string_view name) {
    return positional ? Key(static_cast<Int>(index) + 1) : Key(std::string(name));
}

}  // namespace detail

Value Stored<IntList>::write(const IntList& list) {
    return toValue(list.toVector());
}

IntList Stored<IntList>::read(const Value& value) {
    return fromValue<std::vector<Int>>(value);
}

Value Stored<IdSet>::write(const IdSet& ids) {
    Value::Map map;
    for (const Int id : ids) addEntry(map, id, toValue(true));
    return Value::Data(std::move(map));
}

IdSet Stored<IdSet>::read(const Value& value) {
    IdSet ids;
    for (const auto& [id, held] : detail::numberedEntries(value)) {
        // The list true, false, true gives the ids 1 and 3.
        if (fromValue<bool>(*held)) ids.insert(id);
    }
    return ids;
}

}  // namespace table
