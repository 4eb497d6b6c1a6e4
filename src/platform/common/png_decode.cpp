#include "platform/common/png_decode.h"

#include <png.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <new>

namespace {
// No picture the game uses comes near this; anything larger is refused before it is read.
constexpr int64_t k_png_max_file_bytes = 64 * 1024 * 1024;
// Bounds the memory a single ancillary chunk (text, profile) may take when libpng inflates it.
constexpr png_alloc_size_t k_png_max_chunk_bytes = 8 * 1024 * 1024;

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void read_from_memory(png_structp png, png_bytep dest, size_t length) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > r->size - r->pos) png_error(png, "truncated");
    std::memcpy(dest, r->data + r->pos, length);
    r->pos += length;
}

// Broken pictures are expected (a damaged file is simply not drawn): no messages, just the jump back.
void on_error(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void on_warning(png_structp /*png*/, png_const_charp /*message*/) {}

// Everything between setjmp and the jump back is plain C state or lives in the caller, so the jump
// skips no destructor. Returns whether the picture was read to its end.
bool decode(png_structp png, png_infop info, MemoryReader* reader, DecodedImage* out, bool* keyed_black) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, reader, read_from_memory);
    png_set_user_limits(png, k_png_max_side, k_png_max_side);
    png_set_chunk_malloc_max(png, k_png_max_chunk_bytes);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bit_depth = 0, colour_type = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bit_depth, &colour_type, &interlace, nullptr, nullptr);
    if (width == 0 || height == 0 || width > static_cast<png_uint_32>(k_png_max_side) ||
        height > static_cast<png_uint_32>(k_png_max_side) ||
        static_cast<int64_t>(width) * static_cast<int64_t>(height) > k_png_max_pixels)
        return false;

    const bool has_trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const bool has_alpha = (colour_type & PNG_COLOR_MASK_ALPHA) != 0;
    *keyed_black = !has_trns && !has_alpha;

    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (has_trns) png_set_tRNS_to_alpha(png);
    if (bit_depth == 16) png_set_scale_16(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!has_trns && !has_alpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Rows land straight in the uint32_t pixels; on a big-endian machine A, B, G, R in memory is
    // still R in the low byte.
    if constexpr (std::endian::native == std::endian::big) {
        png_set_bgr(png);
        png_set_swap_alpha(png);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;

    bool allocated = true;
    try {
        out->pixels.assign(static_cast<size_t>(width) * height, 0u);
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    if (!allocated) return false;

    // An interlaced picture fills each row over several passes; each pass adds to what the row holds.
    auto* base = reinterpret_cast<png_bytep>(out->pixels.data());
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, base + static_cast<size_t>(y) * width * 4, nullptr);
    // Reads up to IEND, so a picture cut after its last row is still refused.
    png_read_end(png, nullptr);

    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    return true;
}
}  // namespace

bool png_decode_memory(const uint8_t* data, size_t size, DecodedImage& out) {
    out = DecodedImage{};
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, size, 0};
    bool keyed_black = false;
    const bool ok = decode(png, info, &reader, &out, &keyed_black);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        out = DecodedImage{};
        return false;
    }

    if (keyed_black) {
        // Pictures without transparency of their own use black as the see-through colour.
        for (uint32_t& p : out.pixels) p = (p & 0x00ffffffu) == 0 ? 0u : (p | 0xff000000u);
    }
    return true;
}

bool png_decode_file(const std::string& path, DecodedImage& out) {
    out = DecodedImage{};
    // Non-blocking, so that a pipe or device given as a picture cannot stall the start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > k_png_max_file_bytes) {
        ::close(fd);
        return false;
    }
    std::vector<uint8_t> bytes;
    bool ok = true;
    try {
        bytes.resize(static_cast<size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    size_t got = 0;
    while (ok && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else got += static_cast<size_t>(n);
    }
    ::close(fd);
    return ok && png_decode_memory(bytes.data(), bytes.size(), out);
}
