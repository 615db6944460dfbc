#include "HierarchyManager.h"

#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIIllegalChildException.h"
#include "CGUIModelItem.h"
#include "CGUIObject.h"
#include "CGUIServices.h"
#include "CGUITreeModel.h"
#include "CGUITreeView.h"
#include "CGUIValue.h"
#include "EditedDialogList.h"
#include "EditedDialogView.h"
#include "HierarchyManagerViews.h"
#include "NoActiveDialogException.h"
#include "ObjectIDManager.h"
#include "Qo_ClassName.h"
#include "Qo_TIterator.h"
#include "Workspace.h"
#include "ZOrderHelpers.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace
{

constexpr Qo_Int32 HIERARCHY_NAME_HEADER_TEXT = 217;
constexpr ImageResource_t HIERARCHY_COLUMN_IMAGES[] = {554, 758, 555, 556, 557};
const char* const HIERARCHY_OBJECT_COLUMN_NAME = "object pointer";

constexpr ObjectHandle_t HIERARCHY_MOVE_UP_BUTTON = 753;
constexpr ObjectHandle_t HIERARCHY_MOVE_DOWN_BUTTON = 754;
constexpr ObjectHandle_t HIERARCHY_FOCUS_OUT_BUTTON = 756;
constexpr ObjectHandle_t HIERARCHY_FOCUS_IN_BUTTON = 757;
constexpr ObjectHandle_t HIERARCHY_DETAILS_BUTTON = 760;

constexpr float HIERARCHY_DETAILS_NAME_STEP = 75.0f;
constexpr float HIERARCHY_DETAILS_WIDTH = 25.0f;

// Where a z-order move puts the object's rows.
enum HierarchyRowMove_t
{
    HIERARCHY_ROWS_TO_FIRST_CHILD,
    HIERARCHY_ROWS_TO_LAST_CHILD,
    HIERARCHY_ROWS_BEFORE_PREVIOUS,
    HIERARCHY_ROWS_BEHIND_NEXT
};

// The object the workspace view shows; null without one (or outside the
// editor).
CGUIObject* HierarchyShownDialog()
{
    qev::EditedDialogView* pCanvas = qev::EditedDialogView::Find();
    return pCanvas != nullptr ? pCanvas->GetCurrentDialog() : nullptr;
}

// The loaded dialog of the dialog list that is shown, whole or in part.
CGUIObject* HierarchyListedDialog()
{
    qev::EditedDialogList* pList = qev::EditedDialogList::Find();
    return pList != nullptr ? pList->GetCurrentDialog() : nullptr;
}

qev::Workspace* HierarchyWorkspace()
{
    return qev::Workspace::FindOpenWorkspace();
}

CGUIObject* HierarchyFindControl(ObjectHandle_t objectID)
{
    CGUI* pApplication = CGUI::GetInstance();
    return pApplication != nullptr ? pApplication->FindObjectByID(objectID, false) : nullptr;
}

// The saved UUIDs, looked up once per row.
struct HierarchyUUIDHash
{
    size_t operator()(const UUID_t& uuid) const
    {
        size_t hash = uuid.data1;
        for (const uint16_t part : {uuid.data2, uuid.data3, uuid.data4})
            hash = hash * 31u + part;
        for (const uint8_t part : uuid.data5)
            hash = hash * 31u + part;
        return hash;
    }
};
using HierarchyUUIDSet = std::unordered_set<UUID_t, HierarchyUUIDHash>;

bool HierarchyListHolds(const Qo_TListDoubleLinked<CGUIObject*>& list, const CGUIObject* pObject)
{
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(list); it.IsValid(); it.Next())
        if (it.GetElement() == pObject)
            return true;
    return false;
}

// Same count and every object of the first list in the second.
bool HierarchySameObjects(const Qo_TListDoubleLinked<CGUIObject*>& list,
                          const Qo_TListDoubleLinked<CGUIObject*>& selection)
{
    if (list.GetCount() != selection.GetCount())
        return false;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(list); it.IsValid(); it.Next())
        if (!HierarchyListHolds(selection, it.GetElement()))
            return false;
    return true;
}

} // namespace

namespace qev
{

// The model is detached from the view while rows are changed in bulk, so
// that the view does not follow row by row; it is attached again however
// the block ends.
class HierarchyManager::DetachedModel
{
public:
    explicit DetachedModel(HierarchyManager& manager) : m_Manager(manager)
    {
        ++m_Manager.m_iUpdatingView;
        if (m_Manager.m_pView != nullptr)
            m_Manager.m_pView->SetModel(nullptr);
    }
    ~DetachedModel()
    {
        if (m_bReattach && m_Manager.m_pView != nullptr)
            m_Manager.m_pView->SetModel(m_Manager.m_pModel.get());
        --m_Manager.m_iUpdatingView;
    }
    DetachedModel(const DetachedModel&) = delete;
    DetachedModel& operator=(const DetachedModel&) = delete;

