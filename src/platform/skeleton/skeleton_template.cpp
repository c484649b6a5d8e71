/*
 * Packs an animation and its atlas into one string and unpacks it again. Encode writes a JSON
 * header with the animation's text and pictures, then a separator and the PNG. Decode reads the
 * same layout and builds two textures over one shared copy of the PNG, the second turned grey as
 * it is decoded.
 */
#include "platform/skeleton/skeleton_template.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/engine/image.h"
#include "platform/engine/texture.h"
#include "platform/skeleton/skeleton_data.h"

namespace tessaly::skeleton {
namespace {

// Ends the JSON header, which cannot hold one; the PNG follows.
constexpr char kSeparator = '\0';

// Alpha stays as it was, and an empty image passes through. The fraction is dropped: pure red
// gives 0.299 * 255 = 76.2, stored as 76.
std::optional<engine::Image> Greyed(std::optional<engine::Image> image) {
    if (!image) return image;
    for (engine::Pixel& pixel : image->Pixels()) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(Brightness(pixel.r, pixel.g, pixel.b));
    }
    return image;
}

}  // namespace

std::string SkeletonTemplate::Encode(std::string_view source, const std::vector<Picture>& pictures,
                                     std::string_view atlasPng) {
    Json header = {{"source", source}, {"pictures", Json::array()}};
    for (const auto& [region, size] : pictures) {
        // Decode unpacks these six numbers by position, so both sides must keep one order.
        header["pictures"].push_back({region.x, region.y, region.width, region.height, size.x, size.y});
    }
    return (DumpJson(header) + kSeparator).append(atlasPng);
}

// The try covers the whole body, so a key missing from the header also ends in null.
std::shared_ptr<SkeletonTemplate> SkeletonTemplate::Decode(std::string_view name, std::string bytes) try {
    // The first separator counts; later zero bytes belong to the PNG.
    const auto headerSize = bytes.find(kSeparator);
    if (headerSize == std::string::npos) throw std::runtime_error("no atlas");
    const Json header = ParseJson(std::string_view(bytes).substr(0, headerSize));

    auto result = std::make_shared<SkeletonTemplate>();
    result->name = name;
    result->data = ParseSkeleton(header.at("source").get<std::string>());
    for (const Json& picture : header.at("pictures")) {
        const auto [x, y, width, height, sizeX, sizeY] = picture.get<std::array<float, 6>>();
        result->pictures.push_back({{x, y, width, height}, {sizeX, sizeY}});
    }
    // Pictures are looked up by index, so there must be one for each image.
    if (result->pictures.size() != result->data.images.size()) throw std::runtime_error("pictures are missing");
    const auto png = std::make_shared<const std::string>(bytes, headerSize + 1);
    const auto size = engine::Image::SizeOfPng(*png);
    if (!size) throw std::runtime_error("the atlas cannot be read");
    const auto read = [png] { return std::optional<std::string>(*png); };
    result->atlas = std::make_shared<engine::Texture>(result->name, *size, read, &engine::Image::Decode);
    result->greyAtlas = std::make_shared<engine::Texture>(
        result->name, *size, read, [](std::string_view atlas) { return Greyed(engine::Image::Decode(atlas)); });
    return result;
} catch (const std::exception& error) {
    Log::Error(fmt::format("The animation {} is damaged: {}", name, error.what()));
    return nullptr;
}

}  // namespace tessaly::skeleton
