#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/stack_trace.h"

namespace engine {

void LogCurrentException(const Object* where) {
    std::string text;
    try {
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
        text = "Unknown exception";
    }
    if (where) text += " (in " + where->Describe() + ")";
    // The throw has unwound by now; what is left is the way to the callback that failed.
    const StackTrace trace = StackTrace::Here();
    const StackTraceOfLine forListeners(trace);
    Log::Write(LogLevel::Exception, text);
}

}  // namespace engine