    // A rebuild without a dialog leaves the view without the model.
    void KeepDetached() { m_bReattach = false; }

private:
    HierarchyManager& m_Manager;
    bool m_bReattach = true;
};

class HierarchyManager::UpdatingView
{
public:
    explicit UpdatingView(HierarchyManager& manager) : m_Manager(manager) { ++m_Manager.m_iUpdatingView; }
    ~UpdatingView() { --m_Manager.m_iUpdatingView; }
    UpdatingView(const UpdatingView&) = delete;
    UpdatingView& operator=(const UpdatingView&) = delete;

private:
    HierarchyManager& m_Manager;
};

// --- the rebuild command -----------------------------------------------------

HierarchyManager::RebuildHierarchyCmd::RebuildHierarchyCmd(HierarchyManager* pManager, bool bNamesOnly)
    : CGUICommand(0, 0, true), m_pManager(pManager),
      m_ManagerAlive(pManager != nullptr ? pManager->m_pAlive : std::shared_ptr<int>()), m_bNamesOnly(bNamesOnly)
{
}

HierarchyManager::RebuildHierarchyCmd::~RebuildHierarchyCmd() = default;

void HierarchyManager::RebuildHierarchyCmd::Do()
{
    if (m_pManager == nullptr || m_ManagerAlive.expired())
        return;
    if (m_bNamesOnly)
        m_pManager->RefreshPendingRowNames();
    else if (m_pManager->m_bRebuildPending)
        m_pManager->Rebuild();
}

// --- construction ---------------------------------------------------------------

HierarchyManager::HierarchyManager(ObjectIDManager* pObjectIDManager)
    : m_pView(nullptr),
      m_pObjectIDManager(pObjectIDManager),
      m_pModel(new CGUITreeModel()),
      m_bRebuildPending(false),
      m_bRebuilding(false),
      m_bDetailsShown(false),
      m_pWindow(nullptr),
      m_iUpdatingView(0),
      m_pAlive(std::make_shared<int>(0))
{
    m_pModel->AddColumn(CGUITableModel::TextID_t(HIERARCHY_NAME_HEADER_TEXT));
    for (ImageResource_t image : HIERARCHY_COLUMN_IMAGES)
        m_pModel->AddColumn(image);
    m_pModel->AddColumn(Qo_String(HIERARCHY_OBJECT_COLUMN_NAME));
}

HierarchyManager::~HierarchyManager()
{
    ++m_iUpdatingView;
    if (m_pView != nullptr && m_pView->GetModel() == m_pModel.get())
        m_pView->SetModel(nullptr);
    // The view and the window may outlive the project; they must not call a
    // manager that is gone.
    if (auto* pHierarchyView = dynamic_cast<HierarchyTableView*>(m_pView))
        if (pHierarchyView->GetHierarchyManager() == this)
            pHierarchyView->SetHierarchyManager(nullptr);
    if (m_pWindow != nullptr)
        m_pWindow->ForgetHierarchyManager();
}

// --- observers ------------------------------------------------------------------

void HierarchyManager::SelectionChanged(SelectionSubject* pSubject)
{
    if (pSubject == nullptr || pSubject == this)
        return;
    if (HierarchySameObjects(pSubject->GetSelection(), GetSelection()))
        return;
    SelectionSubject::SetSelection(pSubject->GetSelection());
    SyncViewSelection();
}

void HierarchyManager::OnAttributeChanged(CGUIObject* /*pObject*/)
{
    // The pending rebuild rewrites every row anyway; the selection may
    // hold objects that the change before it deleted.
    if (m_bRebuildPending)
        return;
    if (GetSelection().GetCount() != 1)
        return;
    CGUIObject* pSelected = GetSelection().GetFirst();
    if (dynamic_cast<CGUICompositeObject*>(pSelected) != nullptr)
    {
        TriggerRebuild();
        return;
    }
    const Qo_UInt32 uiRow = FindRow(pSelected);
    if (uiRow < m_pModel->GetRowCount())
        FillRow(uiRow, pSelected);
}

void HierarchyManager::OnIDManagerChanged(IDManagerKind_t /*kind*/, IDManagerChange_t change)
{
    // The pending rebuild names every row anew; its rows may name objects
    // that the change before it deleted.
    if (m_bRebuildPending || change > CHANGE_ID_MODIFIED || m_bNamesPending)
        return;
    // An import or a paste adds its IDs one by one, and each naming walks
    // every row: the rows are named once, when the turn's commands run.
    m_bNamesPending = true;
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new RebuildHierarchyCmd(this, true)));
}

void HierarchyManager::RefreshPendingRowNames()
{
    if (!m_bNamesPending)
        return;
    m_bNamesPending = false;
    if (m_bRebuildPending)
        return;
    for (Qo_UInt32 r = 0; r < m_pModel->GetRowCount(); ++r)
        RefreshRowName(r);
}

// --- rows -----------------------------------------------------------------------

CGUIObject* HierarchyManager::GetRootObject() const
{
    // The rebuild still to run roots the tree in the shown dialog; the row
    // may hold a dialog that the change deleted.
    if (m_bRebuildPending)
        return HierarchyShownDialog();
    return m_pModel->GetRowCount() > 0 ? StoredRowObject(0) : nullptr;
}

Qo_UInt32 HierarchyManager::FindRow(const CGUIObject* pObject) const
{
    const Qo_UInt32 uiCount = m_pModel->GetRowCount();
    if (pObject == nullptr)
        return uiCount;
    for (Qo_UInt32 r = 0; r < uiCount; ++r)
        if (StoredRowObject(r) == pObject)
            return r;
    return uiCount;
}

