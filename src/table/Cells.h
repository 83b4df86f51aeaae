#pragma once

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "table/Bytes.h"
#include "table/IndexIterator.h"

// The list and text cells of a sheet's records. Written in a workbook they own their content; read from a
// file they point into it, allocate nothing, and are valid for as long as the file is open.
namespace table {

class IntList {
public:
    using value_type = Int;
    using const_iterator = IndexIterator<IntList, Int>;

    IntList() = default;
    IntList(std::initializer_list<Int> values);
    IntList(std::vector<Int> values);

    /// A view of `size` stored numbers: signed 64-bit ones if `wide`, else unsigned 32-bit ones.
    static IntList view(const char* numbers, std::uint32_t size, bool wide) {
        IntList list;
        list.numbers_ = numbers;
        list.size_ = size;
        list.wide_ = wide;
        return list;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Int operator[](std::size_t index) const {
        return wide_ ? load<Int>(numbers_ + 8 * index) : load<std::uint32_t>(numbers_ + 4 * index);
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    /// The empty list and the list of only 0 both mean none.
    bool isNone() const { return size_ == 0 || (size_ == 1 && (*this)[0] == 0); }
    bool contains(Int value) const;
    std::vector<Int> toVector() const;

    /// Replaces one entry of this list; its copies stay as they are.
    void set(std::size_t index, Int value);

    bool operator==(const IntList& other) const;

private:
    const char* numbers_ = nullptr;
    std::uint32_t size_ = 0;
    bool wide_ = false;
    std::shared_ptr<const std::vector<Int>> owned_;
};

class Text {
public:
    Text() = default;
    Text(const char* text) : Text(std::string(text)) {}
    Text(std::string text);

    static Text view(std::string_view stored) {
        Text text;
        text.text_ = stored;
        return text;
    }

    std::string_view str() const { return text_; }
    operator std::string_view() const { return text_; }
    bool empty() const { return text_.empty(); }

    bool operator==(const Text& other) const { return text_ == other.text_; }

private:
    std::string_view text_;
    std::shared_ptr<const std::string> owned_;
};

std::ostream& operator<<(std::ostream& out, const Text& text);

}  // namespace table
