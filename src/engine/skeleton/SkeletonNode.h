#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Texture;

/// Shows a skeleton, whose origin lies at the node's position, and plays its animations while in the running scene.
/// It has no content size; its bounding box follows the pose.
class SkeletonNode : public Node {
public:
    /// `unitScale` is the number of points in one unit of the file, apart from the node's own scale. Never null: a
    /// missing or damaged file is reported as an asset problem and gives a skeleton with nothing in it.
    static RefPtr<SkeletonNode> create(const std::string& skeletonPath, const std::string& atlasPath,
                                       float unitScale = 1);
    SkeletonNode(std::shared_ptr<const SkeletonData> data, std::vector<RefPtr<Texture>> pages, float unitScale);

    /// Tracks, skins, attachments and the set-up pose.
    Skeleton& getSkeleton() { return skeleton; }

    /// Called when an animation ends, and after every pass of one that loops. Listeners run in the node's update once
    /// the pose is complete, and may change the tracks and the listeners or remove the node.
    void setCompletionListener(std::function<void(int track)> listener);
    void setEventListener(std::function<void(int track, const SkeletonEvent& event)> listener);

    /// Off, the animations go on and call the listeners, but the pose stands still: that saves the work for a figure
    /// that cannot be seen. Back on, it shows at once the pose of the moment.
    void setPosing(bool on);

    /// Encloses the attachments that the slots hold, transparent ones included.
    Rect getBoundingBox() const override;

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Skeleton skeleton;
    std::vector<RefPtr<Texture>> pages;
    Affine unitsToPoints;
    std::function<void(int)> completionListener;
    std::function<void(int, const SkeletonEvent&)> eventListener;
    bool posing = true;
};

} // namespace engine
