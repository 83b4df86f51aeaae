#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Director.h"

namespace ui {

struct ForcedServer {
    int serverId = 0;
    int minIndex = 0;
    int maxIndex = 0;

    bool operator==(const ForcedServer&) const = default;
};

/// The settings with their defaults (docs/settings.md). A file gives one by its entry in the list in
/// Config.cpp, which names it and says what it accepts.
struct ConfigBase {
    static constexpr const char* kUnsetBackOffice = "https://backoffice.example.com/";

    engine::Size glViewSize{1280, 720};
    engine::Size designSize{1280, 720};
    engine::ResolutionPolicy resolutionPolicy = engine::ResolutionPolicy::FixedWidth;
    int FPS = 6000;
    std::string ChatVoiceServer = "voice.example.com";
    std::string WebUrl = kUnsetBackOffice;
    std::string ServerWebUrl = kUnsetBackOffice;
    std::string SdkWebUrl = kUnsetBackOffice;
    std::string UpdateURL;
    std::string channel = "1";
    bool Debug = false;
    bool SHOWMEM = false;
    bool ProfilerEnabled = false;
    bool showSoCenterPoint = false;
    int width = 1280;
    int height = 720;
    /// By platform id, then by client package flag.
    std::map<int, std::map<int, ForcedServer>> HIDE_SERVER_TAB{
        {8, {{1600, {800001, 1, 1}}, {1700, {800002, 2, 2}}}}};

    std::optional<ForcedServer> forcedServer(int platformId, int packageFlag) const {
        const auto platform = HIDE_SERVER_TAB.find(platformId);
        if (platform == HIDE_SERVER_TAB.end() || !platform->second.contains(packageFlag)) return std::nullopt;
        return platform->second.at(packageFlag);
    }
};

}  // namespace ui
