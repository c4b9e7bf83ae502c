#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"

#include <span>
#include <vector>

namespace engine {

enum class BlendMode : std::uint8_t { Normal, Additive };

/// Where the corners of a picture go, in world space: a parallelogram. Swap corners to flip or turn the picture.
struct Quad {
    Vec2 bottomLeft;
    Vec2 bottomRight;
    Vec2 topLeft;
    Vec2 topRight;

    static Quad fromRect(const Rect& local, const Affine& toWorld);
    Quad flipped(bool horizontally, bool vertically) const;
    bool operator==(const Quad&) const = default;
};

struct Vertex {
    /// In world space.
    Vec2 position;
    Color color;
    /// From (0, 0) at the picture's top-left corner to (1, 1) at its bottom-right one.
    Vec2 uv{};

    bool operator==(const Vertex&) const = default;
};

/// One thing to draw, as it was recorded.
struct DrawCommand {
    enum class Kind : std::uint8_t { Quad, Tile, Triangles };

    Kind kind = Kind::Quad;
    BlendMode blend = BlendMode::Normal;
    /// Null for plain colour.
    Picture* picture = nullptr;
    /// Tells a new picture from an old one that had the same address.
    std::uint64_t pictureId = 0;
    PixelRect region{};
    Quad quad{};
    Color color{};
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    Rect clip{};

    bool operator==(const DrawCommand&) const = default;
};

/// Everything that one frame shows, back to front. Two equal lists give the same pixels.
struct DrawList {
    Rect visibleRect;
    std::vector<DrawCommand> commands;
    std::vector<Vertex> vertices;

    bool operator==(const DrawList&) const = default;
};

/// Records what the nodes draw, leaving out what is off screen or fully transparent. All coordinates are in world
/// space, and a colour multiplies the picture. A picture must live until the frame has been presented.
class Renderer {
public:
    /// Forgets what was recorded.
    void beginFrame(const Rect& visibleRect);
    const DrawList& getDrawList() const { return list; }

    void drawQuad(Picture& picture, const PixelRect& region, const Quad& quad, Color color,
                  BlendMode blend = BlendMode::Normal);
    /// The same for pieces that must meet their neighbours without a seam, such as the tiles of a map.
    void drawTile(Picture& picture, const PixelRect& region, const Quad& quad, Color color);
    void fillQuad(const Quad& quad, Color color);
    /// Three vertices to a triangle; plain colour if `picture` is null.
    void drawTriangles(std::span<const Vertex> vertices, Picture* picture = nullptr);

    /// Until the matching `popClip`, only what is inside `worldRect` (and any outer clip) shows.
    void pushClip(const Rect& worldRect);
    void popClip();
    /// The part of the world that can be seen through the current clip.
    const Rect& getVisibleRect() const { return clips.back(); }

private:
    void addQuad(const DrawCommand& command);
    /// False if the command's picture has nothing to show.
    bool add(const DrawCommand& command);

    DrawList list;
    std::vector<Rect> clips{Rect{}};
};

} // namespace engine
