/*
 * Draws a number as a row of logs, gives it a physics body and glues two blocks into one.
 * addLogs() sets the content size, from which the bat's place and the body's box are taken, so it
 * comes first. In each frame the base class may move the node, and the bat is then put back at the
 * block's end. Entering a gap removes the bat, resizes the block and rebuilds the body; leaving it
 * brings the bat back. Joining makes a new block for the sum and removes both old ones.
 */
#include "level/draggable/Block.h"

#include "engine/core/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "level/GameBoard.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/characters/Bat.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/factories/BlockFactory.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelRandom.h"
#include "shell/util/VantorelUtil.h"

#include <box2d/b2_world.h>

using namespace engine;

namespace {

constexpr auto LogPicture = "Game-Assets/image/vantorel/levelObjects/Log.png";
constexpr auto OtherLogPicture = "Game-Assets/image/vantorel/levelObjects/Log_1.png";
constexpr auto LandingSound = "Assets/audio/sounds/userInputObject/object_dropping.aac";
constexpr auto JoinSound = "Assets/audio/sounds/userInputObject/scissors_cutting_low_chop_06.aac";

constexpr int LogsOfOneLook = 5;
constexpr float BatFontUnit = 0.5f;
constexpr int BatZOrder = 100;
/// How far outside the window a bat still flaps, as a share of the window's width: more than a bat reaches beyond
/// its block, and more than the view scrolls in a frame.
constexpr float BatFlappingMarginShare = 0.25f;

RefPtr<Sprite> createLog(const char* picture, float width) {
    auto log = Sprite::create(picture);
    scaleToWidth(*log, width);
    return log;
}

} // namespace

RefPtr<Block> Block::create(GameBoard* board, int value, bool nonMovable) {
    return makeNode<Block>(board, value, nonMovable);
}

Block::Block(GameBoard* board, int value, bool nonMovable) : UserInputObject(board, value, true, nonMovable) {
    setObjectType(ObjectType::Block);
}

RefPtr<Sprite> Block::getIndividualLog(const GameBoard* board, int index) {
    const LevelConfiguration& configuration = *board->getLevelConfiguration();
    // Logs 0 to 4 take one picture, 5 to 9 the other, 10 to 14 the first again: index 7 gives 7 /
    // 5 % 2 = 1.
    return createLog(index / LogsOfOneLook % 2 == 0 ? OtherLogPicture : LogPicture,
                     configuration.getBlockOriginVsSnappingScale() * configuration.getCellInPoints().width);
}

RefPtr<Sprite> Block::getIndividualSnappedLog(const GameBoard* board) {
    return createLog(LogPicture, board->getLevelConfiguration()->getCellInPoints().width);
}

Size Block::getSingleUnitScaledSize(const GameBoard* board) {
    return getIndividualLog(board)->getScaledSize();
}

Size Block::getSingleUnitSnappingScaledSize(const GameBoard* board) {
    // A loose log is this scale times a cell wide, so dividing leaves exactly one cell; the height
    // changes in proportion.
    return getSingleUnitScaledSize(board) / board->getLevelConfiguration()->getBlockOriginVsSnappingScale();
}

// addLogs() is virtual, so it is called here and not in the constructor, where a subclass's
// version would not run yet.
bool Block::init() {
    setTexture(LevelAssets::Transparent);
    setName("Block");
    setCascadeOpacityEnabled(true);
    addLogs();
    addNumberBat();
    return true;
}

void Block::addLogs() {
    const Size unit = getSingleUnitScaledSize(getGameBoard());
    setContentSize({unit.width * static_cast<float>(getValue()), unit.height});
    addRowOfLogs(getValue(), unit.height / 2);
}

void Block::addRowOfLogs(int count, float y) {
    for (int i = 0; i < count; ++i) {
        const auto log = getIndividualLog(getGameBoard(), i);
        // Offsets from the middle in log widths: four logs give -1.5, -0.5, 0.5 and 1.5, three
        // give -1, 0 and 1.
        const float fromMiddle = static_cast<float>(2 * i + 1 - count) / 2;
        log->setPosition({getContentSize().width / 2 + log->getScaledSize().width * fromMiddle, y});
        addChild(log);
    }
}

void Block::addNumberBat() {
    // A second call replaces the bat instead of adding another.
    removeNumberBat();
    const auto bat = Bat::createFlying(getValue(), BatFontUnit);
    scaleToHeight(*bat, getSingleUnitScaledSize(getGameBoard()).height);
    addChild(bat, BatZOrder, BlockNumberBatTag);
    const auto figures = bat->getChildrenOfType<SkeletonNode>();
    batFigure = figures.empty() ? nullptr : figures.front().get();
    placeNumberBat();
}

void Block::removeNumberBat() {
    removeChildByTag(BlockNumberBatTag);
    batFigure = nullptr;
}

