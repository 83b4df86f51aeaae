#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/Cells.h"

namespace table {

/// The body of a sheet's file, read in place: bit-packed rows in key order, a hash index over their keys,
/// and a heap that holds each distinct list and text once (docs/table-format.md).
///
/// Opening checks the sizes of the sections and every read checks its own offset, so no content leads out
/// of the file. A cell that points nowhere reads as absent. The grid borrows the bytes that it is given,
/// and needs `kPadding` readable bytes after them.
class Grid {
public:
    static constexpr std::size_t kPadding = 8;
    static constexpr unsigned kMaxCellBits = 56;

    enum class HeapTag : std::uint8_t { Integer, Text, List32, List64 };

    /// Where a row keeps one cell: the code 0 is absent, and any other stands for `base + code`.
    /// A default column is absent in every row.
    struct Column {
        std::uint64_t mask = 0;
        std::uint64_t base = 0;
        std::uint16_t byte = 0;
        std::uint8_t shift = 0;
        bool inHeap = false;
    };

    /// The rows `first` to `first + size - 1`: the records under one key.
    struct Span {
        std::uint32_t first = 0;
        std::uint32_t size = 0;
    };

    /// A grid without rows.
    Grid() = default;
    explicit Grid(std::string_view body);

    /// The index is a perfect hash: a key's bucket holds a seed, chosen so that no two keys share a slot.
    /// Both results are taken modulo a power of two.
    static std::uint64_t bucketOf(Int key) { return scramble(key) >> 32; }
    static std::uint64_t slotOf(Int key, std::uint16_t seed) {
        const std::uint64_t hash = scramble(key);
        return scramble(hash ^ hash >> 32 ^ seed) >> 32;
    }
    static std::uint64_t bucketsFor(std::uint64_t slotCount) { return (slotCount + 3) / 4; }

    std::uint32_t rowCount() const { return rowCount_; }
    Column column(std::string_view name) const;

    Int keyOf(std::uint32_t row) const { return static_cast<Int>(key_.base + code(row, key_)); }

    /// The group that begins at `row`: never empty, and never past the last row.
    Span groupAt(std::uint32_t row) const {
        const std::uint64_t following = code(row, following_);
        return {row, static_cast<std::uint32_t>(following < rowCount_ - row ? following + 1 : 1)};
    }

    /// The rows under `key`; none if the sheet does not hold it.
    Span find(Int key) const {
        if (rowCount_ == 0) return {};
        const auto seed = load<std::uint16_t>(seeds_ + 2 * (bucketOf(key) & (bucketsFor(slotCount_) - 1)));
        const std::uint64_t bit = (slotOf(key, seed) & (slotCount_ - 1)) * slotBits_;
        const std::uint64_t row = (load<std::uint64_t>(slots_ + bit / 8) >> bit % 8) & slotMask_;
        return row < rowCount_ && keyOf(row) == key ? groupAt(row) : Span();
    }

    /// The first row whose key is at least `key`, or the row count.
    std::uint32_t lowerBound(Int key) const;

    std::optional<Int> integer(std::uint32_t row, const Column& column) const {
        if (column.inHeap) [[unlikely]] {
            const std::string_view node = heapNode(row, column);
            if (node.size() <= sizeof(Int) || HeapTag(node[0]) != HeapTag::Integer) return std::nullopt;
            return load<Int>(node.data() + 1);
        }
        const std::uint64_t cell = code(row, column);
        return cell == 0 ? std::nullopt : std::optional(static_cast<Int>(column.base + cell));
    }

    std::optional<std::string_view> text(std::uint32_t row, const Column& column) const {
        const std::string_view node = heapNode(row, column);
        if (node.size() < 3 || HeapTag(node[0]) != HeapTag::Text) return std::nullopt;
        const std::uint16_t size = load<std::uint16_t>(node.data() + 1);
        if (size > node.size() - 3) return std::nullopt;
        return node.substr(3, size);
    }

    /// Sets `list` and returns true if the cell holds a list.
    bool list(std::uint32_t row, const Column& column, IntList& list) const {
        const std::string_view node = heapNode(row, column);
        if (node.size() < 2) return false;
        const bool wide = HeapTag(node[0]) == HeapTag::List64;
        const std::uint32_t size = load<std::uint8_t>(node.data() + 1);
        if ((!wide && HeapTag(node[0]) != HeapTag::List32) || size * (wide ? 8 : 4) > node.size() - 2) {
            return false;
        }
        list = IntList::view(node.data() + 2, size, wide);
        return true;
    }

    /// A row in its stored form: its cells by field name, the absent ones left out.
    Value record(std::uint32_t row) const;

private:
    static std::uint64_t scramble(std::uint64_t bits) { return bits * 0x9E3779B97F4A7C15; }

    std::uint64_t code(std::uint32_t row, const Column& column) const {
        return (load<std::uint64_t>(rows_ + row * rowBytes_ + column.byte) >> column.shift) & column.mask;
    }

    /// The heap from the cell's node on; empty if the cell has none.
    std::string_view heapNode(std::uint32_t row, const Column& column) const {
        const std::uint64_t cell = code(row, column);
        const std::uint64_t offset = column.base + cell;
        if (!column.inHeap || cell == 0 || offset >= heap_.size()) return {};
        return {heap_.data() + offset, heap_.size() - offset};
    }

    Column readColumn(ByteReader& in) const;

    const char* rows_ = nullptr;
    std::size_t rowBytes_ = 0;
    std::uint32_t rowCount_ = 0;
    const char* seeds_ = nullptr;
    const char* slots_ = nullptr;
    std::uint64_t slotCount_ = 0;
    std::uint64_t slotBits_ = 0;
    std::uint64_t slotMask_ = 0;
    std::string_view heap_;
    Column key_;
    Column following_;
    std::vector<std::pair<std::string_view, Column>> fields_;
};

/// A record of a sheet under its key, as a map from field name to an integer, a text or a list of integers.
struct GridRow {
    Int key;
    Value record;
};

/// Packs `rows`, which stand in key order, into the body that Grid reads.
std::string packGrid(std::span<const std::string_view> fieldNames, std::span<const GridRow> rows);

}  // namespace table
