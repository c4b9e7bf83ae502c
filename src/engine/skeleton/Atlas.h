#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Says where a skeleton's pictures lie on its pages.
///
/// The text has a block for each page, with an empty line between blocks: the page's file name and "size: w,h", then
/// for each region its name, "xy: x, y" and "size: w, h", in pixels from the top-left corner.
struct Atlas {
    struct Page {
        std::string fileName;
        PixelSize size{};
    };
    struct Region {
        std::size_t page = 0;
        PixelRect rect{};
    };

    /// Throws FormatError.
    static Atlas parse(std::string_view text);

    std::vector<Page> pages;
    std::map<std::string, Region, std::less<>> regions;
};

} // namespace engine
