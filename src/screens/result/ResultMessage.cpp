/*
 * Picks the text and the voice line that go with a praise level. The level selects a row of the
 * table and chance selects an entry in it; the translated text is then looked up in the table
 * again to find what is spoken.
 */
#include "screens/result/ResultMessage.h"

#include "presentation/voice/VoiceLine.h"
#include "screens/result/StarRule.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelRandom.h"

namespace {

struct Entry {
    const char* textKey;
    const char* voiceLine;
};

constexpr int Variants = 3;

// The row index is the praise itself, from 0 to MostStars, and is not checked, so a new praise
// level needs a row here. Row 0 has no voice lines.
constexpr Entry MessagesByPraise[MostStars + 1][Variants] = {
    {{"str_try_again_prompt", ""}, {"str_lets_try_again", ""}, {"str_you_can_doit", ""}},
    {{"str_was_closed", VoiceLine::ThatWasClose},
     {"str_whew", VoiceLine::Whew},
     {"str_good_work", VoiceLine::GoodWork}},
    {{"str_not_bad", VoiceLine::NotBad},
     {"str_you_doit", VoiceLine::YouDidIt},
     {"str_very_good_work", VoiceLine::VeryGoodWork}},
    {{"str_awesome", VoiceLine::Awesome},
     {"str_excellent_work", VoiceLine::ExcellentWork},
     {"str_fantastic", VoiceLine::Fantastic}},
};

/// Where a language has one text for two messages, it is always spoken as the first of them.
std::string voiceLineOf(const std::string& text) {
    // Starts at 1 to leave out the unspoken row. A text picked from rows 1 to 3 is found at its
    // own entry at the latest; if "str_whew" reads the same as "str_was_closed", the earlier entry
    // wins and ThatWasClose is spoken.
    for (int praise = 1; praise <= MostStars; ++praise)
        for (const Entry& entry : MessagesByPraise[praise])
            if (getLocaleText(entry.textKey) == text)
                return entry.voiceLine;
    return {};
}

} // namespace

ResultMessage ResultMessage::pick(int praise) {
    const int variant = VantorelRandom::getSharedInstance()->randomBetweenAnd(0, Variants - 1);
    const std::string text = getLocaleText(MessagesByPraise[praise][variant].textKey);
    return {text, praise == 0 ? "" : voiceLineOf(text)};
}
