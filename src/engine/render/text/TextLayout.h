#pragma once

#include "engine/render/text/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;

/// A text broken into lines and placed in its box. Lengths are in points from the box's top-left corner, y down.
///
/// Every face gets the same line height, with its capitals and digits in the middle of the line, so that a screen's
/// layout does not depend on which face stands behind a font name.
class TextLayout {
public:
    /// A stretch of one line in one face.
    struct Run {
        FontFace* face;
        std::string text;
        float x;
        float width;
        float baseline;
    };

    /// Bytes that are no UTF-8 become replacement characters.
    TextLayout(std::string_view text, const TextFormat& format);

    Size getSize() const { return size; }
    const std::vector<Run>& getRuns() const { return runs; }
    int getLineCount() const { return lineCount; }
    float getLineHeight() const;
    float getFontSize() const { return fontSize; }
    bool isBold() const { return bold; }

private:
    using Line = std::vector<Run>;

    Line shape(std::u32string_view characters) const;
    float measure(std::u32string_view characters) const;
    void wrap(std::u32string_view paragraph, float limit, std::vector<Line>& lines) const;
    std::size_t countFitting(std::u32string_view characters, float limit) const;
    void place(std::vector<Line> lines, const TextFormat& format);

    FontFace& face;
    float fontSize;
    bool bold;
    Size size;
    int lineCount = 0;
    std::vector<Run> runs;
};

} // namespace engine
