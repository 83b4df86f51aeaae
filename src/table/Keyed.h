#pragma once

#include <initializer_list>
#include <map>

#include "table/Value.h"

namespace table {

/// Values under integer keys, in ascending key order. Unlike std::map it refuses a key written twice.
template <class T>
class Keyed {
public:
    using value_type = std::pair<const Int, T>;
    using const_iterator = typename std::map<Int, T>::const_iterator;

    Keyed() = default;
    Keyed(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) add(key, value);
    }

    T& add(Int key, T value) {
        const auto [entry, added] = entries_.try_emplace(key, std::move(value));
        if (!added) throwWrittenTwice(key);
        return entry->second;
    }

    /// The value under `key`, or null.
    const T* find(Int key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    /// For workbooks: a value written earlier, to copy or to make an exception in.
    const T& at(Int key) const {
        const T* value = find(key);
        if (!value) throwNotWritten(key);
        return *value;
    }
    T& edit(Int key) { return const_cast<T&>(at(key)); }

    bool contains(Int key) const { return entries_.contains(key); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator lowerBound(Int key) const { return entries_.lower_bound(key); }

    bool operator==(const Keyed&) const = default;

private:
    std::map<Int, T> entries_;
};

}  // namespace table
