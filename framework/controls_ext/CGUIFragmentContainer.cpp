/*
 * Shows another dialog inside this container, loaded by file name through the application object.
 * Setting a name just marks a load as pending; SetFragmentName does the work, called at the end of
 * ReadFromStream or from DoDraw. The loaded root is then held in one of two ways: as a child, for
 * which DoDraw paints nothing itself, or apart from the children, where DoDraw reloads it and
 * paints its bitmap plane. The pending flag is cleared before the load is tried, so a file that
 * fails to load leaves the placeholder and is not tried again at the next drawing.
 */
#include "CGUIFragmentContainer.h"

#include "CGUI.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned FRAGMENT_CLASS_VERSION = 1;

CGfxWrap* FragmentGfx()
{
    return CGUIComponentRegistry::GetInstance()->GetGfxWrap();
}

// An ARGB colour with alpha = the global alpha x the scale.
Qo_UInt32 FragmentColor(Qo_UInt32 uiRgb, float fScale)
{
    // The scale is the alpha reached at a global factor of 1: with factor 0.5 and scale 255 the
    // product 127.5 is cut to 127, which is 0x7F in the top byte. The colour passed in must have
    // its top byte clear, because the alpha is merged with OR.
    const int iAlpha = static_cast<int>(FragmentGfx()->GetCurrentAlphaFactor() * fScale);
    return (static_cast<Qo_UInt32>(iAlpha & 0xFF) << 24) | uiRgb;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIFragmentContainer::CGUIFragmentContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                             const float& fWidth, const float& fHeight,
                                             const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitFragmentContainer();
}

CGUIFragmentContainer::CGUIFragmentContainer() : CGUICompositeObject()
{
    InitFragmentContainer();
}

void CGUIFragmentContainer::InitFragmentContainer()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIFragmentContainer");
    SetClassTagName(ClassTagName);
    m_bAutoSize = false;
    m_bShownThroughPlane = false;
    m_iBitmapPlaneID = 0;
    m_bLoadPending = false;
}

CGUIFragmentContainer::~CGUIFragmentContainer()
{
    // A root shown through its plane was not added as a child, so deleting the children would miss
    // it.
    DeleteFragmentRoot();
}

void CGUIFragmentContainer::DeleteFragmentRoot()
{
    // A root that is a child leaves the children with its own destructor.
    delete m_FragmentRoot.Get();
    m_FragmentRoot = nullptr;
    // Both plane fields go with the root, so that DoDraw does not paint the plane of a deleted
    // dialog. The file name and the pending flag stay, which lets SetFragmentName call this in the
    // middle of a load.
    m_bShownThroughPlane = false;
    m_iBitmapPlaneID = 0;
}

// --- the fragment ----------------------------------------------------------------------

void CGUIFragmentContainer::SetFragmentFileName(const Qo_String& name)
{
    m_FragmentFileName = name;
    // DoDraw loads by itself just when no root is held or the plane is in use. To replace a
    // fragment held as a child, call SetFragmentName after this.
    m_bLoadPending = true;
    InvalidateArea();
}

bool CGUIFragmentContainer::IsRootOfAncestor(const CGUIObject& root) const
{
    // Compared by ID and not by address, because a freshly loaded tree consists of new objects
    // even if it comes from an ancestor's file. An ID of 0 identifies nothing and counts as no
    // match.
    const ObjectHandle_t rootID = root.GetObjectID();
    if (rootID == 0)
        return false;
    for (const CGUIObject* pAncestor = GetParent(); pAncestor != nullptr; pAncestor = pAncestor->GetParent())
        if (pAncestor->GetObjectID() == rootID)
            return true;
    return false;
}

void CGUIFragmentContainer::SetFragmentName()
{
    if (!m_bLoadPending || m_FragmentFileName.IsEmpty())
        return;
    m_bLoadPending = false;
    // The old fragment goes first, so after a failed or refused load the container is empty and
    // does not show the former dialog.
    DeleteFragmentRoot();
    CGUI* pApp = CGUI::GetInstance();
    if (pApp == nullptr)
        return;
    bool bShownThroughPlane = false;
    int iPlaneID = 0;
    CGUICompositeObject* pRoot = pApp->LoadDialog(m_FragmentFileName, bShownThroughPlane, iPlaneID);
    if (pRoot == nullptr)
        return;
    // Tested before the new root is stored or attached, so refusing it takes no more than deleting
    // it.
    if (IsRootOfAncestor(*pRoot))
    {
        delete pRoot;
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "CGUIFragmentContainer::SetFragmentName: Recursion detected.\n", "", "");
        return;
    }
    m_FragmentRoot = pRoot;
    m_bShownThroughPlane = bShownThroughPlane;
    m_iBitmapPlaneID = iPlaneID;
    if (!m_bShownThroughPlane)
    {
        // Clears out children read from the stream or left from before. It has to come before
        // AddObject, or the new root would be deleted with them.
        DeleteChildren();
        AddObject(pRoot);
        InvalidateArea();
    }
    if (m_bAutoSize)
    {
        // The base setters are called directly: the root is already held here, so this class's own
        // SetWidth and SetHeight would return without doing anything.
        CGUICompositeObject::SetWidth(pRoot->GetWidth());
        CGUICompositeObject::SetHeight(pRoot->GetHeight());
    }
}