CGUIObject* HierarchyManager::GetRowObject(Qo_UInt32 uiRow) const
{
    return m_bRebuildPending ? nullptr : StoredRowObject(uiRow);
}

CGUIObject* HierarchyManager::StoredRowObject(Qo_UInt32 uiRow) const
{
    CGUITableModel::CGUIModelRow* pRow = m_pModel->GetRow(uiRow);
    if (pRow == nullptr || pRow->GetItemCount() <= COLUMN_OBJECT)
        return nullptr;
    const CGUIValue& value = pRow->GetItem(COLUMN_OBJECT)->GetValue();
    if (value.GetType() != CGUIValue::POINTER)
        return nullptr;
    return static_cast<CGUIObject*>(value.ToPointer());
}

Qo_String HierarchyManager::GetDisplayName(CGUIObject* pObject) const
{
    if (pObject == nullptr)
        return Qo_String();
    Qo_String name;
    if (pObject->GetObjectID() != 0)
    {
        if (m_pObjectIDManager != nullptr)
            name = m_pObjectIDManager->GetIDName(CGUIValue(static_cast<int>(pObject->GetObjectID())).ToString());
    }
    else
    {
        name = pObject->GetTagName();
        if (name.IsEmpty())
            name = Qo_GetClassName(typeid(*pObject));
    }
    if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject))
        name += Qo_String(" (") + CGUIValue(static_cast<int>(pComposite->GetChildCount())).ToString() + ")";
    return name;
}

void HierarchyManager::FillRow(Qo_UInt32 uiRow, CGUIObject* pObject)
{
    CGUITableModel::CGUIModelRow* pRow = m_pModel->GetRow(uiRow);
    if (pRow == nullptr || pObject == nullptr)
        return;
    const Workspace* pWorkspace = HierarchyWorkspace();
    const auto* pButton = dynamic_cast<const CGUIBaseButton*>(pObject);
    const bool flags[] = {!pObject->IsInvisible(),
                          pWorkspace != nullptr && pWorkspace->IsObjectLocked(pObject, false),
                          pButton != nullptr && pButton->GetCommand() != nullptr,
                          pObject->GetBehaviour() != nullptr, pObject->GetLayouter() != nullptr};
    // By the row's index: the row's own form of the call looks for the row
    // among all rows first.
    m_pModel->SetItem(uiRow, COLUMN_NAME,
                      new CGUIModelItem(CGUIValue(GetDisplayName(pObject), CGUIValue::STRING), true, true));
    Qo_UInt32 uiColumn = COLUMN_VISIBLE;
    for (bool bFlag : flags)
        m_pModel->SetItem(uiRow, uiColumn++, new CGUIModelItem(CGUIValue(bFlag), true, false));
    if (StoredRowObject(uiRow) != pObject)
        m_pModel->SetItem(uiRow, COLUMN_OBJECT, new CGUIModelItem(CGUIValue(static_cast<void*>(pObject)), true, true));
}

Qo_UInt32 HierarchyManager::ParentRow(Qo_UInt32 uiRow) const
{
    // The nearest row before it that lies one level up.
    const Qo_UInt32 uiLevel = m_pModel->GetLevel(uiRow);
    for (Qo_UInt32 r = uiRow; r-- > 0;)
        if (m_pModel->GetLevel(r) < uiLevel)
            return r;
    return m_pModel->GetRowCount();
}

void HierarchyManager::RefreshRowName(Qo_UInt32 uiRow)
{
    // A composite's name counts its children: the row of one that gained or
    // lost a child says so at once; a renamed ID shows at once as well.
    CGUITableModel::CGUIModelRow* pRow = m_pModel->GetRow(uiRow);
    CGUIObject* pObject = StoredRowObject(uiRow);
    if (pRow == nullptr || pObject == nullptr)
        return;
    const Qo_String name = GetDisplayName(pObject);
    const CGUIModelItem* pItem = pRow->GetItemCount() > COLUMN_NAME ? pRow->GetItem(COLUMN_NAME) : nullptr;
    if (pItem != nullptr && pItem->GetValue().ToString() == name)
        return;
    m_pModel->SetItem(uiRow, COLUMN_NAME, new CGUIModelItem(CGUIValue(name, CGUIValue::STRING), true, true));
}

CGUITreeView* HierarchyManager::TreeView() const
{
    return dynamic_cast<CGUITreeView*>(m_pView);
}

// --- filter -----------------------------------------------------------------------

void HierarchyManager::SaveAndClearFilter()
{
    CGUITreeView* pTree = TreeView();
    if (pTree == nullptr)
        return;
    m_SavedFilter = pTree->GetFilter();
    if (!m_SavedFilter.IsEmpty())
        pTree->SetFilter(Qo_String());
}

void HierarchyManager::ReapplyFilter()
{
    CGUITreeView* pTree = TreeView();
    if (pTree != nullptr && !m_SavedFilter.IsEmpty())
        pTree->SetFilter(m_SavedFilter);
}

void HierarchyManager::EnableWindowFilter(bool bEnable)
{
    if (m_pWindow != nullptr)
        m_pWindow->EnableFilter(bEnable);
}

