#pragma once

#include "engine/render/text/TextStyle.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class TextLayout;
class TextPicture;

/// UTF-8 text in a font of the `FontLibrary`; "\n" starts a new line. Lengths are in points.
///
/// The content size is always that of the text, or the dimensions where they are set; outline and shadow reach
/// beyond it. The node's colour and opacity multiply all the text's colours.
class Label : public Node {
public:
    Label(std::string text, TextFormat format);
    ~Label() override;

    static RefPtr<Label> create(const std::string& text, const std::string& fontName, float fontSize,
                                Size dimensions = {}, HorizontalAlignment horizontal = HorizontalAlignment::Left,
                                VerticalAlignment vertical = VerticalAlignment::Top);

    void setString(const std::string& value);
    const std::string& getString() const { return text; }
    int getLineCount() const;

    void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    void enableBold();

    /// A width or height of 0 follows the text. A width also wraps it. Text that is too tall is not cut off.
    void setDimensions(Size dimensions);
    /// Wraps the text without fixing the label's width.
    void setMaxLineWidth(float width);
    /// Makes the height follow the text whatever the dimensions say.
    void setFitsHeight(bool fits);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);

    /// White at first.
    void setTextColor(Color color);
    Color getTextColor() const { return paint.color; }
    void enableOutline(Color color, float width);
    void enableShadow(Color color, Vec2 offset);
    void enableUnderline();
    const TextPaint& getPaint() const { return paint; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    template <class T>
    void change(T& setting, const T& value);
    void layOut();

    std::string text;
    TextFormat format;
    TextPaint paint;
    std::shared_ptr<const TextLayout> layout;
    /// Made when it is first drawn.
    RefPtr<TextPicture> picture;
};

} // namespace engine
