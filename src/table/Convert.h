#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "table/Record.h"

// Between typed records and stored values. Reading never fails on content: what is missing, or of another
// kind than the member, reads as not given (0, empty, or no value).
namespace table {

/// How a `T` is stored. `write` gives the stored value, `read` the typed one, and `fits` tells whether a
/// stored value has the form of a `T`, which is how a std::variant chooses its alternative.
template <class T>
struct Stored;

template <class T>
Value toValue(const T& typed) {
    return Stored<T>::write(typed);
}

template <class T>
T fromValue(const Value& value) {
    return Stored<T>::read(value);
}

namespace detail {

template <class T, class Kind>
struct StoredScalar {
    static Value write(const T& typed) { return Value::Data(static_cast<Kind>(typed)); }
    static bool fits(const Value& value) { return value.as<Kind>() != nullptr; }
    static T read(const Value& value) { return fits(value) ? static_cast<T>(*value.as<Kind>()) : T{}; }
};

inline bool isContainer(const Value& value) {
    return value.as<Value::Map>() || value.as<Value::List>();
}

/// The entries of a map or a list that stand under a number.
std::vector<std::pair<Int, const Value*>> numberedEntries(const Value& value);

/// Adds the entries of the map or list `inner` to `map`.
void addEntries(Value::Map& map, const Value& inner);

/// A list if `map` holds the positions 1 to n without a hole, else the map.
Value listIfUnbroken(Value::Map map);

/// The part of a record's stored value that belongs to a member.
template <class T>
struct Slot {
    using Type = T;
    static T& member(T& field) { return field; }
    static const Value& find(const Value& record, const Key& key) { return record[key]; }
    static void add(Value::Map& record, Key key, Value value) {
        addEntry(record, std::move(key), std::move(value));
    }
};

template <class T>
struct Slot<GroupWide<T>> : Slot<T> {
    static T& member(GroupWide<T> wrapper) { return wrapper.field; }
};

template <class T>
struct Slot<Inlined<T>> {
    using Type = T;
    static T& member(Inlined<T> wrapper) { return wrapper.field; }
    static const Value& find(const Value& record, const Key&) { return record; }
    static void add(Value::Map& record, const Key&, const Value& value) { addEntries(record, value); }
};

template <Int Position, class T>
struct Slot<At<Position, T>> {
    using Type = T;
    static T& member(At<Position, T> wrapper) { return wrapper.field; }
    static const Value& find(const Value& record, const Key&) { return record[Position]; }
    static void add(Value::Map& record, const Key&, Value value) {
        addEntry(record, Position, std::move(value));
    }
};

template <>
struct Slot<Sparse> : Slot<Int> {
    static Int& member(Sparse wrapper) { return wrapper.field; }
    static void add(Value::Map& record, Key key, Value value) {
        if (*value.as<Int>() != 0) addEntry(record, std::move(key), std::move(value));
    }
};

Key fieldKey(bool positional, std::size_t index, std::string_view name);

}  // namespace detail

template <>
struct Stored<Int> : detail::StoredScalar<Int, Int> {};
template <>
struct Stored<double> : detail::StoredScalar<double, double> {};
template <>
struct Stored<bool> : detail::StoredScalar<bool, bool> {};
template <>
struct Stored<std::string> : detail::StoredScalar<std::string, std::string> {};
template <class T>
requires std::is_enum_v<T>
struct Stored<T> : detail::StoredScalar<T, Int> {
};

template <>
struct Stored<Text> {
    static Value write(const Text& text) { return Value::Data(std::string(text.str())); }
    static bool fits(const Value& value) { return Stored<std::string>::fits(value); }
    static Text read(const Value& value) { return fromValue<std::string>(value); }
};

template <>
struct Stored<IntList> {
    static Value write(const IntList& list);
    static bool fits(const Value& value) { return detail::isContainer(value); }
    static IntList read(const Value& value);
};

template <>
struct Stored<IdSet> {
    static Value write(const IdSet& ids);
    static bool fits(const Value& value) { return detail::isContainer(value); }
    static IdSet read(const Value& value);
};

template <class T>
struct Stored<std::optional<T>> {
    static Value write(const std::optional<T>& typed) { return typed ? toValue(*typed) : Value(); }
    static bool fits(const Value&) { return true; }
    static std::optional<T> read(const Value& value) {
        if (!Stored<T>::fits(value) && !(IsRecord<T> && detail::isContainer(value))) return std::nullopt;
        return fromValue<T>(value);
    }
};

template <class T>
struct Stored<std::vector<T>> {
    static Value write(const std::vector<T>& elements) {
        Value::List list;
        for (const T& element : elements) list.push_back(toValue(element));
        return Value::Data(std::move(list));
    }
    static bool fits(const Value& value) { return detail::isContainer(value); }
    static std::vector<T> read(const Value& value) {
        std::vector<T> elements;
        for (const auto& entry : detail::numberedEntries(value)) {
            elements.push_back(fromValue<T>(*entry.second));
        }
        return elements;
    }
};

template <class T>
struct Stored<Keyed<T>> {
    static Value write(const Keyed<T>& entries) {
        Value::Map map;
        for (const auto& entry : entries) addEntry(map, entry.first, toValue(entry.second));
        return Value::Data(std::move(map));
    }
    static bool fits(const Value& value) { return detail::isContainer(value); }
    static Keyed<T> read(const Value& value) {
        Keyed<T> entries;
        for (const auto& entry : detail::numberedEntries(value)) {
            if (!entries.contains(entry.first)) entries.add(entry.first, fromValue<T>(*entry.second));
        }
        return entries;
    }
};

/// Reads as the first alternative that fits, or as the last one if none does.
template <class... Alternatives>
struct Stored<std::variant<Alternatives...>> {
    using Variant = std::variant<Alternatives...>;

