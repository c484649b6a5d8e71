#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace tessaly::engine {

class DrawList;
class TextureStorage;

// Holds the pixels of the textures that can be loaded again, for as long as they are on the screen and a little longer.
class TextureKeeper {
public:
    // Long enough for an effect that plays again and again.
    static constexpr float kGraceSeconds = 3;

    void Keep(std::shared_ptr<TextureStorage> storage) { entries.push_back({std::move(storage)}); }
    void NoteShown(const DrawList& frame);
    // For a part of the frame that was drawn apart from it.
    void NoteAlsoShown(const DrawList& part);
    void Advance(float deltaTime);

private:
    struct Entry {
        std::shared_ptr<TextureStorage> storage;
        bool isShown = false;
        float secondsHidden = 0;
    };

    std::vector<Entry> entries;
};

}  // namespace tessaly::engine
