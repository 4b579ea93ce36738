// One picture out of several, chosen by buttons: the node's children are
// the pictures (child i counted from 0), and the pressable sprites that share
// its tool identifier and carry an int "index" (counted from 1) choose them.
// While on stage it hears T.pressed: a button whose index is the one shown
// hides them all; any other shows picture index - 1 and restarts every
// particle-system child. The choice is kept in the user data under T +
// ".visibleIndex" and shown again at the next entry. The node itself is
// visible exactly while a picture is chosen, so with nothing chosen it hides
// once its entry transition finishes. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQPressableNode.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Node.h>
#include <engine/layout/NodeLoader.h>

#include <string>

class NQMultiImagesNode : public NQPressableNodeT<engine::Node>,
                          public CcbNode<NQMultiImagesNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQMultiImagesNode* create();
    ~NQMultiImagesNode() override;

    void onEnterTransitionDidFinish() override;

    // Tool identifier, ".", "pressed".
    std::string getNotification();
    // -1: no picture shown.
    int getVisibleIndex() const { return m_visibleIndex; }

    // A press of a button (payload's "toolObj" with an int "index"); others
    // are ignored.
    void handleIndexSelection(const NQS::NotificationData& data);

private:
    // Child i visible exactly when i is index; with particles, every
    // particle-system child shown and restarted.
    void showIndex(int index, bool particles);

    int m_visibleIndex = -1;
    std::string m_observed; // the name registered, for the destructor
};