    static Value write(const Variant& typed) {
        return std::visit([](const auto& alternative) { return toValue(alternative); }, typed);
    }
    static bool fits(const Value& value) { return (Stored<Alternatives>::fits(value) || ...); }
    template <std::size_t Index = 0>
    static Variant read(const Value& value) {
        using T = std::variant_alternative_t<Index, Variant>;
        if constexpr (Index + 1 < sizeof...(Alternatives)) {
            if (!Stored<T>::fits(value)) return read<Index + 1>(value);
        }
        return Variant(std::in_place_index<Index>, fromValue<T>(value));
    }
};

/// A record fits a value that holds every member of it that is not optional.
template <IsRecord T>
struct Stored<T> {
    static Value write(const T& record) {
        Value::Map map;
        // Only reads; a record has the one visiting function for both directions.
        const_cast<T&>(record).forEachField([&]<class Field>(std::size_t index, Field& field) {
            detail::Slot<Field>::add(map, key(index), toValue(detail::Slot<Field>::member(field)));
        });
        return T::kPositional ? detail::listIfUnbroken(std::move(map)) : Value(std::move(map));
    }
    static bool fits(const Value& value) {
        bool all = detail::isContainer(value);
        T record{};
        record.forEachField([&]<class Field>(std::size_t index, Field&) {
            using Slot = detail::Slot<Field>;
            all = all && Stored<typename Slot::Type>::fits(Slot::find(value, key(index)));
        });
        return all;
    }
    static T read(const Value& value) {
        T record{};
        record.forEachField([&]<class Field>(std::size_t index, Field& field) {
            using Slot = detail::Slot<Field>;
            Slot::member(field) = fromValue<typename Slot::Type>(Slot::find(value, key(index)));
        });
        return record;
    }

private:
    static Key key(std::size_t index) {
        return detail::fieldKey(T::kPositional, index, T::kFieldNames[index]);
    }
};

/// The name under which a record stores `member`; empty for a null member.
template <IsRecord T, class Member>
std::string_view fieldName(Member T::*member) {
    std::string_view name;
    if (!member) return name;
    T record{};
    record.forEachField([&]<class Field>(std::size_t index, Field& field) {
        using Slot = detail::Slot<Field>;
        if constexpr (std::is_same_v<typename Slot::Type, Member>) {
            if (&Slot::member(field) == &(record.*member)) name = T::kFieldNames[index];
        }
    });
    return name;
}

}  // namespace table
