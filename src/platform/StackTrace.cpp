#include "platform/StackTrace.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <memory>

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace platform {
namespace {

/// Return addresses only: naming them is slow, and waits until a trace is asked for.
struct Trace {
    const void* thrown = nullptr;
    std::array<void*, 48> frames{};
    int depth = 0;
};

// The latest throws, newest first: destructors and handlers may throw and catch before the trap is reached.
thread_local std::array<Trace, 8> recentThrows;

std::string demangled(const char* name) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                       std::free);
    return plain ? plain.get() : name;
}

void ignoreError(void*, const char*, int) {}

/// The lines for one return address: several if calls were inlined, and none for the standard library's
/// templates, which would bury the client's own calls.
std::string linesFor(std::uintptr_t address) {
    struct Frame {
        std::string lines;
        bool known = false;
    } frame;
    const auto withLine = [](void* out, std::uintptr_t, const char* file, int line, const char* function) {
        if (!function || !file) return 0;
        auto& found = *static_cast<Frame*>(out);
        found.known = true;
        if (std::string_view(file).find("/include/c++/") == std::string_view::npos) {
            found.lines += fmt::format("\n\t{} at {}:{}", demangled(function), file, line);
        }
        return 0;
    };
    const auto nameOnly = [](void* out, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
        if (symbol) *static_cast<Frame*>(out) = {"\n\t" + demangled(symbol), true};
    };

    static backtrace_state* const symbols = backtrace_create_state(nullptr, 0, ignoreError, nullptr);
    if (symbols) backtrace_pcinfo(symbols, address, withLine, ignoreError, &frame);
    if (symbols && !frame.known) backtrace_syminfo(symbols, address, nameOnly, ignoreError, &frame);
    return frame.known ? frame.lines : "\n\t(a library's function)";
}

}  // namespace

std::string stackTraceOf(const std::exception_ptr& error) {
    // In the Itanium ABI's runtimes an exception_ptr is the address of the thrown object.
    static_assert(sizeof error == sizeof(void*));
    const void* thrown = *reinterpret_cast<const void* const*>(&error);

    Trace trace;
    for (const Trace& recent : recentThrows) {
        if (trace.depth == 0 && recent.thrown == thrown) trace = recent;
    }
    if (trace.depth == 0) trace.depth = backtrace(trace.frames.data(), static_cast<int>(trace.frames.size()));

    std::string text = "stack trace:";
    for (int frame = 1; frame < trace.depth; ++frame) {  // Frame 0 took the trace.
        text += linesFor(std::bit_cast<std::uintptr_t>(trace.frames[frame]) - 1);
    }
    return text;
}

std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return "an error of type " + (type ? demangled(type->name()) : "unknown");
    }
}

}  // namespace platform

// Every `throw` goes through this function of the C++ runtime. Standing in for it is the only way to see the
// stack before it is unwound.
extern "C" void __cxxabiv1::__cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    auto& throws = platform::recentThrows;
    std::copy_backward(throws.begin(), throws.end() - 1, throws.end());
    throws[0].thrown = thrown;
    throws[0].depth = backtrace(throws[0].frames.data(), static_cast<int>(throws[0].frames.size()));

    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    runtimeThrow(thrown, type, destroy);
    std::abort();
}