// --- building the tree -----------------------------------------------------------

CGUICompositeObject* HierarchyManager::DefaultParent() const
{
    if (GetSelection().GetCount() == 0)
        return nullptr;
    CGUIObject* pFirst = GetSelection().GetFirst();
    if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(pFirst))
        return pComposite;
    return pFirst->GetParent();
}

void HierarchyManager::SetDialog(CGUIObject* pDialog)
{
    if (m_pWindow != nullptr)
        m_pWindow->ClearFilter();
    m_pModel->RemoveAllRows();
    SaveAndClearFilter();
    // A selection left from another dialog says nothing about this one.
    CGUICompositeObject* pParent = DefaultParent();
    if (pParent != nullptr && pParent != pDialog && !CGUIObject::IsDescendantOf(pParent, pDialog))
        pParent = nullptr;
    {
        DetachedModel detached(*this);
        InsertObject(pDialog, pParent);
    }
    ReapplyFilter();
    EnableWindowFilter(true);
}

void HierarchyManager::Clear()
{
    ClearSelection(true);
    m_pModel->RemoveAllRows();
    EnableWindowFilter(false);
    if (m_pWindow != nullptr)
        m_pWindow->ClearFilter();
}

bool HierarchyManager::AddObject(CGUIObject* pObject, CGUICompositeObject* pParent)
{
    // The default parent comes from the selection, which may hold objects
    // that a change deleted until that change's rebuild has run.
    if (m_bRebuildPending)
        ForgetSelectedOutsideDialog();
    SaveAndClearFilter();
    if (pParent == nullptr)
        pParent = DefaultParent();
    bool bInserted = false;
    {
        DetachedModel detached(*this);
        bInserted = InsertObject(pObject, pParent);
    }
    ReapplyFilter();
    EnableWindowFilter(true);
    return bInserted;
}

bool HierarchyManager::InsertObject(CGUIObject* pObject, CGUICompositeObject* pParent)
{
    CGUIObject* pDialog = HierarchyShownDialog();
    if (pDialog == nullptr)
        throw NoActiveDialogException();
    if (pObject == nullptr)
        return false;
    auto* pDialogComposite = dynamic_cast<CGUICompositeObject*>(pDialog);
    if (pParent == nullptr)
    {
        if (pObject == pDialog || GetSelection().GetCount() != 1)
            pParent = pDialogComposite;
        else
        {
            pParent = DefaultParent();
            if (pParent == nullptr)
                pParent = pDialogComposite;
        }
    }
    if (pParent != pDialog && !CGUIObject::IsDescendantOf(pParent, pDialog))
    {
        LogError(Qo_String("HierarchyManager::InsertObject: Parent is not in dialog.\n"));
        return false;
    }
    if (pObject->GetParent() == nullptr && pObject != pDialog)
    {
        try
        {
            if (pParent != nullptr)
                pObject->SetParent(pParent);
        }
        catch (CGUIIllegalChildException&)
        {
            return false;
        }
        if (pObject->GetParent() == nullptr)
            if (auto* pListed = dynamic_cast<CGUICompositeObject*>(HierarchyListedDialog()))
                pObject->SetParent(pListed);
        if (pObject->GetParent() == nullptr)
            throw CGUIIllegalChildException();
    }

    const Qo_UInt32 uiParentRow = FindRow(pParent);
    // Before an existing first child row, or as the only child row: the
    // place and the level are the same either way.
    if (uiParentRow >= m_pModel->GetRowCount())
        InsertRows(pObject, m_pModel->GetRowCount(), 0, pObject == pDialog || CGUIObject::IsDescendantOf(pObject, pDialog));
    else
        InsertRows(pObject, uiParentRow + 1, m_pModel->GetLevel(uiParentRow) + 1,
                   pObject == pDialog || CGUIObject::IsDescendantOf(pObject, pDialog));
    RefreshRowName(uiParentRow);
    if (m_pView != nullptr)
        m_pView->InvalidateArea();
    return true;
}

Qo_UInt32 HierarchyManager::InsertRows(CGUIObject* pObject, Qo_UInt32 uiAt, Qo_UInt32 uiLevel, bool bInDialog)
{
    const Qo_UInt32 uiRow = m_pModel->InsertRow(uiAt, uiLevel);
    FillRow(uiRow, pObject);
    Qo_UInt32 uiNext = uiRow + 1;
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pObject);
    if (pComposite == nullptr)
        return uiNext;
    // Each child in turn became the first child row, so the rows list the
    // children from the last to the first; made in that order at once, every
    // row goes behind the one before it and no row moves.
    const Qo_TListDoubleLinked<CGUIObject*>& children = pComposite->GetChildList();
    for (auto* pNode = children.GetLastNode(); pNode != nullptr; pNode = pNode->m_pPrevious)
    {
        // The children of an object outside the dialog get no rows.
        if (pNode->m_Element == nullptr)
            continue;
        if (!bInDialog)
        {
            LogError(Qo_String("HierarchyManager::InsertObject: Parent is not in dialog.\n"));
            continue;
        }
        uiNext = InsertRows(pNode->m_Element, uiNext, uiLevel + 1, true);
    }
    return uiNext;
}

