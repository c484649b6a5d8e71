/*
 * Holds a picture that was set directly, found in a package or downloaded, and draws it over the
 * element's bounds. The url doubles as the mark of what is wanted: a download that arrives after
 * it has changed is ignored. Draw handles the missing picture and the flip, then hands over to
 * DrawPicture, which Loader overrides to choose another fit.
 */
#include "platform/toolkit/image.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/picture.h"
#include "platform/toolkit/stage.h"

namespace tessaly::toolkit {

void Image::SetPicture(std::shared_ptr<const Picture> value) {
    url.clear();
    Change(picture, value);
}

void Image::SetUrl(std::string_view value) {
    if (value.empty()) return SetPicture(nullptr);
    // A failed lookup or download clears url, so asking for the same address again gets past this
    // line.
    if (url == value) return;
    url = value;
    if (!url.starts_with(kUrlScheme)) return Download();
    Change(picture, Stage::Current().Packages().FindPicture(url));
    if (!picture) url.clear();
}

void Image::Download() {
    // The element may be gone by the time the answer comes, so the callback holds a Ref and tests
    // it first.
    Stage::Current().Download(url, [self = Ref(this), wanted = url](std::optional<std::string> bytes) {
        if (!self || self->url != wanted) return;
        if (const auto arrived = bytes ? Picture::Decode(std::move(*bytes)) : nullptr) {
            return self->Change(self->picture, arrived);
        }
        Log::Warning("The picture for \"" + self->Name() + "\" could not be downloaded");
        self->url.clear();
    });
}

void Image::Draw(const Canvas& canvas) const {
    if (!picture) return;
    if (flip != Flip::None) {
        // The offset brings the mirrored picture back into place: for a width of 100 and Flip::X
        // it is (100 + 100) / 2 = 100, so x 10 lands at 90.
        const Vec2 mirror{flip == Flip::Y ? 1.0F : -1.0F, flip == Flip::X ? 1.0F : -1.0F};
        canvas.painter.Transform(engine::Affine::Placement((Size() - Size() * mirror) / 2, 0, mirror));
    }
    DrawPicture(canvas);
}

void Image::AddNeededTextures(std::vector<std::shared_ptr<const engine::Texture>>& textures) const {
    if (picture) textures.push_back(picture->Atlas());
}

void Image::DrawPicture(const Canvas& canvas) const {
    picture->Draw(canvas, LocalBounds());
}

void Loader::DrawPicture(const Canvas& canvas) const {
    const Picture& shownPicture = *GetPicture();
    if (round) return shownPicture.DrawRound(canvas, LocalBounds());
    if (stretched || shownPicture.IsSliced()) return Image::DrawPicture(canvas);
    const Vec2 natural = shownPicture.Size();
    // The smaller ratio wins: a picture of 200 by 100 in a box of 100 by 100 becomes 100 by 50,
    // placed at (0, 25).
    const Vec2 fitted = natural * std::min(Width() / natural.x, Height() / natural.y);
    shownPicture.Draw(canvas, Rect::At((Size() - fitted) / 2, fitted));
}

}  // namespace tessaly::toolkit
