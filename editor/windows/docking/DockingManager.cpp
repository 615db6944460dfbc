/*
 * Arranges tool windows in a tree of split containers with two panes each, and keeps the leaves,
 * windows and empty placeholders, in a target list ordered by area. During a drag UpdateDropHint
 * picks a target and a dock code from the guide rectangles that DoPostDraw laid out; Dock then
 * turns the code into a change of the tree, and Undock collapses it again. Changes of the tree or
 * of the area's size end in KeepMinimumSizes, which moves splitters until the windows have their
 * minimum where there is room. For storage the tree is flattened into records, which
 * BuildDockLayout unfolds again.
 */
#include "DockingManager.h"

#include "CGUI.h"
#include "CGUILayouterAnchor.h"
#include "CGUIServices.h"
#include "CGUISplitContainer.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGfxWrap.h"
#include "Dialog.h"
#include "DialogManager.h"
#include "DockSplitBehaviour.h"
#include "DockableWindow.h"
#include "MyGUI.h"

#include <algorithm>
#include <cmath>

namespace
{
struct LayoutTitle_t
{
    const char* pTitle;
    ObjectHandle_t objectID;
};

// The stored layout names windows by title, not by ID, so this table is read in both directions. A
// window without an entry here can't be found again from its stored title.
const LayoutTitle_t LAYOUT_TITLES[] = {{"Animations", 764}, {"Attribute", 761}, {"Console", 868}, {"Controls", 2},
                                       {"Dialogs", 371},    {"Hierarchy", 750}, {"Workspace", 345}};

constexpr Qo_UInt32 SPLITTER_COLOR = 0xFF888888u;
constexpr Qo_UInt32 SPLITTER_COLOR_HIGHLIGHTED = 0xFFCCCCCCu;
constexpr float DOCK_SPLITTER_SIZE = 5.0f;
// Red 0, green 154, blue 255 at alpha 136; the back end scales the alpha by
// its current alpha factor.
constexpr Qo_UInt32 PREVIEW_COLOR = 0x88009AFFu;
constexpr Qo_UByte GUIDE_ALPHA = 255;

// The guide images, in the order of the manager's image slots.
constexpr ImageResource_t IMG_GUIDE_UP = 760;
constexpr ImageResource_t IMG_GUIDE_DOWN = 761;
constexpr ImageResource_t IMG_GUIDE_LEFT = 762;
constexpr ImageResource_t IMG_GUIDE_RIGHT = 763;
constexpr ImageResource_t IMG_GUIDE_CENTER = 764;
// Indexed by dock code: the centre, then left, right, top and bottom of the target, then the same
// four for the whole area. Dock relies on this order too, as it reads the window's side from
// whether the code is odd.
constexpr ImageResource_t GUIDE_IMAGE_OF_CODE[qev::DockingManager::GUIDE_COUNT] = {
    IMG_GUIDE_CENTER, IMG_GUIDE_LEFT, IMG_GUIDE_RIGHT, IMG_GUIDE_UP,  IMG_GUIDE_DOWN,
    IMG_GUIDE_LEFT,   IMG_GUIDE_RIGHT, IMG_GUIDE_UP,   IMG_GUIDE_DOWN};

// Hit tests take the top-left edges and leave the bottom-right ones.
bool DockingPointInRect(const CGUIRect& rect, float fX, float fY)
{
    // With panes at 0 to 100 and 100 to 200, x 100 belongs to the second one alone.
    return rect.valid && fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2;
}

bool DockingIsFirstChild(const CGUICompositeObject* pParent, const CGUIObject* pObject)
{
    // Child 0 counts as the first pane. Callers ask this before they remove or delete the object,
    // since its side can't be told afterwards.
    return pParent != nullptr && pParent->GetChild(0) == pObject;
}

bool DockingAreaIsSmaller(CGUICompositeObject* const& pA, CGUICompositeObject* const& pB)
{
    return pA->GetWidth() * pA->GetHeight() < pB->GetWidth() * pB->GetHeight();
}

[[noreturn]] void RefuseLayout(const Qo_String& message)
{
    // The log gets the reason, while the exception carries only the reader's line number.
    LogError(Qo_String("DockingManager::ReadFromStream: ") + message);
    throw CGUIStreamingException(Qo_String(""), static_cast<int>(CGUIStreamReader::GetInstance()->GetLineNumber()),
                                 Qo_String(""), Qo_String(""));
}

Qo_UInt32 ReadLayoutCount(CGUIStreamReader* pReader, const char* pTag)
{
    const Qo_UInt32 uiCount = pReader->ReadUInt(pTag);
    // Checked before a loop runs on the count, so a damaged number can't make the reader loop or
    // allocate without bound. The limit itself is still accepted.
    if (uiCount > qev::DockingManager::MAX_LAYOUT_RECORDS)
        RefuseLayout(Qo_String("\"") + pTag + "\" " + Qo_String(uiCount) + " is more than " +
                     Qo_String(qev::DockingManager::MAX_LAYOUT_RECORDS) + ".\n");
    return uiCount;
}
} // namespace

