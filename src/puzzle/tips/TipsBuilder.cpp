/*
 * Reads a level's tips file and turns its steps into a linked chain. A table pairs each `type`
 * with a function that constructs the tip and with the fields such a step must or may have.
 * buildWithTips() finds and parses the file, buildChain() walks the steps in order, and buildTip()
 * matches one step against the table, constructs its tip and links it behind the one before. The
 * kinds of the values are checked here, before a tip is constructed, so the tips can read their
 * keys without testing them again.
 */
#include "puzzle/tips/TipsBuilder.h"

#include "engine/io/FileUtils.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "puzzle/tips/TipsFormat.h"
#include "puzzle/tips/hand/DragDropBlockTip.h"
#include "puzzle/tips/hand/DragDropWeightTip.h"
#include "puzzle/tips/hand/DragTriangleTip.h"
#include "puzzle/tips/hand/SliceBlockTip.h"
#include "puzzle/tips/hand/TapFactoryTip.h"
#include "puzzle/tips/hand/TapShootButtonTip.h"
#include "puzzle/tips/powerups/CollectPowerUpTip.h"
#include "puzzle/tips/powerups/HighlightPowerUpPanelTip.h"
#include "puzzle/tips/steps/ChangeZOrderOfTip.h"
#include "puzzle/tips/steps/EnableTouchesOnTip.h"
#include "puzzle/tips/steps/PlayVoiceTip.h"
#include "puzzle/tips/steps/SetVisibilityOfTip.h"
#include "shell/NodeTags.h"
#include "shell/localisation/LocaleText.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto TipsPath = "Game-Assets/json/gameSceneTips/%s.json";

enum class ValueKind { Number, Boolean, Text };
enum class Presence { Required, Optional };

// A key that a type of step knows, with the kind of value it has to hold.
struct Field {
    const char* key;
    ValueKind kind;
    Presence presence = Presence::Required;

    // Optional only excuses an absent key. One that is present with the wrong kind fails, and the
    // whole step with it: a `weight` of "5" in quotes makes a DragDropWeight step invalid.
    bool isValidIn(const Json& step) const {
        const Json* value = step.find(key);
        if (!value)
            return presence == Presence::Optional;
        // Text is the lenient kind: a notification written as the number 7 passes, while "7" in
        // quotes does not pass as a Number.
        if (kind == ValueKind::Text)
            return value->isString() || value->isNumber() || value->isBool();
        return kind == ValueKind::Number ? value->isNumber() : value->isBool();
    }
};

// Checked by describes() for every type, which is why no entry of the table lists it.
constexpr Field RepeatAfter{TipKey::RepeatAfter, ValueKind::Number, Presence::Optional};
// The start notification has two fields for one key, because CollectPowerUp cannot do without it
// while other steps may begin at once.
constexpr Field OptionalStart{TipKey::StartNotification, ValueKind::Text, Presence::Optional};
constexpr Field RequiredStart{TipKey::StartNotification, ValueKind::Text};
constexpr Field Stop{TipKey::StopNotification, ValueKind::Text};
constexpr Field DragTag{TipKey::DragNodeTag, ValueKind::Number};
constexpr Field DropTag{TipKey::DropNodeTag, ValueKind::Number};
constexpr Field NestedTag{TipKey::NestedChildTag, ValueKind::Number, Presence::Optional};
constexpr Field WeightValue{TipKey::Weight, ValueKind::Number, Presence::Optional};
constexpr Field Inverse{TipKey::IsInverse, ValueKind::Boolean, Presence::Optional};
constexpr Field IconTag{TipKey::PowerUpTag, ValueKind::Number};
constexpr Field Voice{TipKey::Voice, ValueKind::Text};
constexpr Field Visible{TipKey::IsVisible, ValueKind::Boolean};
constexpr Field Touchable{TipKey::IsTouchEnabled, ValueKind::Boolean};
constexpr Field ZOrder{TipKey::ZOrder, ValueKind::Number};

// An entry of the table. It holds a plain function pointer, so whatever tells two entries of one
// class apart has to be part of the function itself.
struct TipType {
    const char* name;
    RefPtr<Tip> (*construct)();
    std::vector<Field> fields;

    // A step without a type reads as the empty string, which no entry has as its name, so it is
    // turned down like an unknown type. Keys that the entry does not list are not looked at.
    bool describes(const Json& step) const {
        return step[TipKey::Type].stringOr("") == name && RepeatAfter.isValidIn(step) &&
               std::ranges::all_of(fields, [&](const Field& field) { return field.isValidIn(step); });
    }
};

