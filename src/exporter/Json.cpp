/*
 * Serialises a table to JSON by visiting its values recursively and writing straight to the
 * stream. Writer picks the text for each kind of value, Brackets places separators and line
 * breaks, and literal leaves quoting and escaping to nlohmann::json. A list or map is spread over
 * lines only if something inside it holds a map, whereas writeSheet breaks its root and its groups
 * regardless.
 */
#include "exporter/Json.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

namespace exporter {
namespace {

using table::Value;

template <class Scalar>
std::string literal(const Scalar& scalar) {
    // The replace handler substitutes U+FFFD for invalid UTF-8, where the default one would throw.
    return nlohmann::json(scalar).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Whether the value is a map or holds one.
bool hasMap(const Value& value) {
    // The search descends only through lists, since reaching a map, even an empty one, already
    // settles it.
    const auto* list = value.as<Value::List>();
    return list ? std::any_of(list->begin(), list->end(), hasMap) : value.as<Value::Map>() != nullptr;
}

/// Writes the brackets and separators of an array or an object, on one line or one line an element.
class Brackets {
public:
    // The pair is the opening character followed by the closing one. The depth is that of the line
    // holding the closing bracket; elements go one level deeper.
    Brackets(std::ostream& out, std::string_view pair, int depth, bool broken)
        : out_(out), pair_(pair), depth_(depth), broken_(broken) {
        out_ << pair_[0];
    }

    // Called before each element rather than after it, so the first gets no comma and none trails
    // at the end.
    void next() {
        if (!empty_) out_ << (broken_ ? "," : ", ");
        if (broken_) newLine(depth_ + 1);
        empty_ = false;
    }

    void next(const table::Key& key) {
        next();
        // JSON allows only strings as object keys, so a key of another type is turned into text
        // and quoted too.
        out_ << literal(table::toString(key)) << ": ";
    }

    void close() {
        // Without elements no line was begun, so an empty array or object closes directly as [] or
        // {}.
        if (broken_ && !empty_) newLine(depth_);
        out_ << pair_[1];
    }

private:
    void newLine(int depth) { out_ << '\n' << std::string(2 * depth, ' '); }

    std::ostream& out_;
    std::string_view pair_;
    int depth_;
    bool broken_;
    bool empty_ = true;
};

struct Writer {
    std::ostream& out;
    int depth;

    void write(const Value& value) const { std::visit(*this, value.data()); }

    void operator()(std::monostate) const { out << "null"; }
    void operator()(table::Int number) const { out << number; }
    // A stream would by default cut a double to six significant digits, while the library writes
    // enough to read the same value back.
    void operator()(double fraction) const { out << literal(fraction); }
    void operator()(bool truth) const { out << literal(truth); }
    void operator()(const std::string& text) const { out << literal(text); }

    void operator()(const Value::List& list) const {
        Brackets array(out, "[]", depth, std::any_of(list.begin(), list.end(), hasMap));
        for (const Value& element : list) {
            array.next();
            Writer{out, depth + 1}.write(element);
        }
        array.close();
    }

    void operator()(const Value::Map& map) const {
        // A map {a: [1, 2]} stays on one line, while {a: {b: 1}} puts each entry of the outer map
        // on its own line and leaves the inner one whole.
        const bool broken =
            std::any_of(map.begin(), map.end(), [](const auto& e) { return hasMap(e.value); });
        Brackets object(out, "{}", depth, broken);
        for (const auto& [key, value] : map) {
            object.next(key);
            Writer{out, depth + 1}.write(value);
        }
        object.close();
    }
};

/// Record by record: rows share their lists and texts, so a sheet can be far larger than its file.
void writeSheet(std::ostream& out, const table::Grid& grid) {
    Brackets root(out, "{}", 0, true);
    for (std::uint32_t row = 0; row < grid.rowCount();) {
        root.next(grid.keyOf(row));
        // A group of 3 at row 4 gives end 7, so rows 4 to 6 share one array under one key. Only
        // writing a record moves the row on, so the loop relies on groups having at least one row.
        const std::uint32_t end = row + grid.groupAt(row).size;
        if (end == row + 1) {
            Writer{out, 1}.write(grid.record(row++));
            continue;
        }
        Brackets group(out, "[]", 1, true);
        while (row < end) {
            group.next();
            Writer{out, 2}.write(grid.record(row++));
        }
        group.close();
    }
    root.close();
}

}  // namespace

void writeJson(std::ostream& out, const table::TableFile& file) {
    if (file.shape() == table::Shape::HandWritten) {
        Writer{out, 0}.write(file.root());
    } else {
        writeSheet(out, file.grid());
    }
    out << '\n';
}

}  // namespace exporter
