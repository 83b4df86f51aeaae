#pragma once

#include <string>
#include <vector>

#include "platform/Host.h"

namespace engine {

/// Finds resources by their relative name, such as "ui/other/logo.png", along the search paths.
class FileUtils {
public:
    explicit FileUtils(const platform::Host& host);

    const std::string& getWritablePath() const { return writablePath_; }

    /// `folder` ends in "/", and is searched before those added earlier and before the built-in resources.
    void addSearchPath(const std::string& folder);

    /// Every existing file of that name, the preferred one first.
    std::vector<std::string> findAll(const std::string& name) const;

    /// Both raise an error that names the file if there is none; `read` as `readFile` does.
    std::string fullPath(const std::string& name) const;
    std::string read(const std::string& name, std::size_t limit) const;

private:
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

/// The bytes of the file at `path`, or an error that names it and the fault. A file of more than `limit`
/// bytes is refused once that much is read, so an endless one such as /dev/zero stops there too.
std::string readFile(const std::string& path, std::size_t limit);

}  // namespace engine
