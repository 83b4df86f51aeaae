/*
 * Wraps a table body in a checked byte format and takes it out again. The file is a preamble of
 * magic, version and total size, then the shape, the workbook name and the body, then a checksum
 * over all of that. `open` and `fromBytes` both hand a buffer to the private constructor, where
 * `parse` verifies the wrapping before it reads the content, and `root` later turns the body into
 * a `Value`.
 */
#include "table/TableFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "table/Tree.h"

namespace table {
namespace {

constexpr std::string_view kMagic = "GTBL";
constexpr std::uint16_t kFormatVersion = 1;
// 4 bytes of magic and 2 of version put the size at offset 6, so the preamble is 10 bytes long.
constexpr std::size_t kSizeOffset = kMagic.size() + sizeof kFormatVersion;
constexpr std::size_t kPreambleSize = kSizeOffset + sizeof(std::uint32_t);
constexpr std::size_t kChecksumSize = sizeof(std::uint64_t);
constexpr std::size_t kMaxFileSize = 64 << 20;
static_assert(kChecksumSize >= Grid::kPadding, "the checksum doubles as the grid's padding");

/// One to one in each argument, so a changed word changes every later state.
std::uint64_t mix(std::uint64_t state, std::uint64_t word) {
    // The multiplier is odd, so the product can be undone modulo 2^64, as can the xor and the
    // rotation.
    return std::rotl((state ^ word) * 0xD6E8FEB86659FD93, 29);
}

TableError faultIn(const std::string& name, std::string_view origin, std::string_view fault) {
    return TableError("table " + name + " (" + std::string(origin) + "): " + std::string(fault));
}

}  // namespace

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t a = 1, b = 2, c = 3, d = bytes.size();  // Four lanes keep the multiplier busy.
    for (; bytes.size() >= 32; bytes.remove_prefix(32)) {
        a = mix(a, load<std::uint64_t>(bytes.data()));
        b = mix(b, load<std::uint64_t>(bytes.data() + 8));
        c = mix(c, load<std::uint64_t>(bytes.data() + 16));
        d = mix(d, load<std::uint64_t>(bytes.data() + 24));
    }
    // Takes the last 0 to 31 bytes one by one; the cast makes the result independent of whether
    // char is signed.
    for (const char byte : bytes) a = mix(a, static_cast<unsigned char>(byte));
    return mix(mix(mix(a, b), c), d);
}

std::string packFile(Shape shape, std::string_view workbook, std::string_view body) {
    std::string content;
    append(content, shape);
    appendText<std::uint8_t>(content, workbook);
    content += body;

    std::string file(kMagic);
    append(file, kFormatVersion);
    // Counts the whole file, checksum included: 100 bytes of content give 10 + 100 + 8 = 118.
    appendLength<std::uint32_t>(file, kPreambleSize + content.size() + kChecksumSize, "the table");
    file += content;
    append(file, checksum(file));
    return file;
}

std::string resealed(std::string file) {
    if (file.size() < kPreambleSize + kChecksumSize) return file;
    const auto size = static_cast<std::uint32_t>(file.size());
    // The size goes in first because the checksum covers it; dropping 8 bytes and appending 8
    // leaves the length as stated.
    std::memcpy(file.data() + kSizeOffset, &size, sizeof size);
    file.resize(file.size() - kChecksumSize);
    append(file, checksum(file));
    return file;
}

TableFile TableFile::open(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem();
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) throw faultIn(name, path, error.message());
    if (size > kMaxFileSize) throw faultIn(name, path, "it is too large to be a table file");

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw faultIn(name, path, std::generic_category().message(errno));
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    auto bytes = std::make_unique_for_overwrite<char[]>(size);
    const std::size_t read = std::fread(bytes.get(), 1, size, file.get());
    // Passes on the count that was read, not the expected size, so `parse` judges a short read by
    // the bytes that arrived.
    return {name, std::move(bytes), read, path};
}

TableFile TableFile::fromBytes(std::string name, std::string_view bytes) {
    auto copy = std::make_unique_for_overwrite<char[]>(bytes.size());
    bytes.copy(copy.get(), bytes.size());
    return {std::move(name), std::move(copy), bytes.size(), "in memory"};
}

TableFile::TableFile(std::string name, std::unique_ptr<char[]> bytes, std::size_t size,
                     std::string_view origin)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
    // `parse` throws the bare fault; the table's name and origin are added here, for files and
    // memory alike.
    try {
        parse({bytes_.get(), size});
    } catch (const TableError& fault) {
        throw faultIn(name_, origin, fault.what());
    }
}

void TableFile::parse(std::string_view bytes) {
    // Keeps the subtraction below from wrapping: the smallest size let through is 10 + 8 = 18
    // bytes.
    if (bytes.size() < kPreambleSize + kChecksumSize) throw TableError("the file is cut short");
    const std::string_view summed = bytes.substr(0, bytes.size() - kChecksumSize);
    ByteReader in(summed);
    if (in.take(kMagic.size()) != kMagic) throw TableError("it is not a table file");
    // Checked ahead of the checksum so that a file of another version is reported as that, not as
    // damaged.
    if (const auto version = in.read<std::uint16_t>(); version != kFormatVersion) {
        throw TableError("it has format version " + std::to_string(version) + ", not " +
                         std::to_string(kFormatVersion));
    }
    if (const auto size = in.read<std::uint32_t>(); size != bytes.size()) {
        throw TableError(size > bytes.size() ? "the file is cut short" : "the file is longer than it says");
    }
    if (load<std::uint64_t>(summed.data() + summed.size()) != checksum(summed)) {
        throw TableError("its checksum does not match: the file is damaged");
    }

    shape_ = in.read<Shape>();
    workbook_ = in.readText<std::uint8_t>();
    body_ = in.rest();
    switch (shape_) {
        case Shape::OneLevel:
        case Shape::TwoLevels: grid_ = Grid(body_); return;
        case Shape::HandWritten: checkTree(body_); return;
    }
    throw TableError("it is of an unknown shape");
}

Value TableFile::root() const {
    if (shape_ == Shape::HandWritten) return unpackTree(body_);
    Value::Map root;
    // Steps from group to group: three rows under one key at row 0 lead on to row 3.
    for (std::uint32_t row = 0; row < grid_.rowCount(); row += grid_.groupAt(row).size) {
        root.push_back({grid_.keyOf(row), storedGroup(grid_.groupAt(row))});
    }
    return Value::Data(std::move(root));
}

Value TableFile::storedGroup(Grid::Span group) const {
    // A lone row is given as the record itself, not as a list of one.
    if (group.size == 1) return grid_.record(group.first);
    Value::List records;
    for (std::uint32_t i = 0; i < group.size; ++i) records.push_back(grid_.record(group.first + i));
    return Value::Data(std::move(records));
}

}  // namespace table
