/*
 * Loads pages, shows them in a scroller and follows their links. A PageLoader ends in show,
 * redirect or fail, and each of them drops the loader before it goes on. The old page stays until
 * show replaces it, so a failed load costs nothing that was on screen. The page counts in CSS
 * pixels from the top, the scene in points from the bottom; zoom and a flip of y lead from one to
 * the other.
 */
#include "engine/web/WebView.h"

#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/web/PageLoader.h"

namespace engine {
namespace {

constexpr std::string_view MessageScheme = "message";
// A load starts at 0 and each redirect adds one, so the ninth in a row fails.
constexpr int MaxRedirects = 8;
/// A CSS pixel is as large as one pixel of such a screen.
constexpr float ReferenceDpi = 160;

// In CSS pixels.
constexpr float LongestTap = 12;
constexpr float ThumbWidth = 6;
constexpr float FailureFontSize = 24;

constexpr Color ThumbColor{128, 128, 128, 170};

float pointsPerCssPixel() {
    const View& view = *controller().getView();
    // Points per frame pixel, times frame pixels per CSS pixel. A design 640 high on a frame 1280
    // high at 320 dpi gives 0.5 * 2 = 1.
    return view.getDesignSize().height / view.getFrameSize().height * static_cast<float>(view.getDpi()) / ReferenceDpi;
}

} // namespace

RefPtr<WebView> WebView::create(Size size, PageFonts fonts) {
    return makeNode<WebView>(size, std::move(fonts));
}

WebView::WebView(Size size, PageFonts fonts)
    : zoom(pointsPerCssPixel()),
      style{size / zoom, std::move(fonts)},
      scroller(ScrollView::create(size, ScrollView::Direction::Vertical)),
      scrollThumb(ColorLayer::create(ThumbColor, {})) {
    setContentSize(size);
    // The touch only reports here, while the scroller does the dragging itself; onTouch has to
    // tell a tap from a drag.
    scroller->setTouchCallback([this](Widget&, TouchPhase phase) { onTouch(phase); });
    scroller->setScrollCallback([this] { placeScrollThumb(); });
    addChild(scroller);
    addChild(scrollThumb);
}

WebView::~WebView() = default;

void WebView::draw(Renderer& renderer, const Affine& toWorld) {
    if (!page)
        renderer.fillQuad(Quad::fromRect({{}, getContentSize()}, toWorld), getDisplayedColor());
}

void WebView::loadUrl(const std::string& address) {
    // A malformed address fails as any other does, and no sooner.
    load(Url::parse(address).value_or(Url()), 0);
}

void WebView::load(const Url& url, int redirects) {
    loader = std::make_unique<PageLoader>(
        url, style,
        PageLoader::Callbacks{
            .onLoaded = [this, url](std::unique_ptr<WebPage> loaded) { show(std::move(loaded), url.getFragment()); },
            .onRedirected = [this, redirects](const Url& target) { redirect(target, redirects + 1); },
            .onFailed = [this, url](const std::string& reason) { fail(url.describe() + ": " + reason); },
        });
}

void WebView::redirect(const Url& target, int redirects) {
    // The filter that mayOpen calls may release the last outside reference to this view, which is
    // still needed afterwards.
    const RefPtr<WebView> kept(this);
    loader.reset();
    if (redirects > MaxRedirects)
        fail(target.describe() + ": Too many redirects");
    else if (mayOpen(target))
        load(target, redirects);
    else if (!page)
        fail(target.describe() + ": The redirect was refused");
}

void WebView::show(std::unique_ptr<WebPage> loaded, const std::string& fragment) {
    loader.reset();
    page = std::move(loaded);
    const float height = page->getHeight() * zoom;
    const auto painting = page->paint();
    painting->setScale(zoom);
    // The painting hangs down from its origin, so it is lifted by its full height: 2000 CSS pixels
    // at a zoom of 0.5 put its top at 1000 points.
    painting->setPositionY(height);
    scroller->getInnerContainer().removeAllChildren();
    scroller->getInnerContainer().addChild(painting);
    scroller->setInnerContainerSize({getContentSize().width, height});
    scrollToAnchor(fragment);
    // The copy keeps the function alive if it calls setCallbacks while it runs.
    if (const auto callback = callbacks.didFinishLoading)
        callback();
}

void WebView::fail(const std::string& reason) {
    // Done before the callback, so that isLoading() is false there and the callback may start
    // another load.
    loader.reset();
    log("The web view could not load " + reason);
    if (!page) {
        const auto notice = Label::create(failureText, style.fonts.regular, FailureFontSize * zoom);
        notice->setPosition(getContentSize().centre());
        scroller->getInnerContainer().removeAllChildren();
        scroller->getInnerContainer().addChild(notice);
    }
    if (const auto callback = callbacks.didFailLoading)
        callback();
}

void WebView::onTouch(TouchPhase phase) {
    const Touch& touch = scroller->getTouch();
    // Once the finger has strayed too far, the touch stays a drag until the next one begins, even
    // if it returns to its start.
    dragged =
        phase != TouchPhase::Began && (dragged || touch.location.distance(touch.startLocation) > LongestTap * zoom);
    if (phase != TouchPhase::Ended || dragged || !page)
        return;
    const Vec2 point = scroller->getInnerContainer().convertToNodeSpace(touch.location) / zoom;
    // Flips y for the page: on a page 2000 high, a point 1900 above the bottom is 100 below the
    // top.
    if (const auto link = page->findLinkAt({point.x, page->getHeight() - point.y}))
        follow(*link);
}

void WebView::follow(const Url& link) {
    const RefPtr<WebView> kept(this);
    if (link.getScheme() == MessageScheme) {
        // Skips the scheme and its colon, so "message:some%20text" arrives as "some text".
        if (const auto callback = callbacks.didReceiveMessage)
            callback(Url::decode(link.getText().substr(MessageScheme.size() + 1)), page->getUrl());
    } else if (link.isSameDocument(page->getUrl())) {
        // A jump within the page loads nothing, and like a message it is handled without asking
        // the filter.
        scrollToAnchor(link.getFragment());
    } else if (mayOpen(link)) {
        load(link, 0);
    }
}

bool WebView::mayOpen(const Url& url) const {
    const auto filter = callbacks.shouldStartLoading;
    // The filter is asked first, so it also sees addresses of other schemes, which are refused
    // whatever it answers.
    return (!filter || filter(url)) && (url.isWeb() || url.isFile());
}

void WebView::scrollToAnchor(const std::string& name) {
    const float range = page->getHeight() - style.viewport.height;
    // A page 2000 high in a viewport of 500 can scroll by 1500, so an anchor at 750 lies at 50
    // percent.
    scroller->scrollToPercent(name.empty() ? 0 : 100 * ratio(page->findAnchor(name), range, 0), 0);
}

void WebView::placeScrollThumb() {
    const Size view = getContentSize();
    const Node& content = scroller->getInnerContainer();
    const float shareShown = ratio(view.height, content.getContentSize().height);
    const float width = ThumbWidth * zoom;
    // The spare point keeps rounding from showing a thumb for a page that just fits.
    scrollThumb->setVisible(content.getContentSize().height > view.height + 1);
    scrollThumb->setContentSize({width, view.height * shareShown});
    // The content's y rises to 0 at the page's end. With 2000 points in a view of 500 the thumb is
    // 125 high, and at the top, where y is -1500, it sits at 375 and reaches the view's upper
    // edge.
    scrollThumb->setPosition({view.width - 1.5f * width, -content.getPosition().y * shareShown});
}

} // namespace engine
