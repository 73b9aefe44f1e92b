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

StackTrace StackTrace::Here() {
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
        if (!after.empty() && frame.name().find(after) != std::string::npos) first = lines.size() + 1;
        lines.push_back(boost::stacktrace::to_string(frame));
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
