#include "framework/labels/NQLabelBMFont.h"

#include "framework/labels/NQLabelHelper.h"

#include <engine/BlendFunc.h>

NQLabelBMFont* NQLabelBMFont::create() {
    return engine::createAutoreleased(new NQLabelBMFont(), [](NQLabelBMFont& label) { return label.init(); });
}

void NQLabelBMFont::onEnter() {
    NQObserverNodeT<engine::LabelBMFont>::onEnter();
    if (!(hasProperty("useOriginalBlendFunc") && getBoolProperty("useOriginalBlendFunc"))) {
        setBlendFunc(engine::BlendFunc{engine::blend::kOne, engine::blend::kOneMinusSrcAlpha});
    }
    if (hasProperty("fitToWidth")) m_fitWidth = getFloatProperty("fitToWidth");
    // Only the first entry: a label that was shrunk and comes back on stage
    // must not take its shrunk scale as the one to restore.
    if (!m_baseScaleTaken) {
        m_baseScaleX = getScaleX();
        m_baseScaleY = getScaleY();
        m_baseScaleTaken = true;
    }
}

void NQLabelBMFont::onNotification(const NQS::NotificationData& data) { NQLabelHelper::onNotification(this, data); }

void NQLabelBMFont::setString(const std::string& text) { setString(text, true); }

void NQLabelBMFont::setString(const std::string& text, bool) {
    engine::LabelBMFont::setString(showableText(text));
    if (m_fitWidth > 0) fitToWidth();
}

void NQLabelBMFont::fitToWidth() {
    const float width = getContentSize().width;
    // An empty text (or a zero base scale) has nothing to shrink.
    if (width <= 0 || m_baseScaleX == 0) {
        setScaleX(m_baseScaleX);
        setScaleY(m_baseScaleY);
        return;
    }
    const float candidate = m_baseScaleX * m_fitWidth / width;
    if (m_baseScaleX > candidate) {
        setScaleX(candidate);
        setScaleY(candidate * m_baseScaleY / m_baseScaleX);
    } else {
        setScaleX(m_baseScaleX);
        setScaleY(m_baseScaleY);
    }
}
