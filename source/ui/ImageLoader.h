#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "ui/ColorDrawBuf.h"

namespace ui {

// Decodes an image file's bytes into a new 32-bit buffer of the image's size. The decoder is
// chosen by the file name's extension (".png", in any case); every pixel's top byte is the
// inverted alpha, so an opaque pixel reads 0x00RRGGBB. Null when no decoder serves the
// extension or the bytes do not decode (truncated, corrupt, or larger than 16384 pixels in
// either direction).
std::shared_ptr<ColorDrawBuf> loadImage(std::span<const std::uint8_t> bytes,
                                        std::string_view fileName);

// The PNG decoder that loadImage uses for ".png".
std::shared_ptr<ColorDrawBuf> decodePng(std::span<const std::uint8_t> bytes);

}  // namespace ui
