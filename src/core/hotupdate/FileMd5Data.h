#pragma once

#include <map>
#include <optional>
#include <string>

namespace core {

/// The sub-package database: which files the package folder holds, with their digests.
class FileMd5Data {
public:
    /// Reads "files.md5" along the search paths, in md5sum's format. Without one, the database is empty.
    void loadExitDB();

    std::optional<std::string> digestOf(const std::string& file) const;

private:
    std::map<std::string, std::string> digests_;
};

}  // namespace core
