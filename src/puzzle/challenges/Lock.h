#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Widget;
} // namespace engine

/// A lock of two digits. The child taps the tens or the ones, and picks that place's digit from a row of ten.
class Lock : public engine::Node {
public:
    /// Null when the layout file is missing or lacks one of the lock's nodes.
    static engine::RefPtr<Lock> create(int tens, int ones);
    Lock(int tens, int ones);

    bool init() override;

    bool isUnLocked() const { return chosenOnes == expectedOnes && chosenTens == expectedTens; }
    /// On, the two places take touches; off, nothing beneath the digits does.
    void changeButtonsStates(bool on);
    void setLockPosition(engine::Vec2 place);

private:
    /// The values are the tags of the places' buttons.
    enum class Place { None = -1, Ones = 1, Tens = 10 };

    bool findNodes(const engine::Node& layout);
    void onesTensButtonPressed(const engine::Widget& sender);
    void numbersButtonPressed(const engine::Widget& sender);
    void closeDigitPanel();

    int expectedOnes;
    int expectedTens;
    int chosenOnes = 0;
    int chosenTens = 0;
    Place selectedPlace = Place::None;
    engine::Vec2 buttonsPosition;

    engine::Widget* touchPanel = nullptr;
    engine::Node* buttonGroup = nullptr;
    engine::Button* onesButton = nullptr;
    engine::Button* tensButton = nullptr;
    engine::Node* digitPanel = nullptr;
};
