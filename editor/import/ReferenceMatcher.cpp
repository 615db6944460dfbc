/*
 * Brings the settings of an existing dialog into a newly imported one by mirroring both as node
 * trees and pairing the nodes by object ID. Apply runs the steps in a fixed order: build both
 * trees, match every imported node against the reference tree, then move over what is left. The
 * node states are the link between the last two steps: matching marks the reference nodes it used,
 * and the carry-over acts only on those still unvisited. The nodes merely point at the GUI
 * objects, so freeing a tree leaves the objects alone, while matching and carrying over change the
 * live objects directly.
 */
#include "ReferenceMatcher.h"

#include "CGUI.h"
#include "CGUIAbstractBar.h"
#include "CGUIAnimatedImage.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseSlider.h"
#include "CGUIBaseTextField.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIImageStack.h"
#include "CGUIProgressBar.h"
#include "CGUIScrollBar.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "ObjectIDManager.h"
#include "Workspace.h"

#include <functional>
#include <utility>

namespace reference_matcher
{

// Serves the mismatch log line in MatchNode; without an open workspace or its ID manager the name
// is empty, and the line is logged without it.
Qo_String IDNameOf(Qo_Int32 objectID)
{
    qev::Workspace* pWorkspace = qev::Workspace::FindOpenWorkspace();
    if (pWorkspace == nullptr || pWorkspace->GetObjectIDM() == nullptr)
        return Qo_String();
    return pWorkspace->GetObjectIDM()->GetIDName(objectID);
}

// The nodes in pre-order: each node before its children, the children in
// their order.
template <typename Visit>
void VisitPreOrder(ReferenceNode_t* pRoot, Visit visit)
{
    // An explicit stack replaces the call stack. For a root with children A (holding A1) and B, B
    // is pushed before A, so A is popped first and the order is root, A, A1, B.
    std::vector<ReferenceNode_t*> pending;
    if (pRoot != nullptr)
        pending.push_back(pRoot);
    while (!pending.empty())
    {
        ReferenceNode_t* pNode = pending.back();
        pending.pop_back();
        // False ends the whole walk, not just this branch. The children are pushed only after the
        // visit, so whatever the visitor does to them takes effect before they are reached.
        if (!visit(*pNode))
            return;
        for (auto it = pNode->children.rbegin(); it != pNode->children.rend(); ++it)
            pending.push_back(it->get());
    }
}

// Frees a tree without recursing into its depth.
void DeleteTree(std::unique_ptr<ReferenceNode_t>& pRoot)
{
    std::vector<std::unique_ptr<ReferenceNode_t>> pending;
    if (pRoot != nullptr)
        pending.push_back(std::move(pRoot));
    while (!pending.empty())
    {
        std::unique_ptr<ReferenceNode_t> pNode = std::move(pending.back());
        pending.pop_back();
        // The children are moved out before pNode is destroyed at the end of the pass, so each
        // node dies with only null pointers in its list. Left in place, they would be destroyed
        // from within their parent's destructor, one nested call per level.
        for (std::unique_ptr<ReferenceNode_t>& pChild : pNode->children)
            pending.push_back(std::move(pChild));
    }
}

// The text of a text object: its text ID when it has one, else its string.
void TakeOverText(CGUIText* pTarget, CGUIText* pSource, const std::function<void(const Qo_String&)>& setText)
{
    // Either field may come without a text object; the target then keeps the text it has.
    if (pTarget == nullptr || pSource == nullptr)
        return;
    // A literal string goes through the caller's setter, so that the field's own SetLabel or
    // SetText handles it, while a text ID is set on the text object directly.
    if (pSource->GetTextID() != CGUIText::LITERAL_TEXT_ID)
        pTarget->SetTextID(pSource->GetTextID());
    else
        setText(pSource->GetText());
}

// Follows the parent links upwards from pObject. An object counts as containing itself, and a null
// pObject gives false.
bool Contains(const CGUIObject* pAncestor, const CGUIObject* pObject)
{
    for (const CGUIObject* pAt = pObject; pAt != nullptr; pAt = pAt->GetParent())
    {
        if (pAt == pAncestor)
            return true;
    }
    return false;
}

} // namespace reference_matcher

ReferenceMatcher::ReferenceMatcher() : m_pReferenceObject(nullptr), m_pImportedObject(nullptr)
{
}

