#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

class Picture;

enum class Flip { None, X, Y, Both };

// A picture stretched over the element.
class Image : public Element {
public:
    [[nodiscard]] const std::shared_ptr<const Picture>& GetPicture() const { return picture; }
    // Null shows nothing. A download that is under way is dropped.
    void SetPicture(std::shared_ptr<const Picture> value);

    [[nodiscard]] const std::string& Url() const { return url; }
    // "ui://Package/name" shows that picture at once, and an empty text nothing. Any other address is downloaded, and
    // the picture shown so far stays until it has arrived. A failure is logged.
    void SetUrl(std::string_view value);

    void SetFlip(Flip value) { Change(flip, value); }

    void AddNeededTextures(std::vector<std::shared_ptr<const engine::Texture>>& textures) const override;

protected:
    void Draw(const Canvas& canvas) const override;
    virtual void DrawPicture(const Canvas& canvas) const;

private:
    void Download();

    std::shared_ptr<const Picture> picture;
    Flip flip = Flip::None;
    std::string url;
};

// An image for pictures that code chooses: one that is not a nine-slice keeps its proportions and is centred.
class Loader : public Image {
public:
    void SetStretched(bool value) { Change(stretched, value); }
    // Cuts the picture to a circle, as for an avatar.
    void SetRound(bool value) { Change(round, value); }

protected:
    void DrawPicture(const Canvas& canvas) const override;

private:
    bool stretched = false;
    bool round = false;
};

}  // namespace tessaly::toolkit
