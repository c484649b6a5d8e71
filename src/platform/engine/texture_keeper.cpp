#include <cstdlib>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/engine/draw_list.h"
#include "platform/engine/texture_keeper.h"

namespace tessaly::engine {
namespace {

// The allocator keeps what is freed in the middle of its heap until it is asked.
void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void TextureKeeper::NoteShown(const DrawList& frame) {
    for (Entry& entry : entries) entry.isShown = frame.Uses(*entry.storage);
}

void TextureKeeper::NoteAlsoShown(const DrawList& part) {
    for (Entry& entry : entries) entry.isShown = entry.isShown || part.Uses(*entry.storage);
}

void TextureKeeper::Advance(float deltaTime) {
    for (Entry& entry : entries) entry.secondsHidden = entry.isShown ? 0 : entry.secondsHidden + deltaTime;
    const auto isStale = [](const Entry& entry) { return entry.secondsHidden > kGraceSeconds; };
    if (std::erase_if(entries, isStale) > 0) ReturnFreeMemory();
}

}  // namespace tessaly::engine
