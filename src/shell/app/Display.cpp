/*
 * Derives the design size from the physical height of the screen and chooses the folders for
 * pictures from its pixel width. The display has to be set up before the shared sheets are loaded,
 * because the folders chosen here steer the search for files.
 */
#include "shell/app/Display.h"

#include "engine/core/Controller.h"
#include "engine/core/View.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/SharedPictures.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The layout was made for a tablet of this height. A smaller screen gets fewer points, so that things stay touchable.
constexpr float ReferenceHeightInInches = 5.82f;
constexpr float ReferenceHeightInPoints = 768;
constexpr float ShareOfSizeDifference = 0.35f;

constexpr float MediumPhoneWidth = 1136;
constexpr float SmallPhoneWidth = 480;

struct DeviceClass {
    const char* name;
    std::vector<std::string> resolutionFolders;
};

// A tablet is recognised first, whatever its width. The limits are exclusive, so a side of exactly
// 1136 falls into the iPhone4HD class and one of 480 into the last. Each list starts with the
// class's own folder and goes on to the fallbacks.
DeviceClass deviceClassOf(float longerSide) {
    if (VantorelUtil::isTablet())
        return {"iPad", {"ipad", "iphone5hd", "iphonehd", "iphone", "hd"}};
    if (longerSide > MediumPhoneWidth)
        return {"iPhone5HD", {"iphone5hd", "iphonehd", "iphone", "hd"}};
    if (longerSide > SmallPhoneWidth)
        return {"iPhone4HD", {"iphonehd", "iphone", "hd"}};
    return {"SMALLest", {"iphone", "hd"}};
}

float designHeightFor(Size frame, float dpi) {
    CLSLOG("dpi = %f", dpi);
    const float inches = ratio(frame.height, dpi, ReferenceHeightInInches);
    CLSLOG("physicalHeight = %f", inches);
    // About a third of the relative difference in height reaches the layout. A screen 2.91 inches
    // high is half the reference, so the factor is 1 - 0.5 * 0.35 = 0.825, and 768 * 0.825 = 633.6
    // rounds to 634 points.
    const float height =
        std::round(((inches - ReferenceHeightInInches) * ShareOfSizeDifference / ReferenceHeightInInches + 1) *
                   ReferenceHeightInPoints);
    CLSLOG("designHeight = %f", height);
    return height;
}

} // namespace

void setUpDisplay() {
    View& view = *controller().getView();
    const Size reported = view.getFrameSize();
    // The view may report its sides in portrait order, and everything below relies on the width
    // being the longer one.
    const Size frame{std::max(reported.width, reported.height), std::min(reported.width, reported.height)};
    CLSLOG("Frame dimentions = %f, %f", frame.width, frame.height);

    const float designHeight = designHeightFor(frame, static_cast<float>(view.getDpi()));
    // The width keeps the frame's proportions, so one scale factor serves both axes. A frame of
    // 1920 by 1080 with a design height of 634 becomes about 1127 by 634 points, at roughly 1.7
    // pixels to a point.
    view.setDesignSize({frame.width * designHeight / frame.height, designHeight});
    controller().setContentScaleFactor(frame.height / designHeight);

    CLSLOG("############ Value to compare = %f", frame.width);
    const DeviceClass device = deviceClassOf(frame.width);
    CLSLOG("############ %s Frame dimentions = %f, %f", device.name, frame.width, frame.height);
    FileUtils::instance().setResolutionFolders(device.resolutionFolders);
}

void loadSharedSpriteSheets() {
    for (const char* sheet :
         {"Game-Assets/image/vantorel/buttons/popup.plist", "Assets/image/vantorel/buttons/common.plist",
          "Assets/image/vantorel/buttons/pixelbuttons.plist", "Assets/image/vantorel/buttons/buttons.plist",
          "Assets/image/vantorel/controlbuttons/control-buttons.plist", SharedPictures::ResultSheet})
        SpriteFrameCache::instance().addSheet(sheet);
}
