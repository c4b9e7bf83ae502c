/*
 * Builds an atlas from its text in two passes: the lines are first gathered into entries, a name
 * with its fields, and then each entry becomes a page or a region of the page read last. The
 * fields are views into the text, so it must stay alive until parsing is done. Whatever breaks the
 * format throws FormatError, so a half-read atlas is not handed out.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/io/FormatError.h"
#include "engine/io/TextParsing.h"

namespace engine {

namespace {

constexpr int MaxPixels = 1 << 14;

/// A name line with the "key: value" lines that follow it.
struct Entry {
    std::string name;
    bool isPage = false;
    std::map<std::string_view, std::string_view> fields;

    std::pair<int, int> readPair(const char* key) const {
        const auto field = fields.find(key);
        const auto pieces = split(field == fields.end() ? "" : field->second, ',');
        const int first = parseNumber<int>(pieces.front()).value_or(-1);
        const int second = parseNumber<int>(pieces.back()).value_or(-1);
        // A lone "7" is both the front and the back piece and would pass as 7 and 7, hence the
        // count. A piece that is no number has become -1 and fails like a negative one. The upper
        // limit keeps later sums such as x + width far from overflow.
        if (pieces.size() != 2 || std::min(first, second) < 0 || std::max(first, second) > MaxPixels)
            throw FormatError("\"" + name + "\" has no valid \"" + key + "\"");
        return {first, second};
    }
};

std::vector<Entry> readEntries(std::string_view text) {
    std::vector<Entry> entries;
    // Starting as true makes the first name a page, so a region has a page before it and parse()
    // can rely on pages.back().
    bool atStartOfBlock = true;
    for (const auto untrimmed : split(text, '\n')) {
        const auto line = trimmed(untrimmed);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos && !line.empty())
            entries.push_back({std::string(line), atStartOfBlock, {}});
        else if (colon != std::string_view::npos && !atStartOfBlock)
            entries.back().fields[line.substr(0, colon)] = line.substr(colon + 1);
        else if (!line.empty())
            throw FormatError("a page must begin with its file name");
        atStartOfBlock = line.empty();
    }
    return entries;
}

PixelRect readRegion(const Entry& entry, PixelSize page) {
    const auto [x, y] = entry.readPair("xy");
    const auto [width, height] = entry.readPair("size");
    if (width == 0 || height == 0 || x + width > page.width || y + height > page.height)
        throw FormatError("\"" + entry.name + "\" does not lie on its page");
    return {x, y, width, height};
}

} // namespace

Atlas Atlas::parse(std::string_view text) {
    Atlas atlas;
    for (const Entry& entry : readEntries(text)) {
        if (entry.isPage) {
            const auto [width, height] = entry.readPair("size");
            atlas.pages.push_back({entry.name, {width, height}});
        } else {
            atlas.regions[entry.name] = {atlas.pages.size() - 1, readRegion(entry, atlas.pages.back().size)};
        }
    }
    if (atlas.pages.empty())
        throw FormatError("there is no page");
    return atlas;
}

} // namespace engine
