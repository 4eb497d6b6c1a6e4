/*
 * Checks the PNG decoder, sprite loading and numbered text files against files the tests write
 * themselves. Pictures are written with libpng in every colour type, several bit depths and Adam7
 * interlacing, then decoded and compared pixel by pixel with expected RGBA values. Damaged files
 * are made by editing the bytes of a good file and recomputing chunk CRCs with zlib. The text
 * tests drive the file functions by file number through line endings, read-chunk boundaries, huge
 * lines and failing writes. Every test gets its own temporary folder, with the sprite store
 * cleared before and after.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/common/files.h"
#include "platform/common/png_decode.h"
#include "platform/common/sprite_store.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// Packs red into the low byte and alpha into the top byte, so px(1, 2, 3, 4) is 0x04030201, the
// layout the decoded pixels are compared in.
uint32_t px(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

// Eight hex digits; for example, px(255, 0, 0, 255) prints as ff0000ff.
std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// "" when equal, else where the first difference lies.
std::string first_difference(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
    // Sizes are compared first so that the loop never reads past the end of want.
    if (got.size() != want.size())
        return "size " + std::to_string(got.size()) + ", expected " + std::to_string(want.size());
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i]) return "pixel " + std::to_string(i) + ": " + hex(got[i]) + ", expected " + hex(want[i]);
    return "";
}

// A picture to be written with libpng: rows of packed samples as the file stores them.
struct PngPicture {
    int width = 0, height = 0;
    int colour_type = PNG_COLOR_TYPE_RGB;
    int bit_depth = 8;
    bool interlaced = false;
    // Each row is already packed at bit_depth; below 8 bits the leftmost pixel sits in the high
    // bits of the byte.
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette;
    // It may be shorter than the palette; by the PNG standard, entries past its end are opaque.
    std::vector<uint8_t> palette_alpha;        // tRNS of a palette picture
    std::optional<png_color_16> trns_colour;   // tRNS of a grey or RGB picture
};

PngPicture make_picture(int width, int height, int colour_type, int bit_depth, bool interlaced = false) {
    PngPicture s;
    s.width = width;
    s.height = height;
    s.colour_type = colour_type;
    s.bit_depth = bit_depth;
    s.interlaced = interlaced;
    return s;
}

// The libpng calls under their error jump; false when libpng reported an error.
bool write_rows(png_structp png, png_infop info, std::FILE* f, const PngPicture& pic, png_bytepp rows) {
    // libpng jumps back here on any error, so write_png still destroys the structs and closes the
    // file afterwards.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pic.width), static_cast<png_uint_32>(pic.height),
                 pic.bit_depth, pic.colour_type, pic.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!pic.palette.empty()) png_set_PLTE(png, info, pic.palette.data(), static_cast<int>(pic.palette.size()));
    if (!pic.palette_alpha.empty())
        png_set_tRNS(png, info, pic.palette_alpha.data(), static_cast<int>(pic.palette_alpha.size()), nullptr);
    if (pic.trns_colour) {
        png_color_16 c = *pic.trns_colour;
        png_set_tRNS(png, info, nullptr, 0, &c);
    }
    // tRNS is set before png_write_info because chunks placed before the image data have to be
    // known when the header is written.
    png_write_info(png, info);
    png_write_image(png, rows);  // interlaced pictures are written in their passes by libpng
    png_write_end(png, nullptr);
    return true;
}

bool write_png(const std::string& path, const PngPicture& pic) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    // png_write_image takes non-const row pointers, hence the cast; the rows are only read.
    for (const auto& r : pic.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    const bool ok = png && info && write_rows(png, info, f, pic, rows.data());
    // Null is passed for whichever struct was never created.
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose is evaluated first, so the file is closed even when writing failed, and a failed
    // flush also counts as failure.
    return std::fclose(f) == 0 && ok;
}

std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// PNG stores chunk lengths and CRCs big-endian.
void put_be32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}

uint32_t get_be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Offset of the length field of the first chunk of the type, or 0.
size_t find_chunk(const std::vector<uint8_t>& b, const char* type) {
    // Chunks start after the 8-byte signature, and each takes 4 length, 4 type, its data and a
    // 4-byte CRC; IHDR at 8 with length 13 puts the next chunk at 33. Offset 0 lies inside the
    // signature, so it can stand for not found.
    for (size_t at = 8; at + 12 <= b.size(); at += 12 + get_be32(b, at))
        if (std::memcmp(&b[at + 4], type, 4) == 0) return at;
    return 0;
}

void fix_crc(std::vector<uint8_t>& b, size_t chunk) {
    const uint32_t len = get_be32(b, chunk);
    // The CRC covers the type and the data, len + 4 bytes from chunk + 4, and sits right after the
    // data.
    put_be32(b, chunk + 8 + len, static_cast<uint32_t>(crc32(0, &b[chunk + 4], len + 4)));
}

// A file that only claims its size: signature, IHDR and IEND.
std::vector<uint8_t> header_only_png(uint32_t width, uint32_t height) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // By the PNG standard the data bytes after the sizes are bit depth 8 and colour type 6, RGBA;
    // there is no IDAT at all.
    const uint8_t ihdr[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    b.insert(b.end(), std::begin(ihdr), std::end(ihdr));
    // Width and height sit at 16 and 20: 8 signature bytes, then the 4-byte length and the 4-byte
    // type.
    put_be32(b, 16, width);
    put_be32(b, 20, height);
    fix_crc(b, 8);
    const uint8_t iend[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0};
    b.insert(b.end(), std::begin(iend), std::end(iend));
    // IEND is the last 12 bytes: a zero length, its type and its CRC.
    fix_crc(b, b.size() - 12);
    return b;
}

// A temporary folder for the files a test writes, and no sprites before or after.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "kestrum_png_XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer.
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        // Sprite numbers are reused across tests, so each test starts and ends with an empty
        // store.
        sprite_clear_all();
    }
    void TearDown() override {
        sprite_clear_all();
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // An 8 x 8 RGB picture with a pattern, as the base for damaged files.
    std::vector<uint8_t> small_picture() {
        PngPicture s = make_picture(8, 8, PNG_COLOR_TYPE_RGB, 8);
        for (int y = 0; y < 8; ++y) {
            std::vector<uint8_t> row;
            for (int x = 0; x < 8; ++x)
                for (int c = 0; c < 3; ++c) row.push_back(static_cast<uint8_t>(x * 31 + y * 17 + c * 50));
            s.rows.push_back(row);
        }
        EXPECT_TRUE(write_png(path("base.png"), s));
        return read_bytes(path("base.png"));
    }

    fs::path dir_;
};

class PngTest : public TempDirTest {};
class TextFileTest : public TempDirTest {};

struct DecodeCase {
    const char* name;
    PngPicture picture;
    std::vector<uint32_t> expected;
};

std::vector<DecodeCase> decode_cases() {
    std::vector<DecodeCase> cases;
    // Black without any transparency information decodes to this all-zero pixel.
    const uint32_t clear = px(0, 0, 0, 0);
    {
        PngPicture s = make_picture(4, 1, PNG_COLOR_TYPE_PALETTE, 8);
        s.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {10, 20, 30}};
        s.rows = {{0, 1, 2, 3}};
        // There is no tRNS, so the black palette entry 0 is keyed clear while the other entries
        // stay opaque.
        cases.push_back({"palette 8-bit, black keyed", s,
                         {clear, px(255, 0, 0, 255), px(0, 255, 0, 255), px(10, 20, 30, 255)}});
    }
    {
        // Indices 0 1 2 3 0 at two bits each; tRNS covers the first three entries only.
        PngPicture s = make_picture(5, 1, PNG_COLOR_TYPE_PALETTE, 2);
        s.palette = {{255, 0, 0}, {0, 0, 0}, {0, 0, 255}, {255, 255, 255}};
        s.palette_alpha = {0, 255, 64};
        // 0x1b is 00 01 10 11, giving indices 0 to 3. The second byte's top two bits give the
        // fifth pixel, index 0, and the rest is padding. Index 3 lies past tRNS and stays opaque.
        s.rows = {{0x1b, 0x00}};
        cases.push_back({"palette 2-bit with tRNS: black stays opaque", s,
                         {px(255, 0, 0, 0), px(0, 0, 0, 255), px(0, 0, 255, 64), px(255, 255, 255, 255),
                          px(255, 0, 0, 0)}});
    }
    {
        PngPicture s = make_picture(10, 2, PNG_COLOR_TYPE_GRAY, 1);
        // Ten pixels need two bytes per row, with six padding bits. 0xaa 0xc0 read as 1010101011
        // and 0x00 0x40 as 0000000001; a 1 is white and a 0 is keyed black.
        s.rows = {{0xaa, 0xc0}, {0x00, 0x40}};
        const uint32_t w = px(255, 255, 255, 255);
        cases.push_back({"grey 1-bit, rows not a whole number of bytes", s,
                         {w, clear, w, clear, w, clear, w, clear, w, w,
                          clear, clear, clear, clear, clear, clear, clear, clear, clear, w}});
    }
    {
        PngPicture s = make_picture(4, 1, PNG_COLOR_TYPE_GRAY, 8);
        s.rows = {{0, 1, 128, 255}};
        // Only a value of exactly 0 is keyed; grey 1 stays opaque.
        cases.push_back({"grey 8-bit, only true black keyed", s,
                         {clear, px(1, 1, 1, 255), px(128, 128, 128, 255), px(255, 255, 255, 255)}});
    }
    {
        PngPicture s = make_picture(3, 1, PNG_COLOR_TYPE_GRAY, 8);
        // libpng's png_color_16 order is index, red, green, blue, gray, so this keys grey 128, and
        // black stays opaque because tRNS is present.
        s.trns_colour = png_color_16{0, 0, 0, 0, 128};
        s.rows = {{0, 128, 255}};
        cases.push_back({"grey 8-bit with tRNS", s,
                         {px(0, 0, 0, 255), px(128, 128, 128, 0), px(255, 255, 255, 255)}});
    }
    {
        PngPicture s = make_picture(3, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8);
        s.rows = {{0, 200, 50, 0, 255, 255}};
        // The pairs are (grey, alpha). With an alpha channel black is not keyed, and grey 50 keeps
        // its value at alpha 0.
        cases.push_back({"grey and alpha 8-bit", s,
                         {px(0, 0, 0, 200), px(50, 50, 50, 0), px(255, 255, 255, 255)}});
    }
    {
        PngPicture s = make_picture(3, 1, PNG_COLOR_TYPE_RGB, 8);
        s.rows = {{0, 0, 0, 0, 0, 1, 255, 128, 7}};
        cases.push_back({"RGB 8-bit", s, {clear, px(0, 0, 1, 255), px(255, 128, 7, 255)}});
    }
    {
        PngPicture s = make_picture(3, 1, PNG_COLOR_TYPE_RGB, 8);
        // This keys red 255, green 128, blue 7, so the third pixel turns transparent and black
        // stays opaque.
        s.trns_colour = png_color_16{0, 255, 128, 7, 0};
        s.rows = {{0, 0, 0, 0, 0, 1, 255, 128, 7}};
        cases.push_back({"RGB 8-bit with tRNS", s, {px(0, 0, 0, 255), px(0, 0, 1, 255), px(255, 128, 7, 0)}});
    }
    {
        // Each 16-bit sample is v * 257 (the byte repeated), which is v again at 8 bits.
        PngPicture s = make_picture(3, 1, PNG_COLOR_TYPE_RGB, 16);
        s.rows = {{0, 0, 0, 0, 0, 0, 0x12, 0x12, 0x34, 0x34, 0x56, 0x56, 0xff, 0xff, 0, 0, 1, 1}};
        // The third pixel's bytes ff ff 00 00 01 01 give 255, 0 and 1.
        cases.push_back({"RGB 16-bit", s, {clear, px(0x12, 0x34, 0x56, 255), px(255, 0, 1, 255)}});
    }
    {
        PngPicture s = make_picture(3, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8);
        s.rows = {{0, 0, 0, 255, 10, 20, 30, 40, 1, 2, 3, 0}};
        // The last pixel keeps its colour at alpha 0; transparent pixels are not zeroed.
        cases.push_back({"RGBA 8-bit: opaque black stays", s,
                         {px(0, 0, 0, 255), px(10, 20, 30, 40), px(1, 2, 3, 0)}});
    }
    {
        PngPicture s = make_picture(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16);
        // The first pixel is black at alpha 0xffff, which is opaque at 8 bits.
        s.rows = {{0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 10, 20, 20, 30, 30, 40, 40}};
        cases.push_back({"RGBA 16-bit", s, {px(0, 0, 0, 255), px(10, 20, 30, 40)}});
    }
    {
        // 9 x 7 so that every Adam7 pass has pixels, some of them partial.
        PngPicture s = make_picture(9, 7, PNG_COLOR_TYPE_RGB_ALPHA, 8, true);
        std::vector<uint32_t> want;
        for (int y = 0; y < 7; ++y) {
            std::vector<uint8_t> row;
            for (int x = 0; x < 9; ++x) {
                // The largest values, 200, 210, 140 and 255 - 144 = 111, all fit in a byte
                // unwrapped.
                const uint8_t p[4] = {static_cast<uint8_t>(x * 25), static_cast<uint8_t>(y * 35),
                                      static_cast<uint8_t>((x + y) * 10), static_cast<uint8_t>(255 - x * y * 3)};
                row.insert(row.end(), p, p + 4);
                want.push_back(px(p[0], p[1], p[2], p[3]));
            }
            s.rows.push_back(row);
        }
        cases.push_back({"interlaced RGBA 8-bit", s, want});
    }
    {
        PngPicture s = make_picture(9, 7, PNG_COLOR_TYPE_PALETTE, 4, true);
        for (int i = 0; i < 16; ++i)
            s.palette.push_back(png_color{static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 16),
                                          static_cast<png_byte>(i * 3)});
        std::vector<uint32_t> want;
        for (int y = 0; y < 7; ++y) {
            std::vector<uint8_t> row(5, 0);
            for (int x = 0; x < 9; ++x) {
                const int index = (x + 2 * y) % 16;
                // Nine 4-bit pixels fill five bytes, with even x in the high nibble; x = 8 takes
                // the high half of byte 4.
                row[static_cast<size_t>(x / 2)] |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
                const png_color& c = s.palette[static_cast<size_t>(index)];
                want.push_back(px(c.red, c.green, c.blue, 255));
            }
            s.rows.push_back(row);
        }
        cases.push_back({"interlaced palette 4-bit", s, want});
    }
    return cases;
}

TEST_F(PngTest, DecodesEveryColourTypeIntoRgbaWithBlackKeyedOnlyWithoutTransparency) {
    for (const DecodeCase& c : decode_cases()) {
        SCOPED_TRACE(c.name);
        const std::string file = path("case.png");
        // Every case overwrites the same file.
        ASSERT_TRUE(write_png(file, c.picture));
        DecodedImage img;
        ASSERT_TRUE(png_decode_file(file, img));
        EXPECT_EQ(img.width, c.picture.width);
        EXPECT_EQ(img.height, c.picture.height);
        EXPECT_EQ(first_difference(img.pixels, c.expected), "");
    }
}

TEST_F(PngTest, SpriteLoadKeepsThePixelsAndThePicturesOwnSize) {
    PngPicture s = make_picture(3, 2, PNG_COLOR_TYPE_RGB, 8);
    s.rows = {{0, 0, 0, 9, 8, 7, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 200, 100, 50}};
    ASSERT_TRUE(write_png(path("s.png"), s));
    // The stored pixels follow the same keying, so black is clear while 1, 0, 0 stays opaque.
    ASSERT_TRUE(spr_load(517, path("s.png"), k_sprite_alpha_mode));
    const SpriteData* sp = sprite_find(517);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->pic_w, 3);
    EXPECT_EQ(sp->pic_h, 2);
    EXPECT_EQ(spr_width(517), 3);
    EXPECT_EQ(spr_height(517), 2);
    const uint32_t clear = px(0, 0, 0, 0);
    EXPECT_EQ(first_difference(sp->pixels, {clear, px(9, 8, 7, 255), clear, px(1, 0, 0, 255), clear,
                                            px(200, 100, 50, 255)}),
              "");
}

TEST_F(PngTest, BrokenOrOversizedFilesFailAndLeaveTheSpriteEmpty) {
    const std::vector<uint8_t> good = small_picture();
    ASSERT_GT(good.size(), 60u);
    const size_t idat = find_chunk(good, "IDAT");
    ASSERT_NE(idat, 0u);
    const size_t idat_data = idat + 8;
    const size_t idat_len = get_be32(good, idat);

    struct BadCase {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<BadCase> cases;
    cases.push_back({"empty file", {}});
    // Cut halfway through the IDAT data.
    cases.push_back({"cut in the pixel data", {good.begin(), good.begin() + static_cast<long>(idat_data + idat_len / 2)}});
    // Drops the 12-byte IEND chunk.
    cases.push_back({"cut before IEND", {good.begin(), good.end() - 12}});
    {
        auto b = good;
        b[1] = 'Q';
        cases.push_back({"bad signature", b});
    }
    {
        auto b = good;
        // Flips a bit of the IDAT CRC, stored right after the data.
        b[idat_data + idat_len] ^= 0x01;
        cases.push_back({"IDAT CRC wrong", b});
    }
    {
        auto b = good;
        b[idat_data + 1] ^= 0x01;  // the zlib header check fails
        fix_crc(b, idat);
        cases.push_back({"zlib header damaged, CRC matching", b});
    }
    {
        auto b = good;
        b[idat_data + idat_len - 1] ^= 0x01;  // the stream's own checksum, at its end
        fix_crc(b, idat);
        cases.push_back({"zlib checksum wrong, CRC matching", b});
    }
    // Only IHDR and IEND, with sides far past any limit.
    cases.push_back({"claims 100000 x 100000", header_only_png(100000, 100000)});
    {
        // 4096 x 4097 is within the side limit but beyond the pixel limit.
        PngPicture s = make_picture(4096, 4097, PNG_COLOR_TYPE_GRAY, 1);
        // 4096 one-bit pixels pack into 512 bytes per row; 4096 x 4097 is one row more than 4096 x
        // 4096.
        s.rows.assign(4097, std::vector<uint8_t>(512, 0x5a));
        ASSERT_TRUE(write_png(path("tall.png"), s));
        cases.push_back({"4096 x 4097 pixels", read_bytes(path("tall.png"))});
    }
    // One past the 8192 side that LargestSidesStillDecode shows decoding.
    for (const auto& [w, h] : {std::pair{8193, 1}, std::pair{1, 8193}}) {
        PngPicture s = make_picture(w, h, PNG_COLOR_TYPE_GRAY, 8);
        s.rows.assign(static_cast<size_t>(h), std::vector<uint8_t>(static_cast<size_t>(w), 7));
        ASSERT_TRUE(write_png(path("wide.png"), s));
        cases.push_back({w > 1 ? "8193 wide" : "8193 high", read_bytes(path("wide.png"))});
    }

    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(path("bad.png"), c.bytes);
        DecodedImage img;
        // A failed decode leaves the image with zero size and no pixels.
        EXPECT_FALSE(png_decode_file(path("bad.png"), img));
        EXPECT_EQ(img.width, 0);
        EXPECT_EQ(img.height, 0);
        EXPECT_TRUE(img.pixels.empty());
        // A sprite that held a picture is left empty by a failed load.
        write_bytes(path("good.png"), good);
        ASSERT_TRUE(spr_load(600, path("good.png"), k_sprite_alpha_mode));
        EXPECT_FALSE(spr_load(600, path("bad.png"), k_sprite_alpha_mode));
        EXPECT_FALSE(spr_exists(600));
        EXPECT_EQ(spr_width(600), 0);
    }

    // The empty string is passed as it stands, because path("") would name the temporary folder
    // itself.
    for (const char* missing : {"", "no_such.png"}) {
        DecodedImage img;
        EXPECT_FALSE(png_decode_file(missing[0] ? path(missing) : missing, img)) << missing;
    }
    // A folder named like a PNG must be refused by both the decoder and the sprite loader.
    fs::create_directory(path("folder.png"));
    DecodedImage img;
    EXPECT_FALSE(png_decode_file(path("folder.png"), img));
    EXPECT_FALSE(spr_load(601, path("folder.png"), k_sprite_alpha_mode));
    EXPECT_FALSE(spr_exists(601));
}

TEST_F(PngTest, LargestSidesStillDecode) {
    for (const auto& [w, h] : {std::pair{8192, 1}, std::pair{1, 8192}}) {
        PngPicture s = make_picture(w, h, PNG_COLOR_TYPE_GRAY, 8);
        s.rows.assign(static_cast<size_t>(h), std::vector<uint8_t>(static_cast<size_t>(w), 7));
        ASSERT_TRUE(write_png(path("edge.png"), s));
        DecodedImage img;
        ASSERT_TRUE(png_decode_file(path("edge.png"), img)) << w << " x " << h;
        // Either way 8192 pixels, the longest side accepted.
        EXPECT_EQ(img.pixels.size(), 8192u);
        EXPECT_EQ(img.pixels.back(), px(7, 7, 7, 255));
    }
}

TEST_F(PngTest, EveryTruncationAndBitFlipFailsCleanlyOrKeepsTheSize) {
    const std::vector<uint8_t> good = small_picture();
    // Every prefix shorter than the whole file must fail, down to zero bytes.
    for (size_t len = 0; len < good.size(); ++len) {
        DecodedImage img;
        EXPECT_FALSE(png_decode_memory(good.data(), len, img)) << "cut at " << len;
        EXPECT_TRUE(img.pixels.empty());
    }
    // A flipped bit in a chunk CRC or in the pixel data is caught; one that lands in a field libpng
    // does not check may still decode, but never into anything but the picture's own size.
    for (size_t at = 0; at < good.size(); ++at) {
        // Three bit positions are flipped in every byte, one at a time.
        for (uint8_t mask : {0x01, 0x10, 0x80}) {
            auto b = good;
            b[at] ^= mask;
            DecodedImage img;
            if (png_decode_memory(b.data(), b.size(), img)) {
                EXPECT_EQ(img.width, 8) << "flip at " << at;
                EXPECT_EQ(img.height, 8) << "flip at " << at;
                EXPECT_EQ(img.pixels.size(), 64u);
            } else {
                EXPECT_TRUE(img.pixels.empty());
            }
        }
    }
}

// ---- text files -------------------------------------------------------------------------------------

// Reads every line of the file, checking that the file is at its end exactly after the last one and that
// reading past the end gives empty lines.
std::vector<std::string> ReadAllLines(const std::string& file) {
    std::vector<std::string> lines;
    // File number 0 is used for every read.
    EXPECT_TRUE(file_open_read(0, file));
    while (!file_at_end(0)) lines.push_back(file_read_line(0));
    EXPECT_EQ(file_read_line(0), "");
    EXPECT_TRUE(file_at_end(0));
    EXPECT_TRUE(file_close(0));
    return lines;
}

TEST_F(TextFileTest, EndsALineAtCrLfLfOrALoneCr) {
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"5\r7\r\n9\n\r11", {"5", "7", "9", "", "11"}},
        {"one\r\ntwo\n\r\nthree\r\n", {"one", "two", "", "three"}},
        {"a\r\rb\n\nc", {"a", "", "b", "", "c"}},
        {"last\r", {"last"}},
        {"\r\n", {""}},
        {"\r", {""}},
        {"Файл\rмапи", {"Файл", "мапи"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        write_bytes(path("t.txt"), std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(ReadAllLines(path("t.txt")), c.lines) << testing::PrintToString(c.bytes);
    }
    // ReadAllLines closed file 0, and a closed file reads as empty lines.
    EXPECT_EQ(file_read_line(0), "");  // closed
}

// The lines with each long one shown by its length, so that a failure stays readable.
std::vector<std::string> Shown(std::vector<std::string> lines) {
    for (std::string& line : lines)
        if (line.size() > 64) line = "<" + std::to_string(line.size()) + " bytes>";
    return lines;
}

TEST_F(TextFileTest, ALineEndSplitBetweenTwoReadChunksIsOneEnd) {
    // The first line fills the first chunk but its last byte, the CR.
    const std::string first(k_file_read_chunk - 1, 'x');
    const struct {
        std::string after_first;
        std::vector<std::string> lines;
    } cases[] = {
        {"\r\nnext\r\n", {first, "next"}},  // CR LF across the boundary
        {"\rnext", {first, "next"}},        // a lone CR as the chunk's last byte
        {"\r\r\nnext", {first, "", "next"}},
        {"\r", {first}},                    // the CR ends the file and the chunk
        {"\n\r\n", {first, ""}},
    };
    for (const auto& c : cases) {
        const std::string bytes = first + c.after_first;
        write_bytes(path("t.txt"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_EQ(Shown(ReadAllLines(path("t.txt"))), Shown(c.lines)) << testing::PrintToString(c.after_first);
    }
}

TEST_F(TextFileTest, CutsAHugeLineAndGoesOnWithTheNext) {
    {
        std::ofstream out(path("long.txt"), std::ios::binary);
        // A 2 MiB line of x, then CR LF and a short line.
        out << std::string(2 * 1024 * 1024, 'x') << "\r\nafter\r\n";
    }
    ASSERT_TRUE(file_open_read(3, path("long.txt")));
    const std::string first = file_read_line(3);
    // The line comes back cut to 1 MiB, and the rest of it is skipped up to its line end.
    EXPECT_EQ(first.size(), 1024u * 1024u);
    EXPECT_EQ(first.find_first_not_of('x'), std::string::npos);
    EXPECT_EQ(file_read_line(3), "after");
    EXPECT_TRUE(file_at_end(3));
    EXPECT_TRUE(file_close(3));
}

TEST_F(TextFileTest, WrittenCrLfLinesReadBackAcrossBufferBoundaries) {
    // As many lines as the map file of a 1024 x 1024 map, so that lines straddle many buffer refills.
    constexpr int k_lines = 2097155;
    ASSERT_TRUE(file_create(1, path("big.txt")));
    for (int i = 0; i < k_lines; ++i) ASSERT_TRUE(file_write_line(1, std::to_string(i)));
    ASSERT_TRUE(file_close(1));

    ASSERT_TRUE(file_open_read(1, path("big.txt")));
    // Mismatches are counted rather than asserted one by one, so a failure does not report
    // millions of lines.
    int wrong = 0, read = 0;
    while (!file_at_end(1)) {
        if (file_read_line(1) != std::to_string(read)) ++wrong;
        ++read;
    }
    EXPECT_EQ(read, k_lines);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(file_close(1));

    ASSERT_TRUE(file_create(2, path("utf8.txt")));
    ASSERT_TRUE(file_write_line(2, "Файл"));
    ASSERT_TRUE(file_write_line(2, ""));
    ASSERT_TRUE(file_close(2));
    const std::vector<uint8_t> raw = read_bytes(path("utf8.txt"));
    const std::string text(raw.begin(), raw.end());
    // Each written line, the empty one included, ends with CR LF, and the UTF-8 bytes are written
    // unchanged.
    EXPECT_EQ(text, "Файл\r\n\r\n");
}

TEST_F(TextFileTest, RefusesFoldersAndReportsFailedWritesOnClose) {
    fs::create_directory(path("sub"));
    EXPECT_FALSE(file_open_read(0, path("sub")));
    EXPECT_FALSE(file_open_read(0, path("missing.txt")));
    // With nothing open the file counts as at its end.
    EXPECT_TRUE(file_at_end(0));
    EXPECT_FALSE(file_create(0, path("sub")));
    EXPECT_FALSE(file_close(0));  // nothing open
    write_bytes(path("x.txt"), {'x'});
    // 8 is not an accepted file number, while 0 to 4 are all used successfully in these tests.
    EXPECT_FALSE(file_open_read(8, path("x.txt")));  // no such file number
    EXPECT_FALSE(file_create(-1, path("y.txt")));

    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fail the writes";
    ASSERT_TRUE(file_create(4, "/dev/full"));
    // The write is held in a buffer, so it still succeeds; /dev/full only fails once the data is
    // flushed.
    EXPECT_TRUE(file_write_line(4, "buffered, not yet written"));
    // Closing flushes the buffer, and the failed write shows up here as false.
    EXPECT_FALSE(file_close(4));
}

}  // namespace