// The trees are emptied by hand because the default destruction of nested unique_ptr members would
// recurse once per level.
ReferenceMatcher::~ReferenceMatcher()
{
    reference_matcher::DeleteTree(m_pReferenceTree);
    reference_matcher::DeleteTree(m_pImportedTree);
}

// Only stores the pointers. Trees built earlier keep pointing at the former objects until
// BuildTrees runs again, and both objects must outlive the use of the trees.
void ReferenceMatcher::SetObjects(CGUICompositeObject* pReference, CGUICompositeObject* pImported)
{
    m_pReferenceObject = pReference;
    m_pImportedObject = pImported;
}

void ReferenceMatcher::Apply(int iMode)
{
    if (iMode != MATCH_BY_OBJECT_ID)
        return;
    BuildTrees();
    // A tree is missing when its object is null or not a composite; nothing is changed then.
    if (m_pImportedTree == nullptr || m_pReferenceTree == nullptr)
        return;
    // Matching has to finish first: only then does a reference node still in STATE_NOT_VISITED
    // mean that no imported object has its ID.
    MatchNode(m_pImportedTree.get(), m_pReferenceTree.get());
    CarryOverUnmatched(m_pImportedTree.get(), m_pReferenceTree.get());
}

void ReferenceMatcher::BuildTrees()
{
    // The old trees go through DeleteTree first, since assigning over them would free them
    // recursively. Fresh nodes also reset every state to STATE_NOT_VISITED, which a second Apply
    // relies on.
    reference_matcher::DeleteTree(m_pReferenceTree);
    reference_matcher::DeleteTree(m_pImportedTree);
    m_pReferenceTree = BuildNode(m_pReferenceObject);
    m_pImportedTree = BuildNode(m_pImportedObject);
}

std::unique_ptr<ReferenceNode_t> ReferenceMatcher::BuildNode(CGUIObject* pObject)
{
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pObject);
    if (pComposite == nullptr)
        return nullptr;
    auto pRoot = std::make_unique<ReferenceNode_t>();
    pRoot->objectID = pComposite->GetObjectID();
    pRoot->pObject = pComposite;
    AddChildNodes(*pRoot, *pComposite);
    return pRoot;
}

void ReferenceMatcher::AddChildNodes(ReferenceNode_t& node, CGUICompositeObject& composite)
{
    // The raw node pointers in this list stay valid while the tree grows: each node has its own
    // heap allocation, and a growing children vector moves only the unique_ptr, not the node.
    std::vector<std::pair<ReferenceNode_t*, CGUICompositeObject*>> pending{{&node, &composite}};
    while (!pending.empty())
    {
        // The pair is copied, not referenced, because pop_back destroys the entry.
        const auto [pNode, pComposite] = pending.back();
        pending.pop_back();
        const Qo_UInt32 count = pComposite->GetChildCount();
        for (Qo_UInt32 i = 0; i < count; ++i)
        {
            CGUIObject* pChild = pComposite->GetChild(i);
            if (pChild == nullptr)
                continue;
            auto pChildNode = std::make_unique<ReferenceNode_t>();
            pChildNode->objectID = pChild->GetObjectID();
            pChildNode->pObject = pChild;
            // Must come before the move into the parent's list, after which pChildNode is null.
            if (auto* pChildComposite = dynamic_cast<CGUICompositeObject*>(pChild))
                pending.emplace_back(pChildNode.get(), pChildComposite);
            pNode->children.push_back(std::move(pChildNode));
        }
        // Null children were skipped, so this can be lower than GetChildCount: three slots with
        // one null give 2.
        pNode->childCount = static_cast<Qo_UInt32>(pNode->children.size());
    }
}

ReferenceNode_t* ReferenceMatcher::FindNode(ReferenceNode_t* pNode, Qo_Int32 objectID)
{
    ReferenceNode_t* pFound = nullptr;
    // With duplicate IDs the first hit in pre-order wins, and returning false ends the search
    // there.
    reference_matcher::VisitPreOrder(pNode, [&](ReferenceNode_t& node) {
        if (node.objectID != objectID)
            return true;
        pFound = &node;
        return false;
    });
    return pFound;
}

