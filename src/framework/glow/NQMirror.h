// A node that shows a live copy of another node of its screen, layout class
// "NQMirror". The source is the first node under the screen's root view
// whose custom property "propertyName" has the value "propertyValue" (both
// custom properties of the mirror). It is looked for when the mirror's
// entry transition finishes and, while none is found, 1 s and 2 s later,
// for sources added after the mirror.
//
// Every frame the source's content is drawn afresh into a render texture
// of the source's content size, at the mirror's origin: the mirror shows
// what the source shows, at 1:1, whatever the source's own position, scale
// or rotation. A source of zero size, or one scaled to 0, shows nothing.
// A source that contains the mirror (or is the mirror) is refused: it
// would draw itself without end. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/Node.h>
#include <engine/RenderTexture.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

class NQMirror : public NQObserverNodeT<engine::Node>,
                 public CcbNode<NQMirror, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                 public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static NQMirror* create();
    ~NQMirror() override;

    // The source, retained; null to show nothing. A node that contains the
    // mirror is refused (logged; nothing changes).
    void setCopyFrom(engine::Node* node);
    engine::Node* getCopyFrom() const { return m_source; }
    // Null without both properties, without a root view or without a match.
    engine::Node* findCopyFrom();
    // The later checks: a mirror without a source looks again.
    void checkCopyFrom(float seconds);
    // The target the source is drawn into (a child); null without a source.
    engine::RenderTexture* getRenderTexture() const { return m_texture; }

    // The children get their entry steps; the mirror itself subscribes to no
    // notification, it finds its source instead.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void draw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) override;

private:
    engine::Node* m_source = nullptr;           // retained
    engine::RenderTexture* m_texture = nullptr; // child
    bool m_drawing = false;                     // mirrors that show each other draw once per frame
};
