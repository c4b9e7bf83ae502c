#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;

/// A place in the scene graph. Points, y up; rotation in degrees, clockwise.
///
/// A node's actions, timers, update and touch listeners run only while it is in the running scene, go with it, and
/// keep it alive while they call it: their callbacks capture its plain `this`.
class Node : public RefCounted {
public:
    static constexpr int NoTag = -1;
    using Children = std::vector<RefPtr<Node>>;

    static RefPtr<Node> create();
    ~Node() override;

    /// The second half of construction, where virtual calls work. makeNode() runs it once.
    virtual bool init() { return true; }

    /// The node joins the running scene. Overrides call the base first, which enters the children.
    virtual void onEnter();
    /// The node leaves the running scene. Overrides call the base first, which makes the children leave.
    virtual void onExit();
    /// Stops the actions, timers and update of the node and of everything beneath it.
    virtual void cleanup();
    bool isRunning() const { return running; }

    // The tree

    /// A child that has a parent leaves it first, keeping its actions. A null child is ignored.
    void addChild(const RefPtr<Node>& child);
    void addChild(const RefPtr<Node>& child, int z);
    void addChild(const RefPtr<Node>& child, int z, int childTag);
    void addChild(const RefPtr<Node>& child, int z, std::string_view childName);

    /// A removed node lives until the frame ends, so a handler may remove its own node. No such child: nothing.
    virtual void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int childTag, bool withCleanup = true);
    void removeChildByName(std::string_view childName, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    Node* getParent() const { return parent; }
    /// By z, then by arrival. Copy the list to loop over it while adding, removing or reordering.
    const Children& getChildren() const { return children; }

    /// The first direct child so marked; null when there is none or it is no T.
    template <class T = Node>
    T* getChildByTag(int childTag) const {
        return dynamic_cast<T*>(findChild(childTag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view childName) const {
        return dynamic_cast<T*>(findChild(childName));
    }
    /// A copy of the direct children that are a T.
    template <class T>
    std::vector<RefPtr<T>> getChildrenOfType() const {
        std::vector<RefPtr<T>> found;
        for (const auto& child : children)
            if (auto* typed = dynamic_cast<T*>(child.get()))
                found.emplace_back(typed);
        return found;
    }

    int getZOrder() const { return zOrder; }
    /// A changed z counts as a new arrival among the siblings.
    void setZOrder(int z);
    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    const std::string& getName() const { return name; }
    void setName(std::string_view newName) { name = newName; }
    RefCounted* getUserObject() const { return userObject.get(); }
    void setUserObject(RefPtr<RefCounted> object) { userObject = std::move(object); }

    // Space

    /// Where the anchor lies in the parent's space.
    Vec2 getPosition() const { return position; }
    virtual void setPosition(Vec2 newPosition);
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }
    float getRotation() const { return rotation; }
    void setRotation(float degrees);
    /// The x scale.
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float both) { setScale(both, both); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale.y); }
    void setScaleY(float y) { setScale(scale.x, y); }
    void setAnchorPoint(Vec2 shares);
    virtual Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size);
    Size getScaledSize() const;
    /// In the parent's space.
    virtual Rect getBoundingBox() const;

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// Whether a point of the world lies in the content rectangle.
    bool containsWorldPoint(Vec2 world) const;

    // Looks

    bool isVisible() const { return visible; }
    virtual void setVisible(bool shown) { visible = shown; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    std::uint8_t getOpacity() const { return opacity; }
    virtual void setOpacity(std::uint8_t newOpacity) { opacity = newOpacity; }
    /// Lets this node's opacity reach its children.
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity = enabled; }
    std::uint8_t getDisplayedOpacity() const;
    /// The tint; its alpha plays no part.
    Color getColor() const { return color; }
    virtual void setColor(Color tint) { color = tint.withAlpha(Opaque); }
    /// The tint with the displayed opacity as its alpha.
    Color getDisplayedColor() const { return color.withAlpha(getDisplayedOpacity()); }

    /// Draws the children below z 0, the node, and the other children, unless the node is invisible.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);

    // Time

    /// Starts the action now; it makes its first step in the next frame. One action runs on one node at a time.
    void runAction(const RefPtr<Action>& action);
    void runAction(const RefPtr<Action>& action, int actionTag);
    /// A stopped action does nothing more, not even the rest of the sequence whose callback stopped it.
    void stopAction(Action* action);
    /// Stops every action so tagged.
    void stopActionByTag(int actionTag);
    void stopAllActions();
    Action* getActionByTag(int actionTag) const;
    std::size_t getRunningActionCount() const;

    /// Called once a frame after scheduleUpdate(), in the order in which the nodes asked.
    virtual void update(float /*seconds*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    /// A timer replaces the node's earlier one of the same key. An interval of 0 means every frame.
    void schedule(std::string_view key, float interval, std::function<void()> callback);
    void schedule(std::string_view key, float interval, int calls, float firstAfter, std::function<void()> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    /// The timers and the update.
    void unscheduleAll();

protected:
    /// Draws the node itself; `toWorld` maps its content space to the window's points.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// The node gets a parent, or loses it through removal or the parent's destruction. Overrides call the base first.
    virtual void setParent(Node* newParent) { parent = newParent; }

private:
    friend class ActionRunner;
    friend class Controller;

    void enter();
    void exit();
    Node* findChild(int childTag) const;
    Node* findChild(std::string_view childName) const;
    void insertChild(RefPtr<Node> child);

    Node* parent = nullptr;
    Children children;
    int zOrder = 0;
    int tag = NoTag;
    std::string name;
    RefPtr<RefCounted> userObject;
    std::vector<RefPtr<Action>> actions;

    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 anchorPoint;
    Size contentSize;
    float rotation = 0;
    /// The scale and rotation, kept so that a frame needs no sines.
    Affine linear;

    Color color;
    std::uint8_t opacity = Opaque;
    bool cascadesOpacity = false;
    bool visible = true;
    bool running = false;
    bool updating = false;
    bool hadTimers = false;
    bool knownToActionRunner = false;
};

/// Constructs a node and runs its init(); null when that fails.
template <class T, class... Arguments>
RefPtr<T> makeNode(Arguments&&... arguments) {
    RefPtr<T> node = makeRef<T>(std::forward<Arguments>(arguments)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

} // namespace engine
