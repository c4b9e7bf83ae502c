#pragma once

#include <string>

/// What the result overlay writes and says.
struct ResultMessage {
    /// One of the three messages of that praise (see Score), by chance, in the current language.
    static ResultMessage pick(int praise);

    std::string text;
    /// Empty when the message is not spoken.
    std::string voiceLine;
};
