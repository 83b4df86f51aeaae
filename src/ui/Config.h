#pragma once

#include <string_view>
#include <vector>

#include "core/network/Network.h"
#include "ui/ConfigBase.h"

namespace ui {

/// The settings of one deployment: those of ConfigBase, and where and how patiently to connect.
struct Config : ConfigBase {
    std::optional<core::ServerAddress> GameServer;
    std::chrono::milliseconds NetworkTimeoutMs{3000};

    /// The most bytes that a settings file may have: far more than any hand-written one.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    /// A name that a file may give, and the values it accepts in the words of docs/settings.md.
    struct Setting {
        std::string_view name;
        std::string accepts;
    };

    /// The defaults with a JSON file laid over them. An unreadable, oversized or malformed file, an unknown
    /// setting and a wrong value each raise an error that names the file and the fault.
    static Config load(const std::string& path);

    /// Every setting, in the order of the list that `load` reads by.
    static std::vector<Setting> settings();
};

}  // namespace ui
