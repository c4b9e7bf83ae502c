#pragma once

#include <cstdint>

/// Two fixtures meet when the category of each has a bit in the mask of the other.
struct CollisionFilter {
    std::uint16_t category;
    std::uint16_t mask;
};

/// The filter of every fixture in a level.
namespace CollisionCategory {

// The bits.
constexpr std::uint16_t Resting = 0x0001;
constexpr std::uint16_t Dragged = 0x0002;
constexpr std::uint16_t Hung = 0x0004;
constexpr std::uint16_t Fitting = 0x0010;
constexpr std::uint16_t Pickup = 0x0020;
constexpr std::uint16_t Runner = 0x0100;
constexpr std::uint16_t Gap = 0x0200;
constexpr std::uint16_t Terrain = 0x1000;

constexpr std::uint16_t Draggable = Resting | Dragged | Hung;
constexpr std::uint16_t All = 0xFFFF;

constexpr std::uint16_t allBut(int bits) {
    return static_cast<std::uint16_t>(All & ~bits);
}

/// A deactivated object.
constexpr CollisionFilter Nothing{0, 0};
/// Water on the nozzle, the nozzle and the factories.
constexpr CollisionFilter Untouchable{Resting, 0};

constexpr CollisionFilter NewBlock{Resting, allBut(Runner)};
/// A weight, anything that was dropped, and thrown water.
constexpr CollisionFilter LooseObject{Resting, All};
/// Water that a shield has burst meets only that shield.
constexpr CollisionFilter BurstWater{Resting, Fitting};
constexpr CollisionFilter DraggedObject{Dragged, All};
constexpr CollisionFilter HungWeight{Hung, allBut(Resting)};
constexpr CollisionFilter Link{Fitting, Dragged | Hung};

constexpr CollisionFilter LeftWall{Fitting | Resting, allBut(Gap | Hung)};
constexpr CollisionFilter RightWall{Fitting | Resting, allBut(Gap | Hung | Resting)};
constexpr CollisionFilter Floor{Fitting | Resting, allBut(Hung)};
constexpr CollisionFilter Ceiling{Resting, All};
constexpr CollisionFilter RestingFloor{Terrain, Resting | Dragged};
/// Also a block in its gap.
constexpr CollisionFilter Ground{Terrain, allBut(Draggable)};

constexpr CollisionFilter PlayerBody{Runner, allBut(Draggable)};
constexpr CollisionFilter PlayerSensor{Runner, Gap};
constexpr CollisionFilter Finish{Terrain | Runner, Runner};
constexpr CollisionFilter PowerUp{Pickup, Runner};

constexpr CollisionFilter OpenConnector{Gap, All};
constexpr CollisionFilter Beam{Gap, allBut(Terrain | Draggable)};
constexpr CollisionFilter Shield{Gap | Fitting, Resting};

} // namespace CollisionCategory