bool HierarchyManager::RemoveObject(CGUIObject* pObject)
{
    SaveAndClearFilter();
    const Qo_UInt32 uiRow = FindRow(pObject);
    const bool bFound = uiRow < m_pModel->GetRowCount();
    if (bFound)
    {
        const Qo_UInt32 uiParentRow = ParentRow(uiRow);
        m_pModel->RemoveRows(uiRow, uiRow + 1);
        RemoveFromSelection(pObject);
        RefreshRowName(uiParentRow);
    }
    ReapplyFilter();
    return bFound;
}

void HierarchyManager::GroupObjects(const Qo_TListDoubleLinked<CGUIObject*>& objects, CGUICompositeObject* pParent,
                                    CGUICompositeObject* pContainer)
{
    DetachedModel detached(*this);
    InsertObject(pContainer, pParent);
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(objects); it.IsValid(); it.Next())
    {
        RemoveObject(it.GetElement());
        InsertObject(it.GetElement(), pContainer);
    }
}

void HierarchyManager::UngroupObjects(const Qo_TListDoubleLinked<CGUIObject*>& objects,
                                      CGUICompositeObject* pContainer)
{
    if (pContainer == nullptr)
        return;
    DetachedModel detached(*this);
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(objects); it.IsValid(); it.Next())
    {
        RemoveObject(it.GetElement());
        InsertObject(it.GetElement(), pContainer->GetParent());
    }
    if (pContainer->GetChildCount() == 0 && pContainer->GetObjectID() == 0)
        RemoveObject(pContainer);
}

void HierarchyManager::ForgetSelectedInside(CGUIObject* pObject)
{
    std::vector<CGUIObject*> inside;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(GetSelection()); it.IsValid(); it.Next())
        if (it.GetElement() == pObject || CGUIObject::IsDescendantOf(it.GetElement(), pObject))
            inside.push_back(it.GetElement());
    for (CGUIObject* pSelected : inside)
        RemoveFromSelection(pSelected);
}

bool HierarchyManager::DeleteSelectedObjects()
{
    // Until an earlier change's rebuild has run, the selection may hold
    // objects that change deleted; the rebuild selects their successors
    // (an undo's objects of the same UUIDs), which the user sees selected.
    if (m_bRebuildPending)
        Rebuild();
    // The rebuild after the deletion shows the branches as the designer
    // left them, noted while every row still names a live object.
    RebuildHierarchy();
    // The shown dialog is never deleted, so a selected dialog does not take
    // the objects inside it along: selecting the dialog with some of its
    // objects deletes those objects.
    CGUIObject* pDialog = HierarchyShownDialog();
    std::vector<CGUIObject*> outermost;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(GetSelection()); it.IsValid(); it.Next())
        if (IsOutsideSelection(it.GetElement(), pDialog))
            outermost.push_back(it.GetElement());
    bool bDeleted = false;
    for (auto itObject = outermost.rbegin(); itObject != outermost.rend(); ++itObject)
    {
        CGUIObject* pObject = *itObject;
        if (pObject == pDialog)
            continue;
        try
        {
            if (pObject->GetParent() != nullptr)
                pObject->GetParent()->RemoveObject(pObject);
        }
        catch (CGUIIllegalChildException&)
        {
            continue;
        }
        // Neither the selection nor a row may keep a pointer to the deleted
        // object or to anything inside it.
        ForgetSelectedInside(pObject);
        const Qo_UInt32 uiRow = FindRow(pObject);
        if (uiRow < m_pModel->GetRowCount())
            m_pModel->RemoveRows(uiRow, uiRow + 1);
        delete pObject;
        bDeleted = true;
    }
    // Without a rebuild the tree keeps its filter, which the note took off.
    if (bDeleted)
        TriggerRebuild();
    else
        ReapplyFilter();
    return bDeleted;
}

// --- z-order --------------------------------------------------------------------------

bool HierarchyManager::BringToFront(CGUIObject* pObject)
{
    return MoveInZOrder(pObject, &MoveObjectToFront, HIERARCHY_ROWS_TO_FIRST_CHILD);
}

bool HierarchyManager::SendToBack(CGUIObject* pObject)
{
    return MoveInZOrder(pObject, &MoveObjectToBack, HIERARCHY_ROWS_TO_LAST_CHILD);
}

bool HierarchyManager::MoveUp(CGUIObject* pObject)
{
    return MoveInZOrder(pObject, &MoveObjectForward, HIERARCHY_ROWS_BEFORE_PREVIOUS);
}

bool HierarchyManager::MoveDown(CGUIObject* pObject)
{
    return MoveInZOrder(pObject, &MoveObjectBackward, HIERARCHY_ROWS_BEHIND_NEXT);
}

bool HierarchyManager::MoveInZOrder(CGUIObject* pObject, bool (*pMove)(CGUIObject*), int iRowMove)
{
    // The rows are moved in place below, so they must show the dialog as it is:
    // while an earlier change's rebuild is still to run they may hold objects
    // that change deleted (an undo that read the dialog back, for one).
    if (m_bRebuildPending)
        Rebuild();
    if (!pMove(pObject))
        return false;
    if (m_pView != nullptr)
        m_pView->SaveScrollPositions();
    SaveExpandedRows();
    ClearSelection(true);
    MoveRowsOf(pObject, iRowMove);
    Qo_TListDoubleLinked<CGUIObject*> single;
    single.AddAtEnd(pObject);
    SelectionSubject::SetSelection(single);
    SyncViewSelection();
    UpdateButtons();
    NotifyObservers();
    RestoreExpandedRows();
    if (m_pView != nullptr)
        m_pView->RestoreScrollPositions();
    return true;
}

