// The combo layout's root ("ComboView"): the combo labels for 3 to 10 hits
// and a default one, the remaining-slices label and the freeze cube. A view
// shows one of them; its "animation" timeline plays it and, when it
// completes, the view removes itself. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"
#include "games/slicing/NQLabelBMFont.h"

#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/layout/NQCCBAnimationManager.h>

#include <string>

namespace slicing {

class ComboView : public engine::Node,
                  public CcbNode<ComboView, engine::NodeLoader>,
                  public engine::AnimationManagerDelegate {
public:
    static constexpr int kFirstCount = 3;
    static constexpr int kLastCount = 10;

    static ComboView* create();
    ~ComboView() override;
    bool init() override;

    virtual void completedAnimationSequenceNamed(const std::string& name);
    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    virtual engine::Sprite* getFreezeCube() const { return m_freezeCube; }
    // count from 3 to 10; null for any other count or a label the layout lacks.
    NQLabelBMFont* getComboLabel(int count) const;
    virtual NQLabelBMFont* getComboLabelDefault() const { return m_comboLabelDefault; }
    virtual NQLabelBMFont* getProgressLabel() const { return m_progressLabel; }
    virtual engine::NQCCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    virtual void setAnimationManager(engine::NQCCBAnimationManager* manager);
    void onExit() override;

    // Takes every child but the freeze cube away (the labels with them).
    void keepOnlyFreezeCube();
    // Runs "animation" when the layout has it.
    void runComboAnimation();

private:
    engine::Sprite* m_freezeCube = nullptr;
    NQLabelBMFont* m_comboLabels[kLastCount - kFirstCount + 1] = {};
    NQLabelBMFont* m_comboLabelDefault = nullptr;
    NQLabelBMFont* m_progressLabel = nullptr;
    engine::NQCCBAnimationManager* m_animationManager = nullptr; // retained
};

using ComboViewLoader = ComboView::Loader;

} // namespace slicing
