/*
 * Turns SVG text into a list of flat shapes in image coordinates: cubic paths, colours, gradients,
 * strokes and bounds. The XML is parsed into a tree, gradients are indexed by id, and a recursive
 * walk then gives each element a copy of its parent's style with its own properties laid over it.
 * Visible shapes become cubic outlines, are moved into user space by the accumulated transform and
 * are stored. The image size and view transform are settled after the walk, so a last pass scales
 * the stored shapes and inverts their gradient matrices. These passes must run once and in that
 * order.
 */
#include "CGUISvgGeometryReader.h"

#ifndef VELTRA_PLAYER_BUILD

#include "Qo_HexDigit.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace
{
// CSS fixes an inch at 96 px and one user unit at 1 px; the absolute units in ParseLength derive
// from this, so 72pt and 1in both give 96.
const double DPI = 96.0;
const double SVG_PI = 3.14159265358979323846;
// The control-point distance of a quarter circle drawn as one cubic.
const double KAPPA = 0.5522847493;
// Gradients may inherit from each other; a longer chain is a loop.
const int MAX_HREF_CHAIN = 16;
// The most entries read from one stroke-dasharray; further ones are dropped before an odd list is
// doubled.
const size_t MAX_DASHES = 8;

// x' = a x + c y + e, y' = b x + d y + f.
struct Xform_t
{
    // Starts as the identity, so a style or gradient without a transform leaves points where they
    // are.
    double t[6] = {1, 0, 0, 1, 0, 0};

    // The arguments come in the order of SVG's matrix(a b c d e f): the two columns of the linear
    // part, then the translation.
    static Xform_t Of(double a, double b, double c, double d, double e, double f)
    {
        Xform_t x;
        x.t[0] = a;
        x.t[1] = b;
        x.t[2] = c;
        x.t[3] = d;
        x.t[4] = e;
        x.t[5] = f;
        return x;
    }
    // This transform first, then the other one.
    Xform_t Then(const Xform_t& o) const
    {
        // The order of the two matters. Moving by 10 and then scaling by 2 takes x = 1 to 22,
        // while the reverse order gives 12.
        return Of(t[0] * o.t[0] + t[1] * o.t[2], t[0] * o.t[1] + t[1] * o.t[3], t[2] * o.t[0] + t[3] * o.t[2],
                  t[2] * o.t[1] + t[3] * o.t[3], t[4] * o.t[0] + t[5] * o.t[2] + o.t[4],
                  t[4] * o.t[1] + t[5] * o.t[3] + o.t[5]);
    }
    // Takes x and y by value, so the outputs may be the same variables as the inputs;
    // TransformOutline relies on that to work in place.
    void Apply(double x, double y, double& ox, double& oy) const
    {
        ox = t[0] * x + t[2] * y + t[4];
        oy = t[1] * x + t[3] * y + t[5];
    }
    Xform_t Inverse() const
    {
        const double det = t[0] * t[3] - t[2] * t[1];
        // A determinant this near 0 squashes the plane to a line or a point, which has no inverse;
        // the identity is returned instead of infinite values.
        if (std::fabs(det) < 1e-12)
        {
            return Xform_t();
        }
        const double inv = 1.0 / det;
        return Of(t[3] * inv, -t[1] * inv, -t[2] * inv, t[0] * inv, (t[2] * t[5] - t[3] * t[4]) * inv,
                  (t[1] * t[4] - t[0] * t[5]) * inv);
    }
    // One factor for lengths that have no direction, such as stroke widths: the mean length of the
    // two matrix rows. scale(2, 4) gives (2 + 4) / 2 = 3, and a pure rotation gives 1.
    double AverageScale() const
    {
        return (std::sqrt(t[0] * t[0] + t[2] * t[2]) + std::sqrt(t[1] * t[1] + t[3] * t[3])) * 0.5;
    }
};

// ---- Numbers, lengths, lists --------------------------------------------

bool SvgIsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Takes a run of blanks and commas of any length as one separator, and stops at the terminating 0.
const char* SkipSeparators(const char* p)
{
    while (*p != 0 && (SvgIsSpace(*p) || *p == ','))
    {
        ++p;
    }
    return p;
}

// One number in SVG syntax ("-1.5e3", ".5", "1.", with no locale); null
// when none starts here.
const char* ParseNumber(const char* p, double& value)
{
    // value is written only on success. The returned pointer stands just behind the number, where
    // callers look for a unit, a percent sign or the next number: in "10-5" the first call stops
    // at the minus and the next one reads -5.
    const char* s = p;
    double sign = 1.0;
    if (*s == '+' || *s == '-')
    {
        sign = *s == '-' ? -1.0 : 1.0;
        ++s;
    }
    double mantissa = 0.0;
    bool bDigits = false;
    while (*s >= '0' && *s <= '9')
    {
        mantissa = mantissa * 10.0 + (*s - '0');
        ++s;
        bDigits = true;
    }
    if (*s == '.')
    {
        ++s;
        double scale = 0.1;
        while (*s >= '0' && *s <= '9')
        {
            mantissa += (*s - '0') * scale;
            scale *= 0.1;
            ++s;
            bDigits = true;
        }
    }
    // A sign or a dot alone is no number; there must be a digit on at least one side of the dot.
    if (!bDigits)
    {
        return nullptr;
    }
    if ((*s == 'e' || *s == 'E') && s[1] != 'm' && s[1] != 'x')
    {
        const char* e = s + 1;
        int expSign = 1;
        if (*e == '+' || *e == '-')
        {
            expSign = *e == '-' ? -1 : 1;
            ++e;
        }
        // The exponent is taken only when a digit follows. Otherwise s still points at the 'e',
        // and the number ends before it.
        if (*e >= '0' && *e <= '9')
        {
            int exponent = 0;
            while (*e >= '0' && *e <= '9')
            {
                // Anything this large is infinite or 0 anyway.
                exponent = std::min(exponent * 10 + (*e - '0'), 1000);
                ++e;
            }
            mantissa *= std::pow(10.0, expSign * exponent);
            s = e;
        }
    }
    value = sign * mantissa;
    return s;
}

// A number with an optional unit: px; the absolute units at 96 dpi; "%" of
// the reference length. Unknown units count as user units.
bool ParseLength(const char* p, double reference, double& value)
{
    // A null text is a missing attribute, so the result of Attribute() can be passed straight in.
    if (p == nullptr)
    {
        return false;
    }
    while (SvgIsSpace(*p))
    {
        ++p;
    }
    double v = 0.0;
    const char* end = ParseNumber(p, v);
    if (end == nullptr)
    {
        return false;
    }
    struct Unit_t
    {
        const char* pName;
        double factor;
    };
    // The unit must follow the number directly, and its first two letters decide: "25.4mm" gives
    // 25.4 * 96 / 25.4 = 96.
    static const Unit_t UNITS[] = {{"px", 1.0},        {"pt", DPI / 72.0},   {"pc", DPI / 6.0}, {"mm", DPI / 25.4},
                                   {"cm", DPI / 2.54}, {"in", DPI}};
    if (*end == '%')
    {
        // 50% of a reference of 200 gives 100. A reference of 0 turns a percentage into 0, which
        // GeometryReader::Read uses for the size of the root element.
        value = v / 100.0 * reference;
        return true;
    }
    for (const Unit_t& unit : UNITS)
    {
        if (std::strncmp(end, unit.pName, 2) == 0)
        {
            value = v * unit.factor;
            return true;
        }
    }
    value = v;
    // Refuses a number whose exponent overflows, such as 1e999. value has been written by then, so
    // callers must go by the return value.
    return std::isfinite(value);
}

// Reads up to the first thing that is not a number and keeps what came before: "1,2 x 3" gives 1
// and 2. A null text gives an empty list, so callers need no check of their own for a missing
// attribute.
std::vector<double> ParseNumberList(const char* p)
{
    std::vector<double> values;
    if (p == nullptr)
    {
        return values;
    }
    double v = 0.0;
    for (p = SkipSeparators(p); *p != 0; p = SkipSeparators(p))
    {
        const char* end = ParseNumber(p, v);
        if (end == nullptr)
        {
            break;
        }
        values.push_back(v);
        p = end;
    }
    return values;
}

// Text made of blanks alone comes back empty.
std::string Trim(const std::string& text)
{
    size_t b = 0;
    size_t e = text.size();
    while (b < e && SvgIsSpace(text[b]))
    {
        ++b;
    }
    while (e > b && SvgIsSpace(text[e - 1]))
    {
        --e;
    }
    return text.substr(b, e - b);
}

// ---- Colours --------------------------------------------------------------

struct NamedColor_t
{
    const char* pName;
    Qo_UInt32 uiRgb;
};

// Values are 0xRRGGBB, the same layout as ParseColor's result. Names are compared exactly as
// written here, and one that is not in the table makes ParseColor fail.
const NamedColor_t NAMED_COLORS[] = {
    {"black", 0x000000},   {"silver", 0xC0C0C0},  {"gray", 0x808080},      {"grey", 0x808080},
    {"white", 0xFFFFFF},   {"maroon", 0x800000},  {"red", 0xFF0000},       {"purple", 0x800080},
    {"fuchsia", 0xFF00FF}, {"magenta", 0xFF00FF}, {"green", 0x008000},     {"lime", 0x00FF00},
    {"olive", 0x808000},   {"yellow", 0xFFFF00},  {"navy", 0x000080},      {"blue", 0x0000FF},
    {"teal", 0x008080},    {"aqua", 0x00FFFF},    {"cyan", 0x00FFFF},      {"orange", 0xFFA500},
    {"pink", 0xFFC0CB},    {"brown", 0xA52A2A},   {"gold", 0xFFD700},      {"violet", 0xEE82EE},
    {"indigo", 0x4B0082},  {"darkgray", 0xA9A9A9}, {"darkgrey", 0xA9A9A9}, {"lightgray", 0xD3D3D3},
    {"lightgrey", 0xD3D3D3}, {"darkred", 0x8B0000}, {"darkgreen", 0x006400}, {"darkblue", 0x00008B},
};

// "#rgb", "#rrggbb", "rgb(r, g, b)" with numbers or percentages, or a name;
// false for anything else.
bool ParseColor(const std::string& text, Qo_UInt32& rgb)
{
    if (text.size() > 1 && text[0] == '#')
    {
        const std::string digits = text.substr(1);
        int d[6] = {};
        if (digits.size() != 3 && digits.size() != 6)
        {
            return false;
        }
        for (size_t i = 0; i < digits.size(); ++i)
        {
            d[i] = Qo_HexDigitValue(digits[i]);
            if (d[i] < 0)
            {
                return false;
            }
        }
        if (digits.size() == 3)
        {
            // One digit stands for two equal ones, and n * 17 is n * 16 + n: "#f80" gives 255,
            // 136, 0, the same as "#ff8800".
            rgb = static_cast<Qo_UInt32>((d[0] * 17) << 16 | (d[1] * 17) << 8 | d[2] * 17);
        }
        else
        {
            rgb = static_cast<Qo_UInt32>((d[0] * 16 + d[1]) << 16 | (d[2] * 16 + d[3]) << 8 | (d[4] * 16 + d[5]));
        }
        return true;
    }
    if (text.compare(0, 4, "rgb(") == 0)
    {
        const char* p = text.c_str() + 4;
        Qo_UInt32 channels[3] = {};
        for (Qo_UInt32& channel : channels)
        {
            p = SkipSeparators(p);
            double v = 0.0;
            const char* end = ParseNumber(p, v);
            if (end == nullptr)
            {
                return false;
            }
            if (*end == '%')
            {
                v = v * 255.0 / 100.0;
                ++end;
            }
            // Clamped before the cast, because converting a negative or too large double to an
            // unsigned integer is undefined in C++. 300 becomes 255, and 50% gives 127.5, which is
            // cut to 127.
            channel = static_cast<Qo_UInt32>(std::clamp(v, 0.0, 255.0));
            p = end;
        }
        rgb = channels[0] << 16 | channels[1] << 8 | channels[2];
        return true;
    }
    for (const NamedColor_t& named : NAMED_COLORS)
    {
        if (text == named.pName)
        {
            rgb = named.uiRgb;
            return true;
        }
    }
    return false;
}

// ---- Style ----------------------------------------------------------------

enum PaintType_t
{
    PAINT_NONE,
    PAINT_COLOR,
    PAINT_GRADIENT
};

// eType decides which of the other fields counts: uiRgb for PAINT_COLOR, gradientId for
// PAINT_GRADIENT. A default Paint_t paints nothing.
struct Paint_t
{
    PaintType_t eType = PAINT_NONE;
    Qo_UInt32 uiRgb = 0;
    std::string gradientId;
};

// The properties a shape takes from itself and its enclosing groups.
struct Style_t
{
    // Leads from the element's own coordinates to the root's user space; StyleOf extends it at
    // each level of the tree.
    Xform_t xform;
    // SVG's initial values: a shape is filled black and has no stroke unless told otherwise.
    Paint_t fill{PAINT_COLOR, 0, {}};
    Paint_t stroke;
    double opacity = 1.0;
    double strokeWidth = 1.0;
    double dashOffset = 0.0;
    std::vector<double> dashes;
    // 0 butt, 1 round, 2 square.
    int lineCap = 0;
    // 2 miter, 1 round, 0 bevel.
    int lineJoin = 2;
    bool bEvenOdd = false;
    bool bVisible = true;
};

// paint changes only when the text is understood; on false it still holds what it had, which is
// how an inherited paint survives a value that cannot be read.
bool ParsePaint(const std::string& text, Paint_t& paint)
{
    if (text == "none")
    {
        paint = Paint_t();
        return true;
    }
    if (text.compare(0, 4, "url(") == 0)
    {
        const size_t close = text.find(')');
        // Text behind the closing bracket, such as a fallback colour, is not read. "url(#a)" gives
        // the id "a"; whether such a gradient exists is not known until MakeGradient looks it up.
        std::string ref = Trim(text.substr(4, close == std::string::npos ? std::string::npos : close - 4));
        if (!ref.empty() && ref[0] == '#')
        {
            paint.eType = PAINT_GRADIENT;
            paint.gradientId = ref.substr(1);
            return true;
        }
        return false;
    }
    Qo_UInt32 rgb = 0;
    if (!ParseColor(text, rgb))
    {
        return false;
    }
    paint.eType = PAINT_COLOR;
    paint.uiRgb = rgb;
    paint.gradientId.clear();
    return true;
}

// "75%" and "0.75" both give 0.75. Values out of range are pulled to 0 or 1, and unreadable text
// returns the current value.
double ParseOpacity(const std::string& text, double current)
{
    double v = 0.0;
    const std::string trimmed = Trim(text);
    const char* end = ParseNumber(trimmed.c_str(), v);
    if (end == nullptr)
    {
        return current;
    }
    return std::clamp(*end == '%' ? v / 100.0 : v, 0.0, 1.0);
}

// One property; a value that cannot be read leaves the inherited one.
void ApplyProperty(Style_t& style, const std::string& name, const std::string& rawValue)
{
    const std::string value = Trim(rawValue);
    if (value == "inherit")
    {
        return;
    }
    if (name == "fill")
    {
        ParsePaint(value, style.fill);
    }
    else if (name == "stroke")
    {
        ParsePaint(value, style.stroke);
    }
    else if (name == "opacity")
    {
        style.opacity = ParseOpacity(value, style.opacity);
    }
    else if (name == "stroke-width")
    {
        double v = 0.0;
        if (ParseLength(value.c_str(), 1.0, v) && v >= 0.0)
        {
            style.strokeWidth = v;
        }
    }
    else if (name == "stroke-dashoffset")
    {
        double v = 0.0;
        if (ParseLength(value.c_str(), 1.0, v))
        {
            style.dashOffset = v;
        }
    }
    else if (name == "stroke-dasharray")
    {
        // A new list replaces the inherited one as a whole, so the old entries must go before any
        // are added.
        style.dashes.clear();
        if (value == "none")
        {
            return;
        }
        double sum = 0.0;
        for (double v : ParseNumberList(value.c_str()))
        {
            if (style.dashes.size() == MAX_DASHES)
            {
                break;
            }
            style.dashes.push_back(std::fabs(v));
            sum += std::fabs(v);
        }
        // An odd list is repeated to make it even; dashes of no length are none.
        if (style.dashes.size() % 2 == 1)
        {
            // Doubling makes dashes and gaps alternate through the whole list: 5 3 2 becomes 5 3 2
            // 5 3 2. The copy is needed because a vector must not be given a range of itself to
            // insert.
            const std::vector<double> once = style.dashes;
            style.dashes.insert(style.dashes.end(), once.begin(), once.end());
        }
        if (sum <= 1e-6)
        {
            style.dashes.clear();
        }
    }
    else if (name == "stroke-linecap")
    {
        // An unknown keyword keeps the value already there; the join and the fill rule below work
        // the same way.
        style.lineCap = value == "round" ? 1 : value == "square" ? 2 : value == "butt" ? 0 : style.lineCap;
    }
    else if (name == "stroke-linejoin")
    {
        style.lineJoin = value == "round" ? 1 : value == "bevel" ? 0 : value == "miter" ? 2 : style.lineJoin;
    }
    else if (name == "fill-rule")
    {
        style.bEvenOdd = value == "evenodd" ? true : value == "nonzero" ? false : style.bEvenOdd;
    }
    else if (name == "display")
    {
        style.bVisible = value != "none";
    }
}

// Calls the function with each "name: value" pair of a style attribute.
template <typename TFunction> void ForEachStyleItem(const char* pStyle, TFunction function)
{
    // The name goes out trimmed but the value does not, so the receiving function has to trim it.
    // Items without a colon, such as the empty one between two semicolons, are passed over.
    const std::string text = pStyle;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find(';', start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        const std::string item = text.substr(start, end - start);
        const size_t colon = item.find(':');
        if (colon != std::string::npos)
        {
            function(Trim(item.substr(0, colon)), item.substr(colon + 1));
        }
        start = end + 1;
    }
}

// A transform list: matrix, translate, scale, rotate, skewX, skewY.
Xform_t ParseTransform(const char* p)
{
    // An unknown name or a wrong count of numbers ends the reading, and the transforms read up to
    // there stay in force.
    Xform_t result;
    while (*p != 0)
    {
        p = SkipSeparators(p);
        const char* nameStart = p;
        while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))
        {
            ++p;
        }
        const std::string name(nameStart, p);
        while (SvgIsSpace(*p))
        {
            ++p;
        }
        if (name.empty() || *p != '(')
        {
            break;
        }
        const char* close = std::strchr(p, ')');
        if (close == nullptr)
        {
            break;
        }
        const std::vector<double> a = ParseNumberList(std::string(p + 1, close).c_str());
        p = close + 1;
        // Filled by one of the branches and then put in front of the result. In "translate(10)
        // scale(2)" x = 1 is first doubled and then moved, which gives 12.
        Xform_t step;
        const size_t n = a.size();
        if (name == "matrix" && n == 6)
        {
            step = Xform_t::Of(a[0], a[1], a[2], a[3], a[4], a[5]);
        }
        else if (name == "translate" && n >= 1)
        {
            step = Xform_t::Of(1, 0, 0, 1, a[0], n > 1 ? a[1] : 0.0);
        }
        else if (name == "scale" && n >= 1)
        {
            step = Xform_t::Of(a[0], 0, 0, n > 1 ? a[1] : a[0], 0, 0);
        }
        else if (name == "rotate" && n >= 1)
        {
            const double r = a[0] * SVG_PI / 180.0;
            const double c = std::cos(r);
            const double s = std::sin(r);
            // 90 degrees takes (1, 0) to (0, 1); as y points down in SVG, positive angles turn
            // clockwise on the screen.
            step = Xform_t::Of(c, s, -s, c, 0, 0);
            if (n >= 3)
            {
                // Turns about a given point: that point moves to the origin, the turn takes place,
                // and the point moves back. rotate(90 10 0) therefore leaves (10, 0) where it is.
                step = Xform_t::Of(1, 0, 0, 1, -a[1], -a[2]).Then(step).Then(Xform_t::Of(1, 0, 0, 1, a[1], a[2]));
            }
        }
        else if (name == "skewX" && n >= 1)
        {
            step = Xform_t::Of(1, 0, std::tan(a[0] * SVG_PI / 180.0), 1, 0, 0);
        }
        else if (name == "skewY" && n >= 1)
        {
            step = Xform_t::Of(1, std::tan(a[0] * SVG_PI / 180.0), 0, 1, 0, 0);
        }
        else
        {
            break;
        }
        // The rightmost transform of the list acts first.
        result = step.Then(result);
    }
    return result;
}

