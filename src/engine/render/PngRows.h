#pragma once

#include "engine/render/Bitmap.h"

#include <cstdio>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Decodes a PNG file from the top down, either holding one row at a time or straight into a bitmap. It takes only the
/// plain kind that the asset build writes (8-bit RGB or RGBA, not interlaced, no gamma) and tells no reasons:
/// `Bitmap::load` does all the rest.
class PngRows {
public:
    explicit PngRows(const std::string& fullPath);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    /// Empty if the file is not of that kind.
    PixelSize getSize() const { return size; }
    /// `y` must never decrease. The pixels last until the next call, and mean nothing after a failure.
    const Pixel* row(int y);
    /// Reads whatever is left, and answers whether the whole file was sound.
    bool finish();
    /// Decodes the whole file into `target`, which must be of its size, and answers whether it was sound. No row may
    /// have been asked for before.
    bool readInto(Bitmap& target);

private:
    void readHeader();
    void readRow(Pixel* target);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    png_struct_def* png;
    png_info_def* info;
    PixelSize size;
    std::vector<Pixel> pixels;
    int rowsRead = 0;
    bool damaged = false;
};

} // namespace engine
