/*
 * Lets a composite's children flow within the composite's own area, with a stored base point
 * choosing the direction. DoLayout hands the work to CGUILayoutUtils once PrepareLayout agrees and
 * a composite is associated.
 */
#include "CGUILayouterList.h"

#include "CGUICompositeObject.h"
#include "CGUILayoutUtils.h"
#include "CGUIRect.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "LayouterClassID.h"

namespace
{
const unsigned LIST_VERSION = 2;
}

CGUILayouterList::CGUILayouterList() : m_iListBasePoint(CGUILayoutUtils::LIST_ALIGN_HORIZONTAL)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayouterList");
    SetClassTagName(ClassTagName);
}

#ifndef VELTRA_PLAYER_BUILD
// The layout runs last, after the base class has the object and the base point is set, because
// DoLayout reads both.
CGUILayouterList::CGUILayouterList(CGUIObject* pObject, int iListBasePoint, bool bTakeOverParentLayout)
    : CGUIGroupLayouter(pObject, bTakeOverParentLayout), m_iListBasePoint(iListBasePoint)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayouterList");
    SetClassTagName(ClassTagName);
    DoLayout(REASON_ALL);
}
#endif

// The area starts at 0, 0 because children are placed relative to their composite, not to the
// screen.
void CGUILayouterList::DoLayout(const int&)
{
    if (!PrepareLayout())
        return;
    if (CGUICompositeObject* pComposite = AssociatedComposite())
        CGUILayoutUtils::ArrangeInFlow(pComposite,
                                       CGUIRect(0.0f, 0.0f, pComposite->GetWidth(), pComposite->GetHeight()), false,
                                       m_iListBasePoint);
}

void CGUILayouterList::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "LayouterClassID", LAYOUTER_LIST, LIST_VERSION);
    WriteGroupPart();
    CGUIStreamWriter::GetInstance()->WriteInt(m_iListBasePoint, "ListBasePoint");
    WriteClassFooter(bWriteClassID);
}

// The group part is read exactly once, before the base point from version 2 on and after it in
// older blocks.
void CGUILayouterList::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(LIST_VERSION, 0);
    // Version 1 had the group part last.
    if (uiVersion >= 2)
        ReadGroupPart();
    m_iListBasePoint = CGUIStreamReader::GetInstance()->ReadInt("ListBasePoint");
    if (uiVersion < 2)
        ReadGroupPart();
}
