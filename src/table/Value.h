#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace table {

/// Every table number is held in 64 bits.
using Int = std::int64_t;

/// A table file that cannot be used, or content that cannot be written as one.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A map's key: a number (a position counts from 1) or a field name.
using Key = std::variant<Int, std::string>;

std::string toString(const Key& key);

/// Anything that a table can hold, exactly as it is stored: absent, 0, "", the empty list and the list of
/// only 0 are five different values. A map keeps its entries in written order and holds no absent value.
///
/// This is the untyped form, for the file format and for tools. Game code reads typed records.
class Value {
public:
    struct Entry;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;
    using Data = std::variant<std::monostate, Int, double, bool, std::string, List, Map>;

    Value();
    Value(Data data);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    const Data& data() const { return data_; }
    bool isAbsent() const { return data_.index() == 0; }

    /// The value if it is a `T`, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&data_);
    }

    /// A map's value under `key`, or a list's at that position; absent if there is none.
    const Value& operator[](const Key& key) const;

    bool operator==(const Value& other) const;

private:
    Data data_;
};

struct Value::Entry {
    Key key;
    Value value;

    bool operator==(const Entry&) const = default;
};

/// Appends an entry unless `value` is absent. A key that the map already holds is an error.
void addEntry(Value::Map& map, Key key, Value value);

[[noreturn]] void throwWrittenTwice(const Key& key);
[[noreturn]] void throwNotWritten(const Key& key);

}  // namespace table
