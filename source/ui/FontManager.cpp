/*
 * Keeps the process-wide list of installed font files and opens fonts from it. registerSystemFonts
 * fills the list through fontconfig when that library loads, and by scanning the usual font
 * folders with FreeType when fontconfig adds nothing. font then ranks the list for a requested
 * family and style, opens the best file that opens at the requested size, and caches it per
 * request. clear empties both the list and the cache.
 */
#include "ui/FontManager.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "ui/FontconfigLibrary.h"
#include "ui/FreeTypeLibrary.h"
#include "ui/Log.h"

namespace ui {

namespace {

// Characters pass through unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Only the extension decides, in any letter case: ".TTF" counts, a ".pfb" file does not.
bool isFontFile(const std::filesystem::path& path) {
    const std::string ext = lowerCase(path.extension().string());
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

std::string homeFolder() {
    // The password database rather than the environment: the program reads no variables.
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

// Faces to fall back on, in order, when the one asked for is not installed.
const char* const fallbackFaces[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans",
                                     "FreeSans",    "Droid Sans",      "Arial"};

}  // namespace

FontManager& FontManager::instance() {
    // Created on first use and shared by every caller.
    static FontManager manager;
    return manager;
}

// Appends without checking for duplicates.
void FontManager::registerFont(FontFileInfo info) { fonts_.push_back(std::move(info)); }

int FontManager::registerSystemFonts() {
    const int before = fontCount();
    if (fontconfig().load()) {
        registerFromFontconfig();
    } else {
        logWarning("Cannot load fontconfig library: " + fontconfig().library.error());
    }
    // The folder scan runs only when this call registered nothing through fontconfig, whether the
    // library failed to load or listed no usable file.
    if (fontCount() == before) registerFromFolders();
    return fontCount() - before;
}

int FontManager::registerFromFontconfig() {
    FontconfigLibrary& fc = fontconfig();
    FcConfig* config = fc.FcInitLoadConfigAndFonts();
    if (!config) return 0;
    FcPattern* pattern = fc.FcPatternCreate();
    fc.FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = fc.FcObjectSetCreate();
    // Only scalable fonts are listed, with just the fields read below.
    for (const char* name : {FC_FILE, FC_FAMILY, FC_INDEX, FC_SLANT, FC_WEIGHT})
        fc.FcObjectSetAdd(objects, name);
    FcFontSet* set = fc.FcFontList(config, pattern, objects);
    int count = 0;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // Entries without a file or with another extension are skipped; a missing family, index,
        // slant or weight keeps the FontFileInfo default.
        if (fc.FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        if (!isFontFile(reinterpret_cast<const char*>(file))) continue;
        FontFileInfo info;
        info.path = reinterpret_cast<const char*>(file);
        if (fc.FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family)
            info.family = reinterpret_cast<const char*>(family);
        int value = 0;
        if (fc.FcPatternGetInteger(font, FC_INDEX, 0, &value) == FcResultMatch)
            info.faceIndex = value;
        // Any slant other than roman counts as italic, and weights from demibold up as bold.
        if (fc.FcPatternGetInteger(font, FC_SLANT, 0, &value) == FcResultMatch)
            info.italic = value != FC_SLANT_ROMAN;
        if (fc.FcPatternGetInteger(font, FC_WEIGHT, 0, &value) == FcResultMatch)
            info.bold = value >= FC_WEIGHT_DEMIBOLD;
        registerFont(std::move(info));
        ++count;
    }
    // The list, object set, pattern and configuration are all released before returning.
    if (set) fc.FcFontSetDestroy(set);
    fc.FcObjectSetDestroy(objects);
    fc.FcPatternDestroy(pattern);
    fc.FcConfigDestroy(config);
    return count;
}

int FontManager::registerFromFolders() {
    namespace fs = std::filesystem;
    std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    const std::string home = homeFolder();
    if (!home.empty()) {
        folders.push_back(home + "/.fonts");
        folders.push_back(home + "/.local/share/fonts");
    }
    FreeTypeLibrary& ft = freeType();
    int count = 0;
    for (const std::string& folder : folders) {
        // The error_code overloads keep the scan from throwing: a folder that cannot be opened is
        // skipped, and an error while walking ends that folder's scan.
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                            ec);
        if (ec) continue;
        for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file(ec) || !isFontFile(it->path())) continue;
            // The face itself tells its family and style.
            FT_Face face = nullptr;
            const std::string path = it->path().string();
            // Only face 0 of each file is opened, and non-scalable faces are skipped; the face is
            // closed again either way.
            if (ft.FT_New_Face(ft.instance, path.c_str(), 0, &face) != 0 || !face) continue;
            if (FT_IS_SCALABLE(face)) {
                FontFileInfo info;
                info.path = path;
                info.family = face->family_name ? face->family_name : "";
                info.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
                info.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
                registerFont(std::move(info));
                ++count;
            }
            ft.FT_Done_Face(face);
        }
    }
    return count;
}

std::shared_ptr<Font> FontManager::font(const std::string& face, int pixelSize, bool italic,
                                        bool bold) {
    const auto key = std::make_tuple(face, pixelSize, italic, bold);
    if (auto found = opened_.find(key); found != opened_.end()) return found->second;

    // Rank the registered files: the face asked for, then the fallbacks in order, then any;
    // within a family, the right style; ties keep registration order.
    const std::string wanted = lowerCase(face);
    // Rank 0 is the asked family, compared case-insensitively, 1 to 6 the fallbacks in order, and
    // 7 any other family; an empty face name never ranks 0.
    auto familyRank = [&](const FontFileInfo& info) {
        const std::string family = lowerCase(info.family);
        if (!wanted.empty() && family == wanted) return 0;
        int rank = 1;
        for (const char* fallback : fallbackFaces) {
            if (family == lowerCase(fallback)) return rank;
            ++rank;
        }
        return rank;
    };
    std::vector<const FontFileInfo*> candidates;
    for (const FontFileInfo& info : fonts_) candidates.push_back(&info);
    std::stable_sort(candidates.begin(), candidates.end(), [&](auto* a, auto* b) {
        // Family rank weighs 4, a wrong slant 2 and a wrong weight 1, so family always beats
        // style: asking for bold Liberation Sans, its regular file scores 1 while DejaVu Sans Bold
        // scores 4.
        const int ra = familyRank(*a) * 4 + (a->italic != italic) * 2 + (a->bold != bold);
        const int rb = familyRank(*b) * 4 + (b->italic != italic) * 2 + (b->bold != bold);
        return ra < rb;
    });
    for (const FontFileInfo* info : candidates) {
        try {
            auto opened = std::make_shared<Font>(info->path, info->faceIndex, pixelSize);
            opened_[key] = opened;
            return opened;
        } catch (const std::exception& e) {
            // A file that fails to open is logged and the next candidate is tried; when none opens
            // the result is null and is not cached, so a later call tries again.
            logWarning(e.what());
        }
    }
    return nullptr;
}

void FontManager::clear() {
    // Fonts already handed out stay usable through their shared pointers.
    opened_.clear();
    fonts_.clear();
}

}  // namespace ui
