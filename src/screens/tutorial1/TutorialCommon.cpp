/*
 * Tints whole node trees and answers for the first tutorial's pet without touching the real model.
 * Dimming and undimming both end in colorNode, which tints one node and then calls itself for the
 * children, so a screen hands over just the top node. Grey 150 darkens and 255 gives back full
 * colour.
 */
#include "screens/tutorial1/TutorialCommon.h"

#include "framework/widgets/NQProgressBar.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Node.h>
#include <engine/ProgressTimer.h>

#include <cstdlib>

std::string MyGameCharacter::getIdleAnimation() { return (lrand48() & 1) != 0 ? "idleNorm1" : "idleNorm2"; }

int MyGameCharacter::getToolCount(const std::string& toolId) {
    if (toolId == "outfit1" || toolId == "outfit13" || toolId == "outfit14") return -1;
    if (toolId == "veg1" || toolId == "veg2" || toolId == "veg3") return 100;
    return 0;
}

namespace {

void tint(engine::Node* node, const engine::Color3B& colour, float delay) {
    node->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::TintTo::create(TutorialCommon::kTintSeconds, colour)}));
}

} // namespace

void TutorialCommon::colorNode(engine::Node* node, const engine::Color3B& colour, float delay) {
    if (node == nullptr) return;
    tint(node, colour, delay);
    // The fill is the bar's own node, not one of its children.
    if (auto* bar = dynamic_cast<NQProgressBar*>(node)) {
        // The fill gets no delay: with a delay of 1 s it starts tinting at once, while the bar and
        // its children wait that second.
        if (bar->getProgressTimer() != nullptr) tint(bar->getProgressTimer(), colour, 0);
    }
    // Children get the same delay, not a growing one, so the whole tree fades together.
    for (engine::Node* child : node->getChildren()) colorNode(child, colour, delay);
}

void TutorialCommon::dimmNode(engine::Node* node, float delay) {
    colorNode(node, engine::Color3B{kDimmed, kDimmed, kDimmed}, delay);
}

void TutorialCommon::undimmNode(engine::Node* node) {
    colorNode(node, engine::Color3B{kUndimmed, kUndimmed, kUndimmed}, 0);
}
