#pragma once

#include "screens/players/SelectUserDelegate.h"
#include "shell/app/VantorelLayerBase.h"

/// The first-launch intro: it asks for the first player's name and then for the parent's address, skipping what is
/// known. It tells its parent, a ConvertWebpToPng, when it has ended.
class IntroLayer : public VantorelLayerBase, public SelectUserDelegate {
public:
    static engine::RefPtr<IntroLayer> create();
    ~IntroLayer() override;

    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "IntroLayer"; }

    void studentSelected(StudentModel* student) override;
    /// There is no going on without a player.
    bool studentSelectionCanceled() override { return false; }

private:
    void onAfterSettingsRefreshed();
    void studentNamePopup();
    void showEmailCapture();
    void removeEmailCaptureControls();
    void endAndExit();
};
