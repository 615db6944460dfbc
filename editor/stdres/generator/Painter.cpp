/*
 * Wraps cairo and librsvg for drawing small images. The shape functions build a path, set the
 * colour and fill or stroke at once, which leaves the path empty but the colour and line width set
 * on the context. IconTheme finds SVG files by name, keeps the loaded handles and paints an icon's
 * shape in a given colour. Canvas owns a surface with its context and saves the result as PNG.
 */
#include "Painter.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <filesystem>

namespace stdres
{

// Maps each byte from 0 to 255 onto 0.0 to 1.0: 0x50A0A0A0 gives an alpha of 80/255, about 0.31,
// and about 0.63 for each colour part.
Colour_t Argb(std::uint32_t uiArgb)
{
    return {static_cast<double>((uiArgb >> 16) & 0xFFu) / 255.0, static_cast<double>((uiArgb >> 8) & 0xFFu) / 255.0,
            static_cast<double>(uiArgb & 0xFFu) / 255.0, static_cast<double>((uiArgb >> 24) & 0xFFu) / 255.0};
}

// Multiplies the opacity instead of replacing it: 0.6 on a colour of alpha 0.5 gives 0.3.
Colour_t WithAlpha(const Colour_t& colour, double dAlpha)
{
    return {colour.r, colour.g, colour.b, colour.a * dAlpha};
}

void SetColour(cairo_t* pCr, const Colour_t& colour)
{
    cairo_set_source_rgba(pCr, colour.r, colour.g, colour.b, colour.a);
}

// Adds a closed path and leaves filling or stroking to the caller. Cairo joins the four corner
// arcs with straight lines, which become the sides. The radius is cut to half the shorter side: a
// 32 by 6 shape gets at most 3, which makes its ends half circles.
void RoundedRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, double dRadius)
{
    const double dR = std::fmin(dRadius, std::fmin(dWidth, dHeight) / 2.0);
    cairo_new_sub_path(pCr);
    cairo_arc(pCr, dX + dWidth - dR, dY + dR, dR, -M_PI / 2.0, 0.0);
    cairo_arc(pCr, dX + dWidth - dR, dY + dHeight - dR, dR, 0.0, M_PI / 2.0);
    cairo_arc(pCr, dX + dR, dY + dHeight - dR, dR, M_PI / 2.0, M_PI);
    cairo_arc(pCr, dX + dR, dY + dR, dR, M_PI, 3.0 * M_PI / 2.0);
    cairo_close_path(pCr);
}

void FillRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, const Colour_t& colour)
{
    cairo_rectangle(pCr, dX, dY, dWidth, dHeight);
    SetColour(pCr, colour);
    cairo_fill(pCr);
}

void FillRoundedRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, double dRadius,
                     const Colour_t& colour)
{
    RoundedRect(pCr, dX, dY, dWidth, dHeight, dRadius);
    SetColour(pCr, colour);
    cairo_fill(pCr);
}

void StrokeRoundedRect(cairo_t* pCr, double dX, double dY, double dWidth, double dHeight, double dRadius,
                       double dLineWidth, const Colour_t& colour)
{
    // Cairo centres a stroke on its path, so the path moves in by half the line. For width 16 and
    // a line of 1 it runs from 0.5 to 15.5, and the line covers 0 to 16 at its outer edges.
    const double dHalf = dLineWidth / 2.0;
    RoundedRect(pCr, dX + dHalf, dY + dHalf, dWidth - dLineWidth, dHeight - dLineWidth,
                std::fmax(0.0, dRadius - dHalf));
    SetColour(pCr, colour);
    cairo_set_line_width(pCr, dLineWidth);
    cairo_stroke(pCr);
}

void FillCircle(cairo_t* pCr, double dCentreX, double dCentreY, double dRadius, const Colour_t& colour)
{
    cairo_new_sub_path(pCr);
    cairo_arc(pCr, dCentreX, dCentreY, dRadius, 0.0, 2.0 * M_PI);
    SetColour(pCr, colour);
    cairo_fill(pCr);
}

