/*
 * Offers a millisecond tick read from the host's clock. The host is held by reference and must
 * outlive these objects.
 */
#pragma once

#include "platform/Host.h"

namespace core {

class NativeUtil {
public:
    explicit NativeUtil(const platform::Host& host) : host_(host) {}

    /// Milliseconds of steady time.
    std::int64_t getCurrentTick() const {
        // The cast drops fractions: 1999 microseconds give 1.
        return std::chrono::duration_cast<std::chrono::milliseconds>(host_.now()).count();
    }

private:
    const platform::Host& host_;
};

class Common {
public:
    explicit Common(const platform::Host& host) : util_(host) {}
    const NativeUtil& cUtil() const { return util_; }

private:
    NativeUtil util_;
};

}  // namespace core