void HierarchyManager::MoveRowsOf(CGUIObject* pObject, int iRowMove)
{
    const Qo_UInt32 uiCount = m_pModel->GetRowCount();
    const Qo_UInt32 uiFirst = FindRow(pObject);
    if (uiFirst >= uiCount)
        return;
    const Qo_UInt32 uiLast = m_pModel->GetBranchEnd(uiFirst);
    const Qo_UInt32 uiLevel = m_pModel->GetLevel(uiFirst);
    const Qo_UInt32 uiParentRow = m_pModel->GetParentRowIndex(uiFirst);
    Qo_UInt32 uiTo = uiFirst;
    switch (iRowMove)
    {
    case HIERARCHY_ROWS_TO_FIRST_CHILD:
        uiTo = uiParentRow == CGUITableModel::NO_INDEX ? 0 : uiParentRow + 1;
        break;
    case HIERARCHY_ROWS_TO_LAST_CHILD:
        uiTo = uiParentRow == CGUITableModel::NO_INDEX ? uiCount - 1 : m_pModel->GetBranchEnd(uiParentRow);
        break;
    case HIERARCHY_ROWS_BEFORE_PREVIOUS:
        for (Qo_UInt32 r = uiFirst; r > 0; --r)
        {
            const Qo_UInt32 uiOther = m_pModel->GetLevel(r - 1);
            if (uiOther < uiLevel)
                break;
            if (uiOther == uiLevel)
            {
                uiTo = r - 1;
                break;
            }
        }
        break;
    default:
        if (uiLast + 1 < uiCount && m_pModel->GetLevel(uiLast + 1) == uiLevel)
            uiTo = m_pModel->GetBranchEnd(uiLast + 1);
        break;
    }
    if (uiTo < uiFirst || uiTo > uiLast)
        m_pModel->MoveRows(uiFirst, uiLast, uiTo);
}

// --- selection ------------------------------------------------------------------------

void HierarchyManager::SelectObject(CGUIObject* pObject)
{
    if (pObject != nullptr)
        SetSingleSelection(pObject);
    else
        ClearSelection(true);
    SyncViewSelection();
    UpdateButtons();
    NotifyObservers();
}

void HierarchyManager::SetSelection(const Qo_TListDoubleLinked<CGUIObject*>& objects)
{
    if (HierarchySameObjects(objects, GetSelection()))
        return;
    if (objects.GetCount() == 0)
    {
        ClearSelection(true);
        SyncViewSelection();
        UpdateButtons();
        NotifyObservers();
        return;
    }
    if (objects.GetCount() == 1)
    {
        SelectObject(objects.GetFirst());
        return;
    }
    SelectionSubject::SetSelection(objects);
    NotifyObservers();
    SyncViewSelection();
}

void HierarchyManager::ClearSelection(bool bNotify)
{
    SelectionSubject::ClearSelection(bNotify);
}

void HierarchyManager::SyncViewSelection()
{
    CGUITreeView* pTree = TreeView();
    std::vector<CGUIViewIndex> cells;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(GetSelection()); it.IsValid(); it.Next())
    {
        const Qo_UInt32 uiRow = FindRow(it.GetElement());
        if (uiRow >= m_pModel->GetRowCount())
            continue;
        cells.emplace_back(COLUMN_NAME, uiRow);
        if (pTree == nullptr || pTree->GetModel() != m_pModel.get())
            continue;
        for (Qo_UInt32 p = m_pModel->GetParentRowIndex(uiRow); p != CGUITableModel::NO_INDEX;
             p = m_pModel->GetParentRowIndex(p))
            if (!pTree->IsRowExpanded(p))
                pTree->SetRowExpanded(p, true);
    }
    if (m_pView != nullptr && m_pView->GetModel() == m_pModel.get())
    {
        const std::vector<CGUIViewIndex>& shown = m_pView->GetSelection();
        bool bSame = shown.size() == cells.size();
        for (const CGUIViewIndex& cell : cells)
            bSame = bSame && std::find(shown.begin(), shown.end(), cell) != shown.end();
        if (!bSame)
        {
            UpdatingView updating(*this);
            m_pView->ClearSelection(false);
            m_pView->SelectItems(cells);
        }
    }
    UpdateButtons();
}