void CGUIFragmentContainer::SetWidth(const float& fWidth)
{
    // Until a root is held the size is accepted, which gives the placeholder its area. Once a
    // fragment 120 wide is loaded with auto size, a later SetWidth(300) leaves the width at 120.
    if (m_bAutoSize && m_FragmentRoot.Get() != nullptr)
        return;
    CGUICompositeObject::SetWidth(fWidth);
}

void CGUIFragmentContainer::SetHeight(const float& fHeight)
{
    if (m_bAutoSize && m_FragmentRoot.Get() != nullptr)
        return;
    CGUICompositeObject::SetHeight(fHeight);
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIFragmentContainer::DoDraw()
{
    if (!m_FragmentFileName.IsEmpty() && m_FragmentRoot.Get() == nullptr)
        SetFragmentName();
    if (m_bShownThroughPlane)
    {
        // The prepared plane is renewed at every drawing.
        m_bLoadPending = true;
        SetFragmentName();
        // With an empty file name SetFragmentName returns before it clears the flag, so it is
        // cleared here as well.
        m_bLoadPending = false;
    }
    if (m_FragmentRoot.Get() == nullptr)
        DrawFragmentPlaceholder();
    else if (m_bShownThroughPlane && m_iBitmapPlaneID != 0)
        DrawFragmentPlane();
    return true;
}

void CGUIFragmentContainer::DrawFragmentPlaceholder() const
{
    CGfxWrap* pGfx = FragmentGfx();
    const CGUIRect area = GetCurrentAbsRect();
    pGfx->SetForegroundColor(FragmentColor(0x44FF11u, 255.0f));
    pGfx->FilledRect(area);
    pGfx->SetForegroundColor(FragmentColor(0xFF66AAu, 255.0f));
    const float fPreviousWidth = pGfx->SetLineWidth(2.0f);
    pGfx->Line(area);
    // Swapping the x values gives the second diagonal, so the placeholder is a filled box with a
    // cross.
    pGfx->Line(CGUIRect(area.x2, area.y1, area.x1, area.y2));
    pGfx->SetLineWidth(fPreviousWidth);
}

void CGUIFragmentContainer::DrawFragmentPlane() const
{
    CGUIBitmapPlane* pPlane = FragmentGfx()->GetBitmapPlane(static_cast<Qo_UInt32>(m_iBitmapPlaneID));
    const CGUIObject* pRoot = m_FragmentRoot.Get();
    // The plane belongs to the graphics object, so its position is borrowed for this drawing and
    // put back. Width, height and corner alpha are not restored.
    const float fSavedX = pPlane->GetDrawX();
    const float fSavedY = pPlane->GetDrawY();
    pPlane->SetPosition(GetCurrentAbsXPos(), GetCurrentAbsYPos() - 0.5f);
    pPlane->SetWidth(pRoot->GetWidth(), true);
    pPlane->SetHeight(pRoot->GetHeight(), true);
    const Qo_UByte ubAlpha = GetAlpha();
    pPlane->SetCornerAlpha(ubAlpha, ubAlpha, ubAlpha, ubAlpha);
    pPlane->DoDraw();
    pPlane->SetPosition(fSavedX, fSavedY);
}

bool CGUIFragmentContainer::DoPostDraw()
{
    if (!m_bShownThroughPlane || m_FragmentFileName.IsEmpty())
        return true;
    CGfxWrap* pGfx = FragmentGfx();
    pGfx->SetFont(-1);
    float fTextWidth = 0.0f;
    float fTextHeight = 0.0f;
    pGfx->GetTextSize(m_FragmentFileName, fTextWidth, fTextHeight);
    // Centres the text in the container: in a width of 200 a text 80 wide starts 60 from the left
    // edge. The box behind it reaches 10 further on each side.
    const float fX = (GetCurrentWidth() - fTextWidth) * 0.5f + GetCurrentAbsXPos();
    const float fY = (GetCurrentHeight() - fTextHeight) * 0.5f + GetCurrentAbsYPos();
    pGfx->SetForegroundColor(FragmentColor(0xFFFFFFu, 64.0f));
    pGfx->FilledRect(CGUIRect(fX - 10.0f, fY - 10.0f, fX + fTextWidth + 10.0f, fY + fTextHeight + 10.0f));
    pGfx->SetForegroundColor(FragmentColor(0x000000u, 64.0f));
    pGfx->Text(fX, fY, m_FragmentFileName);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIFragmentContainer::WriteToStream(const bool& bWriteClassID)
{
    // Plane and pending state are not written; loading the named file sets them anew.
    // ReadFromStream must take the fields in this same order.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_FRAGMENTCONTAINER, FRAGMENT_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIFragmentContainer");
    pWriter->WriteString(m_FragmentFileName, "FragmentFileName");
    pWriter->WriteBool(m_bAutoSize, "AutoSize");
    pWriter->WriteCommentTag("/GUIFragmentContainer");
    WriteClassFooter(bWriteClassID);
}

void CGUIFragmentContainer::ReadFromStream()
{
    // Done before the base class reads its children, and with no root held SetWidth and SetHeight
    // accept values again.
    DeleteFragmentRoot();
    ReadAndCheckClassVersion(FRAGMENT_CLASS_VERSION, 0);
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIFragmentContainer");
    SetFragmentFileName(pReader->ReadString("FragmentFileName"));
    m_bAutoSize = pReader->ReadBool("AutoSize");
    pReader->DeleteCommentTag("/GUIFragmentContainer");
    // Has to follow the reading of the auto size flag, since the load decides by it whether to
    // take over the fragment's size.
    SetFragmentName();
}