void ReferenceMatcher::MatchNode(ReferenceNode_t* pImported, ReferenceNode_t* pReferenceRoot)
{
    reference_matcher::VisitPreOrder(pImported, [&](ReferenceNode_t& node) {
        // The search covers the whole reference tree, so an object is found even if it now sits
        // under another parent. It starts from the root for each imported node, so the cost grows
        // with the product of both sizes: 200 nodes against 200 can take up to 40,000 visits.
        ReferenceNode_t* pReference = FindNode(pReferenceRoot, node.objectID);
        if (pReference == nullptr)
        {
            node.state = ReferenceNode_t::STATE_UNMATCHED;
            return true;
        }
        // Both sides are marked before the classes are compared. A pair of different classes is
        // therefore only logged: no settings are taken over, and the mismatch alone does not make
        // the reference object a candidate for carrying over.
        node.state = ReferenceNode_t::STATE_MATCHED;
        pReference->state = ReferenceNode_t::STATE_MATCHED;
        CGUIObject* pO = node.pObject;
        CGUIObject* pQ = pReference->pObject;
        // An object must not take over from itself: TakeOverSettings ends the behaviour transfer
        // by clearing the source, which would strip the object of its own behaviour.
        if (pO == nullptr || pQ == nullptr || pO == pQ)
            return true;
        if (pO->GetTagName() == pQ->GetTagName())
        {
            TakeOverSettings(*pO, *pQ);
        }
        else
        {
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                Qo_String("ERROR: "),
                "Found object does not match the type of reference object (Class1: " + pO->GetTagName() +
                    " Class2: " + pQ->GetTagName() + " ID: " + reference_matcher::IDNameOf(node.objectID) + ").\n",
                Qo_String(), Qo_String());
        }
        return true;
    });
}

void ReferenceMatcher::CarryOverUnmatched(ReferenceNode_t* pImportedRoot, ReferenceNode_t* pReference)
{
    if (pImportedRoot == nullptr || pImportedRoot->pObject == nullptr)
        return;
    CGUIObject* pImportedRootObject = pImportedRoot->pObject;
    reference_matcher::VisitPreOrder(pReference, [&](ReferenceNode_t& node) {
        CGUIObject* pX = node.pObject;
        CGUICompositeObject* pP = pX != nullptr ? pX->GetParent() : nullptr;
        // The reference root is the dialog being filled itself: it never
        // moves into its own new content.
        if (node.state != ReferenceNode_t::STATE_NOT_VISITED || pP == nullptr || &node == pReference)
            return true;
        // The new container is looked up among the live imported objects by the old parent's ID.
        // The cast gives null when there is none or when it is not a composite, and the object
        // then stays where it is.
        auto* pTarget =
            dynamic_cast<CGUICompositeObject*>(pImportedRootObject->FindObjectByID(pP->GetObjectID(), false));
        // Moving an object below itself or one of its own descendants would close a loop in the
        // parent links.
        if (pTarget != nullptr && !reference_matcher::Contains(pX, pTarget))
        {
            // The shift keeps the sum of container position and object position unchanged. With
            // the old parent at 100, the target at 130 and the object at 10, fDx is -30 and the
            // object goes to -20: 100 + 10 and 130 - 20 both give 110.
            const float fDx = pP->GetXPos() - pTarget->GetXPos();
            const float fDy = pP->GetYPos() - pTarget->GetYPos();
            pX->SetParent(pTarget);
            pX->SetXPos(pX->GetXPos() + fDx);
            pX->SetYPos(pX->GetYPos() + fDy);
        }
        node.state = ReferenceNode_t::STATE_UNMATCHED;
        // The walk reaches the children after this node, so marking them here keeps them with
        // their parent instead of being moved one by one.
        for (std::unique_ptr<ReferenceNode_t>& pChild : node.children)
            pChild->state = ReferenceNode_t::STATE_UNMATCHED;
        return true;
    });
}

