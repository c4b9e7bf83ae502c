#pragma once

#include "shell/app/VantorelLayerBase.h"

/// A row of flags, each named by its language code, that switch the game's language at once. A language whose assets
/// are missing is fetched first, behind the loading screen.
class LanguageChangeLayer : public VantorelLayerBase {
public:
    static engine::RefPtr<LanguageChangeLayer> create();
    static engine::RefPtr<engine::Scene> scene();

    void onEnter() override;
    std::string className() const override { return "LanguageChangeLayer"; }

private:
    void addFlags();
    engine::RefPtr<engine::Button> createControlButtonFileNamePrefixSelIndex(const std::string& code, int index);
    engine::Vec2 getPositionForIndex(int index) const;
    void highlightFlag(const std::string& code);
    void addLanguageLabel();

    void onFlagClicked(const std::string& code);
    void changeLanguage(const std::string& code);
    void downloadLanguage(const std::string& code, const std::string& previousCode);
};
