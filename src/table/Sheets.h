#pragma once

#include <vector>

#include "table/Tables.h"
#include "table/Tree.h"

// The writing side: what a workbook fills in, and how it becomes a file. A sheet writes each key into the
// field that repeats it, so that content states a key once. A key written twice is an error.
namespace table {

template <class Record>
class RowSheet {
public:
    explicit RowSheet(const OneLevel<Record>& table) : table_(table) {}

    Record& add(Int key, Record record) {
        if (table_.keyField) record.*table_.keyField = key;
        return rows_.add(key, std::move(record));
    }

    /// A record written earlier, to copy or to make an exception in.
    const Record& at(Int key) const { return rows_.at(key); }
    Record& edit(Int key) { return rows_.edit(key); }
    const Keyed<Record>& rows() const { return rows_; }

    std::string pack() const {
        std::vector<GridRow> rows;
        for (const auto& [key, record] : rows_) rows.push_back({key, toValue(record)});
        return packFile(Shape::OneLevel, table_.workbook, packGrid(Record::kFieldNames, rows));
    }

private:
    OneLevel<Record> table_;
    Keyed<Record> rows_;
};

template <class Record>
class GroupSheet {
public:
    explicit GroupSheet(const TwoLevels<Record>& table) : table_(table) {}

    /// Writes a whole group, in position order.
    std::vector<Record>& add(Int key, std::vector<Record> group) {
        for (Record& record : group) {
            if (table_.keyField) record.*table_.keyField = key;
        }
        return groups_.add(key, std::move(group));
    }

    /// A group written earlier, to copy or to make an exception in.
    const std::vector<Record>& at(Int key) const { return groups_.at(key); }
    std::vector<Record>& edit(Int key) { return groups_.edit(key); }
    const Keyed<std::vector<Record>>& groups() const { return groups_; }

    std::string pack() const {
        std::vector<GridRow> rows;
        for (const auto& [key, group] : groups_) {
            if (group.empty()) throw TableError("key " + std::to_string(key) + " has no record");
            for (const Record& record : group) rows.push_back({key, toValue(record)});
        }
        return packFile(Shape::TwoLevels, table_.workbook, packGrid(Record::kFieldNames, rows));
    }

private:
    TwoLevels<Record> table_;
    Keyed<std::vector<Record>> groups_;
};

template <class Root>
std::string packHandWritten(const Root& root) {
    return packFile(Shape::HandWritten, "", packTree(toValue(root)));
}

/// A table as the exporter sees it.
struct TableSource {
    std::string name;
    std::function<std::string()> pack;
};

}  // namespace table