void HierarchyManager::UpdateButtons()
{
    CGUITreeView* pTree = TreeView();
    // The pending rebuild sets the buttons once rows and selection show the
    // dialog again.
    if ((pTree != nullptr && pTree->IsFiltered()) || (m_bRebuildPending && !m_bRebuilding))
        return;
    const Qo_UInt32 uiSelected = GetSelection().GetCount();
    CGUIObject* pUp = HierarchyFindControl(HIERARCHY_MOVE_UP_BUTTON);
    CGUIObject* pDown = HierarchyFindControl(HIERARCHY_MOVE_DOWN_BUTTON);
    const Qo_UInt32 uiRow = uiSelected > 0 ? FindRow(GetSelection().GetFirst()) : m_pModel->GetRowCount();
    const bool bHasRow = uiRow < m_pModel->GetRowCount();
    if (pUp != nullptr && pDown != nullptr && uiSelected > 0)
    {
        if (uiSelected > 1)
        {
            pUp->SetGrayedOut(true);
            pDown->SetGrayedOut(true);
        }
        else if (bHasRow)
        {
            const Qo_UInt32 uiLevel = m_pModel->GetLevel(uiRow);
            pUp->SetGrayedOut(uiRow == 0 || m_pModel->GetLevel(uiRow - 1) < uiLevel);
            bool bLaterSibling = false;
            for (Qo_UInt32 r = uiRow + 1; r < m_pModel->GetRowCount(); ++r)
            {
                const Qo_UInt32 uiOther = m_pModel->GetLevel(r);
                if (uiOther <= uiLevel)
                {
                    bLaterSibling = uiOther == uiLevel;
                    break;
                }
            }
            pDown->SetGrayedOut(!bLaterSibling);
        }
    }
    CGUIObject* pShown = HierarchyShownDialog();
    const bool bWholeDialog = HierarchyListedDialog() == pShown;
    if (CGUIObject* pFocusOut = HierarchyFindControl(HIERARCHY_FOCUS_OUT_BUTTON))
        pFocusOut->SetGrayedOut(bWholeDialog);
    if (CGUIObject* pFocusIn = HierarchyFindControl(HIERARCHY_FOCUS_IN_BUTTON))
    {
        const bool bEnabled = uiSelected == 1 && bHasRow && bWholeDialog &&
                              dynamic_cast<CGUICompositeObject*>(GetSelection().GetFirst()) != nullptr;
        pFocusIn->SetGrayedOut(!bEnabled);
    }
}

void HierarchyManager::SetObjectLocked(const UUID_t& uuid, bool bLocked, bool bUpdateRow)
{
    Workspace::GetOpenWorkspace()->SetObjectLocked(uuid, bLocked);
    // The rebuild still to run fills the lock cells from the project; until
    // then a row may hold an object that an earlier change deleted (a second
    // undo in one turn, for one).
    if (!bUpdateRow || m_bRebuildPending)
        return;
    for (Qo_UInt32 r = 0; r < m_pModel->GetRowCount(); ++r)
    {
        CGUIObject* pObject = StoredRowObject(r);
        if (pObject == nullptr || !(pObject->GetUUID() == uuid))
            continue;
        const CGUIModelItem* pOld = m_pModel->GetRow(r)->GetItem(COLUMN_LOCKED);
        m_pModel->SetItem(r, COLUMN_LOCKED, new CGUIModelItem(CGUIValue(bLocked), pOld->IsEditable(), pOld->IsSelectable()));
        return;
    }
}

// --- rebuild ----------------------------------------------------------------------------

void HierarchyManager::SaveExpandedRows()
{
    m_SavedExpandedRows.clear();
    CGUITreeView* pTree = TreeView();
    if (pTree == nullptr || pTree->GetModel() != m_pModel.get())
        return;
    for (Qo_UInt32 r = 0; r < m_pModel->GetRowCount(); ++r)
        if (CGUIObject* pObject = StoredRowObject(r))
            if (pTree->IsRowExpanded(r))
                m_SavedExpandedRows.push_back(pObject->GetUUID());
}

void HierarchyManager::RestoreExpandedRows()
{
    CGUITreeView* pTree = TreeView();
    if (pTree == nullptr || pTree->GetModel() != m_pModel.get() || m_pModel->GetRowCount() == 0)
        return;
    // The branch of row 0 collapses, row 0 expands (not while filtered),
    // then each row with an object sets its own branch by its saved state:
    // a row ends as the last of these that covers it left it. That end state
    // is found in one pass (the rows whose branches are open at the current
    // row on a stack) and set at once, not branch by branch.
    const Qo_UInt32 uiRows = m_pModel->GetRowCount();
    const HierarchyUUIDSet expanded(m_SavedExpandedRows.begin(), m_SavedExpandedRows.end());
    const Qo_UInt32 uiFirstBranchEnd = m_pModel->GetBranchEnd(0);
    std::vector<bool> states(uiRows);
    for (Qo_UInt32 r = 0; r < uiRows; ++r)
        states[r] = r > uiFirstBranchEnd && pTree->IsRowExpanded(r);
    if (!pTree->IsFiltered())
        states[0] = true;
    std::vector<std::pair<Qo_UInt32, bool>> open;
    for (Qo_UInt32 r = 0; r < uiRows; ++r)
    {
        const Qo_UInt32 uiLevel = m_pModel->GetLevel(r);
        while (!open.empty() && open.back().first >= uiLevel)
            open.pop_back();
        if (CGUIObject* pObject = StoredRowObject(r))
        {
            states[r] = expanded.count(pObject->GetUUID()) != 0;
            open.emplace_back(uiLevel, states[r]);
        }
        else if (!open.empty())
            states[r] = open.back().second;
    }
    pTree->SetExpandedStates(states);
}

