#include "core/ModuleLoader.h"

#include <stdexcept>

namespace core {

const std::any& ModuleLoader::require(const std::string& name) {
    if (const auto loaded = values_.find(name); loaded != values_.end()) return loaded->second;
    const auto setUp = setUps_.find(name);
    if (setUp == setUps_.end()) throw std::runtime_error("there is no module \"" + name + "\"");

    std::any value = setUp->second();
    loadOrder_.push_back(name);
    return values_[name] = std::move(value);
}

}  // namespace core
