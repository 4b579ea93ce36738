/*
 * Answers tool questions from fixed id tables and turns a consumed tool into a notification.
 * Counts, reactions and obtainability go by exact ids, while category and location search for a
 * part of the id. No answer depends on an earlier call.
 */
#include "screens/tutorial2/TutorialGameCharacter.h"

#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool isVegetable(const std::string& toolId) { return toolId == "veg1" || toolId == "veg2" || toolId == "veg3"; }

bool isOutfit(const std::string& toolId) { return toolId == "outfit1" || toolId == "outfit13" || toolId == "outfit14"; }

bool isBathTool(const std::string& toolId) { return toolId == "sponge" || toolId == "towel"; }

} // namespace

// Gives -1 for the listed outfits and "hatHair1", 100 for the three vegetables and 0 otherwise.
int TutorialGameCharacter::getToolCount(const std::string& toolId) const {
    if (isOutfit(toolId) || toolId == "hatHair1") return -1;
    return isVegetable(toolId) ? 100 : 0;
}

std::string TutorialGameCharacter::getToolCategory(const std::string& toolId) const {
    // The first match in this order wins: an id holding both "drink" and "sweet" is a "drink".
    for (const char* category : {"veg", "meal", "drink", "sweet"}) {
        if (contains(toolId, category)) return category;
    }
    return isBathTool(toolId) ? toolId : "burnt";
}

std::string TutorialGameCharacter::getToolLocation(const std::string& toolId) const {
    // Keep this list equal to the one in getToolCategory, or a tool's category and room drift
    // apart.
    for (const char* category : {"veg", "meal", "drink", "sweet"}) {
        if (contains(toolId, category)) return "kitchen";
    }
    return isBathTool(toolId) ? "bathroom" : "livingroom";
}

bool TutorialGameCharacter::consumeTool(const std::string& toolId, ConsumeMode, int) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(toolId), "toolId");
    postNotification("ConsumeTool", payload);
    // Succeeds for any id, even one whose count is 0.
    return true;
}

std::string TutorialGameCharacter::getToolReaction(const std::string& toolId) const {
    if (isOutfit(toolId)) return "Impressed";
    return isVegetable(toolId) ? "giggle1" : "";
}

bool TutorialGameCharacter::isToolObtainable(const std::string& toolId) const { return isVegetable(toolId); }

void TutorialGameCharacter::postNotification(const std::string& name, engine::Dictionary* dictionary) {
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(dictionary));
}
