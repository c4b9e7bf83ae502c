/*
 * Builds and swaps the controls of the address widget and answers questions about their state.
 * switchControls() reads the parent's user row and fills the container either with the stored
 * address or with the entry field and offers row, then adds the button that fits. addContainer()
 * must have run before it and before the lookups of the field and check box, which go through the
 * container. Sizes follow the window, and the rows start at the origin given before the widget
 * enters the scene.
 */
#include "screens/intro/SubscribeMe.h"

#include "data/FacadeFactory.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NinePatchSprite.h"
#include "engine/ui/CheckBox.h"
#include "presentation/widgets/CustomUIEditBox.h"
#include "presentation/widgets/IconWithText.h"
#include "presentation/widgets/LabelWithUnderline.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr auto FieldPicture = "Assets/image/vantorel/controls/patch9_1.png";
constexpr auto ButtonFormat = "Assets/image/vantorel/report/%s.png";

// The tags belong to different parents: the container, button and link hang on the layer, the
// field and offers row on the container, and the check box on the row. A lookup has to start at
// the right one.
constexpr int SubscribeContainerTag = 578361;
constexpr int EmailFieldTag = 59494;
constexpr int OffersRowTag = 59495;
constexpr int OffersCheckBoxTag = 59493;
constexpr int SubscribeButtonTag = 38226;
constexpr int MaybeLaterTag = 548463;

/// Of the window's width.
constexpr float FieldWidthShare = 0.55f;
/// Of the window's height.
constexpr float RowDistanceShare = 0.125f;
constexpr float KeyboardDelay = 0.5f;
constexpr float ButtonIconOpacity = 0.7058824f;

} // namespace

void SubscribeMe::addContainer() {
    // Entering the scene again must not stack a second container.
    removeChildByTag(SubscribeContainerTag);
    container = Node::create();
    container->setPosition(origin - Vec2(winSize.width / 50, winSize.height / 48));
    container->setContentSize({winSize.width * 0.6f, winSize.height / 3});
    addChild(container, 0, SubscribeContainerTag);
}

void SubscribeMe::switchControls() {
    const auto user = FacadeFactory::getSharedUserFacadeInstance()->createParentIfNoneExists();
    container->removeAllChildren();
    // The button is a child of the layer, so emptying the container does not remove it.
    removeChildByTag(SubscribeButtonTag);

    // Unsubscribing leaves an empty address, which hasValidEmail() alone would accept.
    if (user && user->hasEmail() && user->hasValidEmail()) {
        addEmailLabel(user->getEmail());
        addSubscribeMeButtonSel(getLocaleText("str_unsubscribe"), &SubscribeMe::onUnsubscribePressed);
    } else {
        addEmailField();
        addSubscribeMeButtonSel(customButtonText.value_or(getLocaleText("str_get_report")),
                                &SubscribeMe::onSubscribePressed);
        addOffersRow();
    }
    // The link stays through a switch between the two sets of controls, so it is added once.
    if (skipHandler && !getChildByTag(MaybeLaterTag))
        addMaybeLaterLink();
}

void SubscribeMe::addEmailLabel(const std::string& email) {
    const auto label = Label::create(formatText("%s  <%s>", {getLocaleText("str_email"), email}), FontUtil::textFont(),
                                     static_cast<float>(FontUtil::mediumFontSize()));
    label->setName("stored_email");
    label->setAnchorPoint(anchor::Left);
    shrinkToWidth(*label, winSize.width * FieldWidthShare);
    // The label takes the field's tag, but it is no EditBox, which is why getEmailField() yields
    // null while it shows.
    container->addChild(label, 0, EmailFieldTag);
}

void SubscribeMe::addEmailField() {
    const auto field = CustomUIEditBox::create({winSize.width * FieldWidthShare, winSize.height / 12},
                                               NinePatchSprite::create(FieldPicture));
    field->setName("email");
    field->setAnchorPoint(anchor::Left);
    field->setInputMode(EditBox::InputMode::EmailAddress);
    field->setReturnCallback([this] { editBoxReturn(); });
    field->setPlaceholder(getLocaleText("str_email_address"));
    field->setTextColor(Color::Black);
    field->setFont(FontUtil::textFont(), VantorelUtil::unitToFontSize(0.25f));
    container->addChild(field, 0, EmailFieldTag);
    // The action belongs to the field, so a plain pointer is enough, and an owning one would tie
    // the field to itself. A field hidden by the parental gate by then keeps its keyboard closed.
    field->runAction(act::after(KeyboardDelay, [box = field.get()] {
        if (box->isVisible())
            box->openKeyboard();
    }));
}

