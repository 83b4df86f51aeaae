#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <variant>
#include <vector>

namespace ui {

struct DumpTable;

/// A value for the log. It refers to a table and does not own it, so tables may share and contain each other.
using Dumpable = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                              std::reference_wrapper<const DumpTable>>;

struct DumpTable {
    std::vector<std::pair<Dumpable, Dumpable>> entries;
};

inline constexpr int kDefaultNesting = 10;

/// Logs the caller and then the value as a tree, a line an entry, at info level. Number keys come first, by
/// value, and the others follow by their text. Silent in release builds.
void dump(const Dumpable& value, const std::optional<std::string>& description = std::nullopt,
          int nesting = kDefaultNesting, std::source_location caller = std::source_location::current());

/// A table as the lines of its tree, and any other value in its plain text form.
std::string printable(const Dumpable& value);

}  // namespace ui
