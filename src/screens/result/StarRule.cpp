#include "screens/result/StarRule.h"

#include "shell/edition/AppDetails.h"

Score scoreWin(int steps, int minimumSteps) {
    const auto times = [minimumSteps](float factor) { return static_cast<int>(minimumSteps * factor); };
    const int loose = times(1.75f);
    const int fair = times(1.5f);
    const int tight = AppDetails::isSumLanternApp() ? minimumSteps + 1 : times(1.3f);

    if (steps > loose)
        return {};
    Score score{.stars = 1, .points = tight, .praise = 1};
    // The two tests are independent: in a short level the tight bound can lie above the fair one.
    if (steps < fair)
        score = {.stars = score.stars + 1, .points = fair, .praise = 2};
    if (steps < tight)
        score = {.stars = score.stars + 1, .points = loose, .praise = 3};
    return score;
}
