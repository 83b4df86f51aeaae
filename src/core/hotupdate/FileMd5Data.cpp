/*
 * Loads a list of file digests into a map, replacing what was there, and answers look-ups from it.
 */
#include "core/hotupdate/FileMd5Data.h"

#include <sstream>

#include "engine/Director.h"

namespace core {

void FileMd5Data::loadExitDB() {
    constexpr std::size_t kDigestLength = 32;
    // About 100 bytes a line: room for some 170,000 files, many times what a package holds.
    constexpr std::size_t kMaxFileSize = 16 << 20;
    digests_.clear();
    const std::vector<std::string> paths = engine::Director::getSingletonPtr()->files().findAll("files.md5");
    if (paths.empty()) return;

    // Only the first list found along the search paths is read.
    std::istringstream lines(engine::readFile(paths.front(), kMaxFileSize));
    for (std::string line; std::getline(lines, line);) {
        // The first character that is no lowercase hex digit must stand at index 32. Two separator
        // characters follow the digest, so a valid line has at least 35 characters.
        if (line.find_first_not_of("0123456789abcdef") != kDigestLength || line.size() <= kDigestLength + 2) {
            throw std::runtime_error(paths.front() + ": a line is not a digest and a file name");
        }
        digests_[line.substr(kDigestLength + 2)] = line.substr(0, kDigestLength);
    }
}

std::optional<std::string> FileMd5Data::digestOf(const std::string& file) const {
    const auto found = digests_.find(file);
    return found == digests_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace core
