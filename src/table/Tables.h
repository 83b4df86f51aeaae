#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "table/Convert.h"
#include "table/Readers.h"

namespace table {

// A table is declared once, as a constant of one of these three types. The workbook that writes it and the
// code that reads it both name that constant.

/// `keyField` is the field that repeats the key, if the records have one.
template <class Record>
struct OneLevel {
    std::string_view name;
    std::string_view workbook;
    Int Record::*keyField = nullptr;
};

template <class Record>
struct TwoLevels {
    std::string_view name;
    std::string_view workbook;
    Int Record::*keyField = nullptr;
};

/// `Root` is a record or any other type that Convert.h can store.
template <class Root>
struct HandWritten {
    std::string_view name;
};

/// The client's tables by name, each opened on first use and kept. What a lookup returns stays valid for as
/// long as this object lives. Not for use from several threads.
///
/// A sheet is read in place. A hand-written table is decoded once, when it is first read.
class Tables {
public:
    /// The paths at which a table's file, such as "BossMapData.tbl", exists, the preferred one first.
    using Locator = std::function<std::vector<std::string>(const std::string& fileName)>;
    /// Told of a damaged file that gives way to the next one.
    using FaultHandler = std::function<void(const std::exception_ptr&)>;

    Tables(Locator locate, FaultHandler onDamagedFile);
    /// The tables of one folder.
    explicit Tables(const std::string& folder);

    /// Throws TableError if the name is no table name or no undamaged file of that table exists.
    const TableFile& open(std::string_view name) const;

    template <class Record>
    const Rows<Record>& operator[](const OneLevel<Record>& table) const {
        return reader<Rows<Record>>(table.name, [](const TableFile& file) { return Rows<Record>(file); });
    }

    template <class Record>
    const Groups<Record>& operator[](const TwoLevels<Record>& table) const {
        return reader<Groups<Record>>(table.name, [](const TableFile& file) { return Groups<Record>(file); });
    }

    template <class Root>
    const Root& operator[](const HandWritten<Root>& table) const {
        return reader<Root>(table.name, [](const TableFile& file) { return fromValue<Root>(file.root()); });
    }

private:
    struct Entry {
        TableFile file;
        std::vector<std::pair<const std::type_info*, std::shared_ptr<const void>>> readers;
    };

    template <class Reader, class Make>
    const Reader& reader(std::string_view name, Make make) const {
        Entry& table = entry(name);
        for (const auto& [type, reader] : table.readers) {
            if (*type == typeid(Reader)) return *static_cast<const Reader*>(reader.get());
        }
        const auto reader = std::make_shared<const Reader>(make(table.file));
        table.readers.emplace_back(&typeid(Reader), reader);
        return *reader;
    }

    Entry& entry(std::string_view name) const;
    TableFile openFirstUndamaged(const std::string& name) const;

    Locator locate_;
    FaultHandler onDamagedFile_;
    mutable std::map<std::string, Entry, std::less<>> entries_;
};

/// Letters, digits and underscores only, so that a name cannot lead out of the table folder.
bool isTableName(std::string_view name);

}  // namespace table
