#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/Color.h"
#include "ui/ColorDrawBuf.h"

namespace ui {

// One rasterised glyph: an 8-bit anti-aliasing coverage mask and its placement.
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;     // from the pen position to the mask's left edge
    int top = 0;      // from the baseline up to the mask's top edge
    int advance = 0;  // pen advance in pixels
    std::vector<std::uint8_t> coverage;
};

// A font face at one pixel size, rasterised by FreeType with anti-aliasing; glyphs are cached
// on first use.
class Font {
public:
    // Opens `path` (face `faceIndex`) at `pixelSize`; throws std::runtime_error on failure.
    Font(const std::string& path, int faceIndex, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int size() const { return size_; }
    int height() const { return height_; }      // line height in pixels
    int baseline() const { return baseline_; }  // from the line's top to the baseline
    const std::string& family() const { return family_; }

    // Width in pixels of the UTF-8 text on one line.
    int textWidth(std::string_view text);
    // Every character boundary of the text: its byte position and its pen offset in pixels,
    // from (0, 0) to (text.size(), textWidth(text)).
    void charPositions(std::string_view text, std::vector<int>& bytePositions,
                       std::vector<int>& offsets);
    // Draws the text with the line's top-left corner at (x, y), clipped by the buffer's clip.
    void drawText(ColorDrawBuf& buf, int x, int y, std::string_view text, Color color);

    const Glyph& glyph(char32_t codePoint);

private:
    void* face_ = nullptr;  // FT_Face
    int size_;
    int height_ = 0;
    int baseline_ = 0;
    std::string family_;
    std::unordered_map<char32_t, Glyph> cache_;
};

// Decodes one code point of UTF-8 at `pos` and advances `pos`; malformed bytes read as U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace ui
