/*
 * Turns text keys and asset paths into what the current language needs. Texts come from
 * LocalizationSystem's table, and formatText() fills in their arguments. Asset paths are instead
 * tested against the file system, with the session's language code worked into them.
 */
#include "shell/localisation/LocaleText.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/settings/Session.h"

using namespace engine;

namespace {

constexpr float RelocalisedCaptionScale = 1.5f;

std::string toText(const TextArgument& argument) {
    const int* number = std::get_if<int>(&argument);
    return number ? std::to_string(*number) : std::get<std::string>(argument);
}

/// "A/b/c" has the variants "A.de/b/c" and "A/b/de/c".
std::optional<std::string> findLanguageVariant(const std::string& path) {
    const auto language = Session::getSharedInstance()->getLanguage();
    // Without a chosen language, or a folder in the path to attach the code to, there is no
    // variant to look for.
    if (!language || path.find('/') == std::string::npos)
        return std::nullopt;
    // With a single slash the two forms still differ: "A/c" gives "A.de/c" and "A/de/c". The first
    // that exists wins.
    for (const std::string& variant : {std::string(path).insert(path.find('/'), "." + *language),
                                       std::string(path).insert(path.rfind('/'), "/" + *language)}) {
        if (FileUtils::instance().fileExists(variant))
            return variant;
    }
    return std::nullopt;
}

} // namespace

std::string getLocaleText(const std::string& key) {
    return LocalizationSystem::sharedLocalSystem()->localizedStringForKeyValue(key);
}

// Consumes the text from the front, so inserted arguments are never scanned again. For example,
// "%d%%" with {5} gives "5%", while "%%d" gives "%d" and leaves its argument unused.
std::string formatText(std::string_view text, std::initializer_list<TextArgument> arguments) {
    std::string result;
    const auto* next = arguments.begin();
    while (!text.empty()) {
        // At the end of the text this is a single character, so a lone "%" falls to the last
        // branch and is copied.
        const std::string_view pair = text.substr(0, 2);
        if (pair == "%%") {
            result += '%';
        } else if ((pair == "%s" || pair == "%d" || pair == "%i") && next != arguments.end()) {
            // The argument's own type decides the output, so an int given for "%s" prints as a
            // number.
            result += toText(*next++);
        } else {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(pair.size());
    }
    return result;
}

std::string formatLocaleText(const std::string& key, std::initializer_list<TextArgument> arguments) {
    return formatText(getLocaleText(key), arguments);
}

float LocalisedStringMultiplicationFactor(const std::string& key) {
    return LocalizationSystem::sharedLocalSystem()->getLocalisedStringMultiplicationFactor(key);
}

void LocalizationSetLanguage(const std::string& code) {
    LocalizationSystem::sharedLocalSystem()->setLanguage(code);
}

std::string LocalizationGetLanguage() {
    return LocalizationSystem::sharedLocalSystem()->getLanguage();
}

void LocalizationReset() {
    LocalizationSystem::sharedLocalSystem()->resetLocalization();
}

bool setStringForTag(Node* node, const std::string& key, int tag) {
    // A null node fails the cast first, so the later tests may use it.
    if (!dynamic_cast<Label*>(node) || node->getTag() != tag || !node->getParent())
        return false;

    const float fontSize = static_cast<float>(FontUtil::candyFontSize()) * RelocalisedCaptionScale;
    auto label = Label::create(getLocaleText(key), FontUtil::buttonFont(), fontSize);
    label->setTag(tag);
    label->setScale(node->getScale());
    label->setPosition(node->getPosition());
    label->setOpacity(node->getOpacity());

    // Fetched before removeChild(), after which the node may be gone and is not used again.
    Node* parent = node->getParent();
    parent->removeChild(node);
    parent->addChild(label);
    return true;
}

std::string getLocaleFileName(const std::string& path) {
    return findLanguageVariant(path).value_or(path);
}

std::string getLocaleVOFileName(const std::string& path) {
    const bool english = LocalizationSystem::sharedLocalSystem()->isEnglishCurrentLanguage();
    return findLanguageVariant(path).value_or(english ? path : "");
}