// Looked up as attributes on each element. A name added here also needs a branch in ApplyProperty
// to have an effect.
const char* const STYLE_ATTRIBUTES[] = {"fill",           "stroke",           "opacity",         "stroke-width",
                                        "stroke-dashoffset", "stroke-dasharray", "stroke-linecap", "stroke-linejoin",
                                        "fill-rule",      "display"};

// The element's own properties over the inherited ones.
Style_t StyleOf(const tinyxml2::XMLElement& element, const Style_t& parent)
{
    // This copy is the inheritance itself: whatever the element does not set keeps the parent's
    // value.
    Style_t style = parent;
    if (const char* pTransform = element.Attribute("transform"))
    {
        // The element's own transform acts first and those of the groups around it follow, from
        // the inside out.
        style.xform = ParseTransform(pTransform).Then(parent.xform);
    }
    for (const char* pName : STYLE_ATTRIBUTES)
    {
        if (const char* pValue = element.Attribute(pName))
        {
            ApplyProperty(style, pName, pValue);
        }
    }
    // Comes after the attributes so that it wins over them, as in CSS: fill="red" with
    // style="fill:blue" is blue.
    if (const char* pStyle = element.Attribute("style"))
    {
        ForEachStyleItem(pStyle, [&style](const std::string& name, const std::string& value) {
            ApplyProperty(style, name, value);
        });
    }
    return style;
}

