/*
 * Puts a time limit on litehtml's layout by building elements whose render compares the clock with
 * a deadline and throws once it has passed. LayoutWatch::layOut sets that deadline, starts the
 * document's render and turns the exception into false. The elements refer to the watch's own
 * deadline, so those created while the document was parsed still see the value that layOut sets
 * later.
 */
#include "engine/web/LayoutWatch.h"

#include <litehtml/litehtml.h>
// These need the header above.
#include <litehtml/el_anchor.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// An ordinary page takes a few thousandths of this.
constexpr std::chrono::seconds Allowance(2);
/// litehtml has classes of its own for these, and they cannot be nested without a watched element between them.
constexpr std::string_view UnwatchedTags[] = {"base", "body", "br", "img", "link", "script", "style", "title", "tr"};

// A type of its own, so that layOut catches just this and lets other exceptions through.
struct OutOfTime {};

template <class Element>
class Watched : public Element {
public:
    Watched(const litehtml::document::ptr& document, const Clock::time_point& deadline)
        : Element(document), deadline(deadline) {}

    int render(int x, int y, int maxWidth, bool secondPass) override {
        // Checked before the element's own work. Since a render leads to those of the elements
        // inside, the check recurs throughout a nested layout.
        if (Clock::now() > deadline)
            throw OutOfTime();
        return Element::render(x, y, maxWidth, secondPass);
    }

private:
    const Clock::time_point& deadline;
};

} // namespace

litehtml::element::ptr LayoutWatch::createElement(std::string_view tag, const litehtml::document::ptr& document) const {
    // This has to come first, because the last return takes whatever tag is left.
    if (std::ranges::count(UnwatchedTags, tag) > 0)
        return nullptr;
    if (tag == "a")
        return std::make_shared<Watched<litehtml::el_anchor>>(document, deadline);
    if (tag == "div")
        return std::make_shared<Watched<litehtml::el_div>>(document, deadline);
    if (tag == "font")
        return std::make_shared<Watched<litehtml::el_font>>(document, deadline);
    if (tag == "p")
        return std::make_shared<Watched<litehtml::el_para>>(document, deadline);
    if (tag == "table")
        return std::make_shared<Watched<litehtml::el_table>>(document, deadline);
    if (tag == "td" || tag == "th")
        return std::make_shared<Watched<litehtml::el_td>>(document, deadline);
    return std::make_shared<Watched<litehtml::html_tag>>(document, deadline);
}

bool LayoutWatch::layOut(litehtml::document& document, int width) {
    // Set anew on each call, so a second layout gets the full allowance again.
    deadline = Clock::now() + Allowance;
    try {
        document.render(width);
        return true;
    } catch (const OutOfTime&) {
        return false;
    }
}

} // namespace engine
