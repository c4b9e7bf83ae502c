#pragma once

#include "engine/core/WeakPtr.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// One tab of a TabbedPanel: how it looks and what choosing it does.
class TabDetail : public engine::RefCounted {
public:
    using Selector = std::function<void(engine::Node* sender)>;

    static engine::RefPtr<TabDetail> create() { return engine::makeRef<TabDetail>(); }

    /// The target is not kept alive, and nothing is called once it is gone: the selector may capture its plain `this`.
    void initWithNormalImageWithTextWithMarginWithSelectedTopMarginWithTargetWithTouchSelector(
        std::string image, std::string title, engine::RefCounted* owner, Selector selector, float leftMargin,
        float topMargin);

    const std::string& getNormalImage() const { return normalImage; }
    void setNormalImage(std::string value) { normalImage = std::move(value); }
    /// The normal picture's "-selected" twin.
    std::string getSelectedImage() const;
    /// Also the name of the tab's button.
    const std::string& getText() const { return text; }
    void setText(std::string value) { text = std::move(value); }
    engine::RefCounted* getTarget() const { return target.get(); }
    void setTarget(engine::RefCounted* value) { target = value; }
    const Selector& getTouchSelector() const { return touchSelector; }
    void setTouchSelector(Selector value) { touchSelector = std::move(value); }
    /// The room to the left of the tab.
    float getMargin() const { return margin; }
    void setMargin(float value) { margin = value; }
    /// The panel's layout does not use it.
    float getSelectedTopMargin() const { return selectedTopMargin; }
    void setSelectedTopMargin(float value) { selectedTopMargin = value; }

private:
    std::string normalImage;
    std::string text;
    engine::WeakPtr<engine::RefCounted> target;
    Selector touchSelector;
    float margin = 0;
    float selectedTopMargin = 0;
};
