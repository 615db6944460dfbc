#include "CGUIRect.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "Qo_String.h"

#include <cstdint>
#include <utility>

namespace
{
constexpr int32_t CurrentClassVersion = 1;
}

CGUIRect::CGUIRect(const CGUIPoint& topLeft, float fWidth, float fHeight)
    : CGUIRect(topLeft.x, topLeft.y, topLeft.x + fWidth, topLeft.y + fHeight)
{
}

CGUIRect& CGUIRect::Union(const CGUIRect& other)
{
    if (!other.valid)
    {
        return *this;
    }
    if (!valid)
    {
        *this = other;
        return *this;
    }
    if (other.x1 < x1) x1 = other.x1;
    if (other.y1 < y1) y1 = other.y1;
    if (other.x2 > x2) x2 = other.x2;
    if (other.y2 > y2) y2 = other.y2;
    return *this;
}

CGUIRect& CGUIRect::Move(const CGUIPoint& offset)
{
    return Move(offset.x, offset.y);
}

CGUIRect& CGUIRect::MoveTo(float fX, float fY)
{
    return Move(fX - x1, fY - y1);
}

CGUIRect& CGUIRect::Normalize()
{
    // An ordered rectangle needs nothing, and an invalid one is left alone: a
    // constructor already judged its corners, and swapping them would turn an
    // area that was refused into one that is accepted.
    if ((x1 < x2 && y1 < y2) || !valid)
    {
        return *this;
    }
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    valid = CornersDescribeArea(x1, y1, x2, y2);
    return *this;
}

void CGUIRect::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Signed on purpose: every version up to the current one, 0 and negative
    // ones included, has the same layout.
    const int32_t version = pReader->ReadInt("ClassVersion");
    if (version > CurrentClassVersion)
    {
        const Qo_String none;
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("ERROR: "),
            Qo_String("CGUIRect::ReadFromStream: Incompatible class version! Current version is ") +
                Qo_String(static_cast<int>(CurrentClassVersion)) + ", read version is " +
                Qo_String(static_cast<int>(version)) + ".\n",
            none, none);
        throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()), Qo_String(),
                                     Qo_String());
    }
    // All four values are read before anything is stored, so a read that
    // throws leaves the rectangle as it was.
    const float fX = pReader->ReadFloat("X");
    const float fY = pReader->ReadFloat("Y");
    const float fWidth = pReader->ReadFloat("Width");
    const float fHeight = pReader->ReadFloat("Height");
    *this = CGUIRect(fX, fY, fX + fWidth, fY + fHeight);
}

void CGUIRect::WriteToStream() const
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(CurrentClassVersion, "ClassVersion");
    pWriter->WriteFloat(x1, "X");
    pWriter->WriteFloat(y1, "Y");
    pWriter->WriteFloat(GetWidth(), "Width");
    pWriter->WriteFloat(GetHeight(), "Height");
}
