#ifndef CGUISVGGEOMETRYREADER_H
#define CGUISVGGEOMETRYREADER_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageData.h"

#include <cstddef>
#include <vector>

// Reads the geometry of an SVG document into the shape records that travel
// with a decoded vector image: every path, rect, circle, ellipse, line,
// polyline and polygon outside the definition elements, in document order,
// with its paint, stroke and gradients, its outline as cubic segments in
// image pixels (transforms, the viewBox and preserveAspectRatio applied) and
// its tight bounds. Lengths are in px at 96 dots per inch.
//
// A gradient record's transform maps image pixels into the gradient's own
// space: for a linear gradient the stop offset is the y coordinate there,
// for a radial one the distance from the origin.
//
// Styles come from presentation attributes and the style attribute, passed
// down from the enclosing groups; style sheets, <use>, text and markers are
// not read.
class CGUISvgGeometryReader
{
public:
    enum Result_t
    {
        // Not well-formed XML, or the root is not <svg>.
        RESULT_NOT_SVG,
        RESULT_READ
    };

    CGUISvgGeometryReader() = default;

    // The text need not end in a 0 byte. Each call starts afresh.
    Result_t Read(const char* pText, size_t length);

    // The image's size in px: the root's width and height, else the
    // viewBox's, else the extent of the shapes.
    double GetWidth() const { return m_Width; }
    double GetHeight() const { return m_Height; }
    // Where the image's top left corner lies in the document's user space
    // when neither a size nor a viewBox places it: the shapes' minimum.
    double GetOriginX() const { return m_OriginX; }
    double GetOriginY() const { return m_OriginY; }
    std::vector<CGUIImageShape_t>& GetShapes() { return m_Shapes; }

private:
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_OriginX = 0.0;
    double m_OriginY = 0.0;
    std::vector<CGUIImageShape_t> m_Shapes;
};

#endif // VELTRA_PLAYER_BUILD

#endif
