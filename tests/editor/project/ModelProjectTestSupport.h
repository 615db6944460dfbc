#ifndef MODELPROJECTTESTSUPPORT_H
#define MODELPROJECTTESTSUPPORT_H

// The project model without the editor's shell: an application object of
// the framework's own, a workspace with its folders, found as the open
// project, and, where a test asks for one, a dialog list that stands in for
// the editor's.

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "EditedDialogList.h"
#include "EditorFolderTest.h"
#include "NStartup.h"
#include "ProjectBytesTestSupport.h"
#include "QEVDialogManager.h"
#include "Qo_TestClock.h"
#include "RecordingGfxWrap.h"
#include "ResourceProject.h"
#include "Workspace.h"

#include <memory>

// Shows the dialogs of the workspace's dialog manager by name; lists
// nothing of its own.
class StandInDialogList : public qev::EditedDialogList
{
public:
    explicit StandInDialogList(qev::Workspace& workspace) : m_Workspace(workspace) {}

    CGUIObject* GetCurrentDialog() const override { return m_pShown; }
    const Qo_String& GetCurrentDialogName() const override { return m_ShownName; }
    const Qo_String& GetStartDialogName() const override { return m_StartName; }
    Qo_String GetStartDialog() const override { return m_StartName; }
    void SetStartDialog(const Qo_String& name) override { m_StartName = name; }
    unsigned LoadDialogs(const Qo_String&, const Qo_String&) override { return 0; }
    bool LoadNextDialog(Qo_String&) override { return true; }
    bool AddDialog(const Qo_String&, float, float, ObjectHandle_t, CGUICompositeObject*, bool) override { return false; }
    void ShowDialog(const Qo_String& name) override
    {
        m_pShown = m_Workspace.GetDialogManager()->GetDialog(name);
        m_ShownName = m_pShown != nullptr ? name : Qo_String();
    }
    void CloseCurrentDialog() override
    {
        m_pShown = nullptr;
        m_ShownName = Qo_String();
    }
    void UpdateCurrentDialog() override {}
    bool RemoveDialog(const Qo_String&) override { return false; }
    int RenameDialog(const Qo_String&, const Qo_String&) override { return -1; }
    void Reset() override { CloseCurrentDialog(); }

private:
    qev::Workspace& m_Workspace;
    CGUIObject* m_pShown = nullptr;
    Qo_String m_ShownName;
    Qo_String m_StartName;
};

// The framework's wrappers as a program without a window has them, with a
// recording graphics back end and the test clock; no user settings.
class ModelServices
{
public:
    ModelServices() : m_pGfx(new RecordingGfxWrap(320, 240)) { NStartup::InitConsole(); }
    ~ModelServices()
    {
        NStartup::DeleteWrapperClasses();
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
        NStartup::GetProgramServices() = NStartup::ProgramServices_t();
    }
    ModelServices(const ModelServices&) = delete;
    ModelServices& operator=(const ModelServices&) = delete;

private:
    Qo_TestClock m_Clock;
    // Owned by the registry.
    RecordingGfxWrap* m_pGfx;
};

class ModelProjectTest : public EditorFolderTest, public ProjectBytes
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pServices = std::make_unique<ModelServices>();
        m_pGui = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
        m_pWorkspace = std::make_unique<qev::Workspace>();
        // The open project, as the shell names it.
        qev::Workspace* pWorkspace = m_pWorkspace.get();
        qev::ResourceProject::SetFinder([pWorkspace]() -> qev::ResourceProject* { return pWorkspace; });
        Workspace().CreateFolders(FolderText(), Utf8Text("demo"));
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        qev::EditedDialogList::SetFinder(nullptr);
        qev::ResourceProject::SetFinder(nullptr);
        m_pDialogList.reset();
        m_pWorkspace.reset();
        m_pGui.reset();
        m_pServices.reset();
        EditorFolderTest::TearDown();
    }

    qev::Workspace& Workspace() { return *m_pWorkspace; }
    // The stand-in dialog list, found by the model from now on.
    StandInDialogList& DialogList()
    {
        if (m_pDialogList == nullptr)
        {
            m_pDialogList = std::make_unique<StandInDialogList>(Workspace());
            StandInDialogList* pList = m_pDialogList.get();
            qev::EditedDialogList::SetFinder([pList]() -> qev::EditedDialogList* { return pList; });
        }
        return *m_pDialogList;
    }

    std::unique_ptr<ModelServices> m_pServices;
    std::unique_ptr<CGUI> m_pGui;
    std::unique_ptr<qev::Workspace> m_pWorkspace;
    std::unique_ptr<StandInDialogList> m_pDialogList;
};

#endif
