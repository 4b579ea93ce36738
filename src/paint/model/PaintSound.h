// Sound effects of the painting: a file name resolved by the content manager
// and played once. GL thread.
#pragma once

#include <string>

namespace PaintSound {

// The sound id, or -1 (logged when the file is nowhere) when nothing plays.
int play(const std::string& file);
void stop(int soundId);

} // namespace PaintSound
