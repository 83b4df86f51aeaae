/*
 * Lays a JSON settings file over the built-in defaults, and describes the settings that such a
 * file may give. Small reader types each convert one JSON value or throw std::invalid_argument
 * with the end of a sentence. The list in entries() ties a name to a member and a reader; `load`
 * finds each name of the file there, runs its reader, and puts the path and the name before any
 * such fault.
 */
#include "ui/Config.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace ui {
namespace {

using nlohmann::json;

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMaxPixels = 8192;

void expect(bool holds, std::string_view what) {
    // The text only ends a sentence that `load` begins. An FPS of 0 is reported as the path, then
    // "FPS" must be a whole number from 1 to 1000000.
    if (!holds) throw std::invalid_argument(fmt::format("must be {}", what));
}

int numberOf(const json& value, int least, int greatest) {
    // The range is checked as a double, before the conversion to int, so 5000000000 is refused and
    // not cut down to 32 bits. A double holds every int exactly, so the bounds are sharp. 60.0 is
    // refused, since JSON reads it as a fraction.
    expect(value.is_number_integer() && value.get<double>() >= least && value.get<double>() <= greatest,
           fmt::format("a whole number from {} to {}", least, greatest));
    return value;
}

int numberOf(std::string_view text, int least, int greatest, std::string_view what) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parser stops at the first character that is not part of a number, so the test of `end`
    // is what refuses "80x". Empty text and numbers too large for an int come back as an error.
    expect(error == std::errc() && end == text.data() + text.size() && number >= least && number <= greatest,
           what);
    return number;
}

std::string textOf(const json& value) {
    expect(value.is_string(), "a text");
    return value;
}

