/*
 * Plain value types for positions, areas and colours, compared member by member.
 */
#pragma once

#include <cstdint>

namespace platform {

/// The origin is the lower left corner, and y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    // The left and bottom edges are inside, the right and top ones outside: from x 0 with width
    // 10, 0 is in and 10 is out. An empty rectangle contains nothing.
    bool contains(Point point) const {
        return point.x >= origin.x && point.x < origin.x + size.width && point.y >= origin.y &&
               point.y < origin.y + size.height;
    }
    Point centre() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Color&) const = default;
};

}  // namespace platform
