// A menu item shown by images: the normal image, the selected image while
// pressed and the disabled image while disabled (each falls back to the
// normal one when missing). The images are children of the item, placed at
// its origin; the item's content size is the normal image's. Colour and
// opacity set on the item are passed to its images.
#pragma once

#include "engine/MenuItem.h"

#include <string>

namespace engine {

class MenuItemImage : public MenuItem {
public:
    // Files may be empty for the selected and disabled images; null (with
    // a log line) when a named file cannot be loaded.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "", Object* target = nullptr,
                                 Callback callback = nullptr);
    // Images are nodes (usually sprites); any may be null except normal.
    static MenuItemImage* createWithNodes(Node* normal, Node* selected, Node* disabled = nullptr,
                                          Object* target = nullptr, Callback callback = nullptr);
    // No images yet (a layout read sets them).
    static MenuItemImage* create();
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, Object* target, Callback callback);

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void replace(Node*& slot, Node* image);
    void showState();

    Node* m_normal = nullptr; // children
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

} // namespace engine
