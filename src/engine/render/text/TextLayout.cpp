/*
 * Turns a text into runs with their places in the box. The constructor cleans the characters,
 * splits them at line feeds and wraps each paragraph; shaping cuts a line into runs of one face
 * and sets them side by side from 0. Alignment and baselines come last, in `place`, because they
 * need the number of lines and the widest one. Faces measure in ems, which the font size turns
 * into points.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/FontLibrary.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float LineHeightInEms = 1.25f;
constexpr float MaxFontSize = 2048;
/// A text given its own width as its limit must not wrap over a rounding error.
constexpr float WrapTolerance = 0.01f;
constexpr auto NotFound = std::u32string_view::npos;

// Tabs become single spaces and other control characters vanish, so a carriage return before a
// line feed leaves no trace. Line feeds stay for the constructor to split at.
std::u32string printableCharacters(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

float widthOf(const std::vector<TextLayout::Run>& line) {
    // Runs touch each other, so the end of the last one is the width of the line.
    return line.empty() ? 0 : line.back().x + line.back().width;
}

/// How much of the spare room lies before the text; both alignments list start, middle and end in that order.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // The values 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format)
    : face(FontLibrary::instance().getFace(format.fontName)),
      fontSize(format.fontSize > 0 ? std::min(format.fontSize, MaxFontSize) : 0),
      bold(format.bold) {
    const std::u32string characters = printableCharacters(text);
    const float limit = format.dimensions.width > 0 ? format.dimensions.width : format.maxLineWidth;
    std::vector<Line> lines;
    // The `<=` gives a text that ends in a line feed its empty last line: "a\n" has two
    // characters, and the second round starts at 2. An empty text gets no line at all.
    for (std::size_t start = 0; !characters.empty() && start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        wrap(std::u32string_view(characters).substr(start, end - start), limit, lines);
        start = end + 1;
    }
    place(std::move(lines), format);
}

float TextLayout::getLineHeight() const {
    return fontSize * LineHeightInEms;
}

TextLayout::Line TextLayout::shape(std::u32string_view characters) const {
    Line line;
    for (const char32_t character : characters) {
        FontFace* owner = &face;
        // A character that the fallback lacks too stays with the text's own face, which avoids a
        // needless change of run.
        if (!face.hasGlyph(character) && FontLibrary::instance().getFallbackFace().hasGlyph(character)) {
            owner = &FontLibrary::instance().getFallbackFace();
        }
        if (line.empty() || line.back().face != owner) {
            line.push_back({owner, {}, 0, 0, 0});
        }
        utf8::append(line.back().text, character);
    }
    float x = 0;
    for (Run& run : line) {
        run.x = x;
        run.width = run.face->measure(run.text) * fontSize;
        x += run.width;
    }
    return line;
}

float TextLayout::measure(std::u32string_view characters) const {
    return widthOf(shape(characters));
}

void TextLayout::wrap(std::u32string_view paragraph, float limit, std::vector<Line>& lines) const {
    Line whole = shape(paragraph);
    // An empty paragraph also ends here, as a line without runs, so blank lines keep their height.
    if (!(limit > 0) || widthOf(whole) <= limit + WrapTolerance) {
        lines.push_back(std::move(whole));
        return;
    }
    while (!paragraph.empty()) {
        const std::size_t count = countFitting(paragraph, limit + WrapTolerance);
        lines.push_back(shape(paragraph.substr(0, count)));
        // The spaces at a break belong to neither line. If only spaces are left, the search finds
        // nothing and the limit to the size ends the loop.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', count), paragraph.size()));
    }
}

std::size_t TextLayout::countFitting(std::u32string_view characters, float limit) const {
    std::size_t count = 0;
    std::size_t wholeWords = 0;
    // A cheap estimate, character by character, bounds the line; only then is it measured with its kerning.
    for (float width = 0; count < characters.size() && width <= 2 * limit; ++count) {
        // Kerning can make the real line narrower than this sum, so the estimate runs on to twice
        // the limit.
        width += measure(characters.substr(count, 1));
    }
    for (std::size_t start = 0; (start = characters.find_first_not_of(U' ', wholeWords)) != NotFound;) {
        // One character more than `count` is searched, so that a space just behind the bound still
        // ends its word: in "ab cd" with a count of 2, the space at 2 is found and "ab" is tried.
        const std::size_t end = std::min(characters.substr(0, count + 1).find(U' ', start), characters.size());
        if (end > count || measure(characters.substr(0, end)) > limit) {
            break;
        }
        wholeWords = end;
    }
    if (wholeWords > 0) {
        return wholeWords;
    }
    // One word is wider than the line, and is cut.
    std::size_t cut = 1;
    // The first character is taken even if it is too wide; with a count of 0, `wrap` would never
    // finish.
    while (cut < count && measure(characters.substr(0, cut + 1)) <= limit) {
        ++cut;
    }
    return cut;
}

void TextLayout::place(std::vector<Line> lines, const TextFormat& format) {
    lineCount = static_cast<int>(lines.size());
    const float textHeight = static_cast<float>(lineCount) * getLineHeight();
    size.height = format.dimensions.height > 0 && !format.fitsHeight ? format.dimensions.height : textHeight;
    for (const Line& line : lines) {
        size.width = std::max(size.width, widthOf(line));
    }
    if (format.dimensions.width > 0) {
        size.width = format.dimensions.width;
    }

    // At size 20 with capitals of 0.7 em, the baseline lies (25 + 14) / 2 = 19.5 below the top of
    // the line, which leaves 5.5 above and below the capitals. A text taller than its box has
    // negative spare room, so when centred it sticks out equally at both ends.
    float baseline = (size.height - textHeight) * shareBefore(format.verticalAlignment) +
                     (getLineHeight() + face.getCapHeight() * fontSize) / 2;
    for (Line& line : lines) {
        const float indent = (size.width - widthOf(line)) * shareBefore(format.horizontalAlignment);
        for (Run& run : line) {
            run.x += indent;
            run.baseline = baseline;
            runs.push_back(std::move(run));
        }
        baseline += getLineHeight();
    }
}

} // namespace engine
