#pragma once

#include "engine/web/LayoutWatch.h"
#include "engine/web/PageCanvas.h"
#include "engine/web/PagePicture.h"
#include "engine/web/PageSource.h"
#include "engine/web/PageStyle.h"

#include <litehtml/litehtml.h>

#include <deque>
#include <set>

namespace engine {

/// What litehtml needs of its surroundings: fonts, style sheets and pictures. It fetches nothing, but notes what is
/// missing.
class PageContainer final : public litehtml::document_container {
public:
    PageContainer(PageSource source, PageStyle style);
    virtual ~PageContainer() = default;

    const PageSource& getSource() const { return source; }
    const std::set<std::string>& getMissingResources() const { return missing; }
    /// Relative to `base`, which is a style sheet's address, or else to the page.
    std::optional<Url> resolve(const char* reference, const char* base = nullptr) const;
    /// False if it took too long.
    bool layOut(litehtml::document& tree);
    void paint(litehtml::document& tree, PageCanvas& target);

private:
    using Handle = litehtml::uint_ptr;

    Handle create_font(const char* family, int size, int weight, litehtml::font_style italic, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                          const litehtml::document::ptr& tree) override;
    void set_base_url(const char* reference) override;
    void import_css(std::string& text, const std::string& reference, std::string& base) override;
    void load_image(const char* reference, const char* base, bool) override { findPicture(reference, base); }
    void get_image_size(const char* reference, const char* base, litehtml::size& size) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;

    // A page has no window title, pointer shape or language here, and WebPage finds its links.
    void delete_font(Handle) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void get_language(std::string&, std::string&) const override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}

    /// Null if it is not there, or not yet.
    const std::string* findResource(const std::optional<Url>& url);
    PagePicture* findPicture(const char* reference, const char* base);

    PageSource source;
    PageStyle style;
    Url baseUrl;
    LayoutWatch watch;
    /// Only during paint().
    PageCanvas* canvas = nullptr;
    std::deque<PageFont> fonts;
    std::set<std::string> missing;
    std::set<std::string> importedSheets;
    std::map<const std::string*, RefPtr<PagePicture>> pictures;
};

} // namespace engine
