#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/TopicModel.h"

/// The curriculum's topics.
class TopicFacade : public BaseFacade<TopicModel> {};
