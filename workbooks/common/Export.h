#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include "table/Sheets.h"

namespace workbooks {

/// Announces a table to the exporter. A table's source ends with one constant of this class, which names the
/// table and the function that writes its content.
class Export {
public:
    template <class Record>
    Export(const table::OneLevel<Record>& table,
           std::type_identity_t<std::function<void(table::RowSheet<Record>&)>> write) {
        announceSheet<table::RowSheet<Record>>(table, std::move(write));
    }

    template <class Record>
    Export(const table::TwoLevels<Record>& table,
           std::type_identity_t<std::function<void(table::GroupSheet<Record>&)>> write) {
        announceSheet<table::GroupSheet<Record>>(table, std::move(write));
    }

    template <class Root>
    Export(const table::HandWritten<Root>& table, std::type_identity_t<std::function<Root()>> write) {
        announce(table.name, [write] { return table::packHandWritten(write()); });
    }

    static std::span<const table::TableSource> all();

private:
    template <class Sheet, class Table>
    static void announceSheet(const Table& table, std::function<void(Sheet&)> write) {
        announce(table.name, [table, write] {
            Sheet sheet(table);
            write(sheet);
            return sheet.pack();
        });
    }

    static void announce(std::string_view name, std::function<std::string()> pack);
};

}  // namespace workbooks
