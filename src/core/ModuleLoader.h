#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace core {

/// Modules by name. A module is set up when it is first required, once for each name that it has.
class ModuleLoader {
public:
    /// `setUp` may return the module's value. Defining a name again replaces what has not been loaded yet.
    template <class SetUp>
    void define(const std::string& name, SetUp setUp) {
        if constexpr (std::is_void_v<std::invoke_result_t<SetUp>>) {
            setUps_[name] = [setUp] { return setUp(), std::any(); };
        } else {
            setUps_[name] = [setUp] { return std::any(setUp()); };
        }
    }

    /// The module's value. A set-up that raises an error is tried again by the next call.
    const std::any& require(const std::string& name);

    template <class Value>
    const Value& require(const std::string& name) {
        return std::any_cast<const Value&>(require(name));
    }

    const std::vector<std::string>& loadOrder() const { return loadOrder_; }

private:
    std::map<std::string, std::function<std::any()>> setUps_;
    std::map<std::string, std::any> values_;
    std::vector<std::string> loadOrder_;
};

}  // namespace core
