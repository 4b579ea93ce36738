// The screen controller: every screen is a subclass. Not a node: an engine
// object that owns the screen's layout. It reads the screen's layout file
// with itself as owner of the file's outlets and handlers, requires the
// root to be an NQLayer (the root view, which then keeps the controller
// alive), keeps the timelines of every file it reads by layout name, plays
// the screen's background music and posts notifications for its nodes.
//
// Lifetime: the constructor takes one extra reference that the first
// onEnter gives back, so a new controller lives until its view enters the
// stage. A failed initWithCcbNamed gives it back at once.
//
// Auto-play: no read starts an auto-play timeline by itself. The controller
// first registers the managers of the file and its nested files (becoming
// their delegate) and then starts each one's auto-play timeline, nested
// files before the document, so every start posts its ".start" once and
// nothing plays twice. A file whose root is an NQSubLayer is the exception:
// it auto-plays through autoPlayLayer once the sub-layer has loaded and its
// deferred sprites are in. GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "framework/touch/NQScreenTouches.h"
#include "framework/view/NQScreenNodeInterfaces.h"

#include <engine/Dictionary.h>
#include <engine/Layer.h>
#include <engine/Object.h>
#include <engine/Touch.h>
#include <engine/layout/LayoutOwner.h>
#include <engine/layout/NQCCBAnimationManager.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <map>
#include <string>
#include <vector>

class GameCharacterInterface;
class NQLayer;

