#pragma once

#include <memory>
#include <source_location>
#include <string_view>

#include "engine/core/log.h"
#include "framework/logging/logger_settings.h"

namespace CorvelFramework {

/// Writes lines of chosen categories. A line with a `context` ends with that object's path.
class ILoggerService {
public:
    using Caller = std::source_location;

    virtual ~ILoggerService() = default;

    /// The record stays shared with its owner. Throws `std::invalid_argument` without one.
    virtual void Init(std::shared_ptr<LoggerSettings> settings) = 0;

    void Log(LogCategory category, std::string_view message, const engine::Object* context = nullptr,
             bool includeCaller = false, Caller caller = Caller::current()) {
        Write(engine::LogLevel::Info, category, message, context, includeCaller ? &caller : nullptr);
    }
    void LogWarning(LogCategory category, std::string_view message, const engine::Object* context = nullptr,
                    bool includeCaller = false, Caller caller = Caller::current()) {
        Write(engine::LogLevel::Warning, category, message, context, includeCaller ? &caller : nullptr);
    }
    void LogError(LogCategory category, std::string_view message, const engine::Object* context = nullptr,
                  bool includeCaller = false, Caller caller = Caller::current()) {
        Write(engine::LogLevel::Error, category, message, context, includeCaller ? &caller : nullptr);
    }

    virtual void EnableCategory(LogCategory category) = 0;
    virtual void DisableCategory(LogCategory category) = 0;
    virtual void SetCategoryState(LogCategory category, bool enabled) = 0;

private:
    virtual void Write(engine::LogLevel level, LogCategory category, std::string_view message,
                       const engine::Object* context, const Caller* caller) = 0;
};

/// The category logger: "[14:03:27.512] [Items] - message" in the engine's log.
class LoggerService final : public ILoggerService, public engine::Tracked {
public:
    void Init(std::shared_ptr<LoggerSettings> settings) override;
    bool ShouldLog(LogCategory category) const;

    void EnableCategory(LogCategory category) override;
    void DisableCategory(LogCategory category) override;
    void SetCategoryState(LogCategory category, bool enabled) override;

private:
    void Write(engine::LogLevel level, LogCategory category, std::string_view message, const engine::Object* context,
               const Caller* caller) override;

    std::shared_ptr<LoggerSettings> _settings = std::make_shared<LoggerSettings>();
};

namespace LoggerExt {

/// The `LoggerService` in `ServicesStorage`; empty before a boot object has registered one.
engine::Handle<LoggerService> Instance();

}  // namespace LoggerExt
}  // namespace CorvelFramework
