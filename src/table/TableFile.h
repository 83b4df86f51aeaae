#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "table/Grid.h"

namespace table {

inline constexpr std::string_view kTableExtension = ".tbl";

enum class Shape : std::uint8_t { OneLevel = 1, TwoLevels = 2, HandWritten = 3 };

/// One table's file, checked and held in memory. Everything read from a sheet points into it.
///
/// A file that is cut short, has a bit flipped or is of another format version is refused when it is
/// opened, with a TableError that names the table and the fault. No file is refused for its content.
class TableFile {
public:
    /// The table is named after the file, whatever the file holds.
    static TableFile open(const std::string& path);
    static TableFile fromBytes(std::string name, std::string_view bytes);

    const std::string& name() const { return name_; }
    Shape shape() const { return shape_; }
    /// The workbook that exported it; empty for a hand-written table.
    std::string_view workbook() const { return workbook_; }

    /// A sheet's rows; a hand-written table has none.
    const Grid& grid() const { return grid_; }

    /// The whole table in its stored form. For tools and tests, and for decoding a hand-written table.
    Value root() const;

private:
    TableFile(std::string name, std::unique_ptr<char[]> bytes, std::size_t size, std::string_view origin);
    void parse(std::string_view bytes);
    Value storedGroup(Grid::Span group) const;

    std::string name_;
    std::unique_ptr<char[]> bytes_;
    Shape shape_{};
    std::string_view workbook_;
    std::string_view body_;
    Grid grid_;
};

/// The bytes of a file around a body made by packGrid or packTree.
std::string packFile(Shape shape, std::string_view workbook, std::string_view body);

/// `file` with its size and checksum put right, so that a file crafted by a test or a fuzzer gets as far as
/// its content. Bytes too few to hold them come back as they are.
std::string resealed(std::string file);

/// Differs for any two texts of one length that differ in a single bit.
std::uint64_t checksum(std::string_view bytes);

}  // namespace table
