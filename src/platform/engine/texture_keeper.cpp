#include "platform/engine/texture_keeper.h"

#include "platform/engine/draw_list.h"

namespace tessaly::engine {

void TextureKeeper::NoteShown(const DrawList& frame) {
    for (Entry& entry : entries) entry.isShown = frame.Uses(*entry.storage);
}

void TextureKeeper::Advance(float deltaTime) {
    for (Entry& entry : entries) entry.secondsHidden = entry.isShown ? 0 : entry.secondsHidden + deltaTime;
    std::erase_if(entries, [](const Entry& entry) { return entry.secondsHidden > kGraceSeconds; });
}

}  // namespace tessaly::engine
