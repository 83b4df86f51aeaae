/*
 * Turns a value into the lines of a text tree, for the log or as one string. `TreeWriter` does it
 * by recursion: `step` writes one value and passes a table's contents to `entries`, which sorts
 * them and calls `step` for each, one level deeper. A new writer serves each call, so the record
 * of tables already met starts empty.
 */
#include "ui/extensions/Dump.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "ui/Globals.h"

namespace ui {
namespace {

constexpr const char* kUnnamed = "<var>";

const DumpTable* tableOf(const Dumpable& value) {
    const auto* table = std::get_if<std::reference_wrapper<const DumpTable>>(&value);
    return table ? &table->get() : nullptr;
}

struct PlainText {
    std::string operator()(std::monostate) const { return "nil"; }
    std::string operator()(std::reference_wrapper<const DumpTable>) const { return "table"; }
    std::string operator()(const auto& scalar) const { return fmt::format("{}", scalar); }
};

// The quotes tell the string "7" from the number 7.
std::string rendered(const Dumpable& value) {
    const std::string text = std::visit(PlainText(), value);
    return std::holds_alternative<std::string>(value) ? '"' + text + '"' : text;
}

// False sorts before true, so the keys 2, 2.5 and "a" come in that order. A NaN is sorted by its
// text, since it has no order among numbers and would break the sort.
std::tuple<bool, long double, std::string> sortKey(const Dumpable& key) {
    if (const auto* whole = std::get_if<std::int64_t>(&key)) return {false, *whole, ""};
    if (const auto* fraction = std::get_if<double>(&key); fraction && !std::isnan(*fraction)) {
        return {false, *fraction, ""};
    }
    return {true, 0, std::visit(PlainText(), key)};
}

class TreeWriter {
public:
    static std::vector<std::string> lines(const Dumpable& value, const std::string& description,
                                          int nesting) {
        TreeWriter writer(nesting);
        writer.step(value, rendered(description), "- ", 1, 0);
        return writer.lines_;
    }

private:
    explicit TreeWriter(int nesting) : nesting_(nesting) {}

    void step(const Dumpable& value, const std::string& label, const std::string& indent, int level,
              std::size_t width) {
        // The sizes are unsigned, so `max` keeps the difference from wrapping round when the label
        // is longer than `width`, as at the root, where `width` is 0.
        const std::string filled =
            indent + label + std::string(std::max(width, label.size()) - label.size(), ' ');
        const DumpTable* table = tableOf(value);
        if (!table) {
            lines_.push_back(filled + " = " + rendered(value));
        } else if (!met_.insert(table).second) {
            // This ends cycles, but it also meets a table that merely appears a second time, since
            // tables stay in `met_` after they are written.
            lines_.push_back(filled + " = *REF*");
        } else if (level > nesting_) {
            // The root is at level 1, so a nesting of 1 still opens the root and cuts off the
            // tables inside it, and a nesting of 0 cuts off the root.
            lines_.push_back(indent + label + " = *MAX NESTING*");
        } else {
            lines_.push_back(indent + label + " = {");
            entries(*table, indent + "    ", level + 1);
            lines_.push_back(indent + "}");
        }
    }

    // The table is taken by value, so that sorting leaves the caller's order alone. Nested tables
    // are only referred to, so their addresses in `met_` stay valid.
    void entries(DumpTable table, const std::string& indent, int level) {
        std::ranges::stable_sort(table.entries, {}, [](const auto& entry) { return sortKey(entry.first); });
        std::size_t width = 0;
        for (const auto& [key, value] : table.entries) width = std::max(width, rendered(key).size());
        for (const auto& [key, value] : table.entries) step(value, rendered(key), indent, level, width);
    }

    int nesting_;
    std::set<const DumpTable*> met_;
    std::vector<std::string> lines_;
};

}  // namespace

void dump(const Dumpable& value, const std::optional<std::string>& description, int nesting,
          std::source_location caller) {
    if (globals().isRelese) return;
    qo::logInfo(
        fmt::format("dump from: {}:{}: in {}", caller.file_name(), caller.line(), caller.function_name()));
    for (const std::string& line : TreeWriter::lines(value, description.value_or(kUnnamed), nesting)) {
        qo::logInfo(line);
    }
}

std::string printable(const Dumpable& value) {
    // A string on its own comes out without quotes; inside a table it has them.
    if (!tableOf(value)) return std::visit(PlainText(), value);
    return fmt::format("{}", fmt::join(TreeWriter::lines(value, kUnnamed, kDefaultNesting), "\n"));
}

}  // namespace ui
