#include "engine/render/PngRows.h"

#include "engine/core/Color.h"

#include <png.h>

#include <bit>

namespace engine {
namespace {

/// libpng reports an error only by a jump, so the functions that it lands in hold nothing with a destructor.
[[noreturn]] void giveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool isPlain(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    return (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) && png_get_bit_depth(png, info) == 8 &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
           png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_tRNS) == 0;
}

} // namespace

PngRows::PngRows(const std::string& fullPath)
    : file(std::fopen(fullPath.c_str(), "rbe"), std::fclose),
      png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning)),
      info(png_create_info_struct(png)) {
    if (file && info && std::endian::native == std::endian::little) {
        readHeader();
    }
    pixels.resize(size.width);
}

PngRows::~PngRows() {
    png_destroy_read_struct(&png, &info, nullptr);
}

void PngRows::readHeader() {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return;
    }
    png_init_io(png, file.get());
    png_set_user_limits(png, Bitmap::MaxFileSide, Bitmap::MaxFileSide);
    // Every chunk has a CRC of its own, which libpng still checks; the checksum inside the compressed data would add
    // a tenth to the time and find nothing that the CRCs miss.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (isPlain(png, info)) {
        png_set_filler(png, Opaque, PNG_FILLER_AFTER);
        size = {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    }
}

const Pixel* PngRows::row(int y) {
    while (!damaged && rowsRead <= y) {
        readRow(pixels.data());
    }
    return pixels.data();
}

bool PngRows::readInto(Bitmap& target) {
    while (!damaged && rowsRead < size.height) {
        readRow(target.row(rowsRead).data());
    }
    return !damaged;
}

void PngRows::readRow(Pixel* target) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        damaged = true;
        return;
    }
    png_read_row(png, reinterpret_cast<png_bytep>(target), nullptr);
    ++rowsRead;
}

bool PngRows::finish() {
    row(size.height - 1);
    return !damaged;
}

} // namespace engine
