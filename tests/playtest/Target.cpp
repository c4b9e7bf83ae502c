/*
 * Turns a target word into tests and finds the shown nodes that pass them. The constructor takes
 * the word apart once; each search then walks the current tree again, so a target can outlive the
 * nodes it found before. A single node is the first of the sorted matches, and a point is a share
 * of that node's box.
 */
#include "playtest/Target.h"

#include "engine/io/TextParsing.h"
#include "playtest/NodeTree.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace playtest {

namespace {

/// Cuts what follows the last `mark` off the text, if a number follows it.
std::optional<std::string> takeSuffix(std::string& text, char mark) {
    const std::size_t at = text.rfind(mark);
    if (at == std::string::npos || text.find_first_not_of("-.,0123456789", at + 1) != std::string::npos)
        return std::nullopt;
    const std::string suffix = text.substr(at + 1);
    text.resize(at);
    return suffix;
}

} // namespace

Target::Target(const std::string& word, const Vocabulary& vocabulary) : word(word) {
    std::string rest = word;
    // The suffixes come off from the back: while "@0.5,0.9" still stood there, the text after #
    // would not pass as a number. The comma in the shares must also be gone before the steps are
    // split at commas.
    if (const auto place = takeSuffix(rest, '@')) {
        const auto parts = split(*place, ',');
        if (parts.size() != 2)
            throw Failure("\"@\" takes two shares, as in @0.5,0.9");
        shares = {toNumber(std::string(parts[0])), toNumber(std::string(parts[1]))};
    }
    if (const auto number = takeSuffix(rest, '#'))
        ordinal = toInteger(*number);
    for (const auto step : split(rest, '>'))
        steps.push_back(parseStep(step, vocabulary));
}

Target::Test Target::parseStep(std::string_view text, const Vocabulary& vocabulary) {
    std::vector<std::pair<Vocabulary::Term, std::string>> terms;
    for (const auto piece : split(text, ',')) {
        const std::string name(piece.substr(0, piece.find(':')));
        if (const auto term = vocabulary.terms.find(name); term != vocabulary.terms.end())
            terms.emplace_back(term->second, piece.substr(std::min(name.size() + 1, piece.size())));
        else if (!terms.empty() && piece.starts_with(' '))
            terms.back().second.append(",").append(piece); // A comma inside a sentence.
        else
            throw Failure("\"" + name + "\" is no kind of target");
    }
    return [terms](Node& node) {
        return std::ranges::all_of(terms, [&](const auto& term) { return term.first(node, term.second); });
    };
}

bool Target::matches(Node& node) const {
    auto step = steps.rbegin();
    if (!(*step++)(node))
        return false;
    // Ancestors that match no step are skipped, so "a>b" asks for a anywhere above b, not
    // directly. One ancestor can satisfy only one step.
    for (Node* ancestor = node.getParent(); ancestor && step != steps.rend(); ancestor = ancestor->getParent())
        if ((*step)(*ancestor))
            ++step;
    return step == steps.rend();
}

std::vector<Node*> Target::findAll() const {
    std::vector<Node*> found;
    forEachShownNode([&](Node& node) {
        // The window is taken in by one on each side, so a node that merely touches its edge does
        // not count.
        if (matches(node) && boxOf(node).intersects(windowBox().expanded(-1, -1)))
            found.push_back(&node);
    });
    std::ranges::stable_sort(found, {}, [](const Node* node) {
        // Things in one column sway a little, which must not change their order.
        constexpr float ColumnWidth = 8;
        const Vec2 centre = boxOf(*node).centre();
        // Centres at x 97 and 99 both round to column 12, so their height decides. Equal keys keep
        // the tree's order, parents first.
        return std::pair(std::round(centre.x / ColumnWidth), -centre.y);
    });
    if (!ordinal)
        return found;
    // Of 5 matches, #2 gives index 1 and #-1 gives index 4. With #0, or a negative number beyond
    // the count, which wraps to a huge index, the result is empty.
    const std::size_t index = *ordinal > 0 ? *ordinal - 1 : found.size() + *ordinal;
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
}

Node& Target::getNode() const {
    const auto found = findAll();
    if (found.empty())
        throw Failure("the window shows no " + word);
    return *found.front();
}

Vec2 Target::getPoint() const {
    const Rect box = boxOf(getNode());
    const Vec2 point = box.origin + box.size.at(shares);
    // A match need only reach into the window, so the chosen point can still lie outside it.
    if (!windowBox().contains(point))
        throw Failure(word + " lies outside the window");
    return point;
}

} // namespace playtest
