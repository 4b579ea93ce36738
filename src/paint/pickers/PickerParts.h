// What the painting's pickers build alike: window sizes, resolved sprites
// and image items, the close button and its prioritised menu. Window points.
// GL thread.
#pragma once

#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Size.h>

#include <string>

namespace engine {
class Image;
class MenuItemImage;
class Sprite;
} // namespace engine

namespace pickerparts {

engine::Size window();
// A sprite of a picture the content manager resolves; null (logged) when
// the picture is nowhere.
engine::Sprite* sprite(const std::string& file);
// A sprite showing the image at its own size (autoreleased); null for an
// empty image.
engine::Sprite* sprite(const engine::Image* image);
// An image item whose normal and selected images are both the file (or the
// two files given); null (logged) without the picture.
engine::MenuItemImage* imageItem(const std::string& normal, const std::string& selected, engine::Object* target,
                                 engine::MenuItem::Callback callback);
// The close button at (93 %, 95 %) of the window in a menu at (-50 %, -50 %)
// (a prioritised one of priority 2001 unless plain), added to root at z 4.
engine::Menu* addCloseButton(engine::Node* root, bool prioritized, engine::Object* target,
                             engine::MenuItem::Callback callback);
// Plays one of the painting's sounds.
void play(const std::string& file);

constexpr const char* kSelectSound = "Pintaluma/sounds/painter/select_draw.mp3";
constexpr const char* kCloseSound = "Pintaluma/sounds/painter/paint_down.mp3";

} // namespace pickerparts
