#pragma once

#include <array>
#include <optional>
#include <variant>

#include "table/Record.h"
#include "table/TableFile.h"

// Typed lookups in a sheet. Records are decoded from the file on demand and nothing is allocated. A cell
// that is absent, or of another kind than its member, reads as not given: no value, or else 0 or empty.
namespace table {
namespace detail {

struct Cell {
    const Grid& grid;
    const Grid::Column& column;
    std::uint32_t row;
    std::uint32_t groupStart;
};

// Each sets `field` and tells whether the cell gave it.

template <class Number>
requires std::is_same_v<Number, Int> || std::is_enum_v<Number>
inline bool readCell(const Cell& cell, Number& field) {
    const std::optional<Int> number = cell.grid.integer(cell.row, cell.column);
    field = static_cast<Number>(number.value_or(0));
    return number.has_value();
}

inline bool readCell(const Cell& cell, Sparse sparse) {
    return readCell(cell, sparse.field);
}

inline bool readCell(const Cell& cell, Text& field) {
    const std::optional<std::string_view> text = cell.grid.text(cell.row, cell.column);
    field = Text::view(text.value_or(""));
    return text.has_value();
}

inline bool readCell(const Cell& cell, IntList& field) {
    if (cell.grid.list(cell.row, cell.column, field)) return true;
    field = IntList();
    return false;
}

template <class... Kinds>
inline bool readCell(const Cell& cell, std::variant<Kinds...>& field) {
    return (readCell(cell, field.template emplace<Kinds>()) || ...);
}

template <class T>
inline bool readCell(const Cell& cell, std::optional<T>& field) {
    if (!readCell(cell, field.emplace())) field.reset();
    return field.has_value();
}

template <class T>
inline bool readCell(const Cell& cell, GroupWide<T> wide) {
    bool given = readCell(cell, wide.field);
    if constexpr (requires { wide.field.empty(); }) given = !wide.field.empty();
    return given || readCell({cell.grid, cell.column, cell.groupStart, cell.groupStart}, wide.field);
}

/// A grid with the record's fields matched to its columns, once.
template <class Record>
class RecordReader {
public:
    explicit RecordReader(const TableFile& file) : grid_(&file.grid()) {
        for (std::size_t i = 0; i < columns_.size(); ++i) columns_[i] = grid_->column(Record::kFieldNames[i]);
    }

    const Grid& grid() const { return *grid_; }

    /// Flattened, so that a record costs one call and not one a cell.
    [[gnu::flatten]] Record read(std::uint32_t row, std::uint32_t groupStart) const {
        Record record;
        record.forEachField([&](std::size_t index, auto& field) {
            readCell(Cell{*grid_, columns_[index], row, groupStart}, field);
        });
        return record;
    }

private:
    const Grid* grid_;
    std::array<Grid::Column, Record::kFieldNames.size()> columns_;
};

}  // namespace detail

/// A one-level table: a record under each key. Iterates over its records in key order.
template <class Record>
class Rows {
public:
    using value_type = Record;
    using const_iterator = IndexIterator<Rows, Record>;

    explicit Rows(const TableFile& file) : reader_(file) {}

    std::optional<Record> find(Int key) const {
        const Grid::Span rows = reader_.grid().find(key);
        if (rows.size == 0) return std::nullopt;
        return (*this)[rows.first];
    }
    bool contains(Int key) const { return reader_.grid().find(key).size != 0; }

    std::size_t size() const { return reader_.grid().rowCount(); }
    bool empty() const { return size() == 0; }
    /// By index from 0, not by key.
    Record operator[](std::size_t index) const { return reader_.read(index, index); }
    Int keyAt(std::size_t index) const { return reader_.grid().keyOf(index); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    detail::RecordReader<Record> reader_;
};

/// The records under one key of a two-level table, in position order, with their group-wide columns filled
/// in. A single record is a group of one, and a key that the table does not hold gives an empty group.
template <class Record>
class Group {
public:
    using value_type = Record;
    using const_iterator = IndexIterator<Group, Record>;

    Group(const detail::RecordReader<Record>& reader, Grid::Span rows) : reader_(&reader), rows_(rows) {}

    /// The record at `position`, counted from 1.
    std::optional<Record> atPosition(Int position) const {
        if (position < 1 || position > rows_.size) return std::nullopt;
        return (*this)[position - 1];
    }

    /// The first record whose `field` holds `value`. A position need not equal any field.
    template <class Field>
    std::optional<Record> findBy(Field Record::*field, const std::type_identity_t<Field>& value) const {
        for (Record record : *this) {
            if (record.*field == value) return record;
        }
        return std::nullopt;
    }

    /// The key of a group that is not empty.
    Int key() const { return reader_->grid().keyOf(rows_.first); }
    std::size_t size() const { return rows_.size; }
    bool empty() const { return rows_.size == 0; }
    /// By index from 0.
    Record operator[](std::size_t index) const { return reader_->read(rows_.first + index, rows_.first); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    const detail::RecordReader<Record>* reader_;
    Grid::Span rows_;
};

/// A two-level table: a group of records under each key. Iterates over its groups in key order.
template <class Record>
class Groups {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Group<Record>;
        using difference_type = std::ptrdiff_t;
        using reference = Group<Record>;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const detail::RecordReader<Record>& reader, std::uint32_t row)
            : reader_(&reader), row_(row) {}

        Group<Record> operator*() const { return {*reader_, reader_->grid().groupAt(row_)}; }
        const_iterator& operator++() {
            row_ += reader_->grid().groupAt(row_).size;
            return *this;
        }
        const_iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const const_iterator& other) const { return row_ == other.row_; }

    private:
        const detail::RecordReader<Record>* reader_ = nullptr;
        std::uint32_t row_ = 0;
    };

    explicit Groups(const TableFile& file) : reader_(file) {}

    Group<Record> find(Int key) const { return {reader_, reader_.grid().find(key)}; }
    bool contains(Int key) const { return !find(key).empty(); }

    const_iterator begin() const { return {reader_, 0}; }
    const_iterator end() const { return {reader_, reader_.grid().rowCount()}; }

    /// The first group whose key is at least `key`.
    const_iterator lowerBound(Int key) const { return {reader_, reader_.grid().lowerBound(key)}; }

private:
    detail::RecordReader<Record> reader_;
};

}  // namespace table