qev::DockingManager::DockingManager(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID),
      m_bHintActive(false),
      m_iDockCode(DOCK_NONE)
{
    const ImageResource_t guides[] = {IMG_GUIDE_UP, IMG_GUIDE_DOWN, IMG_GUIDE_LEFT, IMG_GUIDE_RIGHT,
                                      IMG_GUIDE_CENTER};
    // The settings' stand-in, made where no resource manager runs, draws
    // nothing.
    if (!Registry()->HasResourceManager())
        return;
    for (Qo_UInt32 i = 0; i < 5; ++i)
        m_GuideImages[i].Set(guides[i]);
}

qev::DockingManager::~DockingManager()
{
    // The windows tell the manager when they go: they must go while it is
    // still one.
    m_DockTargets.RemoveAll();
    DeleteChildren();
    m_DockTargets.RemoveAll();
}

// --- layout titles ----------------------------------------------------------------

Qo_String qev::DockingManager::GetLayoutTitle(ObjectHandle_t objectID)
{
    // A linear search; an ID without an entry falls through to a default string.
    for (const LayoutTitle_t& entry : LAYOUT_TITLES)
    {
        if (entry.objectID == objectID)
            return Qo_String(entry.pTitle);
    }
    return Qo_String();
}

ObjectHandle_t qev::DockingManager::GetLayoutObjectID(const Qo_String& title)
{
    for (const LayoutTitle_t& entry : LAYOUT_TITLES)
    {
        if (title == Qo_String(entry.pTitle))
            return entry.objectID;
    }
    // 0 stands for a title that the table doesn't know.
    return 0;
}

// --- the leaves -------------------------------------------------------------------

CGUICompositeObject* qev::DockingManager::GetTarget() const
{
    // The cast gives null for an empty reference as well as for an object that is no composite, so
    // callers need a single test.
    return dynamic_cast<CGUICompositeObject*>(m_pTarget.Get());
}

CGUISplitContainer* qev::DockingManager::GetRootContainer() const
{
    // Floating windows are children of the manager too and are stepped over. Null means that the
    // area is empty or that a lone window fills it without a container.
    for (auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (auto* pContainer = dynamic_cast<CGUISplitContainer*>(pNode->m_Element))
            return pContainer;
    }
    return nullptr;
}

bool qev::DockingManager::IsPlaceholder(const CGUIObject* pObject) const
{
    // A placeholder has no type of its own: it is whatever composite is neither window nor
    // container. The manager is ruled out by name because it can be a target itself when the area
    // is empty.
    return pObject != nullptr && pObject != this && pObject->IsComposite() &&
           dynamic_cast<const DockableWindow*>(pObject) == nullptr &&
           dynamic_cast<const CGUISplitContainer*>(pObject) == nullptr;
}

bool qev::DockingManager::IsTarget(const CGUIObject* pObject) const
{
    for (auto* pNode = m_DockTargets.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        // Only the pointers are compared, the object isn't touched.
        if (pNode->m_Element == pObject)
            return true;
    }
    return false;
}

void qev::DockingManager::AddTarget(CGUICompositeObject* pTarget)
{
    // A leaf stands in the list once, however often it changes places.
    if (pTarget != nullptr && !IsTarget(pTarget))
        m_DockTargets.AddAtEnd(pTarget);
}

void qev::DockingManager::RemoveTarget(CGUIObject* pTarget)
{
    for (auto* pNode = m_DockTargets.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pTarget)
        {
            // The node must not be used after this, and as AddTarget admits no duplicates there is
            // no second one to look for.
            m_DockTargets.RemoveNode(pNode);
            return;
        }
    }
}

void qev::DockingManager::SortTargets()
{
    // The order decides which leaf FindDockTarget meets first. It goes by the current sizes, so it
    // has to be renewed after the tree has changed.
    m_DockTargets.Sort(true, &DockingAreaIsSmaller);
}

void qev::DockingManager::ForgetWindow(DockableWindow* pWindow)
{
    RemoveTarget(pWindow);
}

CGUICompositeObject* qev::DockingManager::NewPlaceholder(CGUICompositeObject* pParent)
{
    // Without a parent the placeholder takes the manager's size for the time being; the container
    // that receives it later gives it the real one. It is a target from the start, so the caller
    // has to put it into the tree.
    CGUICompositeObject* pSize = pParent != nullptr ? pParent : this;
    auto* pPlaceholder = new CGUICompositeObject(pParent, 0.0f, 0.0f, pSize->GetWidth(), pSize->GetHeight(), 0);
    AddTarget(pPlaceholder);
    return pPlaceholder;
}

void qev::DockingManager::FillArea(CGUIObject* pObject)
{
    // An object that is already a child isn't added a second time.
    if (pObject->GetParent() != this)
        AddObject(pObject);
    pObject->SetRect(CGUIRect(0.0f, 0.0f, GetWidth(), GetHeight()));
    // Floating windows share this parent and have to stay above whatever fills the area.
    SendToBack(pObject);
}

void qev::DockingManager::PutInPlace(CGUICompositeObject* pParent, CGUIObject* pObject, bool bFirst)
{
    if (auto* pContainer = dynamic_cast<CGUISplitContainer*>(pParent))
    {
        // A container left with no pane takes the object as its first.
        if (!pContainer->InsertPane(pObject, bFirst ? 0 : 1))
            pContainer->AddObject(pObject);
        return;
    }
    // Any parent other than a split container means that the object becomes the sole content of
    // the area.
    FillArea(pObject);
}