class NQViewController : public engine::Object,
                         public CcbObject,
                         public engine::AnimationManagerDelegate,
                         public engine::NQCCBLoaderInterface {
public:
    NQViewController();
    ~NQViewController() override;

    // Loading -----------------------------------------------------------------
    // Reads the screen's layout (registers the layout classes, binds the
    // outlets and handlers, links the root view, registers and starts the
    // timelines, reads the music settings). False, logged, for a file that
    // cannot be found or read or whose root is not an NQLayer; the
    // controller then leaves the transition and gives back its extra
    // reference.
    virtual bool initWithCcbNamed(const std::string& name);
    // Created on first use (the engine's default library; initWithCcbNamed
    // adds every layout class), shared by every read of this controller.
    engine::NodeLoaderLibrary* getLibrary();
    // Reads a further file with this controller as owner and registers its
    // timelines. A failed read ends the program ("loadNode").
    engine::Node* loadNode(const std::string& file, bool spriteOnDemand = false, bool spriteAsync = false);
    // loadNode for files the screen can do without: null (logged) when the
    // file cannot be found or read, and then nothing is registered.
    engine::Node* tryLoadNode(const std::string& file, bool spriteOnDemand = false, bool spriteAsync = false);
    // The root of a further file as a layer; an NQSubLayer is told its file
    // name. Null (logged) for a file that cannot be found or read or whose
    // root is not a layer; nothing of such a file stays registered.
    engine::Layer* newLayer(const std::string& file, bool spriteOnDemand = false, bool spriteAsync = false);
    std::string getDirectory() override;
    const std::string& getLayoutName() const { return m_layoutName; }

    // Hooks and defaults ------------------------------------------------------
    virtual void animationWillStart(const std::string& name) {}
    virtual void animationDidComplete(const std::string& name) {}
    virtual void applyAfterTransActions();
    // The layer's deferred sprites are all in: it shows and auto-plays
    // (unless canAutoPlayLayer says no) and is no longer pending.
    virtual void asyncLayerLoaded(engine::Layer* layer);
    virtual bool canAutoPlayLayer(engine::Layer* layer) { return true; }
    // Tells the back-key tracker a pop-up dialog loaded (true) or unloaded.
    virtual void notifyDialogLoaded(bool loaded);
    virtual NQLayer* getView() { return m_view; }
    virtual void setView(NQLayer* view) { m_view = view; }
    virtual bool runIdleAnimation() { return false; }
    virtual void setPendingIdleAnimation(const std::string& name) { m_pendingIdleAnimation = name; }
    const std::string& getPendingIdleAnimation() const { return m_pendingIdleAnimation; }
    virtual bool isToolLocked(engine::Node* node) { return false; }
    virtual GameCharacterInterface* getGameCharacter() { return nullptr; }

    // Touches of the screen (handed to its touchable nodes) -------------------
    virtual bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event);
    virtual void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event);
    virtual void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event);
    virtual void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event);
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    bool isMultiTouchEnabled() const { return m_multiTouch; }
    // Registration from nodes and observers (NQViewControllerTouches.cpp).
    // Unregistering a node also forgets its touches: it hears no end.
    void registerTouchableNode(engine::Node* node);
    void unregisterTouchableNode(engine::Node* node);
    void registerSwipeableNode(engine::Node* node);
    void unregisterSwipeableNode(engine::Node* node);
    void untouchNode(engine::Node* node);
    // The node that took touch; null when none.
    engine::Node* findTouchedNode(engine::Touch* touch);
    // A null observer ends the program ("registerNodeTouchObserver",
    // "unregisterNodeTouchObserver"). An observer that is a node is held by
    // its id: once dead it is dropped.
    void registerNodeTouchObserver(NQNodeTouchObserverInterface* observer);
    void unregisterNodeTouchObserver(NQNodeTouchObserverInterface* observer);
    // 0.01 s later (once, however often asked) every held touch is cancelled.
    void cancelAllTouches();
    // On the next frame (once, however often asked before then) every held
    // touch is cancelled.
    void delayedCancelAllTouches();
    NQTouchableNodeManager& getTouchableNodeManager();
    // "touchPointNotification" {"point"} and "touchPointEndedNotification",
    // for the touch trail.
    static void notifyTouchPoint(const engine::Point& point);
    static void notifyTouchEnded();
    // False for no node, a hidden one, one scaled to 0 on an axis, a sprite
    // of opacity 0, and a node whose children all show nothing.
    bool isNodeSeen(engine::Node* node) const;
    // True for a draggable menu item (an NQMenuItemImageCCB with "dragObjectId").
    static bool isDraggableItem(engine::Node* node);

    // Stage (from the root view) ----------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    // Drops the timelines, timers and subscriptions, and lets go of a held
    // finger (the view hears no end of it off the stage).
    virtual void onExit();
    virtual void onEnterBackground();

    // Node reports --------------------------------------------------------------
    virtual bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool flag) { return true; }
    virtual void notifyNodeEnterTransitionDidFinish(engine::Node* node) {}
    virtual void notifyNodeExit(engine::Node* node) {}
    virtual bool consumeTool(const std::string& toolId, int amount) { return false; }

    // Sub-layers (NQViewControllerSubLayers.cpp) ------------------------------------
    // A layer reports to the screen through the menu handlers named after
    // it: "nameForUnload" (else "name") followed by "LayerLoaded" or
    // "LayerUnloaded"; a layer without a handler is loaded all the same.
    // Reads file as a new layer and adds it to parent at zOrder. Null for
    // no parent (logged), a file that cannot be found (nothing changes) or
    // one newLayer refuses.
    engine::Layer* tryLoadLayer(engine::Node* parent, const std::string& file, int zOrder, bool spriteOnDemand = false,
                                bool spriteAsync = false);
    // Unloads the first layer at or under parent whose "name" is name, then
    // gives parent's children the z orders 0, 1, 2... in list order. False
    // when there is no such layer.
    bool tryUnloadLayer(engine::Node* parent, const std::string& name);
    // Resets the layer's running timelines, removes it from its parent (with
    // cleanup; it may be gone on return) and frees unused textures.
    virtual void unloadLayer(engine::Layer* layer);
    // From a sub-layer whose entry transition has finished: it waits for its
    // deferred sprites (hidden) or auto-plays now; its handler and the
    // back-key tracker ("isPopupDialog") hear of it.
    virtual void layerLoaded(engine::Layer* layer);
    // From a sub-layer leaving the stage: its handler and the back-key
    // tracker hear of it, and the timelines of its file and of the files
    // nested in it are unregistered.
    virtual void layerUnloaded(engine::Layer* layer);
    // Counts the sub-layer's deferred sprites still loading (not those of
    // nested sub-layers) and hides it while there are any.
    void handleAsyncSprites(engine::Layer* layer);
    // A deferred-texture sprite got its texture, at once or from an
    // asynchronous load (spriteLoaded) and from an asynchronous load
    // (asyncSpriteLoaded, which counts its sub-layer down).
    virtual void spriteLoaded(NQDeferredSpriteInterface* sprite);
    virtual void asyncSpriteLoaded(NQDeferredSpriteInterface* sprite);
    // The view's sub-layers by short file name (else "name"), joined by
    // ", ", and " and N other pre-loaded layers" for the unnamed ones.
    std::string listOfAllSubLayers();
    // The sub-layers waiting for deferred sprites, with the number still
    // loading.
    const std::map<engine::Layer*, int>& getPendingSubLayers() const { return m_pendingSubLayers; }

    virtual std::string getLocationName() const = 0;

    // Background music (the mute flag and the playing file are shared by all
    // controllers) ----------------------------------------------------------------
    void preloadBackgroundMusic();
    virtual void playBackgroundMusic();
    virtual void stopBackgroundMusic();
    virtual void pauseBackgroundMusic();
    virtual void resumeBackgroundMusic();
    void muteBackgroundMusic(bool mute);
    static bool isBackgroundMusicMute();
    virtual bool isBackgroundMusicOff() const = 0;
    const std::string& getBackgroundMusicFile() const { return m_backgroundMusicFile; }

    // Engine pause and resume (the pet screens) ---------------------------------
    void pauseCocos();
    void resumeCocos();

    // Notifications and handlers ------------------------------------------------
    // Posts notificationId with a copy of dictionary plus "notificationId";
    // dictionary itself is left alone. An empty name ends the program
    // ("notificationId.size() > 0").
    void notify(const std::string& notificationId, engine::Dictionary* dictionary = nullptr) const;
    // Calls the handler registered under name with sender; an unknown name
    // shows "ERROR Selector Not Found".
    void callMenuHandlerNamed(const std::string& name, engine::Object* sender);
    // When the pop-up manager's campaign is on screen, posts
    // "applicationEnterForground" and answers true.
    bool closeCampaignIfRunning();

    // Persistent flags -------------------------------------------------------------
    // The developer menu file is bundled with the app (a downloaded one does
    // not count).
    bool isDebugMode() const;
    bool isTutorialPlayed();
    void setIsTutorialPlayed();
    bool isFirstPlay();
    void setIsFirstPlay();

    // Timelines by name ---------------------------------------------------------------
    // key: name after its last "/" and before its last "."; a manager already
    // under the key is unregistered first.
    void registerAnimationManager(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    bool unregisterAnimationManager(const std::string& key) override;
    bool unregisterAnimationManager(engine::Node* rootNode);
    bool unregisterAnimationManager(engine::NQCCBAnimationManager* manager);
    // Null for an unknown key (logged).
    engine::NQCCBAnimationManager* getAnimationManager(const std::string& key) const;
    engine::NQCCBAnimationManager* getAnimationManager(engine::Node* rootNode) const;
    virtual bool hasAnimation(const std::string& name);
    virtual bool isAnimationRunning(const std::string& name);
    engine::Node* getLayerForAnimation(const std::string& name);
    std::vector<std::string> getAnimationsRunningOnLayer(engine::Node* rootNode) const;
    std::string getAnimationsRunningOnLayerAsString(engine::Node* rootNode) const;
    bool isAnyAnimationRunningOnLayer(engine::Node* rootNode) const;
    void autoPlayLayer(engine::Node* layer);
    void setAnimationData(const std::string& name, engine::Dictionary* dictionary);
    bool clearAnimationData(const std::string& name);
    std::string notificationForAnimation(const std::string& name) const;
    // node: the target the timeline plays on (null: the file's own nodes);
    // flag: take dynamic points. An unknown name shows "Animation Not Found"
    // and answers false; true when the timeline was started.
    virtual bool runAnimation(const std::string& name, engine::Node* node = nullptr, bool flag = false);
    // Resets the timeline in the first manager (key order) that has it,
    // drops it from the running set and its data; false when none has it.
    bool stopAnimationIfRunning(const std::string& name);
    bool resetCollidingAnimations(const std::string& name, engine::Node* rootNode, bool checkOnly);
    void willPlayAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name,
                                        engine::Node* target) override;
    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    // Posts name + suffix with "animationName", the root's "layerName" when
    // it has one and "node" (the target's id) when a target is given.
    void notifyAnimation(const std::string& suffix, engine::NQCCBAnimationManager* manager, const std::string& name,
                         engine::Node* node);
    const std::map<std::string, engine::Node*>& getRunningAnimations() const { return m_runningAnimations; }

    // The shared music state and the effects volume saved by pauseCocos.
    static void resetForTests();

