#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
}

class VantorelColor;

/// A line of text that looks like a link. The node's origin is the left end of the text's middle line.
class LabelWithUnderline : public engine::Node {
public:
    /// Shows the key's text in the current language.
    static engine::RefPtr<LabelWithUnderline> buildLabelWithUnderline(const std::string& key, const std::string& font,
                                                                      float size, engine::Color colour);
    /// Small and white, in the header font.
    static engine::RefPtr<LabelWithUnderline> buildLabelWithUnderline(const std::string& key);

    std::string className() const { return "LabelWithUnderline"; }
    engine::Label* getLabel() const;
    void setTextAndUnderlineColor(const VantorelColor& colour);
    /// That of the text.
    engine::Size getContentSize() const override;
};
