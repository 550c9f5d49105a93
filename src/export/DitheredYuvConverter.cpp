/*
 * Converts RGB32 pictures to 8-bit video-range BT.709 planar 4:2:0 using integer arithmetic with
 * 16 fraction bits. convert() first writes every luma row, then walks the row pairs to write one
 * chroma row per pair. The row helpers add a threshold from the 8 x 8 matrix, always under one
 * level, before truncating to 8 bits. Across each block, the fraction a sample would lose
 * therefore decides how many of its positions round up.
 */
#include "export/DitheredYuvConverter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

// BT.709 weights of red and blue; green takes the rest.
constexpr double kRed = 0.2126;
constexpr double kBlue = 0.0722;
constexpr double kGreen = 1 - kRed - kBlue;
// Video range: luma spans 219 levels from 16, chroma 224 around 128.
constexpr double kLumaScale = 219.0 / 255.0;
constexpr double kChromaScale = 224.0 / 255.0;

// Rounds half away from zero into fixed point. For example, kYr = 0.2126 x 219/255 x 65536 =
// 11965.97, which is stored as 11966.
constexpr int fixed(double value)
{
    return int(value * kOne + (value < 0 ? -0.5 : 0.5));
}

constexpr int kYr = fixed(kRed * kLumaScale);
constexpr int kYg = fixed(kGreen * kLumaScale);
constexpr int kYb = fixed(kBlue * kLumaScale);
constexpr int kCbR = fixed(-kRed / (2 * (1 - kBlue)) * kChromaScale);
constexpr int kCbG = fixed(-kGreen / (2 * (1 - kBlue)) * kChromaScale);
constexpr int kCbB = fixed(0.5 * kChromaScale);
constexpr int kCrR = fixed(0.5 * kChromaScale);
constexpr int kCrG = fixed(-kGreen / (2 * (1 - kRed)) * kChromaScale);
constexpr int kCrB = fixed(-kBlue / (2 * (1 - kRed)) * kChromaScale);
constexpr int kLumaOffset = 16 << kFractionBits;
constexpr int kChromaOffset = 128 << kFractionBits;

// The 8 x 8 ordered-dither thresholds, as fractions of one level in the
// fixed-point scale: each of 64 evenly spaced values once.
constexpr std::array<std::array<int, 8>, 8> kBayer = [] {
    constexpr int base[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
        {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21},
    };
    std::array<std::array<int, 8>, 8> thresholds{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            thresholds[size_t(y)][size_t(x)] = base[y][x] * (1 << kFractionBits) / 64 + (1 << kFractionBits) / 128;
    }
    return thresholds;
}();

uint8_t toLevel(int value)
{
    // The shift drops the fraction; the clamp catches any overshoot past 0 or 255.
    return uint8_t(std::clamp(value >> kFractionBits, 0, 255));
}
} // namespace

void DitheredYuvConverter::convert(const QImage &picture, uint8_t *const planes[3], const int strides[3])
{
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        convertLumaRow(row, width, y, planes[0] + qsizetype(y) * strides[0]);
    }
    // Stops at y + 1 < height, so an odd last row gets luma but no chroma.
    for (int y = 0; y + 1 < height; y += 2) {
        const auto *upper = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *lower = reinterpret_cast<const QRgb *>(picture.constScanLine(y + 1));
        const int chromaRow = y / 2;
        convertChromaRow(upper, lower, width, chromaRow, planes[1] + qsizetype(chromaRow) * strides[1],
                         planes[2] + qsizetype(chromaRow) * strides[2]);
    }
}

void DitheredYuvConverter::convertLumaRow(const QRgb *row, int width, int y, uint8_t *luma)
{
    const auto &thresholds = kBayer[size_t(y & 7)];
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = row[x];
        // Worked example: white gives 255 x (11966 + 40254 + 4064) + 16 x 65536 = 15400996, just
        // above 235 x 65536, and even the largest threshold keeps it at 235. Black gives 16 under
        // every threshold.
        const int value = kYr * qRed(pixel) + kYg * qGreen(pixel) + kYb * qBlue(pixel) + kLumaOffset
            + thresholds[size_t(x & 7)];
        luma[x] = toLevel(value);
    }
}

// Each chroma sample is the mean of a 2 x 2 block. The blue and red planes
// read the dither pattern at different places, so their patterns do not
// line up.
void DitheredYuvConverter::convertChromaRow(const QRgb *upper, const QRgb *lower, int width, int y, uint8_t *cb,
                                            uint8_t *cr)
{
    const auto &blueThresholds = kBayer[size_t(y & 7)];
    const auto &redThresholds = kBayer[size_t((y + 4) & 7)];
    for (int x = 0; x + 1 < width; x += 2) {
        const QRgb a = upper[x], b = upper[x + 1], c = lower[x], d = lower[x + 1];
        const int red = qRed(a) + qRed(b) + qRed(c) + qRed(d);
        const int green = qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d);
        const int blue = qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d);
        const int column = x / 2;
        // The four-pixel sums reach at most 1020, so the products stay near 3e7, well inside int,
        // and dividing by 4 turns the sum into a fixed-point mean. The three weights of each plane
        // nearly cancel, so any gray stays at level 128.
        cb[column] = toLevel((kCbR * red + kCbG * green + kCbB * blue) / 4 + kChromaOffset
                             + blueThresholds[size_t(column & 7)]);
        cr[column] = toLevel((kCrR * red + kCrG * green + kCrB * blue) / 4 + kChromaOffset
                             + redThresholds[size_t((column + 4) & 7)]);
    }
}