CGUISplitContainer* qev::DockingManager::CreateSplitContainer(CGUICompositeObject* pParent)
{
    // Without a parent there is nothing to take a size from, so no container is made.
    if (pParent == nullptr)
        return nullptr;
    auto* pContainer = new CGUISplitContainer(pParent, 0.0f, 0.0f, pParent->GetWidth(), pParent->GetHeight(), 0);
    pContainer->SetSplitterColors(SPLITTER_COLOR, SPLITTER_COLOR_HIGHLIGHTED);
    pContainer->SetSplitterSize(DOCK_SPLITTER_SIZE);
    // The pointer isn't kept here; the behaviour is tied to the container it is given.
    new DockSplitBehaviour(pContainer);
    pParent->SendToBack(pContainer);
    // Only a container directly under the manager is anchored on all four sides and so follows the
    // area's size. Inner ones get their size from the container around them.
    if (pParent == this)
    {
        auto* pAnchor = new CGUILayouterAnchor(pContainer);
        pAnchor->SetAnchors(true, true, true, true);
    }
    return pContainer;
}

CGUICompositeObject* qev::DockingManager::FindDockTarget(const float& fX, const float& fY) const
{
    for (auto* pNode = m_DockTargets.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (DockingPointInRect(pNode->m_Element->GetAbsRect(), fX, fY))
            return pNode->m_Element;
    }
    // The manager offers itself only while it has no tree. With a tree, a pointer that hits no
    // leaf, for example one on a splitter, finds no target. The cast is needed because this const
    // method returns the manager as a changeable target.
    if (DockingPointInRect(GetAbsRect(), fX, fY) && GetRootContainer() == nullptr)
        return const_cast<DockingManager*>(this);
    return nullptr;
}

// --- the drop hint ----------------------------------------------------------------

void qev::DockingManager::UpdateDropHint(bool bActive, const float& fX, const float& fY)
{
    // When the hint is switched off, target and code stay as they were: the drop calls this first
    // and Dock afterwards.
    m_bHintActive = bActive;
    if (bActive)
    {
        m_pTarget = FindDockTarget(fX, fY);
        const bool bHasTarget = m_pTarget.Get() != nullptr;
        m_iDockCode = DOCK_NONE;
        // The rectangles come from the last DoPostDraw, so a newly found target's guides can be
        // hit only once they have been drawn. The loop doesn't stop at a hit, so where guides
        // overlap the higher code wins: with 1 and 5 both hit, 5 stays and the whole area's guide
        // beats the target's.
        for (Qo_Int32 iCode = 0; iCode < static_cast<Qo_Int32>(GUIDE_COUNT); ++iCode)
        {
            // The guides around a target count only while there is one.
            if (iCode <= DOCK_BOTTOM && !bHasTarget)
                continue;
            if (DockingPointInRect(m_GuideRects[iCode], fX, fY))
                m_iDockCode = iCode;
        }
    }
    InvalidateArea();
}

CGUIRect qev::DockingManager::PreviewRect(Qo_Int32 iCode, const CGUIRect& target, const CGUIRect& area) const
{
    // A drop on a target is shown as half of it, one along the area's edge as a quarter of the
    // area. A target from x 100 to 300 gives 100 to 200 for its left side; an area from 0 to 800
    // gives 600 to 800 for its right edge.
    const float fHalfWidth = target.GetWidth() / 2.0f;
    const float fHalfHeight = target.GetHeight() / 2.0f;
    const float fQuarterWidth = area.GetWidth() / 4.0f;
    const float fQuarterHeight = area.GetHeight() / 4.0f;
    switch (iCode)
    {
    case DOCK_CENTER:
        return target;
    case DOCK_LEFT:
        return CGUIRect(target.x1, target.y1, target.x1 + fHalfWidth, target.y2);
    case DOCK_RIGHT:
        return CGUIRect(target.x1 + fHalfWidth, target.y1, target.x2, target.y2);
    case DOCK_TOP:
        return CGUIRect(target.x1, target.y1, target.x2, target.y1 + fHalfHeight);
    case DOCK_BOTTOM:
        return CGUIRect(target.x1, target.y1 + fHalfHeight, target.x2, target.y2);
    case DOCK_AREA_LEFT:
        return CGUIRect(area.x1, area.y1, area.x1 + fQuarterWidth, area.y2);
    case DOCK_AREA_RIGHT:
        return CGUIRect(area.x2 - fQuarterWidth, area.y1, area.x2, area.y2);
    case DOCK_AREA_TOP:
        return CGUIRect(area.x1, area.y1, area.x2, area.y1 + fQuarterHeight);
    case DOCK_AREA_BOTTOM:
        return CGUIRect(area.x1, area.y2 - fQuarterHeight, area.x2, area.y2);
    default:
        return CGUIRect();
    }
}

