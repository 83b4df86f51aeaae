#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "table/Value.h"

namespace table {

static_assert(std::endian::native == std::endian::little, "table files are read in place");

template <class T>
T load(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
void append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Appends `size` as a `Length`; `what` names the thing in the error if it is too long for one.
template <class Length>
void appendLength(std::string& bytes, std::size_t size, const char* what) {
    if (size != static_cast<Length>(size)) throw TableError(std::string(what) + " is too long to store");
    append(bytes, static_cast<Length>(size));
}

template <class Length>
void appendText(std::string& bytes, std::string_view text) {
    appendLength<Length>(bytes, text.size(), "a text");
    bytes += text;
}

/// Reads untrusted bytes front to back; running past their end is an error.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view rest() const { return rest_; }

    std::string_view take(std::uint64_t size) {
        if (size > rest_.size()) throw TableError("its content runs past the end of the file");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    template <class T>
    T read() {
        return load<T>(take(sizeof(T)).data());
    }

    template <class Length>
    std::string_view readText() {
        return take(read<Length>());
    }

private:
    std::string_view rest_;
};

}  // namespace table
