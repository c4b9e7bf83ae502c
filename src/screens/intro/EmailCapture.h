#pragma once

/// A page with a text field. Where the platform draws such a field above the scene, it must be told when to step aside.
class EmailCapture {
public:
    virtual void onShowNativeControls() = 0;
    virtual void onHideNativeControls() = 0;
    virtual void removeUIViewControls() = 0;

protected:
    ~EmailCapture() = default;
};
