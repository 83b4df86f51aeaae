#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

/// Names a module and the type of its value, `void` for a module that only sets something up. A module's
/// `define` and its `require`s name the same key, so a set-up and a caller that disagree on the type do not
/// compile. The key does not own its name: one made from a string is used while that string lives.
template <class Value>
struct ModuleKey {
    std::string_view name;
};

/// Modules by name. A module is set up when it is first required, once for each name that it has.
class ModuleLoader {
public:
    /// `setUp` returns a value of the key's type, or nothing for a void key. Defining a name again replaces
    /// what has not been loaded yet.
    template <class Value, class SetUp>
    requires std::invocable<const SetUp&>
    void define(const ModuleKey<Value>& key, SetUp setUp) {
        static_assert(std::is_same_v<std::invoke_result_t<const SetUp&>, Value>,
                      "a module's set-up must return the value type of its key");
        if constexpr (std::is_void_v<Value>) {
            setUps_.insert_or_assign(std::string(key.name), [setUp] { return setUp(), std::any(); });
        } else {
            setUps_.insert_or_assign(std::string(key.name), [setUp] { return std::any(setUp()); });
        }
    }

    /// The module's value. A set-up that raises an error is tried again by the next call.
    template <class Value>
    const Value& require(const ModuleKey<Value>& key) {
        if (const Value* value = std::any_cast<Value>(&load(key.name))) return *value;
        throwWrongType(key.name);
    }

    void require(const ModuleKey<void>& key) { load(key.name); }

    const std::vector<std::string>& loadOrder() const { return loadOrder_; }

private:
    const std::any& load(std::string_view name);
    /// For keys of one name that disagree on its type, which only a name made at run time can give.
    [[noreturn]] static void throwWrongType(std::string_view name);

    std::map<std::string, std::function<std::any()>, std::less<>> setUps_;
    std::map<std::string, std::any, std::less<>> values_;
    std::vector<std::string> loadOrder_;
};

}  // namespace core
