// The layout bitmap-font label, layout class "NQLabelBMFont": an engine
// bitmap-font label with custom properties whose "on" properties show
// payload texts (NQLabelHelper.h), and which can shrink to a width.
//
// Custom properties, read when the label enters the stage:
// - "useOriginalBlendFunc" (bool, false): true keeps the label's own blend
//   function; otherwise it draws with (one, one minus source alpha).
// - "fitToWidth" (float, points in the label's unscaled units times its
//   base scale; absent or 0: no fitting): the widest the text may be drawn.
//
// The base scale is the label's scale when it first enters the stage; a
// text set later that is wider than the fit width shrinks the label, keeping
// its aspect ratio, and a text that fits (or an empty one) restores the base
// scale. Fitting happens only when the text is set. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/LabelBMFont.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

#include <string>

class NQLabelBMFont : public NQObserverNodeT<engine::LabelBMFont>,
                      public CcbNode<NQLabelBMFont, CCBDynamicPropertiesLoader<engine::LabelBMFontLoader>>,
                      public engine::CCBDynamicProperties {
public:
    // Constructed, initialised (no font yet) and autoreleased; null when
    // init fails.
    static NQLabelBMFont* create();

    void onEnter() override;
    void onNotification(const NQS::NotificationData& data) override;

    // Text ------------------------------------------------------------------
    // setString(text, true).
    void setString(const std::string& text) override;
    // Keeps only the characters the font can show, sets them, then fits the
    // label to the fit width when there is one. update is kept for callers
    // that pass it; the label always lays out at once.
    void setString(const std::string& text, bool update);
    // Shrinks the label to the fit width or restores the base scale (see
    // above).
    void fitToWidth();

    float getFitWidth() const { return m_fitWidth; }
    void setFitWidth(float width) { m_fitWidth = width; }
    float getBaseScaleX() const { return m_baseScaleX; }
    float getBaseScaleY() const { return m_baseScaleY; }

private:
    float m_fitWidth = 0;   // points; 0 = no fitting
    float m_baseScaleX = 1; // horizontal and vertical scale to restore
    float m_baseScaleY = 1;
    bool m_baseScaleTaken = false; // true once the first entry took it
};
