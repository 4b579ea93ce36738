// The root of a layout file loaded into a screen as a sub-layer (a room's
// background, a dialog, the header, the footer), layout class "NQSubLayer".
//
// It tells its screen (through its root view's controller) when its entry
// transition has finished (layerLoaded) and when it leaves the stage
// (layerUnloaded), however it is removed. Its custom properties:
//   "touchPriority" (integer): the sub-layer takes touches at this priority,
//     swallowing the ones that land on its own nodes; the rest go on to the
//     delegates below;
//   "isScreen" (bool): the sub-layer is a full screen;
//   "unloadAfter" (string): comma-separated timeline names; when one of them
//     completes the sub-layer unloads itself;
//   "runIdleAnimation" (bool): when another timeline completes, the screen
//     runs its idle animation.
// Without a root view or controller it makes no controller call and takes
// no touch. Leaving the stage, it hears no end of the fingers it claimed:
// the screen hears them cancelled instead. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"
#include "framework/view/NQScreenNodeInterfaces.h"

#include <engine/Layer.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NQCCBAnimationManager.h>
#include <engine/layout/NodeLoader.h>

#include <string>
#include <vector>

class NQLayer;
class NQViewController;

class NQSubLayer : public NQObserverNodeT<engine::Layer>,
                   public CcbNode<NQSubLayer, CCBDynamicPropertiesLoader<engine::LayerLoader>>,
                   public engine::CCBDynamicProperties,
                   public engine::NQCCBAnimationsRunnerDelegate,
                   public NQSubLayerInterface {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static NQSubLayer* create();
    ~NQSubLayer() override;

    // The layout file it was read from (set by the controller's newLayer);
    // empty until then.
    void setCcbiFilename(const std::string& file) override { m_ccbiFilename = file; }
    const std::string& getCcbiFilename() const override { return m_ccbiFilename; }
    // The file name after its last "/" and before its last ".ccbi":
    // "UI_footer" for "ccb/CCBs/UI/UI_footer.ccbi"; empty for no file.
    std::string getShortCcbiFilename() const override;
    engine::Layer* asLayer() override { return this; }
    // True only when "isScreen" is present and true.
    bool isScreen() const;

    // Stage ----------------------------------------------------------------------
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Touches (only with "touchPriority") ----------------------------------------
    void registerWithTouches() override;
    // The same registration, under the name screens written for the
    // targeted touch dispatcher call.
    void registerWithTouchDispatcher() { registerWithTouches(); }
    // Claims the touch only when the screen's touched node is this
    // sub-layer or one of its descendants; otherwise the root view's touch
    // is cancelled and the touch refused.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // A timeline of its own file completed.
    void completedAnimationSequenceNamed(const std::string& name) override;

protected:
    bool runsTimelinesWithoutTarget() const override { return true; }

private:
    NQLayer* rootView();
    NQViewController* controller();

    // Hands the touch back (it ended, was cancelled or the screen heard it
    // cancelled); false when it was not claimed here.
    bool forgetClaimedTouch(engine::Touch* touch);

    std::string m_ccbiFilename;
    // The touches it claimed that have not ended (retained).
    std::vector<engine::Touch*> m_claimedTouches;
};
