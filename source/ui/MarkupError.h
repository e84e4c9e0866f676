#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// A fault in widget markup, with its place: the message reads "FILE:LINE:COLUMN: what"
// ("markup" for FILE when the text has no file name). Lines and columns count from 1.
class MarkupError : public std::runtime_error {
public:
    MarkupError(const std::string& fileName, int line, int column, const std::string& message);

    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& fileName() const { return fileName_; }
    // The message without the place.
    const std::string& reason() const { return reason_; }

private:
    std::string fileName_;
    int line_;
    int column_;
    std::string reason_;
};

}  // namespace ui
