#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ui/Font.h"

namespace ui {

// A font file that the manager knows.
struct FontFileInfo {
    std::string path;
    int faceIndex = 0;
    std::string family;
    bool italic = false;
    bool bold = false;
};

// Finds the installed scalable fonts at start-up, through fontconfig when it can be loaded and
// lists any, otherwise by scanning the system font folders /usr/share/fonts,
// /usr/local/share/fonts, ~/.fonts and ~/.local/share/fonts for .ttf, .otf and .ttc files; and
// hands out fonts by face, size and style, each opened once and shared.
class FontManager {
public:
    static FontManager& instance();

    // Registers the installed fonts; returns how many were registered.
    int registerSystemFonts();
    void registerFont(FontFileInfo info);
    int fontCount() const { return static_cast<int>(fonts_.size()); }
    const std::vector<FontFileInfo>& fonts() const { return fonts_; }

    // The font of `face` (any registered face when that one is missing, regular upright faces
    // preferred) at `pixelSize`; null only when no font is registered or none opens.
    std::shared_ptr<Font> font(const std::string& face, int pixelSize, bool italic = false,
                               bool bold = false);

    // Drops every font and registration.
    void clear();

private:
    int registerFromFontconfig();
    int registerFromFolders();

    std::vector<FontFileInfo> fonts_;
    std::map<std::tuple<std::string, int, bool, bool>, std::shared_ptr<Font>> opened_;
};

}  // namespace ui
