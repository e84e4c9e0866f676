#include "geometry/colorings.h"

#include <cmath>

#include "geometry/colors.h"
#include "geometry/extendedPi.h"
#include "geometry/globals.h"
#include "geometry/truncToInt.h"
#include "geometry/worlds.h"

namespace geometry {

namespace {

// Whole units of an angle given in radians, with unitsPerHalfTurn 180 for degrees and 360 for
// half-degrees. Dividing by pi first and multiplying second, all in extended precision,
// makes grid angles that are whole numbers of units come out whole rather than one below.
std::int32_t angleUnits(double radians, int unitsPerHalfTurn) {
    return truncToInt(static_cast<long double>(radians) / piL * unitsPerHalfTurn);
}

// n plus or minus whole turns, into 0 .. turn - 1; constant time, no overflow for any n.
std::int32_t wrapTurns(std::int32_t n, std::int32_t turn) {
    const std::int32_t r = n % turn;
    return r < 0 ? r + turn : r;
}

// n plus or minus whole turns of 360, into -180 .. 179.
std::int32_t wrapSigned(std::int32_t n) {
    return wrapTurns(n, 360) - (wrapTurns(n, 360) >= 180 ? 360 : 0);
}

bool inWallBand(std::int32_t degrees) {
    const std::int32_t inCell = degrees % 20;
    return inCell >= 10 && inCell <= 15;
}

// Shade 64 .. 188 from the low five bits of the cell number; a dimmed channel loses bit 128.
std::uint32_t shade(std::int32_t cell, bool redFull, bool greenFull, bool blueFull) {
    const std::uint32_t t = 64 + 4 * static_cast<std::uint32_t>(cell & 31);
    const auto channel = [t](bool full) { return t & (full ? 0xffu : 0x7fu); };
    return channel(redFull) << 16 | channel(greenFull) << 8 | channel(blueFull);
}

// Cells of the ground plane, 10 length units wide (truncating, so the cells on the axes are
// twice as wide).
std::int32_t groundCell(std::int32_t x, std::int32_t y) { return (x / 10) ^ (y / 10); }

}  // namespace

std::uint32_t synthColor(double u, double v) {
    const std::int32_t lon = wrapTurns(angleUnits(u, 180), 360);
    const std::int32_t lat = wrapSigned(angleUnits(v, 180));
    // Fold over the poles, into -90 .. 90.
    const std::int32_t la = lat >= 90 ? 180 - lat : lat < -90 ? -180 - lat : lat;
    if (inWallBand(lon) && inWallBand(la + 180)) return wallMarker;
    return shade(la ^ lon, lon > 179, (lon / 90) % 2 == 1, la >= 0);
}

std::uint32_t Donut::color(double u, double v) {
    const std::int32_t a = wrapTurns(angleUnits(u, 180), 360);
    const std::int32_t b = wrapTurns(angleUnits(v, 180), 360);
    if (inWallBand(a) && inWallBand(b + 180)) return wallMarker;
    return shade(b ^ a, a > 179, (a / 90) % 2 == 1, b > 179);
}

std::uint32_t earthColor(double u, double v) {
    // Without a whole map there is nothing to sample: the sphere shows black.
    if (!worldMap.pixels() || worldMap.width() < 720 || worldMap.height() < 360) return 0;
    const std::int32_t ix = wrapTurns(angleUnits(u, 360), 720);
    std::int32_t iy = angleUnits(v, 360);
    // Whole turns of 360 half-degrees off: values of 360 or more end in 0 .. 359, values
    // below -360 in -360 .. -1; -360 .. 359 stay.
    if (iy >= 360)
        iy %= 360;
    else if (iy < -360)
        iy = iy % 360 == 0 ? -360 : iy % 360;
    // Beyond a pole, read the row mirrored at that pole; -359 keeps the south fold on row 359.
    const std::int32_t fy = iy >= 180 ? 360 - iy : iy <= -180 ? -359 - iy : iy;
    return worldMap.row(180 - fy)[ix];
}

std::uint32_t blackHoleColorFromTrig(double sinU, double cosU, double v) {
    const double R = globalR;
    const std::int32_t x = truncToInt((cosU * v) * R);
    const std::int32_t y = truncToInt(-((sinU * v) * R));
    return shade(groundCell(x, y), x > 9, y > 9, ((x / 640 + y / 640) & 1) != 0);
}

std::uint32_t blackHoleColor(double u, double v) {
    return blackHoleColorFromTrig(std::sin(u), std::cos(u), v);
}

std::uint32_t wormholeColorFromTrig(double sinU, double cosU, double v) {
    const double rho = (v * v + 1) * globalR;
    const std::int32_t x = truncToInt(cosU * rho);
    const std::int32_t y = truncToInt(sinU * rho);
    return shade(groundCell(x, y), x > 9, y > 9, v > 0);
}

std::uint32_t wormholeColor(double u, double v) {
    return wormholeColorFromTrig(std::sin(u), std::cos(u), v);
}

}  // namespace geometry