bool qev::DockingManager::DoPostDraw()
{
    if (!m_bHintActive)
        return true;
    CGfxWrap* pGfx = Gfx();
    const CGUIRect area = GetCurrentAbsRect();
    CGUICompositeObject* pTarget = GetTarget();
    const CGUIRect target = pTarget != nullptr ? pTarget->GetCurrentAbsRect() : CGUIRect();

    // Codes for the whole area need no target, the others do. The preview comes before the guides
    // so that they stay visible on top of it.
    if (m_iDockCode > DOCK_BOTTOM || (m_iDockCode >= DOCK_CENTER && pTarget != nullptr))
    {
        const CGUIRect preview = PreviewRect(m_iDockCode, target, area);
        pGfx->SetForegroundColor(PREVIEW_COLOR);
        pGfx->FilledRect(preview);
    }

    // Drawing a guide also records its rectangle, which is what UpdateDropHint tests the pointer
    // against. A guide drawn elsewhere must go through here, or it would react in its old place.
    const auto drawGuide = [&](Qo_Int32 iCode, float fX, float fY) {
        m_GuideRects[iCode] = CGUIRect(fX, fY, fX + GUIDE_SIZE, fY + GUIDE_SIZE);
        pGfx->BlitImgExt(GUIDE_IMAGE_OF_CODE[iCode], m_GuideRects[iCode], true, GUIDE_ALPHA);
    };
    const float fHalf = GUIDE_SIZE / 2.0f;
    if (pTarget != nullptr)
    {
        // The five guides form a cross without gaps. If the guide size were 40 and the centre at x
        // 200, the left guide would span 140 to 180, the centre one 180 to 220 and the right one
        // 220 to 260.
        const float fCx = (target.x1 + target.x2) / 2.0f;
        const float fCy = (target.y1 + target.y2) / 2.0f;
        drawGuide(DOCK_CENTER, fCx - fHalf, fCy - fHalf);
        drawGuide(DOCK_LEFT, fCx - fHalf - GUIDE_SIZE, fCy - fHalf);
        drawGuide(DOCK_RIGHT, fCx + fHalf, fCy - fHalf);
        drawGuide(DOCK_TOP, fCx - fHalf, fCy - fHalf - GUIDE_SIZE);
        drawGuide(DOCK_BOTTOM, fCx - fHalf, fCy + fHalf);
    }
    // The four area guides sit flush with the middle of each edge. They are drawn last and so lie
    // above the target's guides, matching the hit test, where the higher code wins.
    const float fMx = (area.x1 + area.x2) / 2.0f;
    const float fMy = (area.y1 + area.y2) / 2.0f;
    drawGuide(DOCK_AREA_LEFT, area.x1, fMy - fHalf);
    drawGuide(DOCK_AREA_RIGHT, area.x2 - GUIDE_SIZE, fMy - fHalf);
    drawGuide(DOCK_AREA_TOP, fMx - fHalf, area.y1);
    drawGuide(DOCK_AREA_BOTTOM, fMx - fHalf, area.y2 - GUIDE_SIZE);
    return true;
}

// --- docking and undocking --------------------------------------------------------

