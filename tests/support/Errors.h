#pragma once

#include <exception>
#include <string>

#include <gmock/gmock.h>

namespace support {

/// Matches a function that throws an error whose message contains `text`.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace support
