/*
 * Holds the shared controller, which is built on first use.
 */
#include "services/rating/RatingController.h"

namespace vantorel::rating {

RatingController* RatingController::getInstance() {
    static RatingController instance;
    return &instance;
}

} // namespace vantorel::rating
