/*
 * Checks that readFile accepts a file exactly as large as its limit, refuses one that is a byte
 * larger, and names the path when it fails.
 */
#include "support/Client.h"

namespace engine {
namespace {

using support::FailsWith;

TEST(ReadFile, AFileOverTheLimitIsRefusedOnceTheLimitIsRead) {
    const support::TempFolder folder;
    const std::string path = folder.write("a", std::string(3000, 'x'));
    EXPECT_EQ(readFile(path, 3000).size(), 3000u);
    EXPECT_THAT([&] { readFile(path, 2999); }, FailsWith(path + " is larger than 2999 bytes"));
    EXPECT_THAT([&] { readFile(path, 0); }, FailsWith(path + " is larger than 0 bytes"));
    // An empty file passes even a limit of 0, since a file may be as large as the limit.
    EXPECT_EQ(readFile(folder.write("empty", ""), 0), "");

    // A stat gives it no size: only the read stops it.
    EXPECT_THAT([] { readFile("/dev/zero", 2 << 20); }, FailsWith("/dev/zero is larger than 2 MiB"));
    // A folder is reported as unreadable and not as too large.
    EXPECT_THAT([&] { readFile(folder.path(), 100); }, FailsWith("cannot read " + folder.path().string()));
}

}  // namespace
}  // namespace engine
