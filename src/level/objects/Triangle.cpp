/*
 * Builds a gap's markers, each with a picture chosen by its type and scaled to half a cell. The
 * type passes from the factory through the constructor to init, which fails if there is no picture
 * for it, so no marker results. Start and End use a transparent picture: they have a size and a
 * place, but show nothing.
 */
#include "level/objects/Triangle.h"

#include "level/LevelAssets.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

const char* getPicture(TriangleType type) {
    switch (type) {
    case TriangleType::Start:
    case TriangleType::End:
        return LevelAssets::Transparent;
    case TriangleType::Moving:
        return "Game-Assets/image/vantorel/levelObjects/MovingConnector.png";
    case TriangleType::Purple:
        return "Game-Assets/image/vantorel/levelObjects/PurpleTriangle.png";
    case TriangleType::Red:
        return "Game-Assets/image/vantorel/levelObjects/RedTriangle.png";
    }
    // Reached only by a value outside the enumerators; init takes it as failure.
    return nullptr;
}

} // namespace

RefPtr<Triangle> Triangle::create(GameBoard* board, TriangleType type, bool hidden) {
    auto triangle = makeNode<Triangle>(board, type);
    if (triangle)
        triangle->setVisible(!hidden);
    return triangle;
}

Triangle::Triangle(GameBoard* board, TriangleType type) : LevelObject(board), type(type) {}

bool Triangle::init() {
    const char* picture = getPicture(type);
    if (!picture)
        return false;
    setTexture(picture);
    setAnchorPoint(anchor::Top);
    stretchToSize(*this, getCellInPoints() / 2);
    return true;
}

void Triangle::onEnter() {
    LevelObject::onEnter();
    CLSLOG("Triangle onEnter");
}

void Triangle::onExit() {
    LevelObject::onExit();
    CLSLOG("Triangle onExit");
}

Rect Triangle::getTouchRect(const Node& node) const {
    // With a window 1200 wide, the margin is 60 on a tablet and 80 elsewhere.
    const float sideMargin = windowSize.width / (VantorelUtil::isTablet() ? 20 : 15);
    return Rect({}, node.getContentSize()).expanded(sideMargin, windowSize.height / 50);
}
