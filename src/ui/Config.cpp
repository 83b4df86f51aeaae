#include "ui/Config.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace ui {
namespace {

using nlohmann::json;

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMaxPixels = 8192;

void expect(bool holds, std::string_view what) {
    if (!holds) throw std::invalid_argument(fmt::format("must be {}", what));
}

int numberOf(const json& value, int least, int greatest) {
    expect(value.is_number_integer() && value.get<double>() >= least && value.get<double>() <= greatest,
           fmt::format("a whole number from {} to {}", least, greatest));
    return value;
}

int numberOf(std::string_view text, int least, int greatest, std::string_view what) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    expect(error == std::errc() && end == text.data() + text.size() && number >= least && number <= greatest,
           what);
    return number;
}

bool switchOf(const json& value) {
    expect(value.is_boolean(), "true or false");
    return value;
}

std::string textOf(const json& value) {
    expect(value.is_string(), "a text");
    return value;
}

std::string urlOf(const json& value) {
    const std::string url = textOf(value);
    expect(url.empty() || url.starts_with("http://") || url.starts_with("https://"),
           "empty or an address that begins with http:// or https://");
    return url;
}

engine::Size sizeOf(const json& value) {
    expect(value.size() == 2 && value.contains("width") && value.contains("height"),
           R"(a size like {"width": 1280, "height": 720})");
    return {float(numberOf(value["width"], 1, kMaxPixels)), float(numberOf(value["height"], 1, kMaxPixels))};
}

engine::ResolutionPolicy policyOf(const json& value) {
    expect(value == "FixedWidth" || value == "FixedHeight", R"("FixedWidth" or "FixedHeight")");
    return value == "FixedWidth" ? engine::ResolutionPolicy::FixedWidth
                                 : engine::ResolutionPolicy::FixedHeight;
}

std::optional<core::ServerAddress> addressOf(const json& value) {
    constexpr std::string_view kForm = R"(empty or "host:port", with a port from 1 to 65535)";
    const std::string address = textOf(value);
    if (address.empty()) return std::nullopt;
    const std::size_t colon = address.rfind(':');
    expect(colon != address.npos && colon > 0, kForm);
    std::string host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return core::ServerAddress{host, std::uint16_t(numberOf(address.substr(colon + 1), 1, 65535, kForm))};
}

decltype(Config::HIDE_SERVER_TAB) forcedServersOf(const json& value) {
    constexpr std::string_view kForm = R"(a table like {"8": {"1600": [800001, 1, 1]}})";
    decltype(Config::HIDE_SERVER_TAB) table;
    expect(value.is_object(), kForm);
    for (const auto& [platform, packages] : value.items()) {
        expect(packages.is_object(), kForm);
        for (const auto& [flag, entry] : packages.items()) {
            expect(entry.is_array() && entry.size() == 3, kForm);
            table[numberOf(platform, 0, kMaxInt, kForm)][numberOf(flag, 0, kMaxInt, kForm)] = {
                numberOf(entry[0], 0, kMaxInt), numberOf(entry[1], 0, kMaxInt),
                numberOf(entry[2], 0, kMaxInt)};
        }
    }
    return table;
}

void apply(Config& config, const std::string& name, const json& value) {
    // clang-format off
    if      (name == "glViewSize")        config.glViewSize = sizeOf(value);
    else if (name == "designSize")        config.designSize = sizeOf(value);
    else if (name == "resolutionPolicy")  config.resolutionPolicy = policyOf(value);
    else if (name == "FPS")               config.FPS = numberOf(value, 1, 1000000);
    else if (name == "ChatVoiceServer")   config.ChatVoiceServer = textOf(value);
    else if (name == "WebUrl")            config.WebUrl = urlOf(value);
    else if (name == "ServerWebUrl")      config.ServerWebUrl = urlOf(value);
    else if (name == "SdkWebUrl")         config.SdkWebUrl = urlOf(value);
    else if (name == "UpdateURL")         config.UpdateURL = urlOf(value);
    else if (name == "channel")           config.channel = textOf(value);
    else if (name == "Debug")             config.Debug = switchOf(value);
    else if (name == "SHOWMEM")           config.SHOWMEM = switchOf(value);
    else if (name == "ProfilerEnabled")   config.ProfilerEnabled = switchOf(value);
    else if (name == "showSoCenterPoint") config.showSoCenterPoint = switchOf(value);
    else if (name == "width")             config.width = numberOf(value, 1, kMaxPixels);
    else if (name == "height")            config.height = numberOf(value, 1, kMaxPixels);
    else if (name == "HIDE_SERVER_TAB")   config.HIDE_SERVER_TAB = forcedServersOf(value);
    else if (name == "GameServer")        config.GameServer = addressOf(value);
    else if (name == "NetworkTimeoutMs")  config.NetworkTimeoutMs = std::chrono::milliseconds(numberOf(value, 1, 600000));
    else throw std::invalid_argument("is not a setting");
    // clang-format on
}

}  // namespace

Config Config::load(const std::string& path) {
    json settings;
    try {
        settings = json::parse(engine::readFile(path, kMaxFileSize));
    } catch (const json::exception& fault) {
        throw std::runtime_error(fmt::format("{}: malformed JSON: {}", path, fault.what()));
    }
    if (!settings.is_object()) throw std::runtime_error(path + ": the settings must be a JSON object");

    Config config;
    for (const auto& [name, value] : settings.items()) {
        try {
            apply(config, name, value);
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error(fmt::format("{}: \"{}\" {}", path, name, fault.what()));
        }
    }
    return config;
}

}  // namespace ui
