/*
 * Resolves a relative resource name against an ordered list of folders and loads the bytes of the
 * match. The first hit of findAll is what fullPath returns and read then opens, so the order of
 * searchPaths_ decides which of several files of one name wins. readFile takes its path as it
 * stands, without the search paths.
 */
#include "engine/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

namespace engine {

FileUtils::FileUtils(const platform::Host& host)
    : writablePath_(host.writablePath()), searchPaths_{host.resourcePath()} {}

void FileUtils::addSearchPath(const std::string& folder) {
    // Erasing first keeps a folder from standing in the list twice; adding it again moves it to
    // the front.
    std::erase(searchPaths_, folder);
    searchPaths_.insert(searchPaths_.begin(), folder);
}

std::vector<std::string> FileUtils::findAll(const std::string& name) const {
    std::vector<std::string> paths;
    for (const std::string& folder : searchPaths_) {
        std::error_code unreachable;
        // With an error_code, exists() returns false for a folder that cannot be examined instead
        // of throwing, so the search goes on.
        if (std::filesystem::exists(folder + name, unreachable)) paths.push_back(folder + name);
    }
    return paths;
}

std::string FileUtils::fullPath(const std::string& name) const {
    const std::vector<std::string> paths = findAll(name);
    if (paths.empty()) {
        throw std::runtime_error(
            fmt::format("{} is missing from {}", name, fmt::join(searchPaths_, " and ")));
    }
    return paths.front();
}

std::string FileUtils::read(const std::string& name, std::size_t limit) const {
    return readFile(fullPath(name), limit);
}

std::string readFile(const std::string& path, std::size_t limit) {
    constexpr std::size_t kMiB = 1 << 20;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string bytes;
    char block[4096];
    // One byte past the limit tells a file of `limit` bytes from a larger one.
    while (file && bytes.size() <= limit) {
        // With a limit of 5000 the reads ask for at most 4096 and then 905 bytes, so a full read
        // stops at 5001.
        const std::size_t size =
            std::fread(block, 1, std::min(sizeof block, limit + 1 - bytes.size()), file.get());
        if (size == 0) break;
        bytes.append(block, size);
    }
    if (!file || std::ferror(file.get())) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + path);
    }
    if (bytes.size() > limit) {
        // A limit of 2097152 is reported as 2 MiB, one of 1000 or 0 in bytes.
        const bool inMiB = limit > 0 && limit % kMiB == 0;
        throw std::runtime_error(inMiB ? fmt::format("{} is larger than {} MiB", path, limit / kMiB)
                                       : fmt::format("{} is larger than {} bytes", path, limit));
    }
    return bytes;
}

}  // namespace engine
