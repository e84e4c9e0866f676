/*
 * Wraps one FreeType face at one pixel size. The constructor opens and sizes the face and turns
 * its metrics into a whole-pixel line height and baseline; glyph rasterises code points on demand
 * into a per-font cache. textWidth, charPositions and drawText all decode UTF-8 with decodeUtf8
 * and step by the same glyph advances, so measured widths, click positions and drawn text agree.
 */
#include "ui/Font.h"

#include <stdexcept>

#include "ui/FreeTypeLibrary.h"

namespace ui {

// The lead byte gives the sequence length and its payload bits; each continuation byte adds 6
// bits. For "é" (C3 A9): 0x03, then (0x03 << 6) | 0x29 = 0xE9.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (first < 0x80) {
        ++pos;
        return first;
    } else if ((first & 0xE0) == 0xC0) {
        extra = 1;
        cp = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2;
        cp = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3;
        cp = first & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A truncated sequence or a bad continuation byte consumes only the lead byte, so decoding
    // resumes at the next byte.
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

Font::Font(const std::string& path, int faceIndex, int pixelSize) : size_(pixelSize) {
    FreeTypeLibrary& ft = freeType();
    if (!ft.loaded()) throw std::runtime_error("FreeType is not loaded");
    FT_Face face = nullptr;
    if (ft.FT_New_Face(ft.instance, path.c_str(), faceIndex, &face) != 0 || !face)
        throw std::runtime_error("cannot open font " + path);
    if (ft.FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        ft.FT_Done_Face(face);
        throw std::runtime_error("cannot size font " + path);
    }
    face_ = face;
    const FT_Size_Metrics& m = face->size->metrics;
    // Metrics are 26.6 fixed point; adding 63 before the shift rounds up to whole pixels, so an
    // ascender of 742 (11.6 pixels) gives 12.
    baseline_ = static_cast<int>((m.ascender + 63) >> 6);
    height_ = static_cast<int>((m.height + 63) >> 6);
    const int descent = static_cast<int>((-m.descender + 63) >> 6);
    // The line is made at least ascent plus descent tall so every glyph fits it.
    if (height_ < baseline_ + descent) height_ = baseline_ + descent;
    family_ = face->family_name ? face->family_name : "";
}

Font::~Font() {
    if (face_ && freeType().loaded()) freeType().FT_Done_Face(static_cast<FT_Face>(face_));
}

const Glyph& Font::glyph(char32_t codePoint) {
    auto found = cache_.find(codePoint);
    if (found != cache_.end()) return found->second;
    // A code point that fails to load or render is cached as this empty glyph with no advance and
    // is not tried again.
    Glyph g;
    FreeTypeLibrary& ft = freeType();
    FT_Face face = static_cast<FT_Face>(face_);
    const FT_UInt index = ft.FT_Get_Char_Index(face, codePoint);
    // Light hinting keeps the glyph shapes and only snaps vertically: crisp and even text.
    if (ft.FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) == 0 &&
        ft.FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // The advance is rounded to the nearest pixel.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && g.width > 0 && g.height > 0) {
            g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
            for (int y = 0; y < g.height; ++y) {
                // Rows are copied one at a time because the bitmap's pitch may differ from its
                // width.
                const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
                for (int x = 0; x < g.width; ++x)
                    g.coverage[static_cast<std::size_t>(y) * g.width + x] = row[x];
            }
        } else {
            // Other pixel modes keep their advance but get no mask, so they take space and draw
            // nothing.
            g.width = g.height = 0;
        }
    }
    // References into an unordered_map stay valid as it grows, so returned glyphs survive later
    // lookups.
    return cache_.emplace(codePoint, std::move(g)).first->second;
}

int Font::textWidth(std::string_view text) {
    int width = 0;
    // A plain sum of advances; no kerning is applied.
    for (std::size_t pos = 0; pos < text.size();) width += glyph(decodeUtf8(text, pos)).advance;
    return width;
}

void Font::charPositions(std::string_view text, std::vector<int>& bytePositions,
                         std::vector<int>& offsets) {
    bytePositions.assign(1, 0);
    offsets.assign(1, 0);
    int x = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // For "ab" with advances of 7 it yields positions 0, 1, 2 and offsets 0, 7, 14.
        x += glyph(decodeUtf8(text, pos)).advance;
        bytePositions.push_back(static_cast<int>(pos));
        offsets.push_back(x);
    }
}

void Font::drawText(ColorDrawBuf& buf, int x, int y, std::string_view text, Color color) {
    int pen = x;
    const int baselineY = y + baseline_;
    const Rect& clip = buf.clipRect();
    for (std::size_t pos = 0; pos < text.size();) {
        const Glyph& g = glyph(decodeUtf8(text, pos));
        // Drawing stops once the pen reaches the clip's right edge, since nothing after it can
        // show.
        if (pen >= clip.right) break;
        if (!g.coverage.empty())
            buf.drawCoverage(pen + g.left, baselineY - g.top, g.coverage.data(), g.width, g.height,
                             g.width, color);
        pen += g.advance;
    }
}

}  // namespace ui
