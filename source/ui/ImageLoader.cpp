#include "ui/ImageLoader.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace ui {

namespace {

constexpr png_uint_32 maxImageSide = 16384;

std::string lowerExtension(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string ext(fileName.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::shared_ptr<ColorDrawBuf> decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8) return nullptr;
    // libpng's simplified reader does its own setjmp error handling: corrupt or truncated
    // data ends in a failed call, never in a jump through our frames.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    if (image.width == 0 || image.height == 0 || image.width > maxImageSide ||
        image.height > maxImageSide) {
        png_image_free(&image);
        return nullptr;
    }
    // BGRA bytes are the little-endian words 0xAARRGGBB.
    image.format = PNG_FORMAT_BGRA;
    auto buf = std::make_shared<ColorDrawBuf>(static_cast<int>(image.width),
                                              static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, buf->scanLine(0),
                               static_cast<png_int_32>(image.width * 4), nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    // The toolkit's top byte is transparency, the inverse of alpha.
    for (int y = 0; y < buf->height(); ++y) {
        std::uint32_t* row = buf->scanLine(y);
        for (int x = 0; x < buf->width(); ++x) row[x] ^= 0xFF000000u;
    }
    return buf;
}

std::shared_ptr<ColorDrawBuf> loadImage(std::span<const std::uint8_t> bytes,
                                        std::string_view fileName) {
    if (lowerExtension(fileName) == ".png") return decodePng(bytes);
    return nullptr;
}

}  // namespace ui
