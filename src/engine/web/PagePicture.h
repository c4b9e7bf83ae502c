#pragma once

#include "engine/render/Picture.h"

#include <string>

namespace engine {

/// A PNG or JPEG picture held as its file's bytes, and decoded when it is drawn.
class PagePicture : public Picture {
public:
    /// Null for any other format, and for a picture that claims an absurd size.
    static RefPtr<PagePicture> create(const std::string& bytes);

    PagePicture(std::string bytes, PixelSize size);

    Bitmap render(const PixelRect& region, PixelSize size) override;

private:
    std::string bytes;
};

} // namespace engine