bool qev::DockingManager::Dock(DockableWindow* pWindow)
{
    // False means that the window stays as it is. On success only the tree and the list have
    // changed; the caller still has to call SetDocked.
    if (pWindow == nullptr || m_iDockCode == DOCK_NONE)
        return false;
    CGUICompositeObject* pTarget = GetTarget();
    const Qo_Int32 iCode = m_iDockCode;

    if (iCode == DOCK_CENTER)
    {
        // The centre takes a window only where nothing is: in an empty placeholder or in an area
        // without leaves. On an occupied pane the drop is refused.
        if (pTarget != nullptr && IsPlaceholder(pTarget) && pTarget->GetChildCount() == 0)
        {
            // The list holds plain pointers, so the placeholder leaves it before it is deleted.
            // Parent and side are read before the deletion as well, because PutInPlace needs them.
            RemoveTarget(pTarget);
            CGUICompositeObject* pParent = pTarget->GetParent();
            const bool bFirst = DockingIsFirstChild(pParent, pTarget);
            delete pTarget;
            PutInPlace(pParent, pWindow, bFirst);
        }
        else if (pTarget == this && m_DockTargets.GetCount() == 0)
        {
            FillArea(pWindow);
        }
        else
        {
            return false;
        }
        KeepMinimumSizes(GetRootContainer());
        AddTarget(pWindow);
        // Sorted last, since filling the pane and keeping the minimum sizes both change the areas
        // that are compared.
        SortTargets();
        return true;
    }

    CGUIObject* pOther = nullptr;
    CGUISplitContainer* pContainer = nullptr;
    if (iCode <= DOCK_BOTTOM)
    {
        // A window can't be split against itself.
        if (pTarget == nullptr || pTarget == pWindow)
            return false;
        CGUICompositeObject* pParent = nullptr;
        bool bFirst = false;
        if (dynamic_cast<DockableWindow*>(pTarget) != nullptr)
        {
            // The target window leaves its pane and makes room for the new container, in which it
            // becomes the neighbour. It stays in the target list, as it remains a leaf.
            pParent = pTarget->GetParent();
            bFirst = DockingIsFirstChild(pParent, pTarget);
            if (pParent != nullptr)
                pParent->RemoveObject(pTarget);
            pOther = pTarget;
        }
        else if (pTarget == this)
        {
            // In an empty area the window gets one side and a fresh placeholder the other, so that
            // the container has two panes.
            pParent = this;
            pOther = NewPlaceholder(nullptr);
        }
        else
        {
            // The old placeholder is replaced by a new one without a parent, which can go straight
            // into the new container.
            RemoveTarget(pTarget);
            pParent = pTarget->GetParent();
            bFirst = DockingIsFirstChild(pParent, pTarget);
            delete pTarget;
            pOther = NewPlaceholder(nullptr);
        }
        if (pParent == nullptr)
            pParent = this;
        pContainer = CreateSplitContainer(pParent);
        auto* pParentContainer = dynamic_cast<CGUISplitContainer*>(pParent);
        // With panes A and B and a drop on A, only B is left when the new container C arrives. C
        // has to be put back at index 0, or the two sides would swap.
        if (pParentContainer != nullptr && bFirst)
        {
            pParentContainer->RemoveObject(pContainer);
            pParentContainer->InsertPane(pContainer, 0);
        }
    }
    else
    {
        // Along an edge of the whole area: the whole tree becomes the other
        // pane, or the lone window that fills the area without a container.
        pOther = GetRootContainer();
        // One leaf without a container is the lone window; with no leaf at all a placeholder fills
        // the other side.
        if (pOther == nullptr)
            pOther = m_DockTargets.GetCount() == 1 ? m_DockTargets.GetFirst() : NewPlaceholder(nullptr);
        // Detached before the new container is made, so that the old tree is no longer a child of
        // the manager and can become a pane.
        if (pOther->GetParent() != nullptr)
            pOther->GetParent()->RemoveObject(pOther);
        pContainer = CreateSplitContainer(this);
    }

    const bool bSideBySide =
        iCode == DOCK_LEFT || iCode == DOCK_RIGHT || iCode == DOCK_AREA_LEFT || iCode == DOCK_AREA_RIGHT;
    // VERTICAL refers to the splitter: the panes lie side by side. HORIZONTAL puts them one above
    // the other.
    pContainer->SetOrientation(bSideBySide ? CGUISplitContainer::VERTICAL : CGUISplitContainer::HORIZONTAL);
    // Left and top codes are odd (1, 3, 5, 7), right and bottom ones even. The order of the two
    // AddObject calls then makes the window the first or the second pane.
    const bool bWindowFirst = (iCode % 2) == 1;
    pContainer->AddObject(bWindowFirst ? static_cast<CGUIObject*>(pWindow) : pOther);
    pContainer->AddObject(bWindowFirst ? pOther : static_cast<CGUIObject*>(pWindow));
    pContainer->CenterSplitter();
    // The centred splitter may leave a window below its minimum, so the tree is corrected from the
    // root down.
    KeepMinimumSizes(GetRootContainer());
    AddTarget(pWindow);
    SortTargets();
    return true;
}

void qev::DockingManager::Undock(DockableWindow* pWindow)
{
    if (pWindow == nullptr)
        return;
    // Remembered before the window is removed, because the collapse below starts from this parent.
    CGUICompositeObject* pParent = pWindow->GetParent();
    if (pParent != nullptr)
        pParent->RemoveObject(pWindow);
    RemoveTarget(pWindow);

    // The container that held the window collapses: its other pane takes
    // its place.
    auto* pContainer = dynamic_cast<CGUISplitContainer*>(pParent);
    if (pContainer != nullptr && pContainer->GetChildCount() > 0)
    {
        CGUIObject* pRest = pContainer->GetChild(0);
        // The remaining pane is taken out before its container is deleted, as it lives on one
        // level higher.
        pContainer->RemoveObject(pRest);
        CGUICompositeObject* pGrand = pContainer->GetParent();
        if (pGrand == nullptr)
            pGrand = this;
        RemoveTarget(pContainer);
        // The side has to be read while the container still exists. In a root with pane A and an
        // inner container of B and C, undocking B puts C at index 1, where the inner container
        // was.
        const bool bFirst = DockingIsFirstChild(pGrand, pContainer);
        delete pContainer;
        if (dynamic_cast<CGUISplitContainer*>(pGrand) != nullptr)
        {
            PutInPlace(pGrand, pRest, bFirst);
        }
        else if (pGrand == this && IsPlaceholder(pRest))
        {
            // Nothing but an empty pane is left: the area becomes empty.
            RemoveTarget(pRest);
            delete pRest;
            pRest = nullptr;
        }
        else
        {
            // The rest moves directly under the manager, as the new root container or as a lone
            // window, and goes behind the floating windows.
            pGrand->AddObject(pRest);
            pGrand->SendToBack(pRest);
        }
        // Only leaves are targets, so a remaining container isn't listed. A leaf that is already
        // in the list isn't added twice.
        if (pRest != nullptr && dynamic_cast<CGUISplitContainer*>(pRest) == nullptr)
            AddTarget(static_cast<CGUICompositeObject*>(pRest));
        if (pRest != nullptr && pGrand == this)
            pRest->SetRect(CGUIRect(0.0f, 0.0f, GetWidth(), GetHeight()));
        SortTargets();
    }
    KeepMinimumSizes(GetRootContainer());

    // The window becomes a child of the manager again whatever held it before. The lock is lifted
    // because a locked window refuses to be moved or resized, which would pin it where it floats.
    AddObject(pWindow);
    BringToFront(pWindow);
    pWindow->SetDocked(false);
    pWindow->SetLocked(false);
}

