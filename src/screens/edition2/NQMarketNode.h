// The kitchen market's grid: the layout lists every food tool once, grouped
// by category under the descendant named "foodMarketInventory" (one child
// per category, its "toolId" the category, its children the tools in
// display order), and holds for each category a descendant whose "toolId"
// is that category, whose children are the slots. Entering the scene, the
// node moves each category's i-th tool into its i-th slot, keeping the
// tool's properties and reactions; a second entry finds the categories
// empty and moves nothing. Layout faults are reported through qv_assert.
// GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/Node.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

class GameCharacterInterface;

namespace Moplin {

class NQMarketNode : public NQObserverNodeT<engine::Node>,
                     public CcbNode<NQMarketNode, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                     public engine::CCBDynamicProperties {
public:
    static NQMarketNode* create();

    void onEnter() override;
    GameCharacterInterface* getGameCharacter() const { return m_character; }

private:
    void distributeTools();
    GameCharacterInterface* m_character = nullptr;
};

void registerMarketNodeLoaders(engine::NodeLoaderLibrary* library);

} // namespace Moplin
