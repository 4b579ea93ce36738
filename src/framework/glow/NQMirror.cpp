/*
 * Copies a source node into a render texture on every draw; the texture is a child and puts the
 * copy on screen. setCopyFrom replaces both the source and the texture, while onExit drops only
 * the source, so draw tests both before it starts. The source is retained while it is set, so it
 * stays valid even if it leaves the screen first.
 */
#include "framework/glow/NQMirror.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"

#include <cmath>

namespace {

constexpr float kCheckInterval = 1.0f;
constexpr unsigned kLaterChecks = 1; // repeat 1: two checks, 1 s and 2 s after the entry

// Walks up from descendant itself, so a node counts as containing itself.
bool contains(const engine::Node* node, const engine::Node* descendant) {
    for (const engine::Node* n = descendant; n != nullptr; n = n->getParent()) {
        if (n == node) return true;
    }
    return false;
}

} // namespace

NQMirror* NQMirror::create() {
    return engine::createAutoreleased(new NQMirror(), [](NQMirror& mirror) { return mirror.init(); });
}

NQMirror::~NQMirror() { engine::safeRelease(m_source); }

void NQMirror::setCopyFrom(engine::Node* node) {
    if (node == m_source) return;
    if (node != nullptr && contains(node, this)) {
        qvLog(QvLogLevel::Warning, "QV", "NQMirror: refused a source that contains the mirror");
        return;
    }
    // The texture goes with the old source, because its size was taken from that source's content.
    engine::safeRelease(m_source);
    if (m_texture != nullptr) {
        m_texture->removeFromParent(true);
        m_texture = nullptr;
    }
    m_source = node;
    if (m_source == nullptr) return;
    m_source->retain();
    const engine::Size size = m_source->getContentSize();
    // Zero size: the source is kept, but there is nothing to show.
    if (!(size.width >= 1 && size.height >= 1)) return;
    // Rounded up so that a fractional edge keeps its pixels: 100.4 points wide needs a target of
    // 101.
    m_texture = engine::RenderTexture::create(int(std::ceil(size.width)), int(std::ceil(size.height)));
    if (m_texture == nullptr) return;
    m_texture->setPosition(size.width / 2, size.height / 2);
    addChild(m_texture);
}

engine::Node* NQMirror::findCopyFrom() {
    if (!hasProperty("propertyName") || !hasProperty("propertyValue")) return nullptr;
    NQLayer* root = NQLayer::getRootView(this);
    if (root == nullptr) return nullptr;
    engine::String* name = getCCStringProperty("propertyName");
    engine::String* value = getCCStringProperty("propertyValue");
    return NQLayer::getChildByProperty(root, name ? name->text() : std::string(),
                                       value ? value->text() : std::string());
}

void NQMirror::checkCopyFrom(float) {
    if (m_source == nullptr) setCopyFrom(findCopyFrom());
}

void NQMirror::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    setCopyFrom(findCopyFrom());
    schedule(
        "checkCopyFrom", [this](float dt) { checkCopyFrom(dt); }, kCheckInterval, kLaterChecks);
}

void NQMirror::onExit() {
    NQObserverNodeT<engine::Node>::onExit();
    // The texture stays a child here; setCopyFrom removes it when the next source is set.
    engine::safeRelease(m_source);
    m_source = nullptr;
}

void NQMirror::draw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) {
    engine::Node::draw(canvas, nodeToWorld);
    if (m_source == nullptr || m_texture == nullptr || m_drawing) return;
    // The source's own space onto the texture: its content at 1:1 from the
    // bottom-left corner. A source scaled to 0 has no such mapping.
    const engine::AffineTransform toParent = m_source->nodeToParentTransform();
    // The determinant is the area scale: 0.0005 on both axes gives 0.00000025, which counts as 0.
    if (std::fabs(toParent.a * toParent.d - toParent.b * toParent.c) < 1e-6f) {
        m_texture->clear(0, 0, 0, 0);
        return;
    }
    // If a mirror below the source shows this one, draw is entered again during the visit and
    // returns at the test above.
    m_drawing = true;
    m_texture->beginWithClear(0, 0, 0, 0);
    // The inverse cancels the source's own transform: a corner placed at (30, 40) comes back to
    // (0, 0).
    m_source->visit(m_texture->canvas(), toParent.inverted());
    m_texture->end();
    m_drawing = false;
}