void SubscribeMe::addOffersRow() {
    const auto label = Label::create(getLocaleText("str_get_info"), FontUtil::textFont(),
                                     FontUtil::smallFontSize() * 0.83f, {winSize.width / 2, 0});
    label->setAnchorPoint(anchor::Left);

    const auto checkBox = VantorelUtil::createCheckBox();
    checkBox->setName("offers");
    checkBox->setPosition({winSize.width * FieldWidthShare, 0});
    checkBox->setSelected(true);
    scaleToWidth(*checkBox, winSize.width / (VantorelUtil::isTablet() ? 20 : 12));

    const auto row = Node::create();
    row->setPosition({0, -winSize.height * RowDistanceShare});
    row->setContentSize({winSize.width, winSize.height / 5});
    row->addChild(label);
    row->addChild(checkBox, 0, OffersCheckBoxTag);
    container->addChild(row, 0, OffersRowTag);
}

void SubscribeMe::addMaybeLaterLink() {
    const auto link = LabelWithUnderline::buildLabelWithUnderline(
        "str_maybe_later", FontUtil::textFont(), static_cast<float>(FontUtil::smallFontSize()), Color::White);
    link->setName("maybe_later");
    // With a height of 480 the link lies 20 + 60 = 80 below the origin, while its x does not
    // depend on the origin.
    link->setPosition({winSize.width * 0.75f, origin.y - winSize.height / 24 - winSize.height * RowDistanceShare});
    addChild(link, 0, MaybeLaterTag);
}

void SubscribeMe::addSubscribeMeButtonSel(const std::string& text, void (SubscribeMe::*selector)()) {
    const auto button = IconWithText::create();
    button->init4(text, FontUtil::latoBlackFont(), static_cast<int>(FontUtil::equivalentFontSizeForDevice(38)),
                  origin + Vec2(winSize.width * 0.675f, -winSize.height / 48), SubscribeButtonTag,
                  VantorelColor::whiteColor(), VantorelColor::blackColor(), 1, "student-Button", ButtonFormat);
    button->setName("subscribe");

    // The picture is scaled to a tenth of the window's height on tablets, a little more elsewhere,
    // and the text to 90 percent of the scaled picture's width. With a height of 480 on a tablet,
    // a 200 by 96 picture gets 0.5 and is 100 wide, so a text 180 wide also gets 0.5 and becomes
    // 90 wide.
    const Size icon = button->getIconSprite()->getContentSize();
    const float iconScale = ratio(winSize.height / (VantorelUtil::isTablet() ? 10 : 8.5f), icon.height);
    button->updateIconScaleAndLabelScale(
        iconScale, ratio(0.9f * icon.width * iconScale, button->getLabel()->getContentSize().width));
    button->updateIconOpacityAndLabelOpacity(ButtonIconOpacity, 1);

    button->setTouchSelectorTarget(this);
    button->setTouchToggleSelector([this, selector](bool touchStarted) {
        // Acting on the start of a touch alone keeps one press from running the selector twice.
        if (!touchStarted)
            return;
        VantorelUtil::getSharedInstance()->playBleep();
        (this->*selector)();
    });
    addChild(button, 1);
}

EditBox* SubscribeMe::getEmailField() const {
    return container->getChildByTag<EditBox>(EmailFieldTag);
}

bool SubscribeMe::wantsOffers() const {
    const Node* row = container->getChildByTag(OffersRowTag);
    return row && row->getChildByTag<CheckBox>(OffersCheckBoxTag)->isSelected();
}

bool SubscribeMe::isOnMaybeLaterLink(Vec2 worldPoint) const {
    const Node* link = getChildByTag(MaybeLaterTag);
    if (!link)
        return false;
    // The link reacts in an area three times its size, centred on its position. For a link of 100
    // by 20 at (750, 160), touches count from (600, 130) to (900, 190).
    const Size reach = link->getContentSize() * 3;
    return Rect(link->getPosition() - reach.centre(), reach).contains(convertToNodeSpace(worldPoint));
}
