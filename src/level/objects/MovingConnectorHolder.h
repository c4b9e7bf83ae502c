#pragma once

#include "engine/core/RefPtr.h"

class Connector;

/// A fire on a swaying carrier, with its own pace.
class MovingConnectorHolder : public engine::RefCounted {
public:
    /// Draws a pace between 0.7 and 2.
    static engine::RefPtr<MovingConnectorHolder> create(Connector* connector);
    ~MovingConnectorHolder() override;

    Connector* getConnector() const { return connector.get(); }
    void setConnector(Connector* held);
    float getForceConstant() const { return forceConstant; }
    void setForceConstant(float pace) { forceConstant = pace; }

private:
    engine::RefPtr<Connector> connector;
    float forceConstant = 1.5f;
};
