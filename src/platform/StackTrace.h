#pragma once

#include <exception>
#include <string>

namespace platform {

/// The calls that were active where `error` was thrown, innermost first, one a line, with function names.
/// This covers whatever is thrown on this thread, by the standard library too.
std::string stackTraceOf(const std::exception_ptr& error);

/// The error as text: an exception's message, a thrown text itself, or else the name of its type.
std::string describe(const std::exception_ptr& error);

}  // namespace platform
