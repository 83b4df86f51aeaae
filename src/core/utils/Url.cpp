/*
 * Builds URL text from its parts without parsing or checking them.
 */
#include "core/utils/Url.h"

#include <cctype>

#include <fmt/core.h>

namespace core::Url {

std::string join(std::string_view base, std::string_view path) {
    while (base.ends_with('/')) base.remove_suffix(1);
    return fmt::format("{}/{}", base, path);
}

std::string encode(std::string_view value) {
    std::string encoded;
    for (const unsigned char c : value) {
        // The limit of 0x80 keeps isalnum() from passing bytes by locale. UTF-8 is escaped byte by
        // byte, so "é" becomes "%C3%A9".
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace core::Url
