/*
 * Turns a stored control template into a live control in the edited dialog. Do reads the template
 * through LoadTemplate, hands the new object tree to InsertControl, and turns an exception from
 * either into one of three error texts. Two scope guards do the clean-up: one clears the drop
 * target, the other takes back the generated object ID and deletes the control unless the
 * insertion has released it. A drop target must be set before Do and serves that one run.
 */
#include "CreateControlCmd.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIIllegalChildException.h"
#include "CGUIStreamReaderXML.h"
#include "CommonHelpers.h"
#include "HierarchyManager.h"
#include "MemFile.h"
#include "MessageBoxCmd.h"
#include "ModifyDialogAction.h"
#include "MyGUI.h"
#include "NoActiveDialogException.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "UndoManager.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include <memory>

namespace
{
// Clears the command's drop target however Do ends.
class CreateDropTargetReset
{
public:
    explicit CreateDropTargetReset(CSafeGUIObjectPtr& target) : m_Target(target) {}
    // The catalogue entry keeps one command object for all its clicks and drops, so a target left
    // behind would steer a later click into the old composite.
    ~CreateDropTargetReset() { m_Target = nullptr; }
    CreateDropTargetReset(const CreateDropTargetReset&) = delete;
    CreateDropTargetReset& operator=(const CreateDropTargetReset&) = delete;

private:
    CSafeGUIObjectPtr& m_Target;
};

// A control whose generated object ID goes again unless it was inserted.
class CreatePendingControl
{
public:
    CreatePendingControl(CGUIObject* pControl, qev::ObjectIDManager& ids) : m_pControl(pControl), m_IDs(ids) {}
    ~CreatePendingControl()
    {
        if (m_pControl == nullptr)
            return;
        // The ID has to be read while the control still exists. 0 counts as no ID, so nothing is
        // taken back when the failure came before one was set.
        const int id = static_cast<int>(m_pControl->GetObjectID());
        if (id != 0)
            m_IDs.RemoveObjectID(m_IDs.GetIDName(id));
        delete m_pControl;
    }
    CreatePendingControl(const CreatePendingControl&) = delete;
    CreatePendingControl& operator=(const CreatePendingControl&) = delete;

    CGUIObject* Get() const { return m_pControl; }
    void Release() { m_pControl = nullptr; }

private:
    CGUIObject* m_pControl;
    qev::ObjectIDManager& m_IDs;
};

// The left and top edges belong to the rectangle, the right and bottom ones do not: with x1 = 10
// and x2 = 20, 10 is inside and 20 is outside.
bool CreateRectHolds(const CGUIRect& rect, float fX, float fY)
{
    return fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2;
}

void CreateShowError(int iMessageTextID)
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::ERROR_ICON,
                              qev::MessageBoxCmd::Text(qev::CreateControlCmd::ERROR_TITLE_TEXT),
                              qev::MessageBoxCmd::Text(iMessageTextID));
}
} // namespace

qev::CreateControlCmd::CreateControlCmd(const Qo_String& templateName, std::shared_ptr<MemFile> pTemplateFile)
    : CGUICommand(0, 0, true), m_TemplateName(templateName), m_pTemplateFile(std::move(pTemplateFile))
{
    SetTagName(Qo_String("CreateControlCmd"));
}

qev::CreateControlCmd::~CreateControlCmd() = default;

void qev::CreateControlCmd::SetDropTarget(CGUICompositeObject* pTarget)
{
    m_DropTarget = pTarget;
}

CGUICompositeObject* qev::CreateControlCmd::GetDropTarget() const
{
    // The unchecked cast holds because only SetDropTarget stores an object here, and it accepts
    // composites only.
    return static_cast<CGUICompositeObject*>(m_DropTarget.Get());
}

CGUIObject* qev::CreateControlCmd::LoadTemplate() const
{
    MemFile* pFile = m_pTemplateFile.get();
    // Every creation reads the whole template: the file is kept open between
    // creations and stands at its end after a read.
    if (pFile == nullptr || !pFile->Rewind())
        return nullptr;
    CGUIFactoryManager* pFactories = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    // Caught here and not in Do, so that an illegal-child exception raised while the template's
    // own tree is built is not reported as a parent refusing the control.
    try
    {
        CGUIStreamReaderXML reader;
        pFactories->SetCurrentFileName(pFile->GetName());
        return pFactories->LoadDialogFromFile(pFile);
    }
    catch (...)
    {
        // Reported below as a template that could not be loaded.
        return nullptr;
    }
}

void qev::CreateControlCmd::Do()
{
    // Stands before the first return, so a run without a workspace clears the target too.
    CreateDropTargetReset reset(m_DropTarget);
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized())
        return;
    try
    {
        CGUIObject* pControl = LoadTemplate();
        if (pControl == nullptr)
        {
            CommonHelpers::LogError(Qo_String("Unable to load Control Template ") + m_TemplateName + "\n");
            // Ends in the catch-all of this same function, which shows UNREADABLE_TEXT.
            throw CGUIException();
        }
        InsertControl(pControl, GetDropTarget());
    }
    catch (CGUIIllegalChildException&)
    {
        CreateShowError(REFUSED_TEXT);
    }
    catch (NoActiveDialogException&)
    {
        CreateShowError(NO_DIALOG_TEXT);
    }
    catch (...)
    {
        CreateShowError(UNREADABLE_TEXT);
    }
}

void qev::CreateControlCmd::InsertControl(CGUIObject* pControl, CGUICompositeObject* pTarget) const
{
    auto* pApplication = static_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication->GetWorkspace();
    ObjectIDManager& ids = *pWorkspace->GetObjectIDM();
    // From here the guard owns the control. It is set up before the ID is generated, so an
    // exception in any later step still deletes the control.
    CreatePendingControl pending(pControl, ids);
    pControl->SetObjectID(ObjectHandle_t(ids.GenerateObjectID(pControl->GetTagName(), true, true, true)));
    CommonHelpers::RenewUUIDs(pControl);

    // A drop places the control at the pointer, when the pointer lies on the
    // shown dialog's area; a click keeps the template's place.
    CGUICompositeObject* pArea = pApplication->GetQEVController()->GetWorkspaceController()->GetDialogParent();
    if (pTarget != nullptr && pArea != nullptr && pArea->GetChildCount() > 0)
    {
        int iX = 0;
        int iY = 0;
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetLastMousePosition(iX, iY);
        const float fX = static_cast<float>(iX);
        const float fY = static_cast<float>(iY);
        if (CreateRectHolds(pArea->GetAbsRect(), fX, fY))
        {
            // Turns the absolute pointer position into one relative to the new parent: pointer x
            // 300 over a target whose absolute x is 120 gives 180.
            pControl->SetXPos(fX - pTarget->GetAbsXPos());
            pControl->SetYPos(fY - pTarget->GetAbsYPos());
        }
    }

    HierarchyManager* pHierarchy = pWorkspace->GetHierarchyManager();
    // The hierarchy answers a parent that refuses the control with false and
    // leaves the control without a parent.
    if (!pHierarchy->AddObject(pControl, pTarget))
        throw CGUIIllegalChildException();
    // Only now does the dialog's tree hold the control; without the release the guard would delete
    // it on return and leave the tree with a dangling object.
    pending.Release();
    pHierarchy->SelectObject(pControl);
    pWorkspace->GetUndoManager()->AddUndoAction(new ModifyDialogAction());
}
