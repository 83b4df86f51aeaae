/*
 * Opens a packed body and serves the longer lookups. The constructor reads the sizes and column
 * layouts, then cuts the rest into rows, seeds, slots and heap in that order, keeping pointers
 * into the given bytes. lowerBound and record later read cells through those pointers.
 */
#include "table/Grid.h"

#include "table/Convert.h"

namespace table {

Grid::Grid(std::string_view body) {
    ByteReader in(body);
    rowCount_ = in.read<std::uint32_t>();
    rowBytes_ = in.read<std::uint16_t>();
    slotCount_ = in.read<std::uint32_t>();
    if (rowBytes_ == 0 || !std::has_single_bit(slotCount_)) throw TableError("its row layout is impossible");

    // readColumn checks a column against rowBytes_, so the row size has to be read first.
    key_ = readColumn(in);
    following_ = readColumn(in);
    fields_.resize(in.read<std::uint8_t>());
    for (auto& [name, column] : fields_) {
        name = in.readText<std::uint8_t>();
        column = readColumn(in);
    }

    // A slot holds a row number: 5 rows take 3 bits and the mask 7. The size of the slot section
    // below depends on this width.
    slotBits_ = std::bit_width(rowCount_);
    slotMask_ = (std::uint64_t{1} << slotBits_) - 1;
    rows_ = in.take(rowCount_ * rowBytes_).data();
    seeds_ = in.take(bucketsFor(slotCount_) * sizeof(std::uint16_t)).data();
    slots_ = in.take((slotCount_ * slotBits_ + 7) / 8).data();
    heap_ = in.rest();
}

Grid::Column Grid::readColumn(ByteReader& in) const {
    const bool inHeap = in.read<std::uint8_t>() != 0;
    const unsigned offset = in.read<std::uint16_t>();
    const unsigned bits = in.read<std::uint8_t>();
    // With a shift of at most 7, a cell of 56 bits still fits in the 8 bytes it is loaded from.
    // Offset 13 gives byte 1 and shift 5.
    if (bits > kMaxCellBits || offset + bits > rowBytes_ * 8) {
        throw TableError("a column lies outside its row");
    }
    return {.mask = (std::uint64_t{1} << bits) - 1,
            .base = in.read<std::uint64_t>(),
            .byte = static_cast<std::uint16_t>(offset / 8),
            .shift = static_cast<std::uint8_t>(offset % 8),
            .inHeap = inHeap};
}

Grid::Column Grid::column(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field.first == name) return field.second;
    }
    return {};
}

std::uint32_t Grid::lowerBound(Int key) const {
    // With the keys 3, 3, 7, looking for 3 gives row 0, for 4 row 2, and for 8 row 3.
    std::uint32_t low = 0;
    for (std::uint32_t high = rowCount_; low < high;) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (keyOf(middle) < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

Value Grid::record(std::uint32_t row) const {
    Value::Map record;
    for (const auto& [name, column] : fields_) {
        // A cell that none of the three readers accepts is left out of the record.
        if (const auto number = integer(row, column)) {
            record.push_back({std::string(name), toValue(*number)});
        } else if (const auto words = text(row, column)) {
            record.push_back({std::string(name), toValue(std::string(*words))});
        } else if (IntList numbers; list(row, column, numbers)) {
            record.push_back({std::string(name), toValue(numbers)});
        }
    }
    return Value::Data(std::move(record));
}

}  // namespace table