void qev::DockingManager::SetWidth(const float& fWidth)
{
    CGUICompositeObject::SetWidth(fWidth);
    // A smaller area can push panes below their minimum, so the splitters are checked after each
    // change of size. Without a root container this does nothing.
    KeepMinimumSizes(GetRootContainer());
}

void qev::DockingManager::SetHeight(const float& fHeight)
{
    CGUICompositeObject::SetHeight(fHeight);
    KeepMinimumSizes(GetRootContainer());
}

float qev::DockingManager::MinimumExtent(const CGUIObject* pPane, bool bWidth)
{
    // Windows supply their own minimum; a placeholder or a missing pane needs no room and counts
    // as 0.
    if (const auto* pWindow = dynamic_cast<const DockableWindow*>(pPane))
        return bWidth ? pWindow->GetMinWidth() : pWindow->GetMinHeight();
    const auto* pContainer = dynamic_cast<const CGUISplitContainer*>(pPane);
    if (pContainer == nullptr)
        return 0.0f;
    const float fFirst = MinimumExtent(pContainer->GetFirstPane(), bWidth);
    const float fSecond = MinimumExtent(pContainer->GetSecondPane(), bWidth);
    // True when the panes follow one another in the direction asked for. Then the minimums and the
    // splitter add up, otherwise the larger one counts: side by side, widths 100 and 150 with a
    // splitter of 5 need 255, while heights 80 and 120 need 120.
    const bool bAlong = (pContainer->GetOrientation() == CGUISplitContainer::VERTICAL) == bWidth;
    return bAlong ? fFirst + fSecond + pContainer->GetSplitterSize() : std::max(fFirst, fSecond);
}

bool qev::DockingManager::SplitterRange(const CGUISplitContainer& container, float& fLow, float& fHigh)
{
    // The range is for the splitter's centre, hence the half splitter size at both ends. With an
    // extent of 400, a splitter of 5 and minimums of 100 and 150 it runs from 102.5 to 247.5.
    const bool bSideBySide = container.GetOrientation() == CGUISplitContainer::VERTICAL;
    const float fExtent = bSideBySide ? container.GetWidth() : container.GetHeight();
    const float fHalf = container.GetSplitterSize() / 2.0f;
    const float fFirst = MinimumExtent(container.GetFirstPane(), bSideBySide);
    const float fSecond = MinimumExtent(container.GetSecondPane(), bSideBySide);
    // The first pane ends at the splitter's start, the second begins at its
    // end, both rounded down to whole pixels.
    fLow = std::ceil(fFirst) + fHalf;
    fHigh = fExtent - std::ceil(fSecond) - fHalf;
    if (fLow <= fHigh)
        return true;
    // Both minimums don't fit, so the room is shared in their proportion. An extent of 205 leaves
    // 200 for minimums of 100 and 150; the first gets 80 and the splitter goes to 82.5. Equal
    // bounds keep the range usable for std::clamp, which needs the low one not above the high one.
    const float fRoom = std::max(0.0f, fExtent - container.GetSplitterSize());
    const float fShared = fFirst + fSecond > 0.0f ? fRoom * fFirst / (fFirst + fSecond) : fRoom / 2.0f;
    fLow = fHigh = std::floor(fShared) + fHalf;
    return false;
}

namespace
{
// A container's size along its own axis and its splitter's place, before a
// splitter above it moves.
struct SplitPlace_t
{
    // A plain pointer, good only as long as the tree keeps its shape; the notes live for one
    // splitter move.
    CGUISplitContainer* pContainer;
    float fExtent;
    float fPosition;
};

bool IsSideBySide(const CGUISplitContainer& container)
{
    return container.GetOrientation() == CGUISplitContainer::VERTICAL;
}

void NoteSplitPlaces(CGUIObject* pPane, std::vector<SplitPlace_t>& places)
{
    auto* pContainer = dynamic_cast<CGUISplitContainer*>(pPane);
    if (pContainer == nullptr)
        return;
    // A container is noted before the ones inside it. PassChangeToLargerPanes works in the same
    // order, so an outer splitter is settled before the size of an inner container is read.
    places.push_back({pContainer, IsSideBySide(*pContainer) ? pContainer->GetWidth() : pContainer->GetHeight(),
                      pContainer->GetSplitterPosition()});
    NoteSplitPlaces(pContainer->GetFirstPane(), places);
    NoteSplitPlaces(pContainer->GetSecondPane(), places);
}

// The panes of a container that grew or shrank along its axis scale with it;
// instead its larger pane takes the whole change, so that small windows
// beside a large one keep their sizes.
void PassChangeToLargerPanes(const std::vector<SplitPlace_t>& places)
{
    for (const SplitPlace_t& place : places)
    {
        CGUISplitContainer& container = *place.pContainer;
        const float fExtent = IsSideBySide(container) ? container.GetWidth() : container.GetHeight();
        // A container that changed only across its axis keeps its splitter place.
        if (fExtent == place.fExtent)
            continue;
        // With an extent of 400 and the splitter at 300, shrinking to 350 moves it to 250 and the
        // second pane keeps its 100. With the splitter at 100 it stays there and the second pane
        // shrinks. Equal halves count as the second being larger.
        const bool bFirstLarger = place.fPosition > place.fExtent - place.fPosition;
        container.SetSplitterPosition(bFirstLarger ? fExtent - (place.fExtent - place.fPosition) : place.fPosition);
    }
}
} // namespace

