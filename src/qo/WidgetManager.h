#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/Singleton.h"
#include "qo/Widgets.h"

namespace qo {

/// The styles of the UI resource definition file, the default font, and the widget types by name.
class WidgetManager : public engine::Singleton<WidgetManager> {
public:
    void setDefaultFontName(std::string path) { defaultFont_ = std::move(path); }
    void setUseDefaultFontOnly(bool only) { defaultFontOnly_ = only; }

    /// The font in which a widget of that style draws its text.
    const std::string& fontFor(const Style& style) const;

    /// Raises an error that names the file if it is malformed or an image of it is missing
    /// (docs/settings.md).
    void loadUIResourceConfig(const std::string& path);
    const Style& style(const std::string& name) const;

    template <class Type>
    void registerWidgetType() {
        factories_[std::string(Type::kTypeName)] = [](const Style& style) {
            return std::make_shared<Type>(style);
        };
    }

    std::shared_ptr<Widget> createWidget(const std::string& typeName, const std::string& styleName) const;

private:
    std::string defaultFont_ = kDefaultFont;
    bool defaultFontOnly_ = false;
    std::string configPath_;
    std::map<std::string, Style> styles_;
    std::map<std::string, std::function<std::shared_ptr<Widget>(const Style&)>> factories_;
};

/// Shorthand for a style of the widget manager.
const Style& style(const std::string& name);

}  // namespace qo
