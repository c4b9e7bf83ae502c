#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/DomainModel.h"

/// The curriculum's domains.
class DomainFacade : public BaseFacade<DomainModel> {};
