/*
 * Throws errors inside guardedCall and checks the two places they go: the host's log and the
 * upload service. Trap swaps that service for one that collects reports in uploads, and
 * duringUpload lets a test fail in the middle of an upload.
 */
#include "support/Client.h"

namespace ui {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Trap : public support::ClientTest {
protected:
    struct Service : core::UpdateUtil {
        explicit Service(Trap& test) : UpdateUtil(*globals().http, {}), test(test) {}
        void uploadError(const std::string& report) override {
            // The hook runs before the report is kept, so an upload that throws leaves nothing in
            // uploads.
            if (test.duringUpload) test.duringUpload();
            test.uploads.push_back(report);
        }
        Trap& test;
    };

    void bootWithService() {
        boot();
        // The service is replaced after the boot, so that the boot cannot put its own in this
        // place.
        globals().updateUtil = std::make_unique<Service>(*this);
    }

    static void fail(const std::string& message) {
        guardedCall([&] { throw std::runtime_error(message); });
    }

    std::vector<std::string> uploads;
    std::function<void()> duringUpload;
};

// While the exception from at() unwinds the stack, the guard's destructor throws and catches a
// second one. The report must still show the first.
int readPastTheEnd() {
    const struct ThrowsWhileUnwinding {
        ~ThrowsWhileUnwinding() {
            plainGuardedCall([] { throw 1; });
        }
    } guard;
    return std::vector<int>().at(3);
}

TEST_F(Trap, TheReportShowsWhereTheLibraryThrew) {
    bootWithService();
    EXPECT_EQ(guardedCall(std::plus(), 2, 3), 5);
    // An error turns into an empty result, whereas the call above hands on its value of 5.
    EXPECT_EQ(guardedCall(readPastTheEnd), std::nullopt);

    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0], StartsWith("\n\tvector::_M_range_check"));
    EXPECT_THAT(uploads[0], HasSubstr("readPastTheEnd"));
    EXPECT_THAT(uploads[0], testing::Not(HasSubstr("ThrowsWhileUnwinding")));
}

TEST_F(Trap, EveryErrorIsLoggedAndEachHeadUploadedOnce) {
    bootWithService();
    // With 97 characters in front, "a-first" and "a-second" first differ at character 100 and
    // count as the same head, while "b-third" differs at character 98 and is uploaded.
    const std::string start(97, 'x');
    for (const char* end : {"a-first", "a-second", "b-third"}) fail(start + end);
    EXPECT_EQ(logged("[error]"), 3);
    EXPECT_EQ(logged("a-second"), 1);
    EXPECT_THAT(uploads, testing::ElementsAre(HasSubstr("a-first"), HasSubstr("b-third")));
}

TEST_F(Trap, AnErrorThatCouldNotBeUploadedIsLoggedAndTriedAgain) {
    const std::string message(100, 'x');
    create();
    fail(message);
    bootWithService();
    duringUpload = [] {
        // Uploading this error as well would call the hook again without end, so it must only be
        // logged.
        fail("trapped inside the upload");
        throw std::runtime_error("upload failed");
    };
    fail(message);
    EXPECT_EQ(logged(message), 2);
    EXPECT_EQ(logged("trapped inside the upload"), 1);
    EXPECT_EQ(logged("upload failed"), 1);

    duringUpload = nullptr;
    // The earlier attempts failed, so the same message must not count as uploaded yet.
    fail(message);
    EXPECT_EQ(uploads.size(), 1u);
}

TEST_F(Trap, AnErrorIsWrittenOnceAsAnErrorEntryWithItsText) {
    create();
    fail("the quest table is damaged");
    log_error("no reward for stage 3");
    EXPECT_EQ(logged("the quest table is damaged"), 1);
    EXPECT_THAT(host.log, HasSubstr("[error] \n\tthe quest table is damaged\n"));
    EXPECT_THAT(host.log, testing::EndsWith("[error] no reward for stage 3\n"));
    EXPECT_EQ(logged("[print]"), 0);
}

TEST_F(Trap, FurtherValuesGoToTheReleaseLogAlone) {
    create();
    const DumpTable table{{{"hp", 5}}};
    log_error(table, 7, "more");
    // The print entry joins all the values with tabs; the error entry that follows holds the first
    // value alone.
    EXPECT_THAT(host.log, HasSubstr("[print] - \"<var>\" = {\n-     \"hp\" = 5\n- }\t7\tmore\n"));
    EXPECT_THAT(host.log, testing::EndsWith("[error] - \"<var>\" = {\n-     \"hp\" = 5\n- }\n"));
}

}  // namespace
}  // namespace ui
