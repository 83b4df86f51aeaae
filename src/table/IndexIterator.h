/*
 * Steps through a sequence by index and calls the sequence's `operator[]` at each dereference,
 * returning the result by value. An iterator keeps a pointer to the sequence, which must outlive
 * it.
 */
#pragma once

#include <cstddef>
#include <iterator>

namespace table {

/// Walks a sequence whose `operator[]` makes its elements on demand.
template <class Sequence, class Element>
class IndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Element;
    using difference_type = std::ptrdiff_t;
    using reference = Element;
    using pointer = void;

    IndexIterator() = default;
    IndexIterator(const Sequence* sequence, std::size_t index) : sequence_(sequence), index_(index) {}

    Element operator*() const { return (*sequence_)[index_]; }
    IndexIterator& operator++() {
        ++index_;
        return *this;
    }
    IndexIterator operator++(int) { return {sequence_, index_++}; }
    // Ignores the sequence, so compare only iterators over the same one.
    bool operator==(const IndexIterator& other) const { return index_ == other.index_; }

private:
    const Sequence* sequence_ = nullptr;
    std::size_t index_ = 0;
};

}  // namespace table
