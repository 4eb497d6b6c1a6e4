// PNG pictures decoded through libpng into 8-bit RGBA.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // RGBA, R in the low byte, A in the high byte, row by row
};

// Largest picture accepted, in each direction and in all: a bound against files that claim huge sizes.
constexpr int k_png_max_side = 8192;
constexpr int64_t k_png_max_pixels = 16 * 1024 * 1024;

// Decodes a whole PNG held in memory. False (and out left empty) for anything that is not a complete,
// valid picture within the bounds.
bool png_decode_memory(const uint8_t* data, size_t size, DecodedImage& out);
// Reads the file into memory and decodes it.
bool png_decode_file(const std::string& path, DecodedImage& out);
