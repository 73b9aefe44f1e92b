/*
 * Filters log lines by category and writes the remaining ones to the engine's log. The public log
 * calls of the interface all end in `Write`, which asks `ShouldLog` and then puts together time,
 * category, optional caller, message and context. The settings record is shared, so switching a
 * category here also changes it for whoever else holds the record.
 */
#include "framework/logging/logger_service.h"

#include <chrono>
#include <ctime>

#include "toolkit/services_storage.h"

namespace CorvelFramework {
namespace {

std::string LocalTime() {
    using namespace std::chrono;
    // The clock is read once, so that the seconds and the milliseconds belong to the same moment.
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec, fraction);
}

std::string_view After(std::string_view text, std::string_view separators) {
    // Without a separator the search gives `npos`, and adding one wraps it to 0, so the whole text
    // is kept.
    return text.substr(text.find_last_of(separators) + 1);
}

/// "door.cpp:12 (Open) "
std::string Place(const std::source_location& caller) {
    const std::string_view signature = caller.function_name();
    // Cutting at the parenthesis first keeps parameter types out of the search: "void
    // Door::Open(ns::Key)" becomes "void Door::Open", then "Open".
    const std::string_view member = After(signature.substr(0, signature.find('(')), ": ");
    return fmt::format("{}:{} ({}) ", After(caller.file_name(), "/"), caller.line(), member);
}

}  // namespace

void LoggerService::Init(std::shared_ptr<LoggerSettings> settings) {
    if (!settings) throw std::invalid_argument("The argument \"settings\" cannot be null");
    _settings = std::move(settings);
}

bool LoggerService::ShouldLog(LogCategory category) const {
    // One shared bit is enough: with Debug and Items enabled (5), Items gives 4 & 5 = 4 and
    // passes, while Analytics gives 2 & 5 = 0 and does not.
    return _settings->ForceEnableAllLogs || (category & _settings->EnabledCategories) != LogCategory::None;
}

void LoggerService::EnableCategory(LogCategory category) {
    _settings->EnabledCategories = _settings->EnabledCategories | category;
}

void LoggerService::DisableCategory(LogCategory category) {
    // Only the given bits are cleared: All (-1) without Items (4) becomes -5, which still lets the
    // other categories through.
    _settings->EnabledCategories = _settings->EnabledCategories & ~category;
}

void LoggerService::SetCategoryState(LogCategory category, bool enabled) {
    enabled ? EnableCategory(category) : DisableCategory(category);
}

void LoggerService::Write(engine::LogLevel level, LogCategory category, std::string_view message,
                          const engine::Object* context, const Caller* caller) {
    // The check comes first, so a line that is filtered out costs no time lookup or formatting.
    if (!ShouldLog(category)) return;
    std::string line =
        fmt::format("[{}] [{}] {}- {}", LocalTime(), CategoryName(category), caller ? Place(*caller) : "", message);
    if (context) line += fmt::format(" ({})", context->Describe());
    engine::Log::Write(level, line);
}

engine::Handle<LoggerService> LoggerExt::Instance() {
    return Oxa::ServicesStorage::GetService<LoggerService>();
}

}  // namespace CorvelFramework
