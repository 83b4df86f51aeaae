/*
 * Builds the list and text cells that own their content. The content goes into immutable shared
 * storage and the view fields are pointed at it, so the reading methods work alike on owned and
 * file-backed cells.
 */
#include "table/Cells.h"

#include <algorithm>
#include <ostream>

namespace table {

IntList::IntList(std::initializer_list<Int> values) : IntList(std::vector<Int>(values)) {}

IntList::IntList(std::vector<Int> values)
    : wide_(true), owned_(std::make_shared<const std::vector<Int>>(std::move(values))) {
    numbers_ = reinterpret_cast<const char*>(owned_->data());
    size_ = static_cast<std::uint32_t>(owned_->size());
}

bool IntList::contains(Int value) const {
    return std::find(begin(), end(), value) != end();
}

std::vector<Int> IntList::toVector() const {
    return {begin(), end()};
}

void IntList::set(std::size_t index, Int value) {
    // Copies may share the storage, so the change goes into a new vector; `at` throws on a bad
    // index before this list changes.
    std::vector<Int> values = toVector();
    values.at(index) = value;
    *this = IntList(std::move(values));
}

bool IntList::operator==(const IntList& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

Text::Text(std::string text) : owned_(std::make_shared<const std::string>(std::move(text))) {
    text_ = *owned_;
}

std::ostream& operator<<(std::ostream& out, const Text& text) {
    return out << text.str();
}

}  // namespace table
