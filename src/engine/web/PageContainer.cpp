/*
 * Answers litehtml's calls for fonts, style sheets, pictures, sizes and drawing. Style sheets and
 * pictures are looked up by findResource, which searches the source given at construction and
 * notes permitted addresses that it lacks. layOut runs the layout under the watch that also made
 * the elements. paint then sets the canvas to which the draw and clip callbacks pass their work,
 * so these may run only within it.
 */
#include "engine/web/PageContainer.h"

#include "engine/render/text/TextLayout.h"
#include "engine/web/PageLimits.h"

#include <cmath>

namespace engine {
namespace {

constexpr int DefaultFontSize = 16;
constexpr int LightestBoldWeight = 600;
constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;

// The handle is the address of an entry in fonts, as given out by create_font.
const PageFont& fontOf(litehtml::uint_ptr handle) {
    return *reinterpret_cast<const PageFont*>(handle);
}

TextLayout measure(const char* text, const PageFont& font) {
    return TextLayout(text, {.fontName = font.name, .fontSize = font.size});
}

int rounded(float length) {
    return static_cast<int>(std::lround(length));
}

} // namespace

// baseUrl is read from the member source, since the parameter has been moved from by then. This
// relies on source being declared first.
PageContainer::PageContainer(PageSource pageSource, PageStyle style)
    : source(std::move(pageSource)), style(std::move(style)), baseUrl(source.url) {}

// A base that is null or cannot be parsed gives way to baseUrl, which is the page's address until
// set_base_url changes it.
std::optional<Url> PageContainer::resolve(const char* reference, const char* base) const {
    return Url::parse(base ? base : "").value_or(baseUrl).resolve(reference ? reference : "");
}

// The family and the slant are ignored: the style has a regular and a bold font, and the weight
// chooses between them, so 500 gives regular and 600 bold.
PageContainer::Handle PageContainer::create_font(const char*, int size, int weight, litehtml::font_style,
                                                 unsigned decoration, litehtml::font_metrics* metrics) {
    // A deque does not move its entries when it grows at the end, so earlier handles stay valid.
    // delete_font removes nothing, and they last as long as the container.
    const PageFont& font = fonts.emplace_back(PageFont{
        .name = weight >= LightestBoldWeight ? style.fonts.bold : style.fonts.regular,
        .size = static_cast<float>(size),
        .underlined = (decoration & litehtml::font_decoration_underline) != 0,
        .struckThrough = (decoration & litehtml::font_decoration_linethrough) != 0,
    });
    // The sample must not be empty, because its first run is read below. The descent is what the
    // rounded ascent leaves of the height, so both add up exactly: 20 and 15 give 5.
    const TextLayout sample = measure("x", font);
    metrics->height = rounded(sample.getLineHeight());
    metrics->ascent = rounded(sample.getRuns().front().baseline);
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = metrics->ascent / 2;
    return reinterpret_cast<Handle>(&font);
}

int PageContainer::text_width(const char* text, Handle font) {
    return rounded(measure(text, fontOf(font)).getSize().width);
}

// 12 points are 12 * 96 / 72 = 16 pixels. Going through float keeps the fraction until the
// rounding, so 10 points give 13.
int PageContainer::pt_to_px(int points) const {
    return rounded(static_cast<float>(points) * PixelsPerInch / PointsPerInch);
}

int PageContainer::get_default_font_size() const {
    return DefaultFontSize;
}

void PageContainer::transform_text(std::string& text, litehtml::text_transform transform) {
    // The text is one word.
    const auto end = transform == litehtml::text_transform_capitalize && !text.empty() ? text.begin() + 1 : text.end();
    // The letter is taken as unsigned char because the C functions are undefined for negative
    // values, which bytes beyond ASCII may have as plain char.
    std::transform(text.begin(), end, text.begin(), [transform](unsigned char letter) {
        return transform == litehtml::text_transform_lowercase ? std::tolower(letter) : std::toupper(letter);
    });
}

// The elements refer to the watch, so the container must outlive the document.
litehtml::element::ptr PageContainer::create_element(const char* tag, const litehtml::string_map&,
                                                     const litehtml::document::ptr& tree) {
    return watch.createElement(tag, tree);
}

// A reference that cannot be resolved leaves the base as it was.
void PageContainer::set_base_url(const char* reference) {
    baseUrl = resolve(reference).value_or(baseUrl);
}

// An address that is invalid or may not be loaded gives null without being noted, so it is not
// asked for. An entry that is there but empty counts as found and is not noted either.
const std::string* PageContainer::findResource(const std::optional<Url>& url) {
    if (!url || !source.mayLoad(*url))
        return nullptr;
    if (const auto found = source.resources.find(url->getText()); found != source.resources.end())
        return &found->second;
    missing.insert(url->getText());
    return nullptr;
}

void PageContainer::import_css(std::string& text, const std::string& reference, std::string& base) {
    const auto url = resolve(reference.c_str(), base.c_str());
    // Each sheet is read once, or one that imports itself would never end.
    if (const std::string* sheet = findResource(url);
        sheet && isReasonableStyleSheet(*sheet) && importedSheets.insert(url->getText()).second) {
        // The base becomes the sheet's own address, so that references inside it are resolved
        // against it. A sheet that is absent, refused or already read leaves both arguments
        // unchanged.
        text = *sheet;
        base = url->getText();
    }
}

PagePicture* PageContainer::findPicture(const char* reference, const char* base) {
    const std::string* bytes = reference && *reference ? findResource(resolve(reference, base)) : nullptr;
    // The key is the address of the stored bytes, so they must stay in place while the container
    // lives. A failed create is kept as null and not tried again.
    if (bytes && !pictures.contains(bytes))
        pictures[bytes] = PagePicture::create(*bytes);
    return bytes ? pictures[bytes].get() : nullptr;
}

// Without a picture the size is 0 by 0, and drawBackground then leaves the picture out.
void PageContainer::get_image_size(const char* reference, const char* base, litehtml::size& size) {
    const PagePicture* picture = findPicture(reference, base);
    size.width = picture ? picture->getBounds().width : 0;
    size.height = picture ? picture->getBounds().height : 0;
}

void PageContainer::get_client_rect(litehtml::position& client) const {
    client = {0, 0, static_cast<int>(style.viewport.width), static_cast<int>(style.viewport.height)};
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(style.viewport.width);
    media.height = media.device_height = static_cast<int>(style.viewport.height);
    media.color = 8;
    media.resolution = PixelsPerInch;
}

bool PageContainer::layOut(litehtml::document& tree) {
    return watch.layOut(tree, static_cast<int>(style.viewport.width));
}

void PageContainer::paint(litehtml::document& tree, PageCanvas& target) {
    canvas = &target;
    // The clip spans the whole page and not just the viewport. The tree's height comes from the
    // layout, so layOut has to run first.
    const litehtml::position whole(0, 0, static_cast<int>(style.viewport.width), tree.height());
    tree.draw(0, 0, 0, &whole);
    canvas = nullptr;
}

void PageContainer::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                              const litehtml::position& place) {
    canvas->drawText(text, fontOf(font), color, place);
}

void PageContainer::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    canvas->drawBullet(marker);
}

void PageContainer::draw_background(Handle, const litehtml::background_paint& background) {
    // The picture comes from the same cache that load_image and get_image_size fill.
    canvas->drawBackground(background, findPicture(background.image.c_str(), background.baseurl.c_str()));
}

void PageContainer::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) {
    canvas->drawBorders(borders, place);
}

// The radii are ignored, so a clip is always a plain rectangle.
void PageContainer::set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) {
    canvas->pushClip(place);
}

void PageContainer::del_clip() {
    canvas->popClip();
}

} // namespace engine
