/*
 * Encodes RGBA pixels to a PNG through libpng's row-by-row writer and decodes one through its
 * simplified png_image calls. A written picture takes its final name only after its data is
 * flushed and the stream closed, so a failure before that leaves an earlier file of that name
 * alone. Both directions report failure by returning false and, when the caller gave a string, a
 * message that names the path.
 */
#include "window/png_file.hpp"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace salvo::window {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool writePng(const std::string& path, const Picture& p, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write '" + path + "': " + why;
        return false;
    };
    // The buffer must hold exactly four bytes per pixel, because the row loop below trusts width
    // and height alone: 2 x 3 needs 24 bytes. The sides are widened before multiplying so that a
    // large picture does not overflow int.
    if (p.width <= 0 || p.height <= 0 ||
        p.rgba.size() != static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4)
        return fail("no picture");
    std::string tmp = path + ".part";
    File f(std::fopen(tmp.c_str(), "wb"));
    if (!f) return fail("the file cannot be created");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // info is null when either allocation failed, so one test covers both; libpng accepts a null
    // struct for destruction.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return fail("out of memory");
    }
    // libpng reports errors by a long jump back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // Closed before the removal, since some platforms refuse to delete an open file.
        f.reset();
        std::remove(tmp.c_str());
        return fail("write error");
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < p.height; ++y)
        png_write_row(png, p.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(p.width) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail to reach the file as late as this, so the flush decides whether the
    // rename happens at all.
    bool flushed = std::fflush(f.get()) == 0;
    f.reset();
    std::error_code ec;
    if (flushed) std::filesystem::rename(tmp, path, ec);
    if (!flushed || ec) {
        std::remove(tmp.c_str());
        return fail(flushed ? ec.message() : "write error");
    }
    return true;
}

bool readPng(const std::string& path, Picture& out, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error) *error = "cannot read '" + path + "': " + image.message;
        return false;
    }
    // Set before the size is computed: PNG_IMAGE_SIZE depends on the format, and libpng converts
    // grey or palette files to these four channels.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        if (error) *error = "cannot read '" + path + "': " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace salvo::window
