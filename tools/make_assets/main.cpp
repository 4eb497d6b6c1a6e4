// make_assets <img folder> <font file>: draws every picture and glyph the game loads.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "assets.h"

// Folder every picture is written under; main sets it from the first argument before any
// SavePicture call.
std::string g_img_dir;
// Count of pictures that could not be written; main turns any count above zero into exit status 1.
int g_write_failures = 0;

// Writes the image as "<folder>/<name>.png". A failed write is reported and counted but does not
// stop the run, so the other pictures still get made.
void SavePicture(const Image& img, const std::string& name) {
    const std::string path = g_img_dir + "/" + name + ".png";
    if (!WritePng(img, path)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
        ++g_write_failures;
    }
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_assets <img folder> <font file>\n");
        return 2;
    }
    g_img_dir = argv[1];
    std::error_code ec;
    // Makes the folder and its font subfolder in one call; the error_code form reports failure
    // through ec instead of throwing.
    std::filesystem::create_directories(std::filesystem::path(g_img_dir) / "font", ec);
    if (ec) {
        std::fprintf(stderr, "make_assets: cannot make %s/font: %s\n", g_img_dir.c_str(), ec.message().c_str());
        return 1;
    }
    if (!FontOpen(argv[2])) {
        std::fprintf(stderr, "make_assets: cannot open the font %s\n", argv[2]);
        return 1;
    }
    // The glyph result is kept and checked at the end, so the other picture sets are still drawn
    // after a glyph failure.
    const bool glyphs_ok = MakeGlyphs();
    MakeMapPictures();
    MakeItemPictures();
    MakeIconPictures();
    MakeBackgrounds();
    FontClose();
    // Exit status is 2 for bad usage and 1 for any failure.
    if (!glyphs_ok || g_write_failures > 0) {
        std::fprintf(stderr, "make_assets: %d pictures failed\n", g_write_failures);
        return 1;
    }
    return 0;
}
