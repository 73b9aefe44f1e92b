#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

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
    Log::Write(LogLevel::Exception, text);
}

}  // namespace engine