void Block::placeNumberBat() {
    Node* bat = getChildByTag(BlockNumberBatTag);
    if (!bat)
        return;
    const Size size = getContentSize();
    const float clearance = bat->getScaledSize().height;
    // Cancels the block's own turn, so the number stays level.
    bat->setRotation(-getRotation());
    // A block that stands on end is turned anticlockwise, so its right end is its top.
    bat->setPosition(isUpright() ? size.at(anchor::Top) + Vec2(0, clearance)
                                 : size.at(anchor::Right) + Vec2(clearance, 0));
}

void Block::update(float seconds) {
    UserInputObject::update(seconds);
    age += seconds;
    placeNumberBat();
    letBatFlapOnlyNearWindow();
}

void Block::letBatFlapOnlyNearWindow() {
    SkeletonNode* figure = batFigure.get();
    if (!figure || !getParent())
        return;
    // Levels are wider than the window, and posing a bat that cannot be seen is most of a block's work in a frame.
    const float margin = BatFlappingMarginShare * windowSize.width;
    const Rect nearWindow = Rect({}, windowSize).expanded(margin, margin);
    // The bounding box is in the parent's space, so the parent's transform brings it into the
    // window's.
    figure->setPosing(nearWindow.intersects(getParent()->getNodeToWorldTransform().apply(getBoundingBox())));
}

void Block::activatePhysics() {
    CLSLOG("Block Activating physics: %s", className().c_str());
    createBoxBody(CollisionCategory::NewBlock);
    CLSLOG("Block Mass %f ", body->GetMass());
}

// A block at rotation 0 keeps its gravity scale, so one that makeBodyFloat() has stopped goes on
// floating after a reset.
void Block::resetGravitationalScale() {
    if (body && !isUpright())
        body->SetGravityScale(getDefaultGravityScale());
}

bool Block::beginContact(LevelObject* other) {
    return landsOnRestingFloor(other, LandingSound);
}

void Block::fitToConnector() {
    removeNumberBat();
    takeSnappedSize();
    // Only a fire takes a block inside the world's step. No body can be made then, and what is burnt needs none.
    if (getWorld().IsLocked())
        return;
    // createBoxBody() reads the node's scaled size, so the old body has to be replaced once that
    // size has changed.
    deletePhysicsObject();
    activatePhysics();
}

void Block::takeSnappedSize() {
    // Loose logs are already drawn at the origin scale. Dividing by it cancels that and leaves
    // each log a cell's width times the cell-to-block scale.
    setScale(getConfiguration().getCellVsBlockScale() / getConfiguration().getBlockOriginVsSnappingScale());
}

void Block::detachedFromConnector(Connector* connector) {
    UserInputObject::detachedFromConnector(connector);
    addNumberBat();
}

// A null `other` fails the cast and gives false. The sum may equal the maximum: with a limit of
// 10, 6 and 4 can join but 6 and 5 cannot.
bool Block::canConsume(LevelObject* other) {
    const auto* piece = dynamic_cast<const UserInputObject*>(other);
    return piece && piece != this && piece->getObjectType() == ObjectType::Block &&
           getValue() + piece->getValue() <= getConfiguration().getMaxBlockSize() && getPowerUps().canJoin();
}

void Block::onConsume(LevelObject* other) {
    auto* target = dynamic_cast<Block*>(other);
    if (!target || !getParent())
        return;
    const int sum = target->getValue() + getValue();
    sometimesSay(target->getValue(), VoiceLine::Plus, getValue(), sum);

    Vec2 place = target->getPosition();
    if (const int rodLength = static_cast<int>(10 * getSingleUnitScaledSize(getGameBoard()).height);
        !target->isUpright() && rodLength > 0) {
        // Half of what remains of this block's length after whole rod lengths: 250 with a rod of
        // 100 gives 50 / 2 = 25. The check on rodLength keeps the modulo from dividing by zero.
        const int lift = static_cast<int>(getConnectorLength()) % rodLength / 2;
        place.y += static_cast<float>(lift);
    }

    const auto joined = BlockFactory::createBlock(getGameBoard(), sum, false);
    joined->setResetPosition(place);
    // The body must exist first, since makeBodyFloat() does nothing without one.
    joined->activatePhysics();
    joined->makeBodyFloat();
    joined->setTransformWithPhysics(place, getRotation());
    getParent()->addChild(joined, NewObjectZOrder);

    target->removeFromLevel();
    removeFromLevel();
    notifications().post(LevelNotification::BlockJoined);
    VantorelUtil::getSharedInstance()->playSound(JoinSound);
}

// Speaks about every second time, and not while another line is playing. Joining 3 and 4 reads out
// the whole sum, with a pause before the result and one after it.
void Block::sometimesSay(int left, const char* operation, int right, int result) const {
    VoiceOverFactory& voice = *VoiceOverFactory::getSharedInstance();
    // A tutorial has its own things to say.
    if (!getConfiguration().getOnboarding().empty() || voice.isPlaying() ||
        VantorelRandom::getSharedInstance()->randomBetweenAnd(0, 9999) % 2 != 0)
        return;
    voice.playVoiceOverIfNonePlaying({std::to_string(left), operation, std::to_string(right), VoiceLine::EqualTo,
                                      VoiceOverFactory::PauseLine, std::to_string(result),
                                      VoiceOverFactory::PauseLine});
}
