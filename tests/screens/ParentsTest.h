/*
 * Gives the parent screens' tests a bootstrapped database and shared steps for passing or closing
 * the gate, typing, and answering alerts.
 */
#pragma once

#include "data/FacadeFactory.h"
#include "engine/input/InputDispatcher.h"
#include "screens/ScreenTest.h"
#include "support/EveryDeviceTest.h"
#include "support/NumberWords.h"

/// For the screens that speak to a parent.
class ParentsTest : public support::EveryDeviceTest {
protected:
    ParentsTest() { bootstrapDatabase(); }

    // Reads the answer from the gate's own words, then waits up to three seconds for it to vanish.
    // A failed assertion here ends only this helper, and the calling test runs on.
    static void passGate() {
        support::runSeconds(0.5f);
        for (const int digit : support::digitsSpelledIn(textOf("words")))
            tap("key_" + std::to_string(digit));
        ASSERT_TRUE(support::runUntil([] { return !shows("ParentalGate"); }, 3));
    }

    static void closeGate() {
        support::runSeconds(0.5f);
        tap("back");
        ASSERT_TRUE(support::runUntil([] { return !shows("ParentalGate"); }, 3));
    }

    static void typeInto(std::string_view field, std::string_view text) {
        tap(field);
        engine::controller().getInput().typeText(text);
    }

    /// Closes the alert that is showing, and answers its title.
    std::string takeAlert() const {
        const host::Alert* alert = host.getShownAlert();
        if (!alert)
            return "no alert";
        // The title is copied first, because answering the alert may end the life of the object
        // behind the pointer.
        std::string title = alert->title;
        answerAlert(0);
        return title;
    }

    static engine::RefPtr<UserModel> parentRow() {
        return FacadeFactory::getSharedUserFacadeInstance()->createParentIfNoneExists();
    }
};
