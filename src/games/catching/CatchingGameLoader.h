// The present-catching game's object behind the plug-in contract: create
// builds the level (CatchingGameViewController) and returns its view, the
// root node, which keeps the level alive; the loader holds the view without
// owning it. Pause freezes the view's steps, actions and touches; destroy
// cuts the level off from the launcher's reader, once. GL thread.
#pragma once

#include "screens/minigames/IExternalLayer.h"

#include <engine/Object.h>

namespace CatchingGameV2 {

class CatchingGameView;

class CatchingGameLoader : public IExternalLayer {
public:
    virtual ~CatchingGameLoader() = default;
    // The level's view, or null (its reason logged) when the level cannot be
    // set up. No callback ends in NQS::qv_assert ("callback").
    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override;
    // Cancels the level's pending steps and forgets the reader; safe after
    // the view went and safe twice.
    void destroy() override;
    void pause() override;
    void resume() override;

    // The root node while it lives; null otherwise.
    CatchingGameView* getView() const;

private:
    engine::Object::Id m_viewId = 0;
    bool m_paused = false;
    bool m_destroyed = false;
};

} // namespace CatchingGameV2
