#pragma once

#include "engine/core/Application.h"

/// The game's application object: the launch sequence and the life cycle.
class AppController : public engine::Application {
public:
    AppController();

    /// Starts reading on other threads what the first screen shows. The asset root must be set; the view need not.
    static void prefetchFirstScreen();

    SurfaceAttributes getSurfaceAttributes() const override;
    /// The engine must have its view. Throws a DatabaseError when the player database cannot be opened.
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// Makes the database's students agree with the list that the maker's apps share.
    void loadVantorelConfigurations();
    void redirectToLaunchScreen();
    void setupBackButtonHandling();
    /// Takes over the audio switches of a sibling app that opened this one, and shows Home.
    void loadSourceAppData();
};
