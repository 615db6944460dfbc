/*
 * Derives an object's position and size from its parent's size by four independent factors. The
 * constructor and ReadFromStream fill the factors and DoLayout applies them through the object's
 * setters, in the same way for each reason. A factor that is negative switches its coordinate off,
 * so an object can, for instance, follow the parent's width and keep its own height.
 */
#include "CGUILayouterPercentage.h"

#include "CGUICompositeObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "LayouterClassID.h"

namespace
{

const unsigned LAYOUTER_PERCENTAGE_VERSION = 1;

} // namespace

CGUILayouterPercentage::CGUILayouterPercentage(CGUIObject* pObject, float fX, float fY, float fWidth, float fHeight)
    : CGUILayouter(pObject), m_fXPercentage(fX), m_fYPercentage(fY), m_fWidthPercentage(fWidth),
      m_fHeightPercentage(fHeight)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayouterPercentage");
    SetClassTagName(ClassTagName);
}

bool CGUILayouterPercentage::IsDrivenByParent()
{
    return true;
}

// In a parent of 400 by 200, factors 0.25, -1, 0.5 and 1 give x 100, an untouched y, width 200 and
// height 200. Without an object or a parent nothing happens.
void CGUILayouterPercentage::DoLayout(const int&)
{
    if (m_pAssociatedObject == nullptr || m_pAssociatedObject->GetParent() == nullptr)
        return;
    CGUIObject* pObject = m_pAssociatedObject;
    const CGUICompositeObject* pParent = pObject->GetParent();
    // Written as "at least 0" so that a NaN factor, which compares false,
    // leaves its coordinate alone like a negative one.
    if (m_fXPercentage >= 0.0f)
        pObject->SetXPos(m_fXPercentage * pParent->GetWidth());
    if (m_fYPercentage >= 0.0f)
        pObject->SetYPos(m_fYPercentage * pParent->GetHeight());
    if (m_fWidthPercentage >= 0.0f)
        pObject->SetWidth(m_fWidthPercentage * pParent->GetWidth());
    if (m_fHeightPercentage >= 0.0f)
        pObject->SetHeight(m_fHeightPercentage * pParent->GetHeight());
    // Marks the area the object was last shown in; its next UpdateGeometry then marks the new one.
    pObject->InvalidateArea();
}

void CGUILayouterPercentage::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteClassHeader(bWriteClassID, "LayouterClassID", LAYOUTER_PERCENTAGE, LAYOUTER_PERCENTAGE_VERSION);
    pWriter->WriteFloat(m_fXPercentage, "XPercentage");
    pWriter->WriteFloat(m_fYPercentage, "YPercentage");
    pWriter->WriteFloat(m_fWidthPercentage, "WidthPercentage");
    pWriter->WriteFloat(m_fHeightPercentage, "HeightPercentage");
    WriteClassFooter(bWriteClassID);
}

// The factors go through locals so that a read that throws halfway leaves the four members in
// their old, matching state.
void CGUILayouterPercentage::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ReadAndCheckClassVersion(LAYOUTER_PERCENTAGE_VERSION, 0);
    const float fX = pReader->ReadFloat("XPercentage");
    const float fY = pReader->ReadFloat("YPercentage");
    const float fWidth = pReader->ReadFloat("WidthPercentage");
    const float fHeight = pReader->ReadFloat("HeightPercentage");
    m_fXPercentage = fX;
    m_fYPercentage = fY;
    m_fWidthPercentage = fWidth;
    m_fHeightPercentage = fHeight;
}
