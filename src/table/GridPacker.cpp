/*
 * Packs records in key order into the body that Grid reads. Each field's values become small codes
 * relative to a base; values that do not fit that form go to a heap, and the codes are then their
 * offsets there. Adding a column reserves its bits in the row and writes its layout to a header,
 * so the key columns and all fields must be added before finish, which writes the rows, builds the
 * hash index and joins the sections. The bit widths, hash functions and section order must match
 * those in Grid.
 */
#include <algorithm>
#include <map>
#include <set>

#include "table/Grid.h"

namespace table {
namespace {

/// One column's cell in every row.
using Cells = std::vector<std::optional<Int>>;

// Bits are only ever set, so the target range must start as zeros. The lowest bit goes first, as
// Grid's shifted loads expect: the value 5 at offset 6 sets bit 6 of byte 0 and bit 0 of byte 1.
void setBits(std::string& bytes, std::uint64_t offset, std::uint64_t value) {
    for (; value != 0; value >>= 1, ++offset) {
        bytes[offset / 8] = static_cast<char>(bytes[offset / 8] | (value & 1) << offset % 8);
    }
}

/// A column as the codes that its rows store.
struct Codes {
    std::uint64_t base = 0;
    std::vector<std::uint64_t> codes;
};

/// The narrowest codes for `cells`, or none if their range is too wide for a row.
std::optional<Codes> encode(const Cells& cells) {
    std::optional<Int> least;
    for (const auto& cell : cells) {
        if (cell && (!least || *cell < *least)) least = cell;
    }
    // One below the least value, so that code 0 stays free for absent cells: 10, absent, 14 give
    // the base 9 and the codes 1, 0, 5. The arithmetic is unsigned and may wrap; the reader's
    // addition wraps back.
    Codes column{.base = static_cast<std::uint64_t>(least.value_or(0)) - 1};
    for (const auto& cell : cells) {
        const std::uint64_t code = cell ? static_cast<std::uint64_t>(*cell) - column.base : 0;
        // A present cell gets code 0 only when the values span the whole 64-bit range and the
        // difference wraps around.
        if (cell && (code == 0 || code >> Grid::kMaxCellBits != 0)) return std::nullopt;
        column.codes.push_back(code);
    }
    return column;
}

std::string heapNode(const Value& value) {
    std::string node;
    if (const Int* number = value.as<Int>()) {
        append(node, Grid::HeapTag::Integer);
        append(node, *number);
        return node;
    }
    if (const auto* text = value.as<std::string>()) {
        append(node, Grid::HeapTag::Text);
        appendText<std::uint16_t>(node, *text);
        return node;
    }
    const auto* list = value.as<Value::List>();
    if (!list || !std::all_of(list->begin(), list->end(), [](const Value& v) { return v.as<Int>(); })) {
        throw TableError("a sheet's cell holds an integer, a text or a list of integers");
    }
    // A negative number stays nonzero after the shift, so it makes the list wide too; the narrow
    // form is read back as unsigned. An empty list is narrow.
    const bool wide =
        std::any_of(list->begin(), list->end(), [](const Value& v) { return *v.as<Int>() >> 32; });
    append(node, wide ? Grid::HeapTag::List64 : Grid::HeapTag::List32);
    // The count is one byte, so a list of more than 255 numbers throws.
    appendLength<std::uint8_t>(node, list->size(), "a list");
    for (const Value& element : *list) {
        const Int number = *element.as<Int>();
        wide ? append(node, number) : append(node, static_cast<std::uint32_t>(number));
    }
    return node;
}

class GridPacker {
public:
    explicit GridPacker(std::span<const GridRow> rows) : rows_(rows) {
        Cells keys;
        for (const GridRow& row : rows) keys.push_back(row.key);
        const std::optional<Codes> keyCodes = encode(keys);
        if (!keyCodes) throw TableError("its keys lie too far apart");
        addColumn(keyColumns_, *keyCodes, false);

        // Counts the later rows with the same key, from the back because each count builds on the
        // next: the keys 5, 5, 5, 9 give 2, 1, 0, 0. These are plain counts with base 0, and
        // Grid::groupAt adds the row itself.
        Codes following{.codes = std::vector<std::uint64_t>(rows.size())};
        for (std::size_t row = rows.size(); row-- > 1;) {
            if (rows[row - 1].key == rows[row].key) following.codes[row - 1] = following.codes[row] + 1;
        }
        addColumn(keyColumns_, following, false);
    }

    void addField(std::string_view name) {
        const Key key = std::string(name);
        Cells cells;
        bool used = false;
        bool allIntegers = true;
        for (const GridRow& row : rows_) {
            const Value& value = row.record[key];
            cells.push_back(value.as<Int>() ? std::optional(*value.as<Int>()) : std::nullopt);
            used = used || !value.isAbsent();
            allIntegers = allIntegers && (value.isAbsent() || cells.back());
        }
        // A field that no row holds gets no column, and Grid::column then returns one that is
        // absent everywhere.
        if (!used) return;

        ++fieldCount_;
        appendText<std::uint8_t>(fieldColumns_, name);
        // A single text or list sends the whole column to the heap, and so do integers too far
        // apart for inline codes.
        if (const auto codes = allIntegers ? encode(cells) : std::nullopt) {
            addColumn(fieldColumns_, *codes, false);
            return;
        }
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const Value& value = rows_[row].record[key];
            // The cell now holds its node's heap offset in place of any integer; absent cells stay
            // empty.
            if (!value.isAbsent()) cells[row] = store(heapNode(value));
        }
        addColumn(fieldColumns_, encode(cells).value(), true);
    }

