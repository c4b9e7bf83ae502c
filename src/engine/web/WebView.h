#pragma once

#include "engine/input/Touch.h"
#include "engine/net/Url.h"
#include "engine/scene/Node.h"
#include "engine/web/PageStyle.h"

#include <memory>

namespace engine {

class ColorLayer;
class PageLoader;
class ScrollView;
class WebPage;

/// Shows an HTML page with its style sheets and its PNG and JPEG pictures. It scrolls by drag and wheel and follows
/// links, but runs no scripts: a page sends a message through a link such as "message:some%20text".
///
/// The node's colour fills the view until there is a page. Callbacks run in a later frame than the load that caused
/// them, and never once the view is gone.
class WebView : public Node {
public:
    struct Callbacks {
        /// Asked about every link and redirect; false leaves the view where it is.
        std::function<bool(const Url& url)> shouldStartLoading{};
        std::function<void()> didFinishLoading{};
        /// A page that was showing stays.
        std::function<void()> didFailLoading{};
        /// `sender` is the page that holds the link.
        std::function<void(const std::string& message, const Url& sender)> didReceiveMessage{};
    };

    /// The size is for good.
    static RefPtr<WebView> create(Size size, PageFonts fonts);

    WebView(Size size, PageFonts fonts);
    ~WebView() override;

    void setCallbacks(Callbacks newCallbacks) { callbacks = std::move(newCallbacks); }
    /// Shown in place of a first page that fails.
    void setFailureText(std::string text) { failureText = std::move(text); }

    /// A web or file address. It takes the place of a load in progress.
    void loadUrl(const std::string& address);
    bool isLoading() const { return loader != nullptr; }

private:
    void draw(Renderer& renderer, const Affine& toWorld) override;

    void load(const Url& url, int redirects);
    void redirect(const Url& target, int redirects);
    void show(std::unique_ptr<WebPage> loaded, const std::string& fragment);
    void fail(const std::string& reason);

    void onTouch(TouchPhase phase);
    void follow(const Url& link);
    bool mayOpen(const Url& url) const;
    void scrollToAnchor(const std::string& name);
    void placeScrollThumb();

    /// Points to a CSS pixel.
    float zoom;
    PageStyle style;
    Callbacks callbacks;
    std::string failureText;
    RefPtr<ScrollView> scroller;
    RefPtr<ColorLayer> scrollThumb;
    std::unique_ptr<PageLoader> loader;
    std::unique_ptr<WebPage> page;
    bool dragged = false;
};

} // namespace engine
