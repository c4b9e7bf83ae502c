/*
 * Checks on each device how a popup closes, which callbacks it calls and that touches stay with
 * it. A button as large as the window lies beneath and, like the callbacks, writes its name into
 * one list. The tests compare that list and the opened addresses after their taps.
 */
#include "presentation/popup/Popup.h"

#include "engine/ui/Button.h"
#include "support/EveryDeviceTest.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PopupTest : public EveryDeviceTest {
protected:
    PopupTest() {
        const auto beneath = show(Button::create());
        // With this anchor the button covers the window from its origin, so a touch that gets past
        // the popup is recorded.
        beneath->setAnchorPoint(anchor::BottomLeft);
        beneath->setContentSize(controller().getWindowSize());
        beneath->setClickCallback([this](Widget&) { calls.emplace_back("beneath"); });
    }

    RefPtr<UICustom::Popup> open(const std::string& url, UICustom::Popup::Callback onYes) {
        auto popup = show(UICustom::Popup::create("Well done", "You have built every bridge in the forest.", "OK", url,
                                                  std::move(onYes), [this] { calls.emplace_back("close"); }));
        runSeconds(0.2f);
        return popup;
    }

    std::vector<std::string> calls;
};
ON_EVERY_DEVICE(PopupTest);

TEST_P(PopupTest, OnlyATouchOutsideTheCardClosesItAndNoneGetsThrough) {
    const auto popup = open("", nullptr);
    EXPECT_EQ(popup->getChildByName("ok"), nullptr);
    tapNamed("message");
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(openedUrls(), IsEmpty());

    tap(windowAt(0.01f, 0.5f));
    // Comes while the popup may still be closing. It must neither close it twice nor reach the
    // button beneath.
    tap(windowAt(0.01f, 0.5f));
    runSeconds(0.2f);
    EXPECT_THAT(calls, ElementsAre("close"));
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_P(PopupTest, TheMessageOpensTheAddressAndOkClosesWithoutTheCloseCallback) {
    const auto popup = open("https://example.com/news", [this] { calls.emplace_back("yes"); });
    tapNamed("message");
    tapNamed("ok");
    tapNamed("ok");
    runSeconds(0.2f);
    EXPECT_THAT(openedUrls(), ElementsAre("https://example.com/news"));
    // The second tap on OK adds nothing, and closing this way leaves "close" out of the list.
    EXPECT_THAT(calls, ElementsAre("yes"));
    EXPECT_EQ(popup->getParent(), nullptr);
}

} // namespace
