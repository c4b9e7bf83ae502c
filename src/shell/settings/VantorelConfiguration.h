#pragma once

#include <string>

/// The game's own switches and tuning values in the engine's settings. Every write is flushed at once.
class VantorelConfiguration {
public:
    static VantorelConfiguration* getSharedInstance();

    /// `name` is SharedConstants::Setting::Music or Sound. Both are on until switched off.
    static bool isAudioEnabled(const std::string& name);
    static void setAudioEnabledEnabled(const std::string& name, bool enabled);

    /// True until set otherwise.
    static bool getSettingAsBoolean(const std::string& key);
    static void setSettingEnabled(const std::string& key, bool enabled);

    int getIntDefaultValue(const std::string& key, int defaultValue) const;
    void setIntKey(int value, const std::string& key);

    int scoreMultiplier() const;
    int moveEvery() const;
    int lastFewSeconds() const;
    int gridSize() const;
};
