// Node loaders: how the layout reader creates a node of a class and sets
// its properties.
//
// The reader calls createNode, then one handler per property, in file
// order, chosen by the property's kind (see LAYOUT.md for the kinds and the
// standard property names). Every handler is virtual, so a loader derived
// from one of these can take any property, of a standard name or its own,
// and pass the rest to its base. A base handler that does not know the name
// logs "Layout: <class> has no property <name>" and changes nothing (a "$"
// property reaches it unchanged when the loader keeps no custom properties).
//
// Loaders of the engine's kinds, registered by the default library under
// the engine class names: NodeLoader ("Node"), SpriteLoader ("Sprite"),
// LayerLoader ("Layer"), ColorLayerLoader ("ColorLayer"), LabelTTFLoader
// ("LabelTTF"), LabelBMFontLoader ("LabelBMFont"); menus and widgets in
// WidgetLoaders.h.
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/layout/LayoutOwner.h"

#include <string>

namespace engine {

class LayoutReader;
class Node;
class SpriteFrame;

class NodeLoader : public Object {
public:
    static NodeLoader* create();

    // The new node (autoreleased), or null: a null node fails the read.
    virtual Node* createNode(Node* parent, LayoutReader* reader);
    // The class name this loader was registered under, for messages.
    const std::string& getClassName() const { return m_className; }
    void setClassName(const std::string& name) { m_className = name; }

    // Handlers by kind. parent may be null (the document root). Positions
    // and sizes arrive in points, already converted from the file's corner
    // and unit.
    virtual void onHandlePropTypePosition(Node* node, Node* parent, const std::string& name, const Point& value,
                                          LayoutReader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeScale(Node* node, Node* parent, const std::string& name, const Point& value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name, float value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloatXY(Node* node, Node* parent, const std::string& name, const Point& value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, std::uint8_t value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                           LayoutReader* reader);
    // value: flip x, flip y.
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, bool flipX, bool flipY,
                                      LayoutReader* reader);
    // A frame property is first parsed (sheet and file read from the
    // current property, see LayoutReader::currentAttribute), then handled.
    // The base parse resolves the file through FileUtils, first in the
    // owner's folder when the owner is an NQCCBLoaderInterface with one
    // (getDirectory): with a sheet, the sheet's frames are added to the frame
    // cache once per read and the frame is looked up by the file name;
    // without, the whole picture is the frame.
    // Null (logged "Sprite File Not Found <file>") when there is no such
    // picture; the handler is then not called.
    virtual SpriteFrame* parsePropTypeSpriteFrame(Node* node, Node* parent, LayoutReader* reader,
                                                  const std::string& name);
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                             LayoutReader* reader);
    // A file name, resolved through FileUtils.
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& path,
                                         LayoutReader* reader);
    // A menu handler already resolved on target (null handler: unknown name).
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, Object* target,
                                       MenuHandler handler, LayoutReader* reader);
    virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name, Object* target,
                                              ControlHandler handler, unsigned controlEvents, LayoutReader* reader);

protected:
    // A new autoreleased loader: what every kind's create() returns.
    template <class Kind> static Kind* newLoader() {
        auto* loader = new Kind();
        loader->autorelease();
        return loader;
    }
    // The "has no property" log line.
    void unknownProperty(Node* node, const std::string& name) const;

private:
    std::string m_className = "Node";
};

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "displayFrame".
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
};

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "touchEnabled", "accelerometerEnabled", "swallowsTouches"; integer
    // "touchPriority".
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
};

class ColorLayerLoader : public LayerLoader {
public:
    static ColorLayerLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

class LabelTTFLoader : public SpriteLoader {
public:
    static LabelTTFLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "string", "fontName"; float "fontSize"; size "dimensions"; integer
    // "horizontalAlignment" (0 left, 1 centre, 2 right) and
    // "verticalAlignment" (0 top, 1 centre, 2 bottom).
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
};

class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "string"; file "fntFile"; integer "alignment" (0 left, 1 centre, 2
    // right).
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& path,
                                 LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
};

} // namespace engine