void StrokeCircle(cairo_t* pCr, double dCentreX, double dCentreY, double dRadius, double dLineWidth,
                  const Colour_t& colour)
{
    cairo_new_sub_path(pCr);
    cairo_arc(pCr, dCentreX, dCentreY, dRadius, 0.0, 2.0 * M_PI);
    SetColour(pCr, colour);
    cairo_set_line_width(pCr, dLineWidth);
    cairo_stroke(pCr);
}

// The line cap is taken from the context as it stands; callers that want round ends set it before
// the call.
void Line(cairo_t* pCr, double dX1, double dY1, double dX2, double dY2, double dWidth, const Colour_t& colour)
{
    cairo_move_to(pCr, dX1, dY1);
    cairo_line_to(pCr, dX2, dY2);
    SetColour(pCr, colour);
    cairo_set_line_width(pCr, dWidth);
    cairo_stroke(pCr);
}

// --- icon theme ------------------------------------------------------------------------

IconTheme::IconTheme(const std::string& folder) : m_Folder(folder) {}

IconTheme::~IconTheme()
{
    for (auto& [name, pHandle] : m_Handles)
    {
        // Icons that could not be loaded are stored as null and have nothing to release.
        if (pHandle != nullptr)
            g_object_unref(pHandle);
    }
}

// Looks for scalable/<category>/<name>-symbolic.svg and returns the first hit. The order of the
// categories is unspecified, so a name should exist in one of them only. A folder that cannot be
// opened gives an empty string.
std::string IconTheme::FindFile(const std::string& name) const
{
    const std::filesystem::path scalable = std::filesystem::path(m_Folder) / "scalable";
    std::error_code error;
    for (const auto& category : std::filesystem::directory_iterator(scalable, error))
    {
        const std::filesystem::path file = category.path() / (name + "-symbolic.svg");
        if (std::filesystem::is_regular_file(file, error))
            return file.string();
    }
    return std::string();
}

bool IconTheme::Draw(cairo_t* pCr, const std::string& name, double dX, double dY, double dSize, const Colour_t& colour)
{
    auto found = m_Handles.find(name);
    if (found == m_Handles.end())
    {
        const std::string file = FindFile(name);
        GError* pError = nullptr;
        RsvgHandle* pHandle = file.empty() ? nullptr : rsvg_handle_new_from_file(file.c_str(), &pError);
        if (pError != nullptr)
            g_error_free(pError);
        // A null handle is stored too, so a missing icon is searched for on disk just once.
        found = m_Handles.emplace(name, pHandle).first;
    }
    auto* pHandle = static_cast<RsvgHandle*>(found->second);
    if (pHandle == nullptr)
        return false;

    // The icon's shape alone, then painted in the colour through it.
    const int iSize = static_cast<int>(std::ceil(dSize));
    cairo_surface_t* pMask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iSize, iSize);
    cairo_t* pMaskCr = cairo_create(pMask);
    const RsvgRectangle viewport = {0.0, 0.0, dSize, dSize};
    GError* pError = nullptr;
    const bool bDrawn = rsvg_handle_render_document(pHandle, pMaskCr, &viewport, &pError) != FALSE;
    if (pError != nullptr)
        g_error_free(pError);
    cairo_destroy(pMaskCr);
    if (bDrawn)
    {
        SetColour(pCr, colour);
        // Only the mask's alpha counts, so the colours inside the SVG file have no effect.
        cairo_mask_surface(pCr, pMask, dX, dY);
    }
    cairo_surface_destroy(pMask);
    return bDrawn;
}

// --- canvas ----------------------------------------------------------------------------

Canvas::Canvas(int iWidth, int iHeight)
    : m_iWidth(iWidth), m_iHeight(iHeight),
      m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iWidth, iHeight)), m_pCr(cairo_create(m_pSurface))
{
}

Canvas::~Canvas()
{
    cairo_destroy(m_pCr);
    cairo_surface_destroy(m_pSurface);
}

bool Canvas::Save(const std::string& path) const
{
    std::error_code error;
    // The error is ignored here because writing the PNG fails as well when the folder is missing,
    // and that result is returned.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    cairo_surface_flush(m_pSurface);
    return cairo_surface_write_to_png(m_pSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace stdres
