#pragma once

#include <string_view>

namespace ui {

// Log levels from the most to the least severe; a message is written when its level is at or
// above the threshold in severity.
enum class LogLevel { fatal, error, warning, info, debug, trace };

// The toolkit logs to standard error. The start-up routine sets the threshold to warning.
void setLogLevel(LogLevel threshold);
LogLevel logLevel();
bool isLogged(LogLevel level);

// Writes one line "YYYY-MM-DD hh:mm:ss.mmm L message" when `level` passes the threshold.
void logMessage(LogLevel level, std::string_view message);

inline void logFatal(std::string_view m) { logMessage(LogLevel::fatal, m); }
inline void logError(std::string_view m) { logMessage(LogLevel::error, m); }
inline void logWarning(std::string_view m) { logMessage(LogLevel::warning, m); }
inline void logInfo(std::string_view m) { logMessage(LogLevel::info, m); }
inline void logDebug(std::string_view m) { logMessage(LogLevel::debug, m); }

}  // namespace ui
