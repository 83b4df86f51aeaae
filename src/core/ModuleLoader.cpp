/*
 * Sets modules up on demand and keeps their values for later calls.
 */
#include "core/ModuleLoader.h"

#include <stdexcept>

namespace core {

const std::any& ModuleLoader::load(std::string_view name) {
    if (const auto loaded = values_.find(name); loaded != values_.end()) return loaded->second;
    const auto setUp = setUps_.find(name);
    if (setUp == setUps_.end()) throw std::runtime_error("there is no module \"" + std::string(name) + "\"");

    // Nothing is recorded until the set-up has returned, so one that throws can be tried again,
    // and modules it requires itself come earlier in the load order.
    std::any value = setUp->second();
    loadOrder_.push_back(setUp->first);
    return values_[setUp->first] = std::move(value);
}

void ModuleLoader::throwWrongType(std::string_view name) {
    throw std::logic_error("the module \"" + std::string(name) +
                           "\" holds no value of the type that its key names");
}

}  // namespace core
