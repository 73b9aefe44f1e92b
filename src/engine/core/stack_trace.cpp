#include "engine/core/stack_trace.h"

#include <algorithm>

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

#include "engine/core/statics.h"

namespace engine {
namespace {

constexpr std::size_t kDeepest = 64;

struct LineTrace {
    const StackTrace* trace = nullptr;
};

}  // namespace

// Never inlined, so that the frame it leaves out is its own.
[[gnu::noinline]] StackTrace StackTrace::Here() {
    StackTrace trace;
    // One more than the caller wants: this function's own frame.
    for (const boost::stacktrace::frame& frame : boost::stacktrace::stacktrace(1, kDeepest)) {
        trace.frames.push_back(frame.address());
    }
    return trace;
}

const StackTrace* StackTrace::OfLineBeingWritten() {
    return Static<LineTrace>().trace;
}

std::string StackTrace::ToText(std::string_view after) const {
    std::vector<std::string> lines;
    std::size_t first = 0;
    for (const void* address : frames) {
        const boost::stacktrace::frame frame(address);
        std::string name = frame.name();
        if (name.empty()) name = fmt::format("{}", address);
        if (!after.empty() && name.find(after) != std::string::npos) first = lines.size() + 1;
        // The name, and the place in the source where the build recorded one; the program's own path says nothing.
        const std::size_t line = frame.source_line();
        lines.push_back(line == 0 ? name : fmt::format("{} at {}:{}", name, frame.source_file(), line));
    }
    std::string text;
    for (std::size_t i = std::min(first, lines.size()); i < lines.size(); ++i) text += "\n" + lines[i];
    return text;
}

StackTraceOfLine::StackTraceOfLine(const StackTrace& trace) : outer(std::exchange(Static<LineTrace>().trace, &trace)) {}

StackTraceOfLine::~StackTraceOfLine() {
    Static<LineTrace>().trace = outer;
}

}  // namespace engine
