/*
 * Builds the exception text from the place and the message, keeping each part for the accessors;
 * ("", 3, 7, "bad") reads "markup:3:7: bad".
 */
#include "ui/MarkupError.h"

namespace ui {

MarkupError::MarkupError(const std::string& fileName, int line, int column,
                         const std::string& message)
    : std::runtime_error((fileName.empty() ? std::string("markup") : fileName) + ":" +
                         std::to_string(line) + ":" + std::to_string(column) + ": " + message),
      fileName_(fileName),
      line_(line),
      column_(column),
      reason_(message) {}

}  // namespace ui
