#pragma once

#include <cstdint>
#include <vector>

namespace img {

// A picture of width x height colours (0x00RRGGBB, row-major, row 0 at the top) with one
// depth per pixel; smaller depths are nearer and emptyDepth marks a pixel nothing was drawn at.
//
// The pixel count is limited to what a 32-bit signed index can address, so every index
// y * width + x of a pixel inside the picture is computed in 32-bit arithmetic without
// overflow. Operations whose callers are trusted to stay inside the picture (repeatPixel,
// fillRows, copyFrom of a picture of the same size) still check, and do nothing at all
// when the request does not fit, rather than write out of bounds.
class ImageZ {
public:
    static constexpr double emptyDepth = 1e6;

    // Throws std::invalid_argument for a negative size or one of more than 2^31 - 1 pixels.
    ImageZ(std::int32_t width, std::int32_t height);
    virtual ~ImageZ() = default;

    // Takes the source's pixels and depths; a source of another size is ignored.
    virtual void copyFrom(const ImageZ& source);
    // Writes colour and depth only where the stored depth is strictly greater than z;
    // positions outside the picture are dropped.
    virtual void putPixelZ(int x, int y, std::uint32_t c, double z);
    // Writes the colour, keeps the depth; positions outside the picture are dropped.
    virtual void putPixel(int x, int y, std::uint32_t c);
    // Copies pixel (x - 1, y) into (x, y); nothing at x = 0 or outside the picture.
    virtual void repeatPixel(int x, int y);
    // Every pixel black, every depth empty.
    virtual void clear();
    // Paints whole rows firstRow .. firstRow + rowCount - 1, depths untouched; a range that
    // is not entirely inside the picture changes nothing.
    virtual void fillRows(int firstRow, int rowCount, std::uint32_t c);

    std::int32_t width, height;
    std::vector<std::uint32_t> pixels;
    std::vector<double> depth;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

}  // namespace img