/// 1000000 as "1,000,000"; a number of four digits stays as it is.
std::string grouped(int number) {
    std::string digits = std::to_string(number);
    if (digits.size() > 4) {
        // Works from the right, so that an inserted comma does not shift the places still to come:
        // 1000000 has seven digits, gets a comma at 4 and then at 1.
        for (auto at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    }
    return digits;
}

// Each kind of value reads one from JSON or raises the fault, and says in words what it accepts.

struct WholeNumber {
    int least;
    int greatest;

    int operator()(const json& value) const { return numberOf(value, least, greatest); }
    std::string accepts() const { return fmt::format("{} to {}", grouped(least), grouped(greatest)); }
};

// The limits sit in the base, hence the double braces where one is made. The description is
// inherited, so it gives bare numbers.
struct Milliseconds : WholeNumber {
    std::chrono::milliseconds operator()(const json& value) const {
        return std::chrono::milliseconds(WholeNumber::operator()(value));
    }
};

struct Switch {
    bool operator()(const json& value) const {
        expect(value.is_boolean(), accepts());
        return value;
    }
    std::string accepts() const { return "true or false"; }
};

struct Text {
    std::string operator()(const json& value) const { return textOf(value); }
    std::string accepts() const { return "a text"; }
};

/// A base address has paths added to it, so it takes no query or fragment.
struct Url {
    static constexpr std::string_view kForm = "empty or an address that begins with http:// or https://";
    static constexpr std::string_view kBase = "without a query (?) or fragment (#)";
    bool isBase = false;

    std::string operator()(const json& value) const {
        const std::string url = textOf(value);
        // Only the beginning is compared, and case matters. Empty text is accepted for a base
        // address as well.
        expect(url.empty() || url.starts_with("http://") || url.starts_with("https://"), kForm);
        expect(!isBase || url.find_first_of("?#") == url.npos, fmt::format("an address {}", kBase));
        return url;
    }
    std::string accepts() const { return isBase ? fmt::format("{}, {}", kForm, kBase) : std::string(kForm); }
};

struct Size {
    static constexpr WholeNumber kSide{1, kMaxPixels};

    engine::Size operator()(const json& value) const {
        // Two members, both of them named, leave no room for an unknown third. `contains` is false
        // for anything but an object, so an array of two is refused here, before the lookups below
        // that need both names to exist.
        expect(value.size() == 2 && value.contains("width") && value.contains("height"),
               R"(a size like {"width": 1280, "height": 720})");
        return {float(kSide(value["width"])), float(kSide(value["height"]))};
    }
    std::string accepts() const { return fmt::format("width and height {}", kSide.accepts()); }
};

struct Policy {
    engine::ResolutionPolicy operator()(const json& value) const {
        // A value that is not a string simply compares unequal, so it gets the same message as a
        // wrong name.
        expect(value == "FixedWidth" || value == "FixedHeight", accepts());
        return value == "FixedWidth" ? engine::ResolutionPolicy::FixedWidth
                                     : engine::ResolutionPolicy::FixedHeight;
    }
    std::string accepts() const { return R"("FixedWidth" or "FixedHeight")"; }
};

struct Address {
    static constexpr std::string_view kForm = R"(empty or "host:port", with a port from 1 to 65535)";

    std::optional<core::ServerAddress> operator()(const json& value) const {
        const std::string address = textOf(value);
        // Empty text is a valid way to say that no server is set.
        if (address.empty()) return std::nullopt;
        // The last colon separates the port, so an IPv6 host can be given in brackets:
        // "[::1]:8080" splits into "[::1]" and "8080", and the host becomes "::1". A colon at the
        // very start means an empty host and is refused.
        const std::size_t colon = address.rfind(':');
        expect(colon != address.npos && colon > 0, kForm);
        std::string host = address.substr(0, colon);
        if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
        return core::ServerAddress{host, std::uint16_t(numberOf(address.substr(colon + 1), 1, 65535, kForm))};
    }
    std::string accepts() const { return std::string(kForm); }
};

struct ForcedServers {
    decltype(Config::HIDE_SERVER_TAB) operator()(const json& value) const {
        constexpr std::string_view kForm = R"(a table like {"8": {"1600": [800001, 1, 1]}})";
        // Starts empty, so a table in the file replaces the default one as a whole; the two are
        // not merged.
        decltype(Config::HIDE_SERVER_TAB) table;
        expect(value.is_object(), kForm);
        for (const auto& [platform, packages] : value.items()) {
            expect(packages.is_object(), kForm);
            for (const auto& [flag, entry] : packages.items()) {
                expect(entry.is_array() && entry.size() == 3, kForm);
                // JSON keys are strings, so they go through the text overload, and the entries
                // through the JSON one. In the form above, table[8][1600] gets serverId 800001,
                // minIndex 1 and maxIndex 1. A platform with no packages adds nothing.
                table[numberOf(platform, 0, kMaxInt, kForm)][numberOf(flag, 0, kMaxInt, kForm)] = {
                    numberOf(entry[0], 0, kMaxInt), numberOf(entry[1], 0, kMaxInt),
                    numberOf(entry[2], 0, kMaxInt)};
            }
        }
        return table;
    }
    std::string accepts() const { return fmt::format("whole numbers {}", WholeNumber{0, kMaxInt}.accepts()); }
};

struct Entry {
    Config::Setting setting;
    std::function<void(Config&, const json&)> read;
};

/// The setting `name` is read into `member` as a value of `kind`.
template <typename Owner, typename Value, typename Kind>
Entry setting(std::string_view name, Value Owner::*member, Kind kind) {
    // The description is made once, here, while the reader keeps its own copies of the member
    // pointer and the kind. `Owner` is deduced apart from Config because a pointer to an inherited
    // member has the type of ConfigBase.
    return {{name, kind.accepts()},
            [member, kind](Config& config, const json& value) { config.*member = kind(value); }};
}

/// Each setting, declared once: `load` reads by this list, and docs/settings.md gives the same (a test holds
/// them together). A member of Config that is missing here is not a setting.
const std::vector<Entry>& entries() {
    // Built on the first call and kept. The names are views of string literals, so the copies that
    // settings() hands out stay valid.
    static const std::vector<Entry> list{
        setting("glViewSize", &Config::glViewSize, Size()),
        setting("designSize", &Config::designSize, Size()),
        setting("resolutionPolicy", &Config::resolutionPolicy, Policy()),
        setting("FPS", &Config::FPS, WholeNumber{1, 1000000}),
        setting("ChatVoiceServer", &Config::ChatVoiceServer, Text()),
        setting("WebUrl", &Config::WebUrl, Url()),
        setting("ServerWebUrl", &Config::ServerWebUrl, Url()),
        setting("SdkWebUrl", &Config::SdkWebUrl, Url()),
        setting("UpdateURL", &Config::UpdateURL, Url{.isBase = true}),
        setting("channel", &Config::channel, Text()),
        setting("Debug", &Config::Debug, Switch()),
        setting("SHOWMEM", &Config::SHOWMEM, Switch()),
        setting("ProfilerEnabled", &Config::ProfilerEnabled, Switch()),
        setting("showSoCenterPoint", &Config::showSoCenterPoint, Switch()),
        setting("width", &Config::width, WholeNumber{1, kMaxPixels}),
        setting("height", &Config::height, WholeNumber{1, kMaxPixels}),
        setting("HIDE_SERVER_TAB", &Config::HIDE_SERVER_TAB, ForcedServers()),
        setting("GameServer", &Config::GameServer, Address()),
        setting("NetworkTimeoutMs", &Config::NetworkTimeoutMs, Milliseconds{{1, 600000}}),
    };
    return list;
}

}  // namespace

Config Config::load(const std::string& path) {
    json file;
    try {
        file = json::parse(engine::readFile(path, kMaxFileSize));
    } catch (const json::exception& fault) {
        throw std::runtime_error(fmt::format("{}: malformed JSON: {}", path, fault.what()));
    }
    // Needed before the loop, which would take the indices of an array for names.
    if (!file.is_object()) throw std::runtime_error(path + ": the settings must be a JSON object");

    // Starts with the defaults, so a setting that the file leaves out keeps its own. Any fault
    // below throws, so a half-filled result is never returned.
    Config config;
    for (const auto& [name, value] : file.items()) {
        try {
            const auto entry =
                std::ranges::find(entries(), name, [](const Entry& listed) { return listed.setting.name; });
            // A misspelt name is an error, not silently ignored. It is raised as the readers raise
            // theirs, so that the handler below adds the path and the name.
            if (entry == entries().end()) throw std::invalid_argument("is not a setting");
            entry->read(config, value);
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error(fmt::format("{}: \"{}\" {}", path, name, fault.what()));
        }
    }
    return config;
}

std::vector<Config::Setting> Config::settings() {
    std::vector<Setting> list;
    for (const Entry& entry : entries()) list.push_back(entry.setting);
    return list;
}

}  // namespace ui
