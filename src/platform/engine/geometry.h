#pragma once

#include <algorithm>
#include <cmath>

namespace tessaly::engine {

inline constexpr float kPi = 3.14159265358979F;

[[nodiscard]] constexpr float ToRadians(float degrees) {
    return degrees * kPi / 180;
}

// A point, an offset or a size. On the screen x grows to the right and y downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 a) { return a * factor; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

// A place in the world of scene objects.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

// Not clamped: a `t` outside 0..1 overshoots.
[[nodiscard]] constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

// An upright rectangle. It holds its left and top edges, but not its right and bottom ones.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static constexpr Rect FromEdges(float left, float top, float right, float bottom) {
        return {left, top, right - left, bottom - top};
    }
    [[nodiscard]] static constexpr Rect At(Vec2 position, Vec2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    [[nodiscard]] constexpr float Right() const { return x + width; }
    [[nodiscard]] constexpr float Bottom() const { return y + height; }
    [[nodiscard]] constexpr Vec2 Position() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    // Empty when the two do not overlap.
    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        return FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                         std::min(Bottom(), other.Bottom()));
    }
    [[nodiscard]] constexpr Rect Union(const Rect& other) const {
        return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                         std::max(Bottom(), other.Bottom()));
    }
    [[nodiscard]] constexpr Rect Inflated(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The widths of a frame's four sides.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// A mapping of the plane: x' = a x + c y + tx, y' = b x + d y + ty. `parent * child` applies the child first.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    [[nodiscard]] static constexpr Affine Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    [[nodiscard]] static constexpr Affine Scaling(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
    // Clockwise on the screen.
    [[nodiscard]] static Affine Rotation(float degrees) {
        if (degrees == 0) return {};
        const float sine = std::sin(ToRadians(degrees));
        const float cosine = std::cos(ToRadians(degrees));
        return {cosine, sine, -sine, cosine, 0, 0};
    }
    // Scales, then turns, then moves.
    [[nodiscard]] static Affine Placement(Vec2 position, float degrees, Vec2 scale) {
        const Affine turn = Rotation(degrees);
        return {turn.a * scale.x, turn.b * scale.x, turn.c * scale.y, turn.d * scale.y, position.x, position.y};
    }

    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    [[nodiscard]] constexpr Rect Bounds(const Rect& rect) const {
        const Vec2 center = Apply(rect.Center());
        const Vec2 size{Abs(a * rect.width) + Abs(c * rect.height), Abs(b * rect.width) + Abs(d * rect.height)};
        return Rect::At(center - size / 2, size);
    }
    [[nodiscard]] constexpr float Determinant() const { return a * d - b * c; }
    // A mapping that flattens the plane has no inverse, and answers the identity.
    [[nodiscard]] constexpr Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    friend constexpr Affine operator*(const Affine& p, const Affine& q) {
        return {p.a * q.a + p.c * q.b, p.b * q.a + p.d * q.b,          p.a * q.c + p.c * q.d,
                p.b * q.c + p.d * q.d, p.a * q.tx + p.c * q.ty + p.tx, p.b * q.tx + p.d * q.ty + p.ty};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;

private:
    static constexpr float Abs(float value) { return value < 0 ? -value : value; }
};

}  // namespace tessaly::engine
