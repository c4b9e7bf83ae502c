#pragma once

#include "puzzle/factories/BaseFactory.h"

class UserInputObject;

/// The green pipe in the corner of the window, out of which an object drops at each tap.
class PipeFactory : public BaseFactory {
public:
    using BaseFactory::BaseFactory;

    bool init() override;

protected:
    void produceUserInputObject() override;

    virtual engine::RefPtr<UserInputObject> createProduct() const = 0;
    /// Degrees.
    virtual float getProductRotation(const UserInputObject& product) const = 0;
    /// The picture that flashes in the pipe's mouth.
    virtual engine::RefPtr<engine::Sprite> createSample() const = 0;
    /// In screen units.
    virtual float getLabelSize() const;

    static constexpr float FullLabelSize = 0.7f;

private:
    void addLabel();
    void addSample();
};
