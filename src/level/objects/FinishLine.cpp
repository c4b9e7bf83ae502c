/*
 * Makes the exit: a transparent square that carries a picture and, in all editions but one, a
 * caption, with a static circle to be touched. When the player meets the circle, the board is
 * given the winning reason and the exit notification goes out.
 */
#include "level/objects/FinishLine.h"

#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "level/GameBoard.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/draggable/Weight.h"
#include "level/objects/Player.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/NodeTags.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr auto LocalisedSign = "Game-Assets/image/vantorel/background/exit_sign.png";
constexpr float SideInCells = 3;
constexpr int CaptionZOrder = 2;
constexpr float CaptionSizeInWeights = 0.75f;
constexpr Vec2 CaptionPlace{0.5f, 0.75f};
constexpr float WideCaptionShare = 0.075f;
constexpr float WideCaptionScale = 0.75f;

} // namespace

RefPtr<FinishLine> FinishLine::create(GameBoard* board, Vec2 position) {
    return makeNode<FinishLine>(board, position);
}

bool FinishLine::init() {
    setTexture(LevelAssets::Transparent);
    setTag(FinishLineTag);
    setZOrder(FinishLineZOrder);
    setContentSize(getCellInPoints() * SideInCells);
    // Needs the content size from the line above: with cells 50 high the square is 150, and a y of
    // 100 becomes 250.
    setPositionY(getPosition().y + getContentSize().height);
    addSign();
    if (!AppDetails::isTallyArchesApp())
        addCaption();
    return true;
}

void FinishLine::addSign() {
    std::string picture = getLocaleFileName(LocalisedSign);
    // A picture for the current language wins; without one, the level's theme supplies the sign.
    if (!FileUtils::instance().fileExists(picture))
        picture = LevelAssets::themed(getConfiguration().getTheme(), "exit_sign.png");
    const auto sign = Sprite::create(picture);
    scaleToWidth(*sign, getContentSize().width);
    // A larger divisor sets the picture lower: at a height of 180, 2 gives a y of 90 and 2.25
    // gives 80.
    const float sunkenBy = AppDetails::isTallyArchesApp() ? 2.25f : 2;
    sign->setPosition({getContentSize().width / 2, sign->getScaledSize().height / sunkenBy});
    addChild(sign);
}

void FinishLine::addCaption() {
    const float fontSize = CaptionSizeInWeights * Weight::getSingleUnitScaledSize(getGameBoard()).width;
    const auto caption = createOutlinedLabel(getLocaleText("Finish"), FontUtil::buttonFont(), fontSize);
    // In a square 400 wide, a caption wider than 30 is drawn at three quarters of its size.
    if (AppDetails::isPivotPuzzleApp() && caption->getContentSize().width > WideCaptionShare * getContentSize().width)
        caption->setScale(WideCaptionScale);
    caption->setPosition(getContentSize().at(CaptionPlace));
    addChild(caption, CaptionZOrder);
}

void FinishLine::activatePhysics() {
    CLSLOG("FinishLine Activating physics: %s", className().c_str());
    // The body stands at the world's origin and the circle carries the sign's place as its offset,
    // so the body's own position does not tell where the sign is.
    body = PhysicsUtil::createBody(getWorld(), b2_staticBody, {}, this);
    PhysicsUtil::addCircle(*body, getScaledSize().height / 2, CollisionCategory::Finish, {}, getPosition());
}

bool FinishLine::beginContact(LevelObject* other) {
    // Anything but the player is left unhandled, so the other object is still told of the contact.
    if (!dynamic_cast<Player*>(other))
        return false;
    // Set before the notification, so that its observers already find the win on the board.
    getGameBoard()->setGameOverReason(GameEndReason::Win);
    notifications().post(LevelNotification::PlayerReachedExit);
    return true;
}
