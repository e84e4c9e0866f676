/*
 * Keeps a picture's colours and depths in two parallel vectors of width × height entries and draws
 * into them; every write checks its position or range and does nothing when it falls outside.
 */
#include "img/ImageZ.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace img {

namespace {

// Refused before allocating, so every 32-bit index y * width + x stays valid; 50000 × 50000 is
// 2.5e9 pixels and throws.
std::size_t checkedPixelCount(std::int32_t width, std::int32_t height) {
    if (width < 0 || height < 0) throw std::invalid_argument("ImageZ: negative size");
    const std::int64_t count = std::int64_t{width} * height;
    if (count > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument("ImageZ: more pixels than a 32-bit index can address");
    return static_cast<std::size_t>(count);
}

}  // namespace

ImageZ::ImageZ(std::int32_t width, std::int32_t height)
    : width(width),
      height(height),
      pixels(checkedPixelCount(width, height), 0),
      depth(pixels.size(), emptyDepth) {}

void ImageZ::copyFrom(const ImageZ& source) {
    // Any size mismatch leaves this picture untouched, so neither copy runs past its vector.
    if (source.width != width || source.height != height || source.pixels.size() != pixels.size() ||
        source.depth.size() != depth.size())
        return;
    std::copy(source.pixels.begin(), source.pixels.end(), pixels.begin());
    std::copy(source.depth.begin(), source.depth.end(), depth.begin());
}

void ImageZ::putPixelZ(int x, int y, std::uint32_t c, double z) {
    if (!contains(x, y)) return;
    const std::int32_t i = y * width + x;
    // Strict: of equal depths the first write stays, and a NaN z never writes.
    if (depth[i] > z) {
        depth[i] = z;
        pixels[i] = c;
    }
}

void ImageZ::putPixel(int x, int y, std::uint32_t c) {
    if (!contains(x, y)) return;
    pixels[y * width + x] = c;
}

void ImageZ::repeatPixel(int x, int y) {
    // x = 0 has no left neighbour, so that pixel stays as it is.
    if (x == 0 || !contains(x, y)) return;
    const std::int32_t i = y * width + x;
    pixels[i] = pixels[i - 1];
}

void ImageZ::clear() {
    std::fill(pixels.begin(), pixels.end(), 0);
    std::fill(depth.begin(), depth.end(), emptyDepth);
}

void ImageZ::fillRows(int firstRow, int rowCount, std::uint32_t c) {
    // The sum is taken in 64 bits so a huge rowCount cannot wrap past the check; firstRow 10 with
    // rowCount 5 in a 12-row picture writes nothing.
    if (firstRow < 0 || rowCount < 0 || std::int64_t{firstRow} + rowCount > height) return;
    const auto begin = pixels.begin() + std::ptrdiff_t{firstRow} * width;
    std::fill(begin, begin + std::ptrdiff_t{rowCount} * width, c);
}

}  // namespace img
