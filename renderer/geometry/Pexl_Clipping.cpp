#include "geometry/Pexl_Clipping.h"

#include "geometry/Pexl_Scratch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

struct Window {
    float left;
    float top;
    float right;
    float bottom;
};

// Outcode bits of a point against a window.
constexpr uint32_t kLeft = 4;
constexpr uint32_t kRight = 1;
constexpr uint32_t kTop = 2;
constexpr uint32_t kBottom = 8;

Window g_line = {0.0f, 0.0f, 0.0f, 0.0f};
Window g_polygon = {0.0f, 0.0f, 0.0f, 0.0f};
float g_margin = 0.0f;

// Points on an edge are inside.
uint32_t Outcode(const Window& window, float x, float y)
{
    uint32_t code = 0;
    if (x < window.left) {
        code |= kLeft;
    }
    if (x > window.right) {
        code |= kRight;
    }
    if (y < window.top) {
        code |= kTop;
    }
    if (y > window.bottom) {
        code |= kBottom;
    }
    return code;
}

void Snap(const Window& window, float* point)
{
    const uint32_t code = Outcode(window, point[0], point[1]);
    if ((code & kLeft) != 0) {
        point[0] = window.left;
    }
    if ((code & kRight) != 0) {
        point[0] = window.right;
    }
    if ((code & kTop) != 0) {
        point[1] = window.top;
    }
    if ((code & kBottom) != 0) {
        point[1] = window.bottom;
    }
}

// Parametric clipping of the segment against the window for the outcodes c0 and c1; `extra` is added to
// every result but 0.
uint32_t ClipCore(const Window& window, float* start, float* end, uint32_t c0, uint32_t c1, uint32_t extra,
    float& t0, float& t1)
{
    if ((c0 & c1) != 0) {
        return Pexl_ClipResult::Invisible;
    }
    if ((c0 | c1) == 0) {
        t0 = 0.0f;
        t1 = 1.0f;
        return extra | Pexl_ClipResult::Inside;
    }
    const uint32_t codes = c0 | c1;
    const float x0 = start[0];
    const float y0 = start[1];
    const float dx = end[0] - x0;
    const float dy = end[1] - y0;
    float enter = 0.0f;
    float leave = 1.0f;
    if ((codes & (kLeft | kRight)) != 0) {
        const float a = (window.left - x0) / dx;
        const float b = (window.right - x0) / dx;
        if (dx >= 0.0f) {
            if (a > 1.0f) {
                return Pexl_ClipResult::Invisible;
            }
            enter = std::max(0.0f, a);
            if (b < enter) {
                return Pexl_ClipResult::Invisible;
            }
            leave = std::min(b, 1.0f);
        } else {
            if (a < 0.0f) {
                return Pexl_ClipResult::Invisible;
            }
            leave = std::min(a, 1.0f);
            if (b > leave) {
                return Pexl_ClipResult::Invisible;
            }
            enter = std::max(b, 0.0f);
        }
    }
    if ((codes & (kTop | kBottom)) != 0) {
        const float a = (window.top - y0) / dy;
        const float b = (window.bottom - y0) / dy;
        if (dy >= 0.0f) {
            if (leave < a) {
                return Pexl_ClipResult::Invisible;
            }
            enter = std::max(enter, a);
            if (b <= enter) {
                return Pexl_ClipResult::Invisible;
            }
            leave = std::min(leave, b);
        } else {
            if (enter > a) {
                return Pexl_ClipResult::Invisible;
            }
            leave = std::min(leave, a);
            if (b > leave) {
                return Pexl_ClipResult::Invisible;
            }
            enter = std::max(enter, b);
        }
    }
    t0 = enter;
    t1 = leave;
    // Both ends are taken from the given segment, so moving one does not shift the other.
    if (leave < 1.0f) {
        end[0] = x0 + leave * dx;
        end[1] = y0 + leave * dy;
        Snap(window, end);
    }
    if (enter > 0.0f) {
        start[0] = x0 + enter * dx;
        start[1] = y0 + enter * dy;
        Snap(window, start);
    }
    return extra | Pexl_ClipResult::Inside | Pexl_ClipResult::Moved;
}

bool InsideByMargin(const float* point)
{
    return g_line.left + g_margin <= point[0] && point[0] <= g_line.right - g_margin &&
        g_line.top + g_margin <= point[1] && point[1] <= g_line.bottom - g_margin;
}

// One side of the polygon window: a point is inside when its coordinate on the side's axis lies on the
// window's side of the value.
struct Side {
    bool vertical; // a side x = value, else y = value
    bool keepAbove; // inside when the coordinate is at least the value, else at most
    float value;