protected:
    // The managers of a read and its nested files, nested first; a file
    // whose root is an NQSubLayer is left to autoPlayLayer.
    void startAutoPlay(engine::NQCCBAnimationManager* manager);

private:
    // Reads file, registers its timelines and logs the time taken; starts
    // nothing. Null (logged) when it cannot be found or read.
    engine::Node* readLayout(const std::string& file, bool spriteOnDemand, bool spriteAsync,
                             engine::NQCCBAnimationManager*& manager);
    // manager and the managers of the files nested in its file.
    void unregisterLayoutManagers(engine::NQCCBAnimationManager* manager);
    engine::NQCCBAnimationManager* ownerOf(const std::string& name);
    void releaseManager(engine::NQCCBAnimationManager* manager);
    void endTouch(engine::Touch* touch, engine::TouchEvent* event, bool cancelled);
    // Cancels every held touch after delay seconds, under key (once while pending).
    void scheduleTouchesCancel(const char* key, float delay);
    // Still registered, and alive when it is a node (a dead one is dropped).
    bool observerAlive(NQNodeTouchObserverInterface* observer);

    NQLayer* m_view = nullptr; // not retained: the view retains this controller
    std::map<std::string, engine::NQCCBAnimationManager*> m_animationManagers; // retained
    std::map<std::string, engine::NQCCBAnimationManager*> m_timelineOwners;    // not retained
    engine::NodeLoaderLibrary* m_library = nullptr;                            // retained
    // Target nodes are not retained and never dereferenced here: a run's
    // node is reported by the manager itself.
    std::map<std::string, engine::Node*> m_runningAnimations;
    std::string m_layoutName;
    std::string m_backgroundMusicFile;
    bool m_multiTouch = false;
    std::map<std::string, engine::Dictionary*> m_animationData; // retained
    bool m_touchEnabled = true;
    NQScreenTouches m_touchState;
    std::string m_pendingIdleAnimation;
    bool m_holdsExtraReference = true;
    // Not retained: a layer leaves the map when it leaves the stage.
    std::map<engine::Layer*, int> m_pendingSubLayers;
};
