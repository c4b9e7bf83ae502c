#pragma once

#include "engine/core/RefPtr.h"

#include <string>

/// What an EmailCaptureLayer says, and whether only a grown-up may subscribe.
class EmailCaptureStrategy : public engine::RefCounted {
public:
    virtual std::string className() const { return "EmailCaptureStrategy"; }
    virtual bool isParentalGateRequired() const { return true; }
    /// A key of the text table.
    virtual std::string getPurposeText() const = 0;
    /// Empty for the widget's usual text.
    virtual std::string getSubscribeButtonText() const { return {}; }
};
