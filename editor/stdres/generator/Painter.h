#ifndef STDRES_PAINTER_H
#define STDRES_PAINTER_H

// Drawing for the generator of the editor's images: colours, shapes, the
// symbolic icons of the icon theme in a chosen colour, and PNG files.

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>

namespace stdres
{

struct Colour_t
{
    double r;
    double g;
    double b;
    double a;
};

// From 0xAARRGGBB.
Colour_t Argb(std::uint32_t uiArgb);
Colour_t WithAlpha(const Colour_t& colour, double dAlpha);

// The editor's dark skin.
namespace skin
{
inline const Colour_t PANEL = Argb(0xFF535353u);
inline const Colour_t DARK = Argb(0xFF3B3B3Bu);
inline const Colour_t DARKER = Argb(0xFF2C2C2Cu);
inline const Colour_t EDGE = Argb(0xFF6A6A6Au);
inline const Colour_t HOVER = Argb(0xFF636363u);
inline const Colour_t ACCENT = Argb(0xFF0596F4u);
inline const Colour_t ACCENT_LIGHT = Argb(0xFF5BBCFFu);
inline const Colour_t ACCENT_DARK = Argb(0xFF0476C0u);
inline const Colour_t SELECTED = Argb(0xFF23506Eu);
inline const Colour_t ICON = Argb(0xFFD6D6D6u);
inline const Colour_t ICON_BRIGHT = Argb(0xFFFFFFFFu);
inline const Colour_t ICON_DIM = Argb(0xFF707070u);
inline const Colour_t TEXT = Argb(0xFFE8E8E8u);
inline const Colour_t RED = Argb(0xFFE5483Fu);
inline const Colour_t GREEN = Argb(0xFF4CAF50u);
inline const Colour_t YELLOW = Argb(0xFFF2C037u);
} // namespace skin

void SetColour(cairo_t* pCr, const Colour_t& colour);
void FillRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, const Colour_t& colour);
void RoundedRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, double dRadius);
void FillRoundedRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, double dRadius,
                     const Colour_t& colour);
// A rounded frame whose line of the width lies inside the rectangle.
void StrokeRoundedRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, double dRadius,
                       double dLineWidth, const Colour_t& colour);
void FillCircle(cairo_t* pCr, double dCentreX, double dCentreY, double dRadius, const Colour_t& colour);
void StrokeCircle(cairo_t* pCr, double dCentreX, double dCentreY, double dRadius, double dLineWidth,
                  const Colour_t& colour);
void Line(cairo_t* pCr, double dX1, double dY1, double dX2, double dY2, double dWidth, const Colour_t& colour);

// The symbolic icons of an icon theme, drawn through their shape only, in
// any colour.
class IconTheme
{
public:
    explicit IconTheme(const std::string& folder);
    ~IconTheme();
    IconTheme(const IconTheme&) = delete;
    IconTheme& operator=(const IconTheme&) = delete;

    // Draws the icon of the name (without "-symbolic") into the square;
    // false when the theme has no such icon or it cannot be read.
    bool Draw(cairo_t* pCr, const std::string& name, double dX, double dY, double dSize, const Colour_t& colour);

private:
    std::string FindFile(const std::string& name) const;

    std::string m_Folder;
    std::map<std::string, void*> m_Handles;
};

// An image of the size, transparent, with a context to draw into it.
class Canvas
{
public:
    Canvas(int iWidth, int iHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return m_pCr; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    // Writes the PNG file, making its folders; false on failure.
    bool Save(const std::string& path) const;

private:
    int m_iWidth;
    int m_iHeight;
    cairo_surface_t* m_pSurface;
    cairo_t* m_pCr;
};

} // namespace stdres

#endif