void HierarchyManager::RestoreSelection()
{
    if (m_SavedSelection.empty())
        return;
    const HierarchyUUIDSet selected(m_SavedSelection.begin(), m_SavedSelection.end());
    Qo_TListDoubleLinked<CGUIObject*> objects;
    for (Qo_UInt32 r = 0; r < m_pModel->GetRowCount(); ++r)
        if (CGUIObject* pObject = StoredRowObject(r))
            if (selected.count(pObject->GetUUID()) != 0)
                objects.AddAtBegin(pObject);
    SetSelection(objects);
}

void HierarchyManager::RebuildHierarchy()
{
    // Until the rebuild of an earlier change has run, the state saved before
    // that change is the one to restore: the tree and the selection may
    // still hold objects the change deleted.
    if (m_bRebuildPending)
        return;
    SaveExpandedRows();
    SaveAndClearFilter();
    m_SavedSelection.clear();
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(GetSelection()); it.IsValid(); it.Next())
        m_SavedSelection.push_back(it.GetElement()->GetUUID());
}

void HierarchyManager::TriggerRebuild()
{
    m_bRebuildPending = true;
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new RebuildHierarchyCmd(this)));
}

void HierarchyManager::ForgetSelectedOutsideDialog()
{
    // The shown dialog's live objects are walked, so that a selected object
    // that is gone is only compared, never read.
    std::vector<const CGUIObject*> live;
    if (const CGUIObject* pDialog = HierarchyShownDialog())
        live.push_back(pDialog);
    for (size_t i = 0; i < live.size(); ++i)
        if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(live[i]))
        {
            Qo_TIterator<CGUIObject*> child;
            for (child.IterateFromBegin(pComposite->GetChildList()); child.IsValid(); child.Next())
                live.push_back(child.GetElement());
        }
    std::vector<CGUIObject*> gone;
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(GetSelection()); it.IsValid(); it.Next())
        if (std::find(live.begin(), live.end(), it.GetElement()) == live.end())
            gone.push_back(it.GetElement());
    for (CGUIObject* pGone : gone)
        RemoveFromSelection(pGone);
}

void HierarchyManager::Rebuild()
{
    // However the rebuild ends, the next trigger asks for a new one.
    struct PendingCleared
    {
        HierarchyManager& manager;
        ~PendingCleared()
        {
            manager.m_bRebuilding = false;
            manager.m_bRebuildPending = false;
            manager.EnableWindowFilter(true);
        }
    } pendingCleared{*this};
    m_bRebuilding = true;

    if (m_pView != nullptr)
    {
        m_pView->InvalidateArea();
        m_pView->SaveScrollPositions();
    }
    DetachedModel detached(*this);
    m_pModel->RemoveAllRows();
    CGUIObject* pDialog = HierarchyShownDialog();
    if (pDialog == nullptr)
    {
        detached.KeepDetached();
        return;
    }
    InsertObject(pDialog, nullptr);
    if (m_pView != nullptr)
        m_pView->SetModel(m_pModel.get());
    RestoreExpandedRows();
    ReapplyFilter();
    RestoreSelection();
    // What the selection held from before the change and the dialog no
    // longer holds may be gone with the change.
    ForgetSelectedOutsideDialog();
    SyncViewSelection();
    if (m_pView != nullptr)
        m_pView->RestoreScrollPositions();
}

// --- view helpers -------------------------------------------------------------------------

void HierarchyManager::CollapseSelected()
{
    ForSelectedBranches(&CGUITreeView::CollapseBranch);
}

void HierarchyManager::ExpandSelected()
{
    ForSelectedBranches(&CGUITreeView::ExpandBranch);
}

void HierarchyManager::ForSelectedBranches(void (CGUITreeView::*pChange)(Qo_UInt32))
{
    CGUITreeView* pTree = TreeView();
    if (pTree == nullptr)
        return;
    const std::vector<CGUIViewIndex> cells = pTree->GetSelection();
    if (cells.empty())
        (pTree->*pChange)(0);
    for (const CGUIViewIndex& cell : cells)
        (pTree->*pChange)(cell.row);
}

void HierarchyManager::ToggleDetailColumns()
{
    m_bDetailsShown = !m_bDetailsShown;
    if (m_pView != nullptr)
    {
        const float fName = m_pView->GetColumnWidth(COLUMN_NAME);
        const float fDetail = m_bDetailsShown ? HIERARCHY_DETAILS_WIDTH : 0.0f;
        m_pView->SetColumnWidth(COLUMN_NAME,
                                m_bDetailsShown ? fName - HIERARCHY_DETAILS_NAME_STEP
                                                : fName + HIERARCHY_DETAILS_NAME_STEP,
                                true);
        for (Qo_UInt32 c = COLUMN_COMMAND; c <= COLUMN_LAYOUTER; ++c)
            m_pView->SetColumnWidth(c, fDetail, true);
        if (auto* pHierarchyView = dynamic_cast<HierarchyTableView*>(m_pView))
            pHierarchyView->DetailColumnsChanged();
    }
    if (auto* pButton = dynamic_cast<CGUIButton*>(HierarchyFindControl(HIERARCHY_DETAILS_BUTTON)))
    {
        if (m_bDetailsShown)
            pButton->SetImages(586, 588, 587, 589, 586);
        else
            pButton->SetImages(582, 584, 583, 585, 582);
    }
}

} // namespace qev