// The general settings come first, then one block per class. The blocks are independent tests, not
// alternatives, so an object deriving from several of these classes passes through each that fits,
// and each block needs the cast to succeed on both sides.
void ReferenceMatcher::TakeOverSettings(CGUIObject& o, CGUIObject& q)
{
    o.SetFocussable(q.CanGetFocus());
    o.SetGrayedOut(q.IsGrayedOut());
    o.SetDisabled(q.IsDisabled());
    o.SetClickThrough(q.IsClickThrough());
    o.SetAlpha(q.GetAlpha());
    // The behaviour is handed over rather than shared: the source is cleared once the target has
    // it. A source without one leaves the target's own behaviour in place.
    if (CGUIBehaviourDecorator* pBehaviour = q.GetBehaviour())
    {
        o.SetBehaviour(pBehaviour);
        q.SetBehaviour(nullptr);
    }
    if (q.GetLayouter() != nullptr)
        o.SetLayouter(q.GetLayouter());

    if (auto* pButton = dynamic_cast<CGUIBaseButton*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIBaseButton*>(&q))
            pButton->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(pSource->GetCommand()));
    }
    if (auto* pImage = dynamic_cast<CGUIAnimatedImage*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIAnimatedImage*>(&q))
        {
            pImage->SetAutoStart(pSource->GetAutoStart());
            pImage->SetRepeat(pSource->GetRepeat());
            pImage->SetToggle(pSource->GetToggle());
            pImage->SetFrameDelay(pSource->GetFrameDelay());
        }
    }
    if (auto* pStack = dynamic_cast<CGUIImageStack*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIImageStack*>(&q))
        {
            pStack->SetFrameDelay(pSource->GetFrameDelay());
            pStack->SetScales(pSource->GetMaxScale(), pSource->GetMinScale(), pSource->GetStaticScale());
            pStack->InvalidateArea();
        }
    }
    if (auto* pField = dynamic_cast<CGUIBaseTextField*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIBaseTextField*>(&q))
            reference_matcher::TakeOverText(pField->GetLabel(), pSource->GetLabel(),
                                            [pField](const Qo_String& text) { pField->SetLabel(text); });
    }
    if (auto* pField = dynamic_cast<CGUIBaseInputField*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIBaseInputField*>(&q))
            reference_matcher::TakeOverText(pField->GetTextObject(), pSource->GetTextObject(),
                                            [pField](const Qo_String& text) { pField->SetText(text); });
    }
    if (auto* pBox = dynamic_cast<CGUIBaseCheckBox*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIBaseCheckBox*>(&q))
            pBox->SetSelected(pSource->IsSelected());
    }
    if (auto* pBar = dynamic_cast<CGUIScrollBar*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIScrollBar*>(&q))
        {
            pBar->SetScrollInterval(pSource->GetScrollInterval());
            pBar->SetScrolledObject(pSource->GetScrolledObject());
        }
    }
    if (auto* pBar = dynamic_cast<CGUIAbstractBar*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIAbstractBar*>(&q))
        {
            // The range in the order its setters keep it consistent: the
            // minimum against the current maximum, then the maximum against
            // the new minimum.
            CGUIRange& range = pBar->GetRange();
            const CGUIRange& source = pSource->GetRange();
            range.SetBase(source.GetBase());
            // The range is changed through a reference, past the bar itself, so the bar is told
            // explicitly after every step.
            pBar->NotifyValueChange();
            range.SetExtremeLevelsAreAlwaysValid(source.GetExtremeLevelsAreAlwaysValid());
            pBar->NotifyValueChange();
            range.SetMinMax(source.GetMinValue(), range.GetMaxValue());
            pBar->NotifyValueChange();
            range.SetMinMax(range.GetMinValue(), source.GetMaxValue());
            pBar->NotifyValueChange();
            range.SetStepSize(source.GetStepSize());
            pBar->NotifyValueChange();
            // The fraction is relative to the limits, so it is applied after they and the step
            // size are set.
            range.SetPercentage(source.GetFraction());
            pBar->NotifyValueChange();
            pBar->SetAnimationSpeed(pSource->GetAnimationSpeed());
            pBar->SetAnimationInterval(pSource->GetAnimationInterval());
        }
    }
    if (auto* pSlider = dynamic_cast<CGUIBaseSlider*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIBaseSlider*>(&q))
        {
            pSlider->SetScrollMode(pSource->GetScrollMode());
            pSlider->SetScrollDistance(pSource->GetScrollDistance());
        }
    }
    // Adds only what is specific to this class; the range and animation values come from the
    // CGUIAbstractBar block when the object is one of those too.
    if (auto* pBar = dynamic_cast<CGUIProgressBar*>(&o))
    {
        if (auto* pSource = dynamic_cast<CGUIProgressBar*>(&q))
        {
            pBar->SetProgressBarType(pSource->GetProgressBarType());
            pBar->SetLoopMode(pSource->GetLoopMode());
        }
    }
}
