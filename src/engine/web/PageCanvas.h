#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace litehtml {
class background_paint;
struct borders;
struct list_marker;
struct position;
struct web_color;
} // namespace litehtml

namespace engine {

class Picture;

struct PageFont {
    std::string name;
    float size = 0;
    bool underlined = false;
    bool struckThrough = false;
};

/// Turns what litehtml paints into nodes, once, so that scrolling costs no painting. The root's origin is the page's
/// top-left corner and its unit the CSS pixel.
class PageCanvas {
public:
    /// Begins as a white sheet.
    explicit PageCanvas(Size pageSize);

    const RefPtr<Node>& getRoot() const { return root; }

    void drawText(const std::string& text, const PageFont& font, const litehtml::web_color& color,
                  const litehtml::position& place);
    /// The picture may be null.
    void drawBackground(const litehtml::background_paint& background, Picture* picture);
    void drawBorders(const litehtml::borders& borders, const litehtml::position& place);
    void drawBullet(const litehtml::list_marker& marker);

    void pushClip(const litehtml::position& place);
    void popClip();

private:
    void fill(std::vector<Vec2> corners, Color color);
    void drawPicture(const litehtml::background_paint& background, Picture& picture, const Rect& area);

    Rect sheet;
    RefPtr<Node> root;
    /// What is drawn goes into the last.
    std::vector<Node*> layers;
};

} // namespace engine
