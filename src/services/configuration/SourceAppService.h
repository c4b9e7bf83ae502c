#pragma once

#include "services/configuration/SourceAppDetails.h"

#include <optional>
#include <string>

namespace vantorel::configuration {

/// The hand-over details: in the global store on their way between apps, in memory ("local") once taken over.
class SourceAppService {
public:
    static SourceAppService* getInstance();

    static SourceAppDetails getSourceAppDetailsFromGlobalStore(const std::string& appCode);
    /// Details without a code are ignored.
    static void setSourceAppDetailsToGlobalStore(const std::string& appCode, const SourceAppDetails& details);
    static void deleteSourceAppDetailsFromGlobalStore(const std::string& appCode);

    const SourceAppDetails* getSourceAppDetailsFromLocalStore() const { return kept ? &*kept : nullptr; }
    void setSourceAppDetailsToLocalStore(SourceAppDetails details) { kept = std::move(details); }
    void deleteSourceAppDetailsFromLocalStore() { kept.reset(); }

private:
    std::optional<SourceAppDetails> kept;
};

} // namespace vantorel::configuration
