/*
 * Stores three layout settings, a base point, a gap and a border, and hands them to the shared
 * layout helper on request. The constructors all go through Init, which fills the settings but
 * moves no child. Writing uses one stream layout, while reading also accepts older ones: each path
 * collects the values in locals, and one common tail stores them and arranges the children.
 */
#include "CGUIRepositionCompositeObject.h"

#include "CGUILayoutUtils.h"
#include "CGUIRect.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned REPOSITION_CLASS_VERSION = 3;
} // namespace

CGUIRepositionCompositeObject::CGUIRepositionCompositeObject() : CGUICompositeObject()
{
    // Until a stream or a setter supplies another base point, a call to RepositionChildren leaves
    // the children where they are.
    Init(NO_ARRANGEMENT, 0.0f);
}

CGUIRepositionCompositeObject::CGUIRepositionCompositeObject(CGUICompositeObject* pParent, const float& fX,
                                                             const float& fY, const float& fWidth,
                                                             const float& fHeight, const Qo_Int32& iBasePoint,
                                                             const float& fGapBetweenChildren,
                                                             const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(iBasePoint, fGapBetweenChildren);
}

CGUIRepositionCompositeObject::CGUIRepositionCompositeObject(CGUICompositeObject* pParent, const CGUIRect& rect,
                                                             const Qo_Int32& iBasePoint,
                                                             const float& fGapBetweenChildren,
                                                             const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, rect, objectID)
{
    Init(iBasePoint, fGapBetweenChildren);
}

CGUIRepositionCompositeObject::~CGUIRepositionCompositeObject() = default;

void CGUIRepositionCompositeObject::Init(Qo_Int32 iBasePoint, float fGapBetweenChildren)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRepositionCompositeObject");
    SetClassTagName(ClassTagName);
    m_iBasePoint = iBasePoint;
    m_fGapBetweenChildren = fGapBetweenChildren;
    // No constructor takes a border, so a caller that wants one sets it afterwards and then
    // arranges.
    m_fBorderSpace = 0.0f;
}

void CGUIRepositionCompositeObject::RepositionChildren()
{
    // Border and gap are both floats, so swapping them would still compile; the border goes first.
    CGUILayoutUtils::RepositionChildren(this, m_fBorderSpace, m_fGapBetweenChildren, m_iBasePoint, true, true);
}

void CGUIRepositionCompositeObject::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_REPOSITION_COMPOSITE_OBJECT, REPOSITION_CLASS_VERSION);
    // The base gets false because the header written above already identifies this object.
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIRepositionCompositeObject");
    // Order and names must match readValues; a further field needs a higher class version and its
    // own branch in ReadFromStream.
    pWriter->WriteInt(m_iBasePoint, "BasePoint");
    pWriter->WriteFloat(m_fGapBetweenChildren, "GapBetweenChildren");
    pWriter->WriteFloat(m_fBorderSpace, "BorderSpace");
    pWriter->WriteCommentTag("/GUIRepositionCompositeObject");
    WriteClassFooter(bWriteClassID);
}

void CGUIRepositionCompositeObject::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(REPOSITION_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    Qo_Int32 iBasePoint = 0;
    float fGap = 0.0f;
    float fBorder = 0.0f;
    const auto readValues = [&] {
        iBasePoint = pReader->ReadInt("BasePoint");
        fGap = pReader->ReadFloat("GapBetweenChildren");
        fBorder = pReader->ReadFloat("BorderSpace");
    };
    // Up to version 1 the values come first; from version 3 they are
    // grouped under the class name.
    if (uiVersion <= 1)
    {
        readValues();
        CGUICompositeObject::ReadFromStream();
    }
    else
    {
        // Version 2 falls between the two layouts: the base block comes first, as in version 3,
        // but the values follow without surrounding tags.
        CGUICompositeObject::ReadFromStream();
        if (uiVersion >= 3)
            pReader->DeleteCommentTag("GUIRepositionCompositeObject");
        readValues();
        if (uiVersion >= 3)
            pReader->DeleteCommentTag("/GUIRepositionCompositeObject");
    }
    m_iBasePoint = iBasePoint;
    m_fGapBetweenChildren = fGap;
    m_fBorderSpace = fBorder;
    // Comes last because arranging needs the settings just stored.
    RepositionChildren();
}
