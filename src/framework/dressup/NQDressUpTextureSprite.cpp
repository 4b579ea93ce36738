/*
 * Turns the index chosen in a category into a picture and a stored choice. The template's
 * updateView asks getNextVisibleState, then changeVisible loads the picture of the selected index,
 * and saveToUserData comes last. Until that save the selected index can differ from the stored
 * one, and the decision to show or hide rests on that difference.
 */
#include "framework/dressup/NQDressUpTextureSprite.h"

#include "core/log/qvLog.h"
#include "core/utils/cUtilities.h"
#include "nqs/services/CMService.h"

#include <engine/String.h>
#include <engine/TextureCache.h>

#include <cstdlib>

namespace {

constexpr const char* kTextureIndexSuffix = ".TextureIndex";

void logContentError(const std::string& message) { qvLog(QvLogLevel::Error, "QV", "%s", message.c_str()); }

} // namespace

NQDressUpTextureSprite* NQDressUpTextureSprite::create() {
    return engine::createAutoreleased(new NQDressUpTextureSprite(),
                                      [](NQDressUpTextureSprite& sprite) { return sprite.init(); });
}

NQDressUpTextureSprite::~NQDressUpTextureSprite() {
    NQS::NotificationCenter::m_sharedInstance.removeObserver(static_cast<engine::Node*>(this));
}

void NQDressUpTextureSprite::onEnter() {
    // Must come before changeVisible below, which builds the file name from the selected index,
    // not from the stored one.
    setSelectedIndex(getIndex());
    // The engine's entry step only: the template's would hide the sprite
    // from the stored state.
    NQPressableNodeT<engine::Sprite>::onEnter();
    clearUndressOnClick();
    if (isVisible()) changeVisible(true);
}

void NQDressUpTextureSprite::saveToUserData() {
    // Index first: the template's save builds its key with getIndex(), which reads the stored
    // index back. Tool "hat" with 4 selected writes hat.TextureIndex = 4, then hat.4 = visible; in
    // the other order the state would land under the previous index.
    saveIndexToUserData();
    NQDressUpNodeT<engine::Sprite>::saveToUserData();
}

void NQDressUpTextureSprite::changeVisible(bool visible) {
    NQDressUpNodeT<engine::Sprite>::changeVisible(visible);
    if (!visible) return;
    const std::string file = getTextureFileName();
    if (file.empty()) return;
    engine::Texture* texture = engine::TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        logContentError("NQDressUpTextureSprite - unreadable file - " + file);
        return;
    }
    setTexture(texture);
}

// getIndex() still gives the previous choice here, because updateView saves last: with 2 stored,
// choosing 4 gives true.
bool NQDressUpTextureSprite::getNextVisibleState(int index) { return index != getIndex(); }

int NQDressUpTextureSprite::getIndex() {
    const std::string text = dressup::readState(getToolId() + kTextureIndexSuffix);
    return text.empty() ? 1 : qvUtils::stoi(text);
}

void NQDressUpTextureSprite::saveIndexToUserData() {
    dressup::writeState(getToolId() + kTextureIndexSuffix, std::to_string(getSelectedIndex()));
}

std::string NQDressUpTextureSprite::getTextureFileName() {
    const std::vector<std::string> templates = getStringsProperty("textureFileTemplate", ',');
    if (templates.empty()) {
        logContentError("NQDressUpTextureSprite - missing textureFileTemplate prop");
        return "";
    }
    const std::string& pattern = templates.front();
    const std::size_t dot = pattern.rfind('.');
    if (dot == std::string::npos) {
        logContentError("NQDressUpTextureSprite - missing '.' in the template prop");
        return "";
    }
    const std::size_t underscore = pattern.rfind('_');
    if (underscore == std::string::npos) {
        logContentError("NQDressUpTextureSprite - missing '_' in the template prop");
        return "";
    }
    // Replaces what stands between the last underscore and the last dot: red_hat_12.png with 4
    // selected becomes red_hat_4.png.
    const std::string name =
        pattern.substr(0, underscore + 1) + std::to_string(getSelectedIndex()) + pattern.substr(dot);
    const std::string path = NQS::CMService::lookForFile(name);
    if (path.empty()) logContentError("NQDressUpTextureSprite - missing file - " + name + " in resources");
    return path;
}
