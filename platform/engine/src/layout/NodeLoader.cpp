#include "engine/layout/NodeLoader.h"

#include "engine/ColorLayer.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/layout/LayoutReader.h"

namespace engine {

namespace {

// A resource name as the owner's folder has it, when the owner keeps its
// resources in a folder of its own and the file is there; else the name.
std::string inOwnerFolder(LayoutReader* reader, const std::string& name) {
    auto* owner = dynamic_cast<NQCCBLoaderInterface*>(reader->getOwner());
    if (!owner || name.empty()) return name;
    const std::string folder = owner->getDirectory();
    if (folder.empty() || !FileUtils::instance().isFileExist(folder + name)) return name;
    return folder + name;
}

TextAlignment alignmentFrom(int value) {
    return value <= 0 ? TextAlignment::Left : value == 1 ? TextAlignment::Center : TextAlignment::Right;
}

} // namespace

// NodeLoader --------------------------------------------------------------------------

NodeLoader* NodeLoader::create() { return newLoader<NodeLoader>(); }

Node* NodeLoader::createNode(Node*, LayoutReader*) { return Node::create(); }

void NodeLoader::unknownProperty(Node*, const std::string& name) const {
    Log::format("Layout: %s has no property %s", m_className.c_str(), name.c_str());
}

void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const std::string& name, const Point& value,
                                          LayoutReader*) {
    if (name == "position")
        node->setPosition(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const std::string& name, const Point& value, LayoutReader*) {
    if (name == "anchorPoint")
        node->setAnchorPoint(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, const Size& value, LayoutReader*) {
    if (name == "contentSize")
        node->setContentSize(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeScale(Node* node, Node*, const std::string& name, const Point& value, LayoutReader*) {
    if (name == "scale") {
        node->setScaleX(value.x);
        node->setScaleY(value.y);
    } else {
        unknownProperty(node, name);
    }
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const std::string& name, float value, LayoutReader*) {
    if (name == "rotation")
        node->setRotation(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeFloatXY(Node* node, Node*, const std::string& name, const Point& value,
                                         LayoutReader*) {
    if (name == "skew") {
        node->setSkewX(value.x);
        node->setSkewY(value.y);
    } else {
        unknownProperty(node, name);
    }
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const std::string& name, float, LayoutReader*) {
    unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value, LayoutReader*) {
    if (name == "tag")
        node->setTag(value);
    else if (name == "zOrder")
        node->setZOrder(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value, LayoutReader*) {
    if (name == "visible")
        node->setVisible(value);
    else if (name == "ignoreAnchorPointForPosition")
        node->ignoreAnchorPointForPosition(value);
    else if (name == "opacityModifyRGB")
        node->setOpacityModifyRGB(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeString(Node* node, Node*, const std::string& name, const std::string&, LayoutReader*) {
    unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const std::string& name, const Color3B& value,
                                        LayoutReader*) {
    if (name == "color")
        node->setColor(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const std::string& name, std::uint8_t value, LayoutReader*) {
    if (name == "opacity")
        node->setOpacity(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeBlendFunc(Node* node, Node*, const std::string& name, const BlendFunc& value,
                                           LayoutReader*) {
    if (name == "blendFunc")
        node->setBlendFunc(value);
    else
        unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeFlip(Node* node, Node*, const std::string& name, bool flipX, bool flipY,
                                      LayoutReader*) {
    if (name == "flip") {
        node->setFlipX(flipX);
        node->setFlipY(flipY);
    } else {
        unknownProperty(node, name);
    }
}

SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(Node*, Node*, LayoutReader* reader, const std::string&) {
    const std::string sheet = inOwnerFolder(reader, std::string(reader->currentAttribute("sheet")));
    const std::string written(reader->currentAttribute("file"));
    const std::string file = sheet.empty() ? inOwnerFolder(reader, written) : written;
    if (written.empty()) return nullptr;
    SpriteFrame* frame = reader->spriteFrameFor(sheet, file);
    if (!frame) Log::format("Sprite File Not Found %s", written.c_str());
    return frame;
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const std::string& name, SpriteFrame*, LayoutReader*) {
    unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeFntFile(Node* node, Node*, const std::string& name, const std::string&,
                                         LayoutReader*) {
    unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeBlock(Node* node, Node*, const std::string& name, Object*, MenuHandler,
                                       LayoutReader*) {
    unknownProperty(node, name);
}

void NodeLoader::onHandlePropTypeBlockControl(Node* node, Node*, const std::string& name, Object*, ControlHandler,
                                              unsigned, LayoutReader*) {
    unknownProperty(node, name);
}

// Sprites ------------------------------------------------------------------------------

SpriteLoader* SpriteLoader::create() { return newLoader<SpriteLoader>(); }

Node* SpriteLoader::createNode(Node*, LayoutReader*) { return Sprite::create(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                               LayoutReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (name == "displayFrame" && sprite)
        sprite->setDisplayFrame(frame);
    else
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

// Layers -------------------------------------------------------------------------------

LayerLoader* LayerLoader::create() { return newLoader<LayerLoader>(); }

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                        LayoutReader* reader) {
    auto* layer = dynamic_cast<Layer*>(node);
    if (!layer) return NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    if (name == "touchEnabled")
        layer->setTouchEnabled(value);
    else if (name == "accelerometerEnabled")
        layer->setAccelerometerEnabled(value);
    else if (name == "swallowsTouches")
        layer->setSwallowsTouches(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void LayerLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                          LayoutReader* reader) {
    auto* layer = dynamic_cast<Layer*>(node);
    if (layer && name == "touchPriority")
        layer->setTouchPriority(value);
    else
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

ColorLayerLoader* ColorLayerLoader::create() { return newLoader<ColorLayerLoader>(); }

Node* ColorLayerLoader::createNode(Node*, LayoutReader*) { return ColorLayer::create(Color4B(255, 255, 255, 255)); }

// Labels -------------------------------------------------------------------------------

LabelTTFLoader* LabelTTFLoader::create() { return newLoader<LabelTTFLoader>(); }

Node* LabelTTFLoader::createNode(Node*, LayoutReader*) { return LabelTTF::create("", "", 12); }

void LabelTTFLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                            LayoutReader* reader) {
    auto* label = dynamic_cast<LabelTTF*>(node);
    if (label && name == "string")
        label->setString(value);
    else if (label && name == "fontName")
        label->setFontName(value);
    else
        SpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                           LayoutReader* reader) {
    auto* label = dynamic_cast<LabelTTF*>(node);
    if (label && name == "fontSize")
        label->setFontSize(value);
    else
        SpriteLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                          LayoutReader* reader) {
    auto* label = dynamic_cast<LabelTTF*>(node);
    if (label && name == "dimensions")
        label->setDimensions(value);
    else
        SpriteLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                             LayoutReader* reader) {
    auto* label = dynamic_cast<LabelTTF*>(node);
    if (label && name == "horizontalAlignment") {
        label->setHorizontalAlignment(alignmentFrom(value));
    } else if (label && name == "verticalAlignment") {
        label->setVerticalAlignment(value <= 0   ? VerticalTextAlignment::Top
                                    : value == 1 ? VerticalTextAlignment::Center
                                                 : VerticalTextAlignment::Bottom);
    } else {
        SpriteLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

LabelBMFontLoader* LabelBMFontLoader::create() { return newLoader<LabelBMFontLoader>(); }

Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) { return LabelBMFont::create(); }

void LabelBMFontLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                               const std::string& value, LayoutReader* reader) {
    auto* label = dynamic_cast<LabelBMFont*>(node);
    if (label && name == "string")
        label->setString(value);
    else
        NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                                const std::string& path, LayoutReader* reader) {
    auto* label = dynamic_cast<LabelBMFont*>(node);
    if (label && name == "fntFile")
        label->setFntFile(path);
    else
        NodeLoader::onHandlePropTypeFntFile(node, parent, name, path, reader);
}

void LabelBMFontLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                                LayoutReader* reader) {
    auto* label = dynamic_cast<LabelBMFont*>(node);
    if (label && name == "alignment")
        label->setAlignment(alignmentFrom(value));
    else
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

} // namespace engine
