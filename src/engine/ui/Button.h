#pragma once

#include "engine/ui/PictureSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;
class NinePatchSprite;

/// As large as its normal picture, unless it is given a size. Touch is on from the start.
class Button : public Widget {
public:
    enum class BrightStyle { Normal, Highlighted };

    /// Without a highlighted picture the normal one swells a little instead. "" is no picture.
    static RefPtr<Button> create(const std::string& normal = "", const std::string& highlighted = "",
                                 PictureSource source = PictureSource::File);
    static RefPtr<Button> createWithFrames(const std::string& normal, const std::string& highlighted = "");

    Button();

    void loadPictures(const std::string& normal, const std::string& highlighted, PictureSource source);

    /// The pictures then keep their corners when the button is given a size.
    void setNinePatchEnabled(bool enabled);
    void setContentSize(Size size) override;

    /// Which picture shows while the button is not pressed.
    void setBrightStyle(BrightStyle style) { brightStyle = style; }
    BrightStyle getBrightStyle() const { return brightStyle; }

    /// The title becomes a child at the centre, replacing an earlier one. A button with no picture takes its size.
    void setTitleLabel(const RefPtr<Label>& label);
    Label* getTitleLabel() const { return title.get(); }

private:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    void layOut();

    RefPtr<NinePatchSprite> normalPicture;
    RefPtr<NinePatchSprite> highlightedPicture;
    RefPtr<Label> title;
    BrightStyle brightStyle = BrightStyle::Normal;
    bool ninePatch = false;
};

} // namespace engine