    bool Inside(const Pexl_Point2& p) const
    {
        const float c = vertical ? p.x : p.y;
        return keepAbove ? c >= value : c <= value;
    }

    // Where the edge from a to b crosses the side.
    Pexl_Point2 Crossing(const Pexl_Point2& a, const Pexl_Point2& b) const
    {
        if (vertical) {
            return {value, a.y + (value - a.x) / (b.x - a.x) * (b.y - a.y)};
        }
        return {a.x + (value - a.y) / (b.y - a.y) * (b.x - a.x), value};
    }
};

Pexl_Point2 ReadPoint(const float* points, uint32_t stride, uint32_t index)
{
    Pexl_Point2 point;
    std::memcpy(&point, reinterpret_cast<const unsigned char*>(points) + static_cast<size_t>(index) * stride,
        sizeof point);
    return point;
}

// One Sutherland-Hodgman pass; `out` holds two points for every point read, which is more than a pass can
// write. Returns the number of points written.
template <class TRead>
uint32_t ClipAgainst(const Side& side, TRead read, uint32_t count, Pexl_Point2* out)
{
    uint32_t written = 0;
    Pexl_Point2 previous = read(count - 1);
    bool previousInside = side.Inside(previous);
    for (uint32_t i = 0; i < count; ++i) {
        const Pexl_Point2 current = read(i);
        const bool currentInside = side.Inside(current);
        if (currentInside != previousInside) {
            out[written++] = side.Crossing(previous, current);
        }
        if (currentInside) {
            out[written++] = current;
        }
        previous = current;
        previousInside = currentInside;
    }
    return written;
}

} // namespace

void Pexl_SetClipWindow(float left, float top, float right, float bottom, float epsilon)
{
    g_line = {left, top, right + 1.0f - epsilon, bottom + 1.0f - epsilon};
    g_polygon = {left, top, right, bottom};
}

void Pexl_SetClipMargin(float margin)
{
    g_margin = margin;
}

uint32_t Pexl_ClipLine(float* start, float* end, float& t0, float& t1)
{
    const uint32_t c0 = Outcode(g_line, start[0], start[1]);
    const uint32_t c1 = Outcode(g_line, end[0], end[1]);
    return ClipCore(g_line, start, end, c0, c1, 0, t0, t1);
}

uint32_t Pexl_ClipWideLine(float* start, float* end, bool wide, float leftExtension, float topExtension,
    float rightExtension, float bottomExtension)
{
    float t0 = 0.0f;
    float t1 = 1.0f;
    if (!wide) {
        return Pexl_ClipLine(start, end, t0, t1);
    }
    const uint32_t extra = InsideByMargin(start) && InsideByMargin(end) ? 0 : Pexl_ClipResult::NearEdge;
    const Window widened = {g_line.left + leftExtension, g_line.top + topExtension, g_line.right + rightExtension,
        g_line.bottom + bottomExtension};
    const uint32_t c0 = Outcode(widened, start[0], start[1]);
    const uint32_t c1 = Outcode(widened, end[0], end[1]);
    return ClipCore(widened, start, end, c0, c1, extra, t0, t1);
}

const Pexl_Point2* Pexl_ClipPolygon(const float* points, uint32_t count, uint32_t stride, uint32_t& outCount)
{
    outCount = 0;
    if (points == nullptr || count < 3) {
        return nullptr;
    }
    const Side sides[4] = {
        {false, true, g_polygon.top},
        {false, false, g_polygon.bottom},
        {true, true, g_polygon.left},
        {true, false, g_polygon.right},
    };
    // The passes alternate between the two buffers and end in buffer 2. Each output buffer is grown before
    // its pass to what that pass can write, since a self-intersecting polygon can grow with every side.
    Pexl_Point2* out = Pexl_Scratch::ClipBuffer1(static_cast<size_t>(count) * 2);
    uint32_t n = ClipAgainst(
        sides[0], [points, stride](uint32_t i) { return ReadPoint(points, stride, i); }, count, out);
    for (int pass = 1; pass < 4 && n > 0; ++pass) {
        const Pexl_Point2* in = out;
        out = (pass % 2 == 1) ? Pexl_Scratch::ClipBuffer2(static_cast<size_t>(n) * 2)
                              : Pexl_Scratch::ClipBuffer1(static_cast<size_t>(n) * 2);
        n = ClipAgainst(sides[pass], [in](uint32_t i) { return in[i]; }, n, out);
    }
    if (n <= 2) {
        return nullptr;
    }
    for (uint32_t i = 0; i < n; ++i) {
        out[i].x = std::min(std::max(out[i].x, g_polygon.left), g_polygon.right);
        out[i].y = std::min(std::max(out[i].y, g_polygon.top), g_polygon.bottom);
    }
    outCount = n;
    return out;
}