void qev::DockingManager::KeepMinimumSizes(CGUISplitContainer* pContainer)
{
    if (pContainer == nullptr)
        return;
    float fLow = 0.0f;
    float fHigh = 0.0f;
    // The result isn't needed: where the minimums don't fit, both bounds are equal and the clamp
    // below puts the splitter on that spot.
    SplitterRange(*pContainer, fLow, fHigh);
    const float fPosition = pContainer->GetSplitterPosition();
    if (fPosition < fLow || fPosition > fHigh)
    {
        // The inner containers must be noted before the splitter moves, since moving it changes
        // their sizes.
        std::vector<SplitPlace_t> places;
        NoteSplitPlaces(pContainer->GetFirstPane(), places);
        NoteSplitPlaces(pContainer->GetSecondPane(), places);
        pContainer->SetSplitterPosition(std::clamp(fPosition, fLow, fHigh));
        PassChangeToLargerPanes(places);
    }
    // Inner containers come after this one because their ranges depend on the size it gives them.
    // They are visited even if this splitter didn't move; a leaf casts to null and ends the
    // descent.
    KeepMinimumSizes(dynamic_cast<CGUISplitContainer*>(pContainer->GetFirstPane()));
    KeepMinimumSizes(dynamic_cast<CGUISplitContainer*>(pContainer->GetSecondPane()));
}

void qev::DockingManager::UndockAll()
{
    // Starts from the first entry each time, because Undock changes the list. It may list a
    // dropped placeholder again, but each call takes one window out of the tree, so the loop comes
    // to an end.
    while (m_DockTargets.GetCount() > 0)
    {
        CGUICompositeObject* pFirst = m_DockTargets.GetFirst();
        if (auto* pWindow = dynamic_cast<DockableWindow*>(pFirst))
            Undock(pWindow);
        else
            m_DockTargets.RemoveNode(m_DockTargets.GetFirstNode());
    }
}

// --- the stored layout ------------------------------------------------------------

void qev::DockingManager::StoreDockLayout(CGUISplitContainer* pContainer,
                                          std::vector<DockLayoutRecord_t>& records) const
{
    if (pContainer == nullptr)
        return;
    // The container comes before its panes. A root with A and an inner container of B and C gives
    // container, A, container, B, C; no end mark is needed, since a container is complete after
    // two panes.
    records.push_back(DockLayoutRecord_t{DockLayoutRecord_t::TYPE_CONTAINER, pContainer->GetOrientation(),
                                         pContainer->GetSplitterPosition(), 0});
    for (auto* pNode = pContainer->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIObject* pChild = pNode->m_Element;
        if (auto* pInner = dynamic_cast<CGUISplitContainer*>(pChild))
            StoreDockLayout(pInner, records);
        else if (dynamic_cast<DockableWindow*>(pChild) != nullptr)
            records.push_back(DockLayoutRecord_t{DockLayoutRecord_t::TYPE_WINDOW, 0, 0.0f, pChild->GetObjectID()});
        else
            records.push_back(
                DockLayoutRecord_t{DockLayoutRecord_t::TYPE_PLACEHOLDER, 0, 0.0f, pChild->GetObjectID()});
    }
}

void qev::DockingManager::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // A dump of what runs shows the tool windows where they are: in their
    // panes, as the composite objects they are, so that a window's place
    // (relative to its pane) can be followed up to the program's window.
    if (pWriter->IsRunTimeExport())
    {
        CGUICompositeObject::WriteToStream(bWriteClassID);
        return;
    }
    std::vector<ObjectHandle_t> floating;
    for (auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (dynamic_cast<CGUISplitContainer*>(pNode->m_Element) == nullptr)
            floating.push_back(pNode->m_Element->GetObjectID());
    }
    // Saving also replaces the stored layout in memory with the present tree.
    m_StoredLayout.clear();
    StoreDockLayout(GetRootContainer(), m_StoredLayout);

    pWriter->WriteCommentTag("DockingManager");
    pWriter->WriteCommentTag("UndockedWindows");
    pWriter->WriteUInt(static_cast<Qo_UInt32>(floating.size()), "Count");
    for (const ObjectHandle_t objectID : floating)
        pWriter->WriteString(GetLayoutTitle(objectID), "Title");
    pWriter->WriteCommentTag("/UndockedWindows");
    pWriter->WriteCommentTag("DockedWindows");
    // Counts all records, windows and placeholders as well as containers.
    pWriter->WriteUInt(static_cast<Qo_UInt32>(m_StoredLayout.size()), "ContainerCount");
    for (const DockLayoutRecord_t& record : m_StoredLayout)
    {
        // Each record writes all four fields whatever its type, because the reader expects the
        // same four every time.
        pWriter->WriteUInt(static_cast<Qo_UInt32>(record.iType), "Type");
        pWriter->WriteUInt(static_cast<Qo_UInt32>(record.iOrientation), "Orientation");
        pWriter->WriteFloat(record.fPosition, "Position");
        pWriter->WriteString(GetLayoutTitle(record.objectID), "Title");
    }
    pWriter->WriteCommentTag("/DockedWindows");
    pWriter->WriteCommentTag("/DockingManager");
}

