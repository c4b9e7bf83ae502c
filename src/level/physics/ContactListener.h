#pragma once

#include <box2d/b2_world_callbacks.h>

class b2World;

/// Tells two level objects that they have met: the first, and the second only if the first leaves it unhandled.
///
/// It listens to its world for as long as it exists; the world must outlive it.
class ContactListener final : public b2ContactListener {
public:
    explicit ContactListener(b2World& world);
    ~ContactListener() override;
    ContactListener(const ContactListener&) = delete;
    ContactListener& operator=(const ContactListener&) = delete;

    void BeginContact(b2Contact* contact) override;

private:
    b2World& world;
};
