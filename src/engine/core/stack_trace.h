#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The calls that led to a point. Taking one only walks the stack; the names are looked up when it is shown.
class StackTrace {
public:
    /// The calls that lead to the caller of this.
    static StackTrace Here();
    /// While the line about a caught exception is written: where it was caught. Null at any other time.
    static const StackTrace* OfLineBeingWritten();

    bool IsEmpty() const { return frames.empty(); }
    /// One call a line, the innermost first. With `after`, it starts below the innermost call whose name holds it,
    /// so that the machinery which took the trace is left out.
    std::string ToText(std::string_view after = {}) const;

private:
    friend class StackTraceOfLine;

    std::vector<const void*> frames;
};

/// Makes `trace` the one of the line being written, for as long as it lives.
class StackTraceOfLine {
public:
    explicit StackTraceOfLine(const StackTrace& trace);
    StackTraceOfLine(const StackTraceOfLine&) = delete;
    StackTraceOfLine& operator=(const StackTraceOfLine&) = delete;
    ~StackTraceOfLine();

private:
    const StackTrace* outer;
};

}  // namespace engine
