/*
 * Reads the font table and hands it to the font library. The asset lists the names under each
 * face, so the loops turn it round and give each name its face.
 */
#include "host/device/FontTable.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/render/text/FontLibrary.h"

using namespace engine;

namespace host {

void loadFontTable() {
    constexpr const char* TablePath = "fonts/fonts.json";

    // A missing table is passed over in silence; a broken one is reported. Either way the font
    // library stays as it was.
    const auto text = FileUtils::instance().readAsset(TablePath);
    if (!text)
        return;
    std::string error;
    const auto table = Json::parse(*text, &error);
    if (!table) {
        reportAssetProblem(TablePath, error);
        return;
    }

    for (const auto& [face, names] : (*table)["faces"].getMembers()) {
        for (const Json& name : names.getElements())
            FontLibrary::instance().setFace(name.stringOr(""), face);
    }
    FontLibrary::instance().setFallbackFace((*table)["fallback"].stringOr(""));
}

} // namespace host
