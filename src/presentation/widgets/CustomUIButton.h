#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

class VantorelColor;

/// A tile of the player list or the level picker: a button that stands for something, dressed with a picture, a text
/// and perhaps a delete badge.
class CustomUIButton : public engine::Button {
public:
    using DeleteSelector = std::function<void(CustomUIButton& tile)>;

    static engine::RefPtr<CustomUIButton> create(const std::string& frameName);

    using Button::init;
    /// Shows a picture file, and forgets the user data.
    bool init(const std::string& path);

    engine::RefCounted* getLocalUserData() const { return localUserData.get(); }
    void setLocalUserData(engine::RefPtr<engine::RefCounted> data) { localUserData = std::move(data); }

    /// Its width is the one that setBackgroundImageForState() scales the tile to.
    void setBackgroundFrame(const engine::Rect& frame) { backgroundFrame = frame; }
    const engine::Rect& getBackgroundFrame() const { return backgroundFrame; }

    /// Adds an inner button of the sprite frame `image` with an outlined text. The callback's sender is that inner
    /// button. Touches also pass through to what lies beneath the tile.
    void setBackgroundImageForState(const std::string& image, const std::string& text, const std::string& font,
                                    int fontSize, const VantorelColor& textColour, const VantorelColor& outlineColour,
                                    engine::Vec2 labelOffset, TouchCallback callback);
    float computeLabelScale(const engine::Label& label, int fontSize) const;

    /// The target is not kept alive, and nothing is called once it is gone: the selector may capture its plain `this`.
    void addDeleteButtonWithCallBackTargetWithCallBackSelectorSize(engine::RefCounted* target, DeleteSelector selector,
                                                                   float size);
    void deleteClicked();
    engine::RefCounted* getCallBackTarget() const { return callBackTarget.get(); }
    void setCallBackTarget(engine::RefCounted* target) { callBackTarget = target; }
    const DeleteSelector& getCallBackSelector() const { return callBackSelector; }
    void setCallBackSelector(DeleteSelector selector) { callBackSelector = std::move(selector); }

private:
    engine::RefPtr<engine::RefCounted> localUserData;
    engine::WeakPtr<engine::RefCounted> callBackTarget;
    DeleteSelector callBackSelector;
    engine::Rect backgroundFrame;
};
