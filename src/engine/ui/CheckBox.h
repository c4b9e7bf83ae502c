#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// Each click ticks or unticks it, before the callbacks hear of the click.
class CheckBox : public Widget {
public:
    /// Picture files. The tick is drawn over the box; the disabled pair shows while touch is off.
    struct Pictures {
        std::string box;
        std::string pressedBox;
        std::string tick;
        std::string disabledBox;
        std::string disabledTick;
    };

    static RefPtr<CheckBox> create(const Pictures& pictures);

    explicit CheckBox(const Pictures& pictures);

    bool isSelected() const { return selected; }
    void setSelected(bool ticked) { selected = ticked; }

private:
    void onTouch(TouchPhase phase) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

    RefPtr<Sprite> box;
    RefPtr<Sprite> pressedBox;
    RefPtr<Sprite> tick;
    RefPtr<Sprite> disabledBox;
    RefPtr<Sprite> disabledTick;
    bool selected = false;
};

} // namespace engine
