/*
 * Turns a table value into a packed string of bytes and back. Packer writes a tag and then the
 * content it announces, depth first, and Unpacker reads the same layout by recursive descent. One
 * template serves both ways of reading: with `Build` it returns the tree, without it the same
 * checks run and the content is dropped. Writer and reader count the root as depth 1 and share one
 * limit, so a change to the layout or the depth rule has to be made on both sides.
 */
#include "table/Tree.h"

#include "table/Bytes.h"

namespace table {
namespace {

// The order gives each kind its number in packed data, so a new kind belongs at the end. False and
// True carry their value in the tag itself and, like Absent, have no content.
enum class Tag : std::uint8_t { Absent, Int32, Int64, Fraction, False, True, Text, List, Map };

constexpr int kMaxDepth = 32;

// Depth 32 passes and 33 throws. This also bounds the recursion of both the writer and the reader.
void checkDepth(int depth) {
    if (depth > kMaxDepth) throw TableError("its values are nested too deeply");
}

struct Packer {
    std::string& out;
    int depth;

    void operator()(std::monostate) const { append(out, Tag::Absent); }
    void operator()(bool truth) const { append(out, truth ? Tag::True : Tag::False); }
    void operator()(Int number) const {
        // The cast tests whether the number fits: 5 survives it and is written as Int32, while
        // 3000000000 turns into -1294967296, differs, and is written as Int64.
        const auto narrow = static_cast<std::int32_t>(number);
        append(out, narrow == number ? Tag::Int32 : Tag::Int64);
        narrow == number ? append(out, narrow) : append(out, number);
    }
    void operator()(double fraction) const {
        append(out, Tag::Fraction);
        append(out, fraction);
    }
    void operator()(const std::string& text) const {
        append(out, Tag::Text);
        appendText<std::uint16_t>(out, text);
    }
    void operator()(const Value::List& list) const {
        append(out, Tag::List);
        appendLength<std::uint16_t>(out, list.size(), "a list");
        for (const Value& element : list) nested(element);
    }
    void operator()(const Value::Map& map) const {
        append(out, Tag::Map);
        appendLength<std::uint16_t>(out, map.size(), "a map");
        for (const auto& [key, value] : map) {
            // A key is a number or a text, so it goes through the same overloads as a value and
            // gets a tag too. It cannot nest, so it stays at the map's own depth.
            std::visit(*this, key);
            nested(value);
        }
    }
    void nested(const Value& value) const {
        checkDepth(depth + 1);
        std::visit(Packer{out, depth + 1}, value.data());
    }
};

/// Walks a packed value, building it only if `Build`. Nothing is reserved on a stored count's word, so
/// memory stays in proportion to the bytes really there.
template <bool Build>
class Unpacker {
    struct Nothing {};
    using Result = std::conditional_t<Build, Value, Nothing>;

public:
    static Result root(std::string_view body) {
        Unpacker unpacker(body);
        Result root = unpacker.value(1);
        // A body is exactly one value, so anything left after the root means that it is malformed.
        if (!unpacker.in_.rest().empty()) throw TableError("it has bytes after its content");
        return root;
    }

private:
    explicit Unpacker(std::string_view body) : in_(body) {}

    template <class Kind, class Content>
    static Result make([[maybe_unused]] Content&& content) {
        if constexpr (Build) {
            // Naming the alternative avoids a choice by conversion. Both integer widths come back
            // as Int, so the width is not visible in the tree.
            return Value::Data(std::in_place_type<Kind>, std::forward<Content>(content));
        } else {
            return {};
        }
    }

    Result value(int depth) {
        checkDepth(depth);
        switch (in_.read<Tag>()) {
            case Tag::Absent: return {};
            case Tag::Int32: return make<Int>(in_.read<std::int32_t>());
            case Tag::Int64: return make<Int>(in_.read<Int>());
            case Tag::Fraction: return make<double>(in_.read<double>());
            case Tag::False: return make<bool>(false);
            case Tag::True: return make<bool>(true);
            case Tag::Text: return make<std::string>(in_.readText<std::uint16_t>());
            case Tag::List: return list(depth);
            case Tag::Map: return map(depth);
        }
        // Reached when the tag read matches no enumerator, since the switch has no default.
        throw TableError("it holds a value of an unknown kind");
    }

    Result list(int depth) {
        Value::List list;
        for (int count = in_.read<std::uint16_t>(); count > 0; --count) {
            // The element is read even when nothing is built, because reading is what checks it
            // and moves on to the next.
            [[maybe_unused]] Result element = value(depth + 1);
            if constexpr (Build) list.push_back(std::move(element));
        }
        return make<Value::List>(std::move(list));
    }

    Result map(int depth) {
        Value::Map map;
        for (int count = in_.read<std::uint16_t>(); count > 0; --count) {
            // Reads from a copy of the reader, so `in_` still stands before the tag and `value`
            // below can read it again.
            const auto tag = ByteReader(in_).read<Tag>();
            if (tag != Tag::Int32 && tag != Tag::Int64 && tag != Tag::Text) {
                throw TableError("it holds a key that is neither a number nor a name");
            }
            [[maybe_unused]] const Result key = value(depth);
            [[maybe_unused]] Result entry = value(depth + 1);
            if constexpr (Build) {
                // Keeps the rule that a map holds no absent value. Key and value have both been
                // consumed by now, so skipping the entry does not disturb the next one.
                if (entry.isAbsent()) continue;
                const Int* number = key.template as<Int>();
                map.push_back(
                    {number ? Key(*number) : Key(*key.template as<std::string>()), std::move(entry)});
            }
        }
        return make<Value::Map>(std::move(map));
    }

    ByteReader in_;
};

}  // namespace

std::string packTree(const Value& root) {
    std::string body;
    // Starts at 0 because `nested` adds one, which puts the root at depth 1 as in Unpacker::root.
    Packer{body, 0}.nested(root);
    return body;
}

void checkTree(std::string_view body) {
    Unpacker<false>::root(body);
}

Value unpackTree(std::string_view body) {
    return Unpacker<true>::root(body);
}

}  // namespace table
