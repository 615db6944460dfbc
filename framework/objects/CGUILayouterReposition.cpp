/*
 * Stacks a composite's children along an edge, using a stored base point, gap, border and resize
 * flag. DoLayout passes these to CGUILayoutUtils after PrepareLayout has agreed, and the
 * constructor already runs it once. The stream functions keep the same settings in a versioned
 * block.
 */
#include "CGUILayouterReposition.h"

#include "CGUILayoutUtils.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "LayouterClassID.h"

namespace
{
const unsigned REPOSITION_VERSION = 3;
}

CGUILayouterReposition::CGUILayouterReposition(CGUIObject* pObject, const int& iBasePoint, const float& fGap,
                                               bool bTakeOverParentLayout)
    : CGUIGroupLayouter(pObject, bTakeOverParentLayout),
      m_iBasePoint(iBasePoint),
      m_fGapBetweenChildren(fGap),
      m_fBorderSpace(0.0f),
      m_bResizeObject(true)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayouterReposition");
    SetClassTagName(ClassTagName);
    // Must stay the last step, since the layout reads the settings initialised above.
    DoLayout(REASON_ALL);
}

// The reason plays no part; the whole stack is laid out again.
void CGUILayouterReposition::DoLayout(const int&)
{
    if (!PrepareLayout())
        return;
    if (CGUICompositeObject* pComposite = AssociatedComposite())
        CGUILayoutUtils::RepositionChildren(pComposite, m_fBorderSpace, m_fGapBetweenChildren, m_iBasePoint,
                                            m_bResizeObject, true);
}

void CGUILayouterReposition::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteClassHeader(bWriteClassID, "LayouterClassID", LAYOUTER_REPOSITION, REPOSITION_VERSION);
    WriteGroupPart();
    pWriter->WriteInt(m_iBasePoint, "BasePoint");
    pWriter->WriteFloat(m_fGapBetweenChildren, "GapBetweenChildren");
    pWriter->WriteFloat(m_fBorderSpace, "BorderSpace");
    pWriter->WriteBool(m_bResizeObject, "ResizeObject");
    WriteClassFooter(bWriteClassID);
}

// A version 2 block, for example, gives base point, gap, border and resize flag and then the group
// part, while version 3 starts with the group part. The fields must be taken in this order, as the
// writer put them down one after the other.
void CGUILayouterReposition::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const uint32_t uiVersion = ReadAndCheckClassVersion(REPOSITION_VERSION, 0);
    // Versions 1 and 2 had the group part last; version 1 had no
    // ResizeObject and keeps the current value.
    if (uiVersion >= 3)
        ReadGroupPart();
    m_iBasePoint = pReader->ReadInt("BasePoint");
    m_fGapBetweenChildren = pReader->ReadFloat("GapBetweenChildren");
    m_fBorderSpace = pReader->ReadFloat("BorderSpace");
    if (uiVersion >= 2)
        m_bResizeObject = pReader->ReadBool("ResizeObject");
    if (uiVersion < 3)
        ReadGroupPart();
}
