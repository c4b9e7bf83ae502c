/*
 * Draws a pipe with its value and a flashing sample below it, and drops a product from its mouth
 * at each tap until the limit is reached. Subclasses provide the sample, the product and its
 * rotation. Production converts the mouth from the scene's space into the level's, gives the
 * product a body, places it, pulls it back inside the window if needed and then hands it to the
 * level.
 */
#include "puzzle/factories/PipeFactory.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/scene/Label.h"
#include "level/draggable/UserInputObject.h"
#include "shell/NodeTags.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr auto PipePicture = "Game-Assets/image/vantorel/levelObjects/GreenPipe.png";
constexpr auto ProduceSound = "Assets/audio/sounds/factory/weapon_fun_pea_shooter_02.aac";
constexpr auto ExhaustedSound = "Assets/audio/sounds/factory/bubble_effect_02.aac";

constexpr Vec2 ShareOfWindow{0.1f, 0.125f};
constexpr int SampleZOrder = 1;
constexpr int LabelZOrder = 2;
constexpr float FlashSeconds = 1;

} // namespace

bool PipeFactory::init() {
    if (!setTexture(PipePicture))
        return false;
    setName("pipe");
    // The label, the sample and the body all read the resulting scale, so they come after the
    // stretch. A window of 1000 by 800 gives a pipe of 100 by 100.
    stretchToSize(*this, {windowSize.width * ShareOfWindow.x, windowSize.height * ShareOfWindow.y});
    addLabel();
    addSample();
    activatePhysics();
    return true;
}

float PipeFactory::getLabelSize() const {
    return FullLabelSize / controller().getContentScaleFactor();
}

void PipeFactory::addLabel() {
    const auto label = createValueLabel(float(VantorelUtil::unitToFontSize(getLabelSize())));
    // Cancels the uneven stretch: with a pipe scale of 2 by 1 the label gets 0.5 across, and ends
    // up at 1 both ways.
    label->setScaleX(ratio(getScaleY(), getScaleX()));
    label->setPosition(getContentSize().centre());
    addChild(label, LabelZOrder);
}

void PipeFactory::addSample() {
    const auto sample = createSample();
    // Half of both heights: a pipe 100 high and a sample 20 high give 60.
    const float drop = (getScaledSize().height + sample->getScaledSize().height) / 2;
    sample->runAction(act::repeatForever(act::sequence({act::fadeIn(FlashSeconds), act::fadeOut(FlashSeconds)})));

    // The pipe widens with the window, but what is shown on it keeps its shape.
    const auto holder = Node::create();
    holder->setScaleX(ratio(getScaleY(), getScaleX()));
    holder->setPosition(getContentSize().centre() - Vec2{0, drop / controller().getContentScaleFactor()});
    holder->addChild(sample);
    addChild(holder, SampleZOrder);
}

void PipeFactory::produceUserInputObject() {
    Node* level = getLevelLayer();
    if (!level)
        return;
    // The limit is tested before counting, so a refused tap costs the child no step.
    if (isExhausted()) {
        VantorelUtil::getSharedInstance()->playSound(ExhaustedSound);
        return;
    }
    VantorelUtil::getSharedInstance()->playSound(ProduceSound);
    countProduction(getUnitValue());

    // Half the pipe's height below its position, in the level's space. A pipe 100 high at (900,
    // 700) over a level at (-300, 0) has its mouth at (1200, 650).
    const Vec2 mouth = getPosition() - Vec2{0, getScaledSize().height / 2} - level->getPosition();
    const auto product = createProduct();
    // The body has to exist before the transform is set, so that node and body are placed
    // together.
    product->activatePhysics();
    product->setResetPosition(mouth);
    product->setTransformWithPhysics(mouth, getProductRotation(*product));
    // A big block is wider than the room between the pipe and the edge of a 4:3 window.
    const float overhang =
        level->getPosition().x + product->getBoundingBox().maxX() - controller().getWindowSize().width;
    // The rotated box is measured after placing. A right edge at 1340 in a level at -300 is 1040
    // on screen, so a window 1000 wide moves the product 40 to the left.
    if (overhang > 0)
        product->setTransformWithPhysics(mouth - Vec2{overhang, 0}, getProductRotation(*product));
    product->enableTouch(true);
    level->addChild(product, NewObjectZOrder);
}