void qev::DockingManager::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The tags and values must be taken in exactly the order in which WriteToStream puts them.
    pReader->DeleteCommentTag("DockingManager");
    pReader->DeleteCommentTag("UndockedWindows");
    // Floating windows take their place from their own settings blocks.
    const Qo_UInt32 uiFloating = ReadLayoutCount(pReader, "Count");
    // The titles are read only to get past them.
    for (Qo_UInt32 i = 0; i < uiFloating; ++i)
        pReader->ReadString("Title");
    pReader->DeleteCommentTag("/UndockedWindows");
    pReader->DeleteCommentTag("DockedWindows");
    // Read aside: a block that fails part way leaves the layout as it was.
    const Qo_UInt32 uiRecords = ReadLayoutCount(pReader, "ContainerCount");
    std::vector<DockLayoutRecord_t> records;
    for (Qo_UInt32 i = 0; i < uiRecords; ++i)
    {
        DockLayoutRecord_t record{};
        record.iType = static_cast<Qo_Int32>(pReader->ReadUInt("Type"));
        record.iOrientation = static_cast<Qo_Int32>(pReader->ReadUInt("Orientation"));
        record.fPosition = pReader->ReadFloat("Position");
        // A NaN compares false with both ends of the splitter range, so KeepMinimumSizes would
        // never correct it.
        if (!std::isfinite(record.fPosition))
            RefuseLayout(Qo_String("The splitter position of record ") + Qo_String(i) + " is no number.\n");
        record.objectID = GetLayoutObjectID(pReader->ReadString("Title"));
        records.push_back(record);
    }
    pReader->DeleteCommentTag("/DockedWindows");
    pReader->DeleteCommentTag("/DockingManager");
    // Reached only when the whole block has been read. The windows don't move yet; that is left to
    // BuildDockLayout.
    m_StoredLayout.swap(records);
}

void qev::DockingManager::BuildDockLayout()
{
    // Only the list is cleared. Containers already under the manager stay, so the area should have
    // no tree when this is called.
    m_DockTargets.RemoveAll();
    // Without the editor's own GUI object there are no dialogs to look up, and window records
    // become placeholders.
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    DialogManager* pDialogs = pEditor != nullptr ? pEditor->GetDialogManager() : nullptr;
    // The container being filled. For container, A, container, B, C the root takes A, the inner
    // container takes B and C, and then both are full and the climb ends at the manager.
    CGUICompositeObject* pCurrent = this;
    for (const DockLayoutRecord_t& record : m_StoredLayout)
    {
        if (pCurrent == nullptr)
            break;
        if (record.iType == DockLayoutRecord_t::TYPE_CONTAINER)
        {
            CGUISplitContainer* pContainer = CreateSplitContainer(pCurrent);
            pContainer->SetOrientation(record.iOrientation);
            pContainer->SetSplitterPosition(record.fPosition);
            pCurrent = pContainer;
            continue;
        }
        CGUICompositeObject* pChild = nullptr;
        if (record.iType == DockLayoutRecord_t::TYPE_WINDOW && pDialogs != nullptr)
        {
            Dialog* pDialog = pDialogs->GetDialog(record.objectID);
            auto* pWindow = pDialog != nullptr ? dynamic_cast<DockableWindow*>(pDialog->GetMainObject()) : nullptr;
            // A window named twice stays where it was put first.
            if (pWindow != nullptr && !IsTarget(pWindow))
            {
                // Docked before it enters the pane, so that the pane's size isn't held up by the
                // floating minimum.
                pWindow->SetDocked(true);
                pChild = pWindow;
            }
        }
        // A placeholder also stands for a window that is not there and for
        // a record of no known type, so that the records after it fill the
        // panes they were written for.
        if (pChild == nullptr)
            pChild = new CGUICompositeObject(pCurrent, 0.0f, 0.0f, pCurrent->GetWidth(), pCurrent->GetHeight(), 0);
        else
            pCurrent->AddObject(pChild);
        AddTarget(pChild);
        // A full container is done: go on in the one above it. The climb
        // stops at the manager, whose other children are the floating
        // windows.
        while (pCurrent != this && pCurrent->GetChildCount() == 2)
        {
            if (auto* pContainer = dynamic_cast<CGUISplitContainer*>(pCurrent))
                pContainer->SetSplitterSize(DOCK_SPLITTER_SIZE);
            // Completing an inner container can complete the one around it too, so one leaf may
            // lead up several levels.
            pCurrent = pCurrent->GetParent();
            if (pCurrent == nullptr)
                break;
        }
    }
    // Left until all records are placed, because a minimum can be worked out only when the panes
    // are there. The sort follows, as it needs the final sizes.
    KeepMinimumSizes(GetRootContainer());
    SortTargets();
}
