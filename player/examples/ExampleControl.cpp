/*
 * Draws a rectangle with a border in two colours, and makes the control known to the
 * custom-extension factory during static initialisation. Three stream layouts can be read but only
 * the newest is written, so an older control changes layout when it is saved. The colours live in
 * the base object's colour entries, where DoDraw looks them up on each draw; the border width is
 * the only value kept here.
 */
#include "ExampleControl.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "CustomExtensionFactory.h"

#include <new>

namespace
{
const Qo_UInt32 EXAMPLE_CONTROL_VERSION = 3;
// Version 1 has the colours and the border width in front of the object part and no group tags.
const Qo_UInt32 EXAMPLE_CONTROL_OLDEST_VERSION = 1;
// Version 2 has the fixed colours of version 1 after the object part;
// version 3 may bind them to properties.
const Qo_UInt32 FIRST_VERSION_OBJECT_FIRST = 2;
const char* const GROUP_TAG = "ExampleControl";
const char* const GROUP_END_TAG = "/ExampleControl";
const Qo_UInt32 DEFAULT_INNER_COLOR = 0xFFFF0000u;
const Qo_UInt32 DEFAULT_BORDER_COLOR = 0xFF00FF00u;

CGUIObject* CreateExampleControl()
{
    return new (std::nothrow) ExampleControl();
}

const bool s_bExampleControlRegistered = CustomExtensionFactory::GetInstance()->AddControlEntry(
    CustomExtensionFactory::ControlEntry_t{ExampleControl::CLASS_ID, "ExampleControl", &CreateExampleControl});
} // namespace

ExampleControl::ExampleControl()
    : CGUIObject(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, ObjectHandle_t(0)), m_fBorderWidth(1.0f)
{
    SetTagName("ExampleControl");
    SetColorEntry(INNER_COLOR, false, DEFAULT_INNER_COLOR, 0);
    SetColorEntry(BORDER_COLOR, false, DEFAULT_BORDER_COLOR, 0);
}

ExampleControl::~ExampleControl() = default;

void ExampleControl::ReadFromStream()
{
    // The version found in the stream, not the current one, selects the layout below.
    const Qo_UInt32 uiVersion = ReadAndCheckClassVersion(EXAMPLE_CONTROL_VERSION, EXAMPLE_CONTROL_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ColorOrProperty_t inner;
    ColorOrProperty_t border;
    // The control's own values are collected in locals and stored after the last read. If a read
    // throws, colours and border width stay as they were, though the object part may have been
    // read by then.
    float fBorderWidth = 0.0f;
    if (uiVersion >= FIRST_VERSION_OBJECT_FIRST)
    {
        CGUIObject::ReadFromStream();
        pReader->DeleteCommentTag(GROUP_TAG);
        if (uiVersion == FIRST_VERSION_OBJECT_FIRST)
        {
            // This version holds plain hex colours, so the property part is set to 0, which means
            // a fixed colour.
            inner = ColorOrProperty_t{0, pReader->ReadHex("InnerColor")};
            border = ColorOrProperty_t{0, pReader->ReadHex("BorderColor")};
        }
        else
        {
            inner = pReader->ReadColor("InnerColor");
            border = pReader->ReadColor("BorderColor");
        }
        fBorderWidth = pReader->ReadFloat("BorderWidth");
        pReader->DeleteCommentTag(GROUP_END_TAG);
    }
    else
    {
        inner = ColorOrProperty_t{0, pReader->ReadHex("InnerColor")};
        border = ColorOrProperty_t{0, pReader->ReadHex("BorderColor")};
        fBorderWidth = pReader->ReadFloat("BorderWidth");
        // In this layout the object part comes last; reading it earlier would meet the colour
        // elements instead.
        CGUIObject::ReadFromStream();
    }
    SetColorOrProperty(INNER_COLOR, inner);
    SetColorOrProperty(BORDER_COLOR, border);
    m_fBorderWidth = fBorderWidth;
}

void ExampleControl::WriteToStream(const bool& bWriteClassID)
{
    // The header carries the newest version whatever was read, so the elements below must match
    // what ReadFromStream expects for version 3: object part first, then the tagged group.
    WriteClassHeader(bWriteClassID, "ControlClassID", CLASS_ID, EXAMPLE_CONTROL_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(GROUP_TAG);
    pWriter->WriteColor(GetColorOrProperty(INNER_COLOR), "InnerColor");
    pWriter->WriteColor(GetColorOrProperty(BORDER_COLOR), "BorderColor");
    pWriter->WriteFloat(m_fBorderWidth, "BorderWidth");
    pWriter->WriteCommentTag(GROUP_END_TAG);
    WriteClassFooter(bWriteClassID);
}

// The border is not drawn as four strips: the whole area is filled in the border colour, then a
// smaller rectangle is painted over it. The order of the two fills therefore matters.
bool ExampleControl::DoDraw()
{
    CGfxWrap* pGfxWrap = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    CGUIRect area(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight());
    // A width of 0 skips the first fill and leaves the area at full size for the inner colour.
    if (m_fBorderWidth != 0.0f)
    {
        // For an object at 10, 20 of size 100 x 50 the border fill covers 10, 20 to 110, 70; with
        // a border width of 2 the inner fill then covers 12, 22 to 108, 68.
        pGfxWrap->SetForegroundColor(GetColor(BORDER_COLOR));
        pGfxWrap->FilledRect(area);
        // A negative width reaches beyond the object.
        area = CGUIRect(area.x1 + m_fBorderWidth, area.y1 + m_fBorderWidth, area.x2 - m_fBorderWidth,
                        area.y2 - m_fBorderWidth);
    }
    pGfxWrap->SetForegroundColor(GetColor(INNER_COLOR));
    pGfxWrap->FilledRect(area);
    return true;
}
