#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A nine-patch picture as a widget: give it a size, and switch its touch on to keep touches from what lies beneath.
class ImageView : public Widget {
public:
    static RefPtr<ImageView> create(const std::string& ninePatchFile);

    explicit ImageView(const std::string& ninePatchFile);

private:
    void draw(Renderer& renderer, const Affine& toWorld) override;

    RefPtr<Node> picture;
};

} // namespace engine