// ---- Outlines -------------------------------------------------------------

// One sub-path: 1 + 3 n points of n cubic segments.
struct Outline_t
{
    // x and y alternate, and a segment starts at the last point of the one before it. One segment
    // takes 8 numbers, two take 14.
    std::vector<double> points;
    bool bClosed = false;
};

// Turns drawing commands into outlines of cubics alone, so that bounds, transforms and output deal
// with one kind of segment. The current sub-path grows in m_Current, and Finish moves it to
// m_Outlines when a move, a close or Take ends it. m_X and m_Y are the current point, m_StartX and
// m_StartY the point that Close returns to.
class PathBuilder
{
public:
    void MoveTo(double x, double y)
    {
        Finish(false);
        m_Current.points = {x, y};
        m_X = x;
        m_Y = y;
        m_StartX = x;
        m_StartY = y;
    }
    // The control points lie at one and two thirds of the way, so the cubic runs evenly along the
    // line: from 0 to 3 they are 1 and 2.
    void LineTo(double x, double y)
    {
        EnsureStart();
        const double dx = x - m_X;
        const double dy = y - m_Y;
        CubicTo(m_X + dx / 3.0, m_Y + dy / 3.0, x - dx / 3.0, y - dy / 3.0, x, y);
    }
    void CubicTo(double x1, double y1, double x2, double y2, double x, double y)
    {
        EnsureStart();
        m_Current.points.insert(m_Current.points.end(), {x1, y1, x2, y2, x, y});
        m_X = x;
        m_Y = y;
    }
    // Gives the cubic with exactly the same curve: each control point lies two thirds of the way
    // from its end to the quadratic's control point. Ends 0 and 6 with control 3 give 2 and 4.
    void QuadTo(double qx, double qy, double x, double y)
    {
        EnsureStart();
        CubicTo(m_X + 2.0 / 3.0 * (qx - m_X), m_Y + 2.0 / 3.0 * (qy - m_Y), x + 2.0 / 3.0 * (qx - x),
                y + 2.0 / 3.0 * (qy - y), x, y);
    }
    // An elliptical arc from the current point, as cubics of at most 90 degrees.
    void ArcTo(double rx, double ry, double angle, bool bLarge, bool bSweep, double x, double y);
    // Leaves a new sub-path waiting at the start point, because in SVG a drawing command after Z
    // goes on from there. If none follows, Finish drops the lone point.
    void Close()
    {
        if (m_Current.points.size() >= 2)
        {
            Finish(true);
            m_Current.points = {m_StartX, m_StartY};
            m_X = m_StartX;
            m_Y = m_StartY;
        }
    }
    double X() const { return m_X; }
    double Y() const { return m_Y; }
    // Ends the last open sub-path and moves the outlines out, so the builder is used up
    // afterwards.
    std::vector<Outline_t> Take()
    {
        Finish(false);
        return std::move(m_Outlines);
    }

private:
    // Serves a drawing command with no move before it: the sub-path then begins at the current
    // point, which is the origin in a fresh builder.
    void EnsureStart()
    {
        if (m_Current.points.empty())
        {
            m_Current.points = {m_X, m_Y};
            m_StartX = m_X;
            m_StartY = m_Y;
        }
    }
    // A sub-path without a segment draws nothing; a closed one ends with a
    // segment back to its start unless it is there already.
    void Finish(bool bClosed)
    {
        // The comparison is exact, so AddEllipse, whose last curve ends on the very values it
        // started from, gets no extra segment. The closing line must come before the size test,
        // since it may be what completes the sub-path.
        if (bClosed && m_Current.points.size() >= 2 && (m_X != m_StartX || m_Y != m_StartY))
        {
            LineTo(m_StartX, m_StartY);
        }
        // 8 numbers are the start point and one segment.
        if (m_Current.points.size() >= 8)
        {
            m_Current.bClosed = bClosed;
            m_Outlines.push_back(std::move(m_Current));
        }
        // The old sub-path was either moved away above or is dropped here; both ways the next one
        // must start empty.
        m_Current = Outline_t();
    }

    Outline_t m_Current;
    std::vector<Outline_t> m_Outlines;
    double m_X = 0.0;
    double m_Y = 0.0;
    double m_StartX = 0.0;
    double m_StartY = 0.0;
};

