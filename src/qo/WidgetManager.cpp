/*
 * Loads named styles from a JSON file and builds widgets from them. Loading parses the whole text,
 * then turns each definition into a style, and an unknown property is an error. Creating a widget
 * joins two lookups, a registered factory and a loaded style, so both must be in place first.
 * Unknown names raise errors instead of giving null.
 */
#include "qo/WidgetManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Director.h"

namespace qo {
namespace {

using nlohmann::json;

platform::Color colorOf(const std::string& text) {
    // Exactly six hex digits must follow the sign, so the conversion below cannot fail and its
    // result fits in 24 bits.
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour like \"#ffcc00\"", text));
    }
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    // For "#ffcc00" the shift by 8 leaves 0xffcc, of which the cast keeps the low byte, 0xcc.
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
}

Style styleOf(const json& definition) {
    Style style;
    // Raises an error if the definition is not a JSON object.
    for (const auto& [name, value] : definition.get_ref<const json::object_t&>()) {
        if (name == "size") {
            style.size = {value.at(0), value.at(1)};
        } else if (name == "fill") {
            style.fill = colorOf(value);
        } else if (name == "accent") {
            style.accent = colorOf(value);
        } else if (name == "image") {
            style.image = value;
            // The result is dropped: the path is resolved here only so that a missing image is
            // reported at loading. The style keeps the path as written.
            engine::Director::getSingletonPtr()->files().fullPath(style.image);
        } else if (name == "font") {
            style.font = value;
        } else if (name == "fontSize") {
            style.fontSize = value;
        } else if (name == "textColor") {
            style.textColor = colorOf(value);
        } else {
            throw std::runtime_error(fmt::format("a style has no property \"{}\"", name));
        }
    }
    return style;
}

}  // namespace

const std::string& WidgetManager::fontFor(const Style& style) const {
    return defaultFontOnly_ || style.font.empty() ? defaultFont_ : style.font;
}

void WidgetManager::loadUIResourceConfig(const std::string& path) {
    constexpr std::size_t kMaxFileSize = 1 << 20;  // Room for thousands of styles.
    const std::string text = engine::Director::getSingletonPtr()->files().read(path, kMaxFileSize);
    configPath_ = path;
    try {
        const json file = json::parse(text);
        // A name that is already known is overwritten. If a later definition fails, the styles
        // stored before it remain.
        for (const auto& [name, definition] : file.at("styles").items()) styles_[name] = styleOf(definition);
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("{}: {}", path, fault.what()));
    }
}

const Style& WidgetManager::style(const std::string& name) const {
    const auto found = styles_.find(name);
    if (found == styles_.end()) {
        throw std::runtime_error(fmt::format("{}: no style \"{}\"", configPath_, name));
    }
    // The reference stays valid while other styles are added, but a later load that defines the
    // same name changes the object behind it.
    return found->second;
}

std::shared_ptr<Widget> WidgetManager::createWidget(const std::string& typeName,
                                                    const std::string& styleName) const {
    const auto factory = factories_.find(typeName);
    if (factory == factories_.end()) throw std::runtime_error(fmt::format("no widget type \"{}\"", typeName));
    return factory->second(style(styleName));
}

const Style& style(const std::string& name) {
    return WidgetManager::getSingletonPtr()->style(name);
}

}  // namespace qo
