#pragma once

#include <csignal>
#include <string>
#include <thread>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

#include "support/Files.h"

namespace support {

/// A shell command that runs beside the test, with its output kept. It is ended with the test.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = "exec " + command + " >" + outputPath() + " 2>&1";
        pid_ = fork();
        if (pid_ == 0) _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
    }
    Process(const Process&) = delete;
    ~Process() { terminate(); }

    std::string output() const { return readFile(outputPath()); }

    /// Gives up after 60 seconds.
    bool waitForOutput(const std::string& text) const {
        for (int tries = 0; tries < 6000; ++tries) {
            if (output().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// The exit code, or -1 if a signal ended it.
    int wait() {
        int status = 0;
        if (pid_ <= 0 || waitpid(std::exchange(pid_, 0), &status, 0) < 0) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int terminate() {
        if (pid_ > 0) kill(pid_, SIGTERM);
        return wait();
    }

private:
    std::string outputPath() const { return folder_.path() / "output"; }

    TempFolder folder_;
    pid_t pid_ = 0;
};

}  // namespace support