// The signed angle from u to v, between -pi and pi, positive when it turns from the x axis towards
// the y axis. The vectors need not have unit length.
double VectorAngle(double ux, double uy, double vx, double vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

void PathBuilder::ArcTo(double rx, double ry, double angle, bool bLarge, bool bSweep, double x, double y)
{
    const double x1 = m_X;
    const double y1 = m_Y;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // SVG leaves out an arc that ends where it starts; without a chord its centre would not be
    // determined.
    if ((x1 == x && y1 == y))
    {
        return;
    }
    // SVG draws an arc without a radius as a straight line, and the formulas below divide by both
    // radii.
    if (rx < 1e-9 || ry < 1e-9)
    {
        LineTo(x, y);
        return;
    }
    // The centre parameterisation of the endpoint form.
    const double phi = angle * SVG_PI / 180.0;
    const double cs = std::cos(phi);
    const double sn = std::sin(phi);
    // Half the chord, then turned into the ellipse's own axes. Seen from the middle of the chord,
    // the start is (x1p, y1p) and the end its negative.
    const double dx2 = (x1 - x) / 2.0;
    const double dy2 = (y1 - y) / 2.0;
    const double x1p = cs * dx2 + sn * dy2;
    const double y1p = -sn * dx2 + cs * dy2;
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // Above 1 the radii are too small to reach both ends, so both grow by the same factor until
    // they just do. Radius 1 over a chord of 10 gives lambda 25 and so radius 5.
    if (lambda > 1.0)
    {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // For radii that just reach, num is 0 and may come out slightly negative through rounding. The
    // test keeps the root real and puts the centre in the middle of the chord.
    double factor = den > 0.0 && num > 0.0 ? std::sqrt(num / den) : 0.0;
    // Two ellipses pass through both ends, with centres on opposite sides of the chord; the two
    // flags together pick one by this sign.
    if (bLarge == bSweep)
    {
        factor = -factor;
    }
    const double cxp = factor * rx * y1p / ry;
    const double cyp = -factor * ry * x1p / rx;
    const double cx = cs * cxp - sn * cyp + (x1 + x) / 2.0;
    const double cy = sn * cxp + cs * cyp + (y1 + y) / 2.0;
    const double ux = (x1p - cxp) / rx;
    const double uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx;
    const double vy = (-y1p - cyp) / ry;
    const double a1 = VectorAngle(1.0, 0.0, ux, uy);
    double da = VectorAngle(ux, uy, vx, vy);
    // VectorAngle gives the shorter way round. If that runs against the sweep flag, a full turn is
    // added or taken off, which turns for example 90 degrees into -270.
    if (!bSweep && da > 0.0)
    {
        da -= 2.0 * SVG_PI;
    }
    else if (bSweep && da < 0.0)
    {
        da += 2.0 * SVG_PI;
    }
    // One cubic for each started quarter turn, as a longer one would stray from the ellipse.
    // Taking off 1e-9 stops rounding from adding a piece: a half circle gives 2 and not 3.
    const int divisions = std::max(1, static_cast<int>(std::ceil(std::fabs(da) / (SVG_PI * 0.5) - 1e-9)));
    const double step = da / divisions;
    // The length of the control arms for an arc of this angle, relative to the tangent. For 90
    // degrees it is 4/3 * tan(22.5 degrees) = 0.5523, the value of KAPPA. A negative step gives a
    // negative k, which turns the arms the right way for arcs that run backwards.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    double px = x1;
    double py = y1;
    // The tangent at the start for a growing angle, in the ellipse's axes; the next two lines turn
    // it into the path's. Each round passes its end tangent on to the next, so neighbouring pieces
    // join smoothly.
    double tx = -std::sin(a1) * rx;
    double ty = std::cos(a1) * ry;
    double ptx = cs * tx - sn * ty;
    double pty = sn * tx + cs * ty;
    for (int i = 1; i <= divisions; ++i)
    {
        const double a = a1 + step * i;
        const double ex = std::cos(a) * rx;
        const double ey = std::sin(a) * ry;
        double nx = cs * ex - sn * ey + cx;
        double ny = sn * ex + cs * ey + cy;
        if (i == divisions)
        {
            // The arc ends exactly where the command says.
            nx = x;
            ny = y;
        }
        tx = -std::sin(a) * rx;
        ty = std::cos(a) * ry;
        const double ntx = cs * tx - sn * ty;
        const double nty = sn * tx + cs * ty;
        CubicTo(px + ptx * k, py + pty * k, nx - ntx * k, ny - nty * k, nx, ny);
        px = nx;
        py = ny;
        ptx = ntx;
        pty = nty;
    }
}

// strchr also finds the terminating 0, so the end of the text has to be ruled out separately.
bool IsCommand(char c) { return std::strchr("MmLlHhVvCcSsQqTtAaZz", c) != nullptr && c != 0; }

// The path data of a "d" attribute. Reading stops at the first error, and
// what came before it stays, as SVG asks.
std::vector<Outline_t> ParsePathData(const char* p)
{
    PathBuilder path;
    // Stays set once a command is done, so that numbers without a letter repeat it: "L 1 1 2 2"
    // draws two lines.
    char command = 0;
    double lastCtrlX = 0.0;
    double lastCtrlY = 0.0;
    char lastCommand = 0;
    while (true)
    {
        p = SkipSeparators(p);
        if (*p == 0)
        {
            break;
        }
        if (IsCommand(*p))
        {
            command = *p++;
        }
        else if (command == 0 || command == 'z' || command == 'Z')
        {
            // Ends the reading at numbers that have no command or that follow a Z, which takes
            // none. Without this the loop would close the path over and over without moving p.
            break;
        }
        const bool bRelative = command >= 'a' && command <= 'z';
        const char upper = static_cast<char>(bRelative ? command - 'a' + 'A' : command);
        // Taken once per command, so the control points and the end of a relative curve all count
        // from the same point, the one current before it.
        const double ox = bRelative ? path.X() : 0.0;
        const double oy = bRelative ? path.Y() : 0.0;
        if (upper == 'Z')
        {
            path.Close();
            lastCommand = 'Z';
            continue;
        }
        // The numbers of one command; arc flags may be packed without separators.
        const int counts[] = {2, 2, 1, 1, 6, 4, 4, 2, 7};
        // A letter's place here is its place in counts. Z has been dealt with above, and the other
        // letters IsCommand lets through are all listed, so strchr finds one.
        const char names[] = "MLHVCSQTA";
        const int count = counts[std::strchr(names, upper) - names];
        double a[7] = {};
        bool bComplete = true;
        for (int i = 0; i < count; ++i)
        {
            p = SkipSeparators(p);
            if (upper == 'A' && (i == 3 || i == 4))
            {
                // A flag is one character and not a number: in "A5 5 0 0110 0" the flags are 0 and
                // 1 and the end point is (10, 0). ParseNumber would have read 110.
                if (*p != '0' && *p != '1')
                {
                    bComplete = false;
                    break;
                }
                a[i] = *p == '1' ? 1.0 : 0.0;
                ++p;
                continue;
            }
            const char* end = ParseNumber(p, a[i]);
            if (end == nullptr)
            {
                bComplete = false;
                break;
            }
            p = end;
        }
        if (!bComplete)
        {
            break;
        }
        double ctrlX = 0.0;
        double ctrlY = 0.0;
        // lastCtrlX and lastCtrlY keep their values through lines and arcs, so S and T may use
        // them only directly after a curve of their own kind.
        const bool bLastCubic = lastCommand == 'C' || lastCommand == 'S';
        const bool bLastQuad = lastCommand == 'Q' || lastCommand == 'T';
        switch (upper)
        {
        case 'M':
            path.MoveTo(ox + a[0], oy + a[1]);
            // Further pairs are lines.
            command = bRelative ? 'l' : 'L';
            break;
        case 'L':
            path.LineTo(ox + a[0], oy + a[1]);
            break;
        case 'H':
            path.LineTo(ox + a[0], path.Y());
            break;
        case 'V':
            path.LineTo(path.X(), oy + a[0]);
            break;
        case 'C':
            path.CubicTo(ox + a[0], oy + a[1], ox + a[2], oy + a[3], ox + a[4], oy + a[5]);
            lastCtrlX = ox + a[2];
            lastCtrlY = oy + a[3];
            break;
        case 'S':
            // Mirrors the last control point about the current point so that the curves join
            // smoothly: at x = 10 with the last control at 7 it is 13. With no such curve before,
            // the current point itself serves.
            ctrlX = bLastCubic ? 2.0 * path.X() - lastCtrlX : path.X();
            ctrlY = bLastCubic ? 2.0 * path.Y() - lastCtrlY : path.Y();
            path.CubicTo(ctrlX, ctrlY, ox + a[0], oy + a[1], ox + a[2], oy + a[3]);
            lastCtrlX = ox + a[0];
            lastCtrlY = oy + a[1];
            break;
        case 'Q':
            path.QuadTo(ox + a[0], oy + a[1], ox + a[2], oy + a[3]);
            lastCtrlX = ox + a[0];
            lastCtrlY = oy + a[1];
            break;
        case 'T':
            ctrlX = bLastQuad ? 2.0 * path.X() - lastCtrlX : path.X();
            ctrlY = bLastQuad ? 2.0 * path.Y() - lastCtrlY : path.Y();
            path.QuadTo(ctrlX, ctrlY, ox + a[0], oy + a[1]);
            // The mirrored point is kept as if it had been given, so that a run of T commands goes
            // on mirroring.
            lastCtrlX = ctrlX;
            lastCtrlY = ctrlY;
            break;
        case 'A':
            path.ArcTo(a[0], a[1], a[2], a[3] != 0.0, a[4] != 0.0, ox + a[5], oy + a[6]);
            break;
        default:
            break;
        }
        lastCommand = upper;
    }
    return path.Take();
}

// ---- Geometry of the basic shapes ------------------------------------------

void AddEllipse(PathBuilder& path, double cx, double cy, double rx, double ry)
{
    // Four quarter curves, starting at the point with the largest x and going first towards larger
    // y.
    path.MoveTo(cx + rx, cy);
    path.CubicTo(cx + rx, cy + ry * KAPPA, cx + rx * KAPPA, cy + ry, cx, cy + ry);
    path.CubicTo(cx - rx * KAPPA, cy + ry, cx - rx, cy + ry * KAPPA, cx - rx, cy);
    path.CubicTo(cx - rx, cy - ry * KAPPA, cx - rx * KAPPA, cy - ry, cx, cy - ry);
    path.CubicTo(cx + rx * KAPPA, cy - ry, cx + rx, cy - ry * KAPPA, cx + rx, cy);
    path.Close();
}

// Lengths of the basic shapes: x lengths against the viewport width, y
// lengths against its height, others against its normalised diagonal.
struct Viewport_t
{
    double width = 0.0;
    double height = 0.0;
    // The division by the root of 2 makes a square viewport of side 100 give 100.
    double Diagonal() const { return std::sqrt(width * width + height * height) / std::sqrt(2.0); }
};

// A missing and an unreadable attribute both give the fallback. The sign is not checked, so
// callers test for sizes of 0 or less themselves.
double Length(const tinyxml2::XMLElement& e, const char* pName, double reference, double fallback = 0.0)
{
    double v = fallback;
    if (!ParseLength(e.Attribute(pName), reference, v))
    {
        return fallback;
    }
    return v;
}

// The outlines come back in the element's own coordinates, as AddShape has to measure them before
// it transforms them. An empty result means there is nothing to draw, as for a circle of radius 0.
std::vector<Outline_t> OutlinesOf(const tinyxml2::XMLElement& e, const std::string& name, const Viewport_t& vp)
{
    PathBuilder path;
    if (name == "path")
    {
        const char* pData = e.Attribute("d");
        return pData != nullptr ? ParsePathData(pData) : std::vector<Outline_t>();
    }
    if (name == "rect")
    {
        const double x = Length(e, "x", vp.width);
        const double y = Length(e, "y", vp.height);
        const double w = Length(e, "width", vp.width);
        const double h = Length(e, "height", vp.height);
        // -1 marks a radius that is not given. One given radius serves both axes: rx="4" alone
        // makes ry 4 as well.
        double rx = Length(e, "rx", vp.width, -1.0);
        double ry = Length(e, "ry", vp.height, -1.0);
        if (rx < 0.0 && ry >= 0.0)
        {
            rx = ry;
        }
        if (ry < 0.0 && rx >= 0.0)
        {
            ry = rx;
        }
        rx = std::clamp(rx, 0.0, w / 2.0);
        ry = std::clamp(ry, 0.0, h / 2.0);
        if (w <= 0.0 || h <= 0.0)
        {
            return {};
        }
        // A corner needs a radius on both axes to be round. Only three sides are drawn here, and
        // Close adds the fourth.
        if (rx < 1e-5 || ry < 1e-5)
        {
            path.MoveTo(x, y);
            path.LineTo(x + w, y);
            path.LineTo(x + w, y + h);
            path.LineTo(x, y + h);
        }
        else
        {
            // Goes round from the top edge, a straight side and a corner in turn. The control
            // points are measured from the outer corner, hence 1 - KAPPA and not KAPPA.
            path.MoveTo(x + rx, y);
            path.LineTo(x + w - rx, y);
            path.CubicTo(x + w - rx * (1 - KAPPA), y, x + w, y + ry * (1 - KAPPA), x + w, y + ry);
            path.LineTo(x + w, y + h - ry);
            path.CubicTo(x + w, y + h - ry * (1 - KAPPA), x + w - rx * (1 - KAPPA), y + h, x + w - rx, y + h);
            path.LineTo(x + rx, y + h);
            path.CubicTo(x + rx * (1 - KAPPA), y + h, x, y + h - ry * (1 - KAPPA), x, y + h - ry);
            path.LineTo(x, y + ry);
            path.CubicTo(x, y + ry * (1 - KAPPA), x + rx * (1 - KAPPA), y, x + rx, y);
        }
        path.Close();
    }
    else if (name == "circle")
    {
        const double r = Length(e, "r", vp.Diagonal());
        if (r > 0.0)
        {
            AddEllipse(path, Length(e, "cx", vp.width), Length(e, "cy", vp.height), r, r);
        }
    }
    else if (name == "ellipse")
    {
        const double rx = Length(e, "rx", vp.width);
        const double ry = Length(e, "ry", vp.height);
        if (rx > 0.0 && ry > 0.0)
        {
            AddEllipse(path, Length(e, "cx", vp.width), Length(e, "cy", vp.height), rx, ry);
        }
    }
    else if (name == "line")
    {
        path.MoveTo(Length(e, "x1", vp.width), Length(e, "y1", vp.height));
        path.LineTo(Length(e, "x2", vp.width), Length(e, "y2", vp.height));
    }
    else if (name == "polyline" || name == "polygon")
    {
        const std::vector<double> v = ParseNumberList(e.Attribute("points"));
        // Numbers go in pairs and a lone last one is left out: five numbers give two points.
        for (size_t i = 0; i + 1 < v.size(); i += 2)
        {
            if (i == 0)
            {
                path.MoveTo(v[0], v[1]);
            }
            else
            {
                path.LineTo(v[i], v[i + 1]);
            }
        }
        if (name == "polygon")
        {
            path.Close();
        }
    }
    return path.Take();
}

// ---- Bounds ---------------------------------------------------------------

struct Bounds_t
{
    // Least x, least y, greatest x, greatest y. A minimum above the maximum marks the empty box,
    // and the first point added replaces all four.
    double b[4] = {1e300, 1e300, -1e300, -1e300};
    bool IsEmpty() const { return b[0] > b[2]; }
    void Add(double x, double y)
    {
        b[0] = std::min(b[0], x);
        b[1] = std::min(b[1], y);
        b[2] = std::max(b[2], x);
        b[3] = std::max(b[3], y);
    }
    void Add(const Bounds_t& o)
    {
        // Adding the corners of an empty box would stretch this one to 1e300 in all directions.
        if (!o.IsEmpty())
        {
            Add(o.b[0], o.b[1]);
            Add(o.b[2], o.b[3]);
        }
    }
};

double CubicAt(double t, double p0, double p1, double p2, double p3)
{
    const double u = 1.0 - t;
    return u * u * u * p0 + 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t * p3;
}

// The extent of one cubic: its ends and the turning points between them.
void AddCubicBounds(Bounds_t& bounds, const double* p)
{
    // The ends must go in first. The calls below pass p[1] or p[0] as the coordinate that is not
    // of interest, and it changes nothing because it is already inside the box.
    bounds.Add(p[0], p[1]);
    bounds.Add(p[6], p[7]);
    for (int axis = 0; axis < 2; ++axis)
    {
        // With the values 0, 4, 4, 0 on one axis, a is 0, b is -24 and c is 12. The single root is
        // 0.5, where the curve reaches 3 and not the 4 of its control points.
        const double p0 = p[axis];
        const double p1 = p[2 + axis];
        const double p2 = p[4 + axis];
        const double p3 = p[6 + axis];
        // The derivative's coefficients: a t^2 + b t + c.
        const double a = -3.0 * p0 + 9.0 * p1 - 9.0 * p2 + 3.0 * p3;
        const double b = 6.0 * p0 - 12.0 * p1 + 6.0 * p2;
        const double c = 3.0 * p1 - 3.0 * p0;
        double roots[2] = {};
        int count = 0;
        // Without a quadratic term the equation is linear, and the general formula would divide by
        // 0. If b vanishes too, the axis has no turning point.
        if (std::fabs(a) < 1e-12)
        {
            if (std::fabs(b) > 1e-12)
            {
                roots[count++] = -c / b;
            }
        }
        else
        {
            const double disc = b * b - 4.0 * a * c;
            if (disc >= 0.0)
            {
                const double s = std::sqrt(disc);
                roots[count++] = (-b + s) / (2.0 * a);
                roots[count++] = (-b - s) / (2.0 * a);
            }
        }
        for (int i = 0; i < count; ++i)
        {
            // Roots outside this range belong to the curve's extension beyond its ends, and 0 and
            // 1 are the ends themselves.
            if (roots[i] > 0.0 && roots[i] < 1.0)
            {
                const double v = CubicAt(roots[i], p0, p1, p2, p3);
                if (axis == 0)
                {
                    bounds.Add(v, p[1]);
                }
                else
                {
                    bounds.Add(p[0], v);
                }
            }
        }
    }
}

Bounds_t OutlineBounds(const Outline_t& outline)
{
    Bounds_t bounds;
    // Steps by 6 and reads 8, because the last point of a segment is the first of the next.
    for (size_t i = 0; i + 8 <= outline.points.size(); i += 6)
    {
        AddCubicBounds(bounds, &outline.points[i]);
    }
    return bounds;
}

void TransformOutline(Outline_t& outline, const Xform_t& xform)
{
    // Moving the control points is enough and exact, since an affine map of a cubic is the cubic
    // of the mapped points.
    for (size_t i = 0; i + 1 < outline.points.size(); i += 2)
    {
        xform.Apply(outline.points[i], outline.points[i + 1], outline.points[i], outline.points[i + 1]);
    }
}

// ---- Gradients ------------------------------------------------------------

struct GradientDef_t
{
    bool bRadial = false;
    // True for objectBoundingBox, the default in SVG, where coordinates are fractions of the
    // shape's box; false for userSpaceOnUse.
    bool bObjectSpace = true;
    // 0 pad, 1 reflect, 2 repeat.
    int spread = 0;
    Xform_t xform;
    // Each as given, so that the units are resolved against the shape.
    std::string coords[6];
    std::vector<CGUIImageGradientStop_t> stops;
};

// A name's index here is its index in GradientDef_t::coords and in the coord calls of
// MakeGradient, so the orders must stay in step. Null marks an unused slot.
const char* const LINEAR_COORDS[] = {"x1", "y1", "x2", "y2", nullptr, nullptr};
const char* const RADIAL_COORDS[] = {"cx", "cy", "r", "fx", "fy", nullptr};

void ReadStops(const tinyxml2::XMLElement& gradient, std::vector<CGUIImageGradientStop_t>& stops)
{
    for (const tinyxml2::XMLElement* pStop = gradient.FirstChildElement("stop"); pStop != nullptr;
         pStop = pStop->NextSiblingElement("stop"))
    {
        // A stop without a readable offset counts as 0 and is then raised to the offset of the
        // stop before it.
        double offset = 0.0;
        if (const char* pOffset = pStop->Attribute("offset"))
        {
            double v = 0.0;
            const std::string trimmed = Trim(pOffset);
            const char* end = ParseNumber(trimmed.c_str(), v);
            if (end != nullptr)
            {
                offset = *end == '%' ? v / 100.0 : v;
            }
        }
        Qo_UInt32 rgb = 0;
        double opacity = 1.0;
        auto apply = [&](const std::string& name, const std::string& value) {
            if (name == "stop-color")
            {
                ParseColor(Trim(value), rgb);
            }
            else if (name == "stop-opacity")
            {
                opacity = ParseOpacity(value, opacity);
            }
        };
        // Attributes first and the style attribute after them, so that the latter wins, as in
        // StyleOf.
        for (const char* pName : {"stop-color", "stop-opacity"})
        {
            if (const char* pValue = pStop->Attribute(pName))
            {
                apply(pName, pValue);
            }
        }
        if (const char* pStyle = pStop->Attribute("style"))
        {
            ForEachStyleItem(pStyle, apply);
        }
        // Offsets never run backwards.
        offset = std::clamp(offset, 0.0, 1.0);
        if (!stops.empty())
        {
            // Offsets of 0.5 and then 0.3 become 0.5 and 0.5, which gives a sharp change of
            // colour.
            offset = std::max(offset, static_cast<double>(stops.back().fOffset));
        }
        CGUIImageGradientStop_t stop;
        // Alpha sits in the top byte above RRGGBB and is cut, not rounded: red at opacity 0.5
        // gives 127 and so 0x7FFF0000.
        stop.uiColor = static_cast<Qo_UInt32>(opacity * 255.0) << 24 | rgb;
        stop.fOffset = static_cast<float>(offset);
        stops.push_back(stop);
    }
}

// Does the work for one document; Read drives the other methods. It holds references to the root
// and the shape list and pointers to gradient elements, so the XML document must outlive it.
class GeometryReader
{
public:
    GeometryReader(const tinyxml2::XMLElement& root, std::vector<CGUIImageShape_t>& shapes)
        : m_Root(root), m_Shapes(shapes)
    {
    }

    void Read(double& width, double& height, double& originX, double& originY);

private:
    void CollectGradients(const tinyxml2::XMLElement& element);
    bool ResolveGradient(const std::string& id, GradientDef_t& def) const;
    void Walk(const tinyxml2::XMLElement& element, const Style_t& parent);
    void AddShape(const tinyxml2::XMLElement& element, const std::string& name, const Style_t& style);
    bool MakeGradient(const Paint_t& paint, int target, const Bounds_t& local, const Xform_t& xform,
                      CGUIImageGradient_t& gradient) const;
    void ScaleToImage(const Xform_t& view, double strokeScale);

    const tinyxml2::XMLElement& m_Root;
    std::vector<CGUIImageShape_t>& m_Shapes;
    std::map<std::string, const tinyxml2::XMLElement*> m_Gradients;
    Viewport_t m_Viewport;
    // The box around the shapes added so far, in user space; Read falls back on it when the
    // document gives no size.
    Bounds_t m_ImageBounds;
};

void GeometryReader::CollectGradients(const tinyxml2::XMLElement& element)
{
    // Covers the whole tree before Walk starts, so a shape can use a gradient that is defined
    // after it or inside defs, which Walk does not enter.
    for (const tinyxml2::XMLElement* pChild = element.FirstChildElement(); pChild != nullptr;
         pChild = pChild->NextSiblingElement())
    {
        const char* pName = pChild->Name();
        const char* pId = pChild->Attribute("id");
        if (pId != nullptr && (std::strcmp(pName, "linearGradient") == 0 || std::strcmp(pName, "radialGradient") == 0))
        {
            // The first of two equal ids wins.
            m_Gradients.emplace(pId, pChild);
        }
        CollectGradients(*pChild);
    }
}

// The gradient's attributes, each taken from the nearest element of its
// href chain that has it, as SVG inherits them.
bool GeometryReader::ResolveGradient(const std::string& id, GradientDef_t& def) const
{
    auto it = m_Gradients.find(id);
    if (it == m_Gradients.end())
    {
        return false;
    }
    const tinyxml2::XMLElement* pFirst = it->second;
    // The first element alone decides the kind; those further along the chain only lend what is
    // still missing.
    def.bRadial = std::strcmp(pFirst->Name(), "radialGradient") == 0;
    const char* const* coordNames = def.bRadial ? RADIAL_COORDS : LINEAR_COORDS;
    bool bHaveUnits = false;
    bool bHaveSpread = false;
    bool bHaveXform = false;
    bool bHaveCoord[6] = {};
    const tinyxml2::XMLElement* pElement = pFirst;
    // Gradients that refer to each other in a circle end at the limit. The extra rounds change
    // nothing, because a value once found is not replaced.
    for (int chain = 0; pElement != nullptr && chain < MAX_HREF_CHAIN; ++chain)
    {
        if (const char* pUnits = pElement->Attribute("gradientUnits"); pUnits != nullptr && !bHaveUnits)
        {
            def.bObjectSpace = std::strcmp(pUnits, "userSpaceOnUse") != 0;
            bHaveUnits = true;
        }
        if (const char* pSpread = pElement->Attribute("spreadMethod"); pSpread != nullptr && !bHaveSpread)
        {
            def.spread = std::strcmp(pSpread, "reflect") == 0 ? 1 : std::strcmp(pSpread, "repeat") == 0 ? 2 : 0;
            bHaveSpread = true;
        }
        if (const char* pXform = pElement->Attribute("gradientTransform"); pXform != nullptr && !bHaveXform)
        {
            def.xform = ParseTransform(pXform);
            bHaveXform = true;
        }
        // Radial coordinates mean nothing on a linear gradient, and the reverse.
        const bool bSameKind = (std::strcmp(pElement->Name(), "radialGradient") == 0) == def.bRadial;
        for (int i = 0; bSameKind && i < 6; ++i)
        {
            if (coordNames[i] != nullptr && !bHaveCoord[i])
            {
                if (const char* pValue = pElement->Attribute(coordNames[i]))
                {
                    def.coords[i] = pValue;
                    bHaveCoord[i] = true;
                }
            }
        }
        // Stops come as one set from the first element that has any; sets of different elements
        // are not mixed.
        if (def.stops.empty())
        {
            ReadStops(*pElement, def.stops);
        }
        const char* pHref = pElement->Attribute("xlink:href");
        pHref = pHref != nullptr ? pHref : pElement->Attribute("href");
        if (pHref == nullptr || pHref[0] != '#')
        {
            break;
        }
        // A reference to an id that is not a known gradient ends the chain, and the values found
        // so far stay.
        auto next = m_Gradients.find(pHref + 1);
        pElement = next != m_Gradients.end() ? next->second : nullptr;
    }
    // Without stops there is nothing to paint, and MakeGradient calls front() and back() on them
    // once this returns true.
    return !def.stops.empty();
}

void GeometryReader::Read(double& width, double& height, double& originX, double& originY)
{
    CollectGradients(m_Root);
    double attrWidth = 0.0;
    double attrHeight = 0.0;
    // A size in percent has no reference here and counts as none.
    const char* pWidth = m_Root.Attribute("width");
    const char* pHeight = m_Root.Attribute("height");
    if (!ParseLength(pWidth, 0.0, attrWidth) || attrWidth < 0.0)
    {
        attrWidth = 0.0;
    }
    if (!ParseLength(pHeight, 0.0, attrHeight) || attrHeight < 0.0)
    {
        attrHeight = 0.0;
    }
    double view[4] = {};
    bool bViewBox = false;
    const std::vector<double> viewBox = ParseNumberList(m_Root.Attribute("viewBox"));
    // Needs exactly four numbers and a positive size; otherwise the viewBox counts as absent.
    if (viewBox.size() == 4 && viewBox[2] > 0.0 && viewBox[3] > 0.0)
    {
        std::copy(viewBox.begin(), viewBox.end(), view);
        bViewBox = true;
    }
    // Must be set before Walk, as percentages in shapes and gradients are taken of it.
    m_Viewport.width = bViewBox ? view[2] : attrWidth;
    m_Viewport.height = bViewBox ? view[3] : attrHeight;

    Walk(m_Root, Style_t());

    // The viewBox, else the size, else the shapes give the user space shown.
    if (!bViewBox)
    {
        // From here on m_ImageBounds is complete. Each axis is settled by itself, so a document
        // with only a width takes its height from the shapes.
        const bool bBounds = !m_ImageBounds.IsEmpty();
        view[0] = attrWidth > 0.0 || !bBounds ? 0.0 : m_ImageBounds.b[0];
        view[1] = attrHeight > 0.0 || !bBounds ? 0.0 : m_ImageBounds.b[1];
        view[2] = attrWidth > 0.0 || !bBounds ? attrWidth : m_ImageBounds.b[2] - m_ImageBounds.b[0];
        view[3] = attrHeight > 0.0 || !bBounds ? attrHeight : m_ImageBounds.b[3] - m_ImageBounds.b[1];
    }
    width = attrWidth > 0.0 ? attrWidth : view[2];
    height = attrHeight > 0.0 ? attrHeight : view[3];
    // Tells where the image lies in user space when the shapes decided its size: shapes from x =
    // 10 to 30 and no width give a width of 20 and an origin of 10.
    originX = bViewBox ? 0.0 : view[0];
    originY = bViewBox ? 0.0 : view[1];

    // A view without extent gets the scale 0 instead of a division by 0.
    double sx = view[2] > 0.0 ? width / view[2] : 0.0;
    double sy = view[3] > 0.0 ? height / view[3] : 0.0;
    double tx = -view[0];
    double ty = -view[1];
    // preserveAspectRatio: xMidYMid meet unless it says otherwise.
    std::string aspect = m_Root.Attribute("preserveAspectRatio") != nullptr
                             ? Trim(m_Root.Attribute("preserveAspectRatio"))
                             : std::string("xMidYMid meet");
    // With "none" the two axes keep their own scales and the picture is stretched. Without a
    // viewBox the view has the size of the image, so there is nothing to fit.
    if (bViewBox && aspect.compare(0, 4, "none") != 0)
    {
        const bool bSlice = aspect.find("slice") != std::string::npos;
        // The smaller scale shows the whole viewBox and may leave room at the sides; the larger
        // one fills the image and may cut something off.
        const double s = bSlice ? std::max(sx, sy) : std::min(sx, sy);
        auto align = [](const std::string& a, const char* pMin, const char* pMax, double content, double container) {
            if (a.find(pMin) != std::string::npos)
            {
                return 0.0;
            }
            if (a.find(pMax) != std::string::npos)
            {
                return container - content;
            }
            return (container - content) * 0.5;
        };
        sx = sy = s;
        if (s > 0.0)
        {
            // Divided by s because the shift is applied before the scale. A viewBox of 50 by 50 in
            // an image of 200 by 100 has s = 2 and 100 left over in x. Half of that is 50, so tx
            // gains 25, and x = 0 lands at 50.
            tx += align(aspect, "xMin", "xMax", view[2] * s, width) / s;
            ty += align(aspect, "YMin", "YMax", view[3] * s, height) / s;
        }
    }
    // A stroke has one width for both directions, so it gets the mean of the two scales: 2 and 4
    // give 3.
    ScaleToImage(Xform_t::Of(1, 0, 0, 1, tx, ty).Then(Xform_t::Of(sx, 0, 0, sy, 0, 0)), (sx + sy) / 2.0);
}

void GeometryReader::Walk(const tinyxml2::XMLElement& element, const Style_t& parent)
{
    // Definitions and resources draw nothing where they stand.
    static const char* const SKIPPED[] = {"defs",   "clipPath", "mask",  "pattern",        "symbol",
                                          "marker", "style",    "title", "linearGradient", "radialGradient",
                                          "desc",   "metadata", "text",  "use",            "image"};
    for (const tinyxml2::XMLElement* pChild = element.FirstChildElement(); pChild != nullptr;
         pChild = pChild->NextSiblingElement())
    {
        const std::string name = pChild->Name();
        if (std::any_of(std::begin(SKIPPED), std::end(SKIPPED), [&](const char* s) { return name == s; }))
        {
            continue;
        }
        const Style_t style = StyleOf(*pChild, parent);
        if (name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
            name == "polyline" || name == "polygon")
        {
            if (style.bVisible)
            {
                AddShape(*pChild, name, style);
            }
        }
        else if (style.bVisible)
        {
            // Any other element is treated as a group, known or not. A hidden group is not
            // entered, so nothing inside it can make itself visible again.
            Walk(*pChild, style);
        }
    }
}

void GeometryReader::AddShape(const tinyxml2::XMLElement& element, const std::string& name, const Style_t& style)
{
    std::vector<Outline_t> outlines = OutlinesOf(element, name, m_Viewport);
    if (outlines.empty())
    {
        return;
    }
    Bounds_t local;
    Bounds_t bounds;
    CGUIImageShape_t shape;
    for (Outline_t& outline : outlines)
    {
        // The first box is in the shape's own coordinates, which bounding-box gradients refer to,
        // and the second in user space. The outline is changed in place between them, so the order
        // cannot be swapped.
        local.Add(OutlineBounds(outline));
        TransformOutline(outline, style.xform);
        bounds.Add(OutlineBounds(outline));
    }
    const double opacity = std::clamp(style.opacity, 0.0, 1.0);
    // Cut, not rounded: 0.5 gives 127. Solid colours carry this value as their alpha too, while
    // gradient stops hold only their own opacity.
    shape.ubOpacity = static_cast<Qo_UByte>(opacity * 255.0);
    const Qo_UInt32 uiAlpha = static_cast<Qo_UInt32>(shape.ubOpacity) << 24;
    // A solid paint gives the shape's colour, a gradient one a gradient record.
    auto paint = [&](const Paint_t& source, int target, Qo_UInt32& uiColor) {
        if (source.eType == PAINT_COLOR)
        {
            uiColor = uiAlpha | source.uiRgb;
            return true;
        }
        CGUIImageGradient_t gradient;
        // A gradient that cannot be found or has no stops counts as no paint, the same as "none".
        // For a stroke this also means that its width, dashes, cap and join are not filled in.
        if (source.eType == PAINT_GRADIENT && MakeGradient(source, target, local, style.xform, gradient))
        {
            shape.Gradients.push_back(std::move(gradient));
            return true;
        }
        return false;
    };
    const bool bFill = paint(style.fill, 0, shape.uiFillColor);
    const bool bStroke = paint(style.stroke, 1, shape.uiStrokeColor);
    shape.iPaintMode = bFill && bStroke ? 2 : bFill ? 1 : 0;
    shape.iEvenOddFill = style.bEvenOdd ? 1 : 0;
    if (bStroke)
    {
        // The path points have been transformed already, so widths and dashes must be scaled to
        // match.
        const double scale = style.xform.AverageScale();
        shape.fStrokeWidth = static_cast<float>(style.strokeWidth * scale);
        shape.fDashOffset = static_cast<float>(style.dashOffset * scale);
        for (double dash : style.dashes)
        {
            shape.DashLengths.push_back(static_cast<float>(dash * scale));
        }
        shape.iLineCap = style.lineCap;
        shape.iLineJoin = style.lineJoin;
    }
    for (int i = 0; i < 4; ++i)
    {
        // The box of the outlines alone; the width of the stroke is not added.
        shape.afBounds[i] = static_cast<float>(bounds.b[i]);
    }
    for (const Outline_t& outline : outlines)
    {
        CGUIImagePath_t path;
        path.bClosed = outline.bClosed;
        // Each segment with its own start: x0 y0 x1 y1 x2 y2 x3 y3.
        for (size_t i = 0; i + 8 <= outline.points.size(); i += 6)
        {
            // Points shared by two segments are written twice: two segments take 14 numbers in the
            // outline and 16 here.
            for (size_t k = 0; k < 8; ++k)
            {
                path.Points.push_back(static_cast<float>(outline.points[i + k]));
            }
        }
        shape.Paths.push_back(std::move(path));
    }
    m_ImageBounds.Add(bounds);
    m_Shapes.push_back(std::move(shape));
}

// The gradient's forward transform (its own space to user space) is kept in
// the record for now, in double precision beside it; ScaleToImage completes
// and inverts it.
bool GeometryReader::MakeGradient(const Paint_t& paint, int target, const Bounds_t& local, const Xform_t& xform,
                                  CGUIImageGradient_t& gradient) const
{
    GradientDef_t def;
    if (!ResolveGradient(paint.gradientId, def))
    {
        return false;
    }
    gradient = CGUIImageGradient_t();
    gradient.iKind = def.bRadial ? 1 : 0;
    gradient.iSpread = def.spread;
    gradient.iTarget = target;
    // In bounding-box units lengths are fractions of the box, mapped below.
    auto coord = [&](int i, double fallback, double reference) {
        if (def.coords[i].empty())
        {
            return fallback;
        }
        double v = fallback;
        // In box units 0.5 and 50% mean the same. Text that cannot be read gives the fallback,
        // just like a missing coordinate.
        if (def.bObjectSpace)
        {
            const std::string trimmed = Trim(def.coords[i]);
            const char* end = ParseNumber(trimmed.c_str(), v);
            return end == nullptr ? fallback : (*end == '%' ? v / 100.0 : v);
        }
        return ParseLength(def.coords[i].c_str(), reference, v) ? v : fallback;
    };
    // In box units the reference lengths are 1, so the defaults below cover the box: a linear
    // gradient runs from its left edge to its right.
    const double w = def.bObjectSpace ? 1.0 : m_Viewport.width;
    const double h = def.bObjectSpace ? 1.0 : m_Viewport.height;
    const double d = def.bObjectSpace ? 1.0 : m_Viewport.Diagonal();
    Xform_t unit;
    if (def.bRadial)
    {
        const double cx = coord(0, 0.5 * w, w);
        const double cy = coord(1, 0.5 * h, h);
        const double r = coord(2, 0.5 * d, d);
        const double fx = coord(3, cx, w);
        const double fy = coord(4, cy, h);
        // Takes the unit circle around the origin to the gradient's circle.
        unit = Xform_t::Of(r, 0, 0, r, cx, cy);
        if (r != 0.0 && fx / r != 0.0)
        {
            gradient.fFocusX = static_cast<float>(fx / r);
        }
        if (r != 0.0 && fy / r != 0.0)
        {
            gradient.fFocusY = static_cast<float>(fy / r);
        }
    }
    else
    {
        const double x1 = coord(0, 0.0, w);
        const double y1 = coord(1, 0.0, h);
        const double x2 = coord(2, w, w);
        const double y2 = coord(3, 0.0, h);
        // With the matrix below (0, 0) goes to (x1, y1) and (0, 1) to (x1 + dx, y1 + dy), which is
        // (x2, y2). y in gradient space is thus the offset along the gradient.
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        // The gradient's y axis runs along the line from (x1, y1) to (x2, y2).
        unit = Xform_t::Of(dy, -dx, dx, dy, x1, y1);
    }
    // The steps must follow in this order: gradient space, gradientTransform, the shape's box if
    // it applies, and last the shape's own transform.
    Xform_t forward = unit.Then(def.xform);
    if (def.bObjectSpace && !local.IsEmpty())
    {
        // Takes (0, 0) and (1, 1) to opposite corners of the box. The box must be the
        // untransformed one, as xform is applied after it.
        forward = forward.Then(Xform_t::Of(local.b[2] - local.b[0], 0, 0, local.b[3] - local.b[1], local.b[0],
                                           local.b[1]));
    }
    forward = forward.Then(xform);
    for (int i = 0; i < 6; ++i)
    {
        // These six floats carry the forward matrix until ScaleToImage replaces it with the
        // inverse.
        gradient.afTransform[i] = static_cast<float>(forward.t[i]);
    }
    // Stops at 0 and 1 make the ends explicit.
    std::vector<CGUIImageGradientStop_t>& stops = gradient.Stops;
    stops = def.stops;
    // The end colours are repeated: stops at 0.25 and 0.75 become 0, 0.25, 0.75 and 1.
    if (stops.front().fOffset != 0.0f)
    {
        CGUIImageGradientStop_t first = stops.front();
        first.fOffset = 0.0f;
        stops.insert(stops.begin(), first);
    }
    if (stops.back().fOffset != 1.0f)
    {
        CGUIImageGradientStop_t last = stops.back();
        last.fOffset = 1.0f;
        stops.push_back(last);
    }
    return true;
}

void GeometryReader::ScaleToImage(const Xform_t& view, double strokeScale)
{
    // Must run just once per list of shapes: a second run would scale the points again and take
    // the inverted gradient matrices for forward ones.
    for (CGUIImageShape_t& shape : m_Shapes)
    {
        double x = 0.0;
        double y = 0.0;
        // Two corners are enough, because view only moves and scales by factors that are not
        // negative, so the least corner stays the least.
        view.Apply(shape.afBounds[0], shape.afBounds[1], x, y);
        shape.afBounds[0] = static_cast<float>(x);
        shape.afBounds[1] = static_cast<float>(y);
        view.Apply(shape.afBounds[2], shape.afBounds[3], x, y);
        shape.afBounds[2] = static_cast<float>(x);
        shape.afBounds[3] = static_cast<float>(y);
        for (CGUIImagePath_t& path : shape.Paths)
        {
            for (size_t i = 0; i + 1 < path.Points.size(); i += 2)
            {
                view.Apply(path.Points[i], path.Points[i + 1], x, y);
                path.Points[i] = static_cast<float>(x);
                path.Points[i + 1] = static_cast<float>(y);
            }
        }
        for (CGUIImageGradient_t& gradient : shape.Gradients)
        {
            Xform_t forward;
            std::copy(std::begin(gradient.afTransform), std::end(gradient.afTransform), forward.t);
            // Leads from a point of the image back to gradient space, so that a position in the
            // image can be turned into its place in the gradient.
            const Xform_t inverse = forward.Then(view).Inverse();
            for (int i = 0; i < 6; ++i)
            {
                gradient.afTransform[i] = static_cast<float>(inverse.t[i]);
            }
        }
        shape.fStrokeWidth = static_cast<float>(shape.fStrokeWidth * strokeScale);
        shape.fDashOffset = static_cast<float>(shape.fDashOffset * strokeScale);
        for (float& dash : shape.DashLengths)
        {
            dash = static_cast<float>(dash * strokeScale);
        }
    }
}
} // namespace

CGUISvgGeometryReader::Result_t CGUISvgGeometryReader::Read(const char* pText, size_t length)
{
    // Results of an earlier call are cleared first, so the object can be used again and a failed
    // call leaves no shapes and a size of 0.
    m_Width = 0.0;
    m_Height = 0.0;
    m_OriginX = 0.0;
    m_OriginY = 0.0;
    m_Shapes.clear();
    tinyxml2::XMLDocument document;
    if (pText == nullptr || document.Parse(pText, length) != tinyxml2::XML_SUCCESS)
    {
        return RESULT_NOT_SVG;
    }
    const tinyxml2::XMLElement* pRoot = document.RootElement();
    // The name is compared as written, so a root with a namespace prefix is refused.
    if (pRoot == nullptr || std::strcmp(pRoot->Name(), "svg") != 0)
    {
        return RESULT_NOT_SVG;
    }
    // The reader points into the document, and both end with this call.
    GeometryReader reader(*pRoot, m_Shapes);
    reader.Read(m_Width, m_Height, m_OriginX, m_OriginY);
    // Also the result for an svg element that holds no shapes; the list is then empty.
    return RESULT_READ;
}

#endif // VELTRA_PLAYER_BUILD
