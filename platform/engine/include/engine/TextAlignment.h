// How lines of text sit in a label's box.
#pragma once

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

} // namespace engine