    std::string finish() const {
        // Without rows the columns need no bits, but Grid rejects a row of zero bytes. Otherwise
        // 13 bits round up to 2 bytes.
        const std::size_t rowBytes = std::max<std::size_t>(1, (rowBits_ + 7) / 8);
        std::string rows(rows_.size() * rowBytes, '\0');
        for (const auto& [codes, offset] : offsets_) {
            for (std::size_t row = 0; row < codes.size(); ++row) {
                setBits(rows, row * rowBytes * 8 + offset, codes[row]);
            }
        }
        // Grid finds slots by masking, so the count must be a power of two. 8 rows ask for 9 slots
        // and get 16; no rows still get one.
        const std::size_t slotCount = std::bit_ceil(rows_.size() + rows_.size() / 8);

        std::string body;
        appendLength<std::uint32_t>(body, rows_.size(), "the sheet");
        appendLength<std::uint16_t>(body, rowBytes, "a row");
        appendLength<std::uint32_t>(body, slotCount, "the sheet");
        body += keyColumns_;
        appendLength<std::uint8_t>(body, fieldCount_, "a row");
        // The constructor of Grid takes the sections in just this order.
        return body + fieldColumns_ + rows + index(slotCount) + heap_;
    }

private:
    /// Columns with equal codes, such as the key and the field that repeats it, share their bits.
    void addColumn(std::string& header, const Codes& column, bool inHeap) {
        std::uint64_t greatest = 0;
        for (const std::uint64_t code : column.codes) greatest = std::max(greatest, code);
        const auto bits = static_cast<std::uint8_t>(std::bit_width(greatest));
        // The base is not part of the lookup, so the values 10, 11, 12 and 1, 2, 3 share bits:
        // both have the codes 1, 2, 3. A column of zeros takes no bits.
        const auto [entry, isNew] = offsets_.try_emplace(column.codes, rowBits_);
        if (isNew) rowBits_ += bits;

        // The order and widths of these four items are what Grid::readColumn reads.
        append<std::uint8_t>(header, inHeap);
        appendLength<std::uint16_t>(header, entry->second, "a row");
        append(header, bits);
        append(header, column.base);
    }

    Int store(const std::string& node) {
        // The offset is taken before the heap grows, so it is where the new node will begin; an
        // equal node keeps its earlier offset.
        const auto [entry, isNew] = nodes_.try_emplace(node, heap_.size());
        if (isNew) heap_ += node;
        return entry->second;
    }

    /// The buckets' seeds, then the slots, each with the first row of a group.
    std::string index(std::size_t slotCount) const {
        std::vector<std::vector<std::size_t>> buckets(Grid::bucketsFor(slotCount));
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            // Equal keys hash alike under any seed, so a second row of a group could never get a
            // slot of its own. This relies on equal keys standing next to each other.
            if (row > 0 && rows_[row - 1].key == rows_[row].key) continue;
            // The bucket count is a power of two as well, so this remainder equals the mask in
            // Grid::find.
            buckets[Grid::bucketOf(rows_[row].key) % buckets.size()].push_back(row);
        }
        // The fullest buckets choose first, while most slots are free.
        std::multimap<std::size_t, std::size_t, std::greater<>> bySize;
        for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket) {
            bySize.emplace(buckets[bucket].size(), bucket);
        }

        const std::size_t slotBits = std::bit_width(rows_.size());
        std::string seeds(buckets.size() * sizeof(std::uint16_t), '\0');
        // A slot left unfilled reads as row 0. Grid::find compares that row's key with the one it
        // seeks, so a missing key still finds nothing.
        std::string slots((slotCount * slotBits + 7) / 8, '\0');
        std::vector<bool> taken(slotCount);
        for (const auto& [size, bucket] : bySize) {
            const std::uint16_t seed = freeSeed(buckets[bucket], taken);
            setBits(seeds, bucket * 16, seed);
            for (const std::size_t row : buckets[bucket]) {
                const std::size_t slot = Grid::slotOf(rows_[row].key, seed) % slotCount;
                // Later buckets must avoid this slot, so it is marked before the next seed is
                // sought.
                taken[slot] = true;
                setBits(slots, slot * slotBits, row);
            }
        }
        return seeds + slots;
    }

    /// The first seed that gives each row of the bucket a free slot of its own.
    std::uint16_t freeSeed(const std::vector<std::size_t>& bucket, const std::vector<bool>& taken) const {
        // The counter is wider than the seed; a 16-bit one would wrap to 0 and the loop would not
        // end.
        for (unsigned seed = 0; seed <= UINT16_MAX; ++seed) {
            std::set<std::size_t> chosen;
            const auto findsSlot = [&](std::size_t row) {
                const std::size_t slot = Grid::slotOf(rows_[row].key, seed) % taken.size();
                // Fails on a slot held by an earlier bucket or by another row of this one;
                // `chosen` starts empty for each seed. An empty bucket passes at once with seed 0.
                return !taken[slot] && chosen.insert(slot).second;
            };
            if (std::all_of(bucket.begin(), bucket.end(), findsSlot)) return seed;
        }
        throw TableError("its keys cannot be indexed");
    }

    // Borrowed: the rows must outlive the packer, which reads them again in addField and finish.
    std::span<const GridRow> rows_;
    std::string keyColumns_;
    std::string fieldColumns_;
    std::size_t fieldCount_ = 0;
    std::size_t rowBits_ = 0;
    std::map<std::vector<std::uint64_t>, std::size_t> offsets_;
    std::string heap_;
    std::map<std::string, Int> nodes_;
};

}  // namespace

std::string packGrid(std::span<const std::string_view> fieldNames, std::span<const GridRow> rows) {
    GridPacker packer(rows);
    // The order of the names becomes the order of the columns, and so of the fields in
    // Grid::record.
    for (const std::string_view name : fieldNames) packer.addField(name);
    return packer.finish();
}

}  // namespace table