// The constructor's arguments are template arguments, so that each combination becomes a function
// of its own without parameters, as `construct` needs. TapFactoryTip thus serves two entries, one
// for each factory tag.
template <class T, auto... Arguments>
RefPtr<Tip> make() {
    return makeRef<T>(Arguments...);
}

// Built at the first call and kept from then on. It must be handed out by reference: buildTip()
// compares an iterator from one call with the end from another, which is only valid within the
// same vector. The names are distinct, so the order of the entries does not matter.
const std::vector<TipType>& tipTypes() {
    // clang-format off
    static const std::vector<TipType> types{
        {"TapBlockFactory", make<TapFactoryTip, BlockFactoryTag>, {}},
        {"TapWaterFactory", make<TapFactoryTip, WaterFactoryTag>, {}},
        {"TapShootButton", make<TapShootButtonTip>, {}},
        {"DragDropBlock", make<DragDropBlockTip>, {DragTag, DropTag, Stop, NestedTag}},
        {"DragDropWeight", make<DragDropWeightTip>, {DragTag, DropTag, Stop, NestedTag, WeightValue, Inverse}},
        {"SliceBlock", make<SliceBlockTip>, {}},
        {"DragTriangle", make<DragTriangleTip>, {}},
        {"CollectPowerUp", make<CollectPowerUpTip>, {RequiredStart, IconTag}},
        {"HighlightPowerUpPanel", make<HighlightPowerUpPanelTip>, {IconTag}},
        {"PlayVoice", make<PlayVoiceTip>, {OptionalStart, Voice}},
        {"SetVisibilityOfPowerUpPanel", make<SetVisibilityOfTip, Element::PowerUpPanel>, {OptionalStart, Visible}},
        {"SetVisibilityOfBlockFactory", make<SetVisibilityOfTip, Element::BlockFactory>, {OptionalStart, Visible}},
        {"SetVisibilityOfUserInputObjects",
         make<SetVisibilityOfTip, Element::UserInputObjects>, {OptionalStart, Visible}},
        {"EnableTouchesOnBlockFactory", make<EnableTouchesOnTip, Element::BlockFactory>, {OptionalStart, Touchable}},
        {"EnableTouchesOnWaterFactory", make<EnableTouchesOnTip, Element::WaterFactory>, {OptionalStart, Touchable}},
        {"EnableTouchesOnUserInputObjects",
         make<EnableTouchesOnTip, Element::UserInputObjects>, {OptionalStart, Touchable}},
        {"EnableTouchesOnSnappedUserInputObjects",
         make<EnableTouchesOnTip, Element::SnappedUserInputObjects>, {OptionalStart, Touchable}},
        {"ChangeZOrderOfUserInputObjects", make<ChangeZOrderOfTip, Element::UserInputObjects>, {OptionalStart, ZOrder}},
    };
    // clang-format on
    return types;
}

} // namespace

// The board must have a level configuration, as it is used without a test. An empty name, a file
// that cannot be read and text that does not parse all come out as null, so the caller cannot tell
// them apart.
RefPtr<Tip> TipsBuilder::buildWithTips(GameBoard* board) {
    const std::string& name = board->getLevelConfiguration()->getOnboarding();
    if (name.empty())
        return nullptr;
    const auto text = FileUtils::instance().read(formatText(TipsPath, {name}));
    const auto file = text ? Json::parse(*text) : std::nullopt;
    return file ? buildChain(board, *file) : nullptr;
}

// The result owns the chain: it holds the first tip, and each tip holds the next. Until the first
// one is started, dropping the result drops them all. Null if no step yields a tip.
RefPtr<Tip> TipsBuilder::buildChain(GameBoard* board, const Json& file) {
    RefPtr<Tip> first;
    Tip* last = nullptr;
    for (const Json& step : file[TipKey::AfterStart].getElements()) {
        const RefPtr<Tip> tip = buildTip(board, step, last);
        // `last` stays where it was, so a bad step leaves no hole: of the steps A, bad, C, the tip
        // A is linked straight to C.
        if (!tip)
            continue;
        if (!first)
            first = tip;
        // A bare pointer is enough, since the tip is held by `first` or by the tip before it.
        last = tip.get();
    }
    return first;
}

RefPtr<Tip> TipsBuilder::buildTip(GameBoard* board, const Json& step, Tip* previous) {
    const auto type = std::ranges::find_if(tipTypes(), [&](const TipType& each) { return each.describes(step); });
    if (type == tipTypes().end())
        return nullptr;
    RefPtr<Tip> tip = type->construct();
    // Runs before the tip has its data and its board, so an init() cannot use either. A tip that
    // fails here has not been linked yet and simply goes away.
    if (!tip->init())
        return nullptr;
    tip->setupWithData(step, board);
    if (previous)
        previous->setNextTip(tip.get());
    return tip;
}
