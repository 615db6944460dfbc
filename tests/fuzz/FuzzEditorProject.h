#pragma once

// What the targets of the editor's project readers share: the editor's application object over the
// command-line export's start-up, whose workspace the project readers resolve names through, and a
// folder of this process for the readers that take their file from the disk.

#include "AnimationIDManager.h"
#include "AnimationStateCache.h"
#include "AnimationView.h"
#include "AnimationViewState.h"
#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGUITrace.h"
#include "ColorIDManager.h"
#include "DataPoolIDManager.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "FuzzResourceInput.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "NStartup.h"
#include "Qo_FileSystem.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "QEVTrace.h"
#include "SoundIDManager.h"
#include "Qo_String.h"
#include "TextIDManager.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"
#include "Workspace.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

// The open workspace, with a few IDs of each kind that dialogs name. Made once per process, by the
// first input; the application object and the user settings are torn down when the process ends, as
// the program does. The console window takes no log lines: every refused input logs its ERROR lines,
// and the console's text, laid out again for each, cost most of an input's time.
class FuzzEditor
{
public:
    static qev::Workspace& Workspace()
    {
        static FuzzEditor s_Editor;
        return *s_Editor.m_pGui->GetWorkspace();
    }
    ~FuzzEditor()
    {
        m_pGui.reset();
        qev::UserSettings::DeleteInstance();
    }
    FuzzEditor(const FuzzEditor&) = delete;
    FuzzEditor& operator=(const FuzzEditor&) = delete;

private:
    FuzzEditor()
    {
        NStartup::GetProgramServices().pCreateUserSettings = &qev::UserSettingsWin::CreateInstance;
        FuzzResourceInput::StartConsoleMode();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 0.0f, 0.0f, 1, nullptr);
        CGUITrace* pTrace = CGUIComponentRegistry::GetInstance()->GetTrace();
        for (CGUIObserver* pSink : pTrace->GetObservers())
        {
            if (dynamic_cast<qev::QEVTrace*>(pSink) != nullptr)
                pTrace->RemoveObserver(pSink);
        }
        qev::Workspace* pWorkspace = m_pGui->GetWorkspace();
        pWorkspace->GetObjectIDM()->AddObjectID(Qo_String("AID_OK"), false);
        pWorkspace->GetImageIDM()->AddID(800, Qo_String("IMG_LOGO"), false);
        pWorkspace->GetTextIDM()->AddID(930, Qo_String("TXT_HELLO"), false);
        pWorkspace->GetFontIDM()->AddID(8, Qo_String("FNT_BODY"), false);
    }

    std::unique_ptr<qev::MyGUI> m_pGui;
};

inline qev::Workspace& FuzzEditorWorkspace()
{
    return FuzzEditor::Workspace();
}

// A folder of this process, removed when the process ends; its path ends in the separator.
class FuzzProjectFolder
{
public:
    static const FuzzProjectFolder& Get()
    {
        static const FuzzProjectFolder s_Folder;
        return s_Folder;
    }
    ~FuzzProjectFolder()
    {
        Qo_EndDeferredFlush(m_Path.c_str(), false);
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    FuzzProjectFolder(const FuzzProjectFolder&) = delete;
    FuzzProjectFolder& operator=(const FuzzProjectFolder&) = delete;

    Qo_String Text() const { return Qo_String(Path().c_str(), 0, Qo_String::ENCODING_UTF8); }
    std::string Path() const { return m_Path.string() + "/"; }
    void Write(const std::string& name, const uint8_t* data, size_t size) const
    {
        std::ofstream(m_Path / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    // What the readers write below the folder (projects, copies, bitmaps) is scratch: it never waits
    // for the disk, and it lies in memory where the system offers a folder there.
    FuzzProjectFolder()
    {
        const std::string name = "qev_fuzz_" + std::to_string(std::random_device{}());
        std::error_code error;
        m_Path = std::filesystem::path("/dev/shm") / name;
        if (!std::filesystem::create_directories(m_Path, error))
        {
            m_Path = std::filesystem::temp_directory_path() / name;
            std::filesystem::create_directories(m_Path);
        }
        Qo_DeferFlush(m_Path.c_str());
    }

    std::filesystem::path m_Path;
};

// Drops what an input queued (message boxes), so that inputs do not pile up commands.
inline void FuzzForgetQueuedCommands()
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
}

// The IDs of the shared project as the first input found them, given back when each input ends: what the input
// added (objects, images, fonts, sounds, general resources, texts, properties, data-pool entries, chains with their
// animations) goes again, so that every input meets the project that the first one met. A project that grew
// with every input made each input slower than the one before (a new name is looked up among all names so far)
// and had libFuzzer run inputs again in search of the leak that it took the growth for. The state is taken once;
// an input that left a kind's count and highest ID as they were added nothing of that kind (the readers only add).
class FuzzProjectKeeper
{
public:
    FuzzProjectKeeper() : m_Workspace(FuzzEditorWorkspace())
    {
        static const bool s_bTaken = Take(m_Workspace);
        (void)s_bTaken;
    }
    ~FuzzProjectKeeper()
    {
        const std::vector<Kept_t>& kept = KeptKinds();
        for (size_t k = 0; k < Kinds().size(); ++k)
        {
            const Kind_t& kind = Kinds()[k];
            if (Counted(kind.kind) == kept[k].count)
                continue;
            for (const Qo_String& name : NamesOf(kind.kind))
            {
                if (kept[k].names.count(name) != 0)
                    continue;
                try
                {
                    const int id = kind.forget != nullptr ? m_Workspace.GetIDManager(kind.kind)->GetID(name, true) : 0;
                    kind.remove(m_Workspace, name);
                    if (kind.forget != nullptr && !m_Workspace.GetIDManager(kind.kind)->HasName(name))
                        kind.forget(id);
                }
                catch (...)
                {
                    // A name that is no user ID (a standard one) stays.
                }
            }
        }
        // The chains come back as the undo history brings them back: through the animation window, which lets go
        // of the rows and controls of the chains that go. Restored beside it, each imported chain's control stayed
        // in the window, pointing at a chain that was gone, and every input that brought chains left more of them.
        if (Counted(qev::KIND_ANIMATION) != KeptChains().count)
        {
            auto* pView = dynamic_cast<qev::AnimationView*>(
                CGUI::GetInstance()->GetObjectByID(qev::AnimationView::VIEW_ID, false));
            if (pView != nullptr)
                pView->ShowAnimationState(KeptChains().pState, qev::AnimationViewState());
            else
                KeptChains().pState->Restore(*m_Workspace.GetAnimationIDM());
        }
    }
    FuzzProjectKeeper(const FuzzProjectKeeper&) = delete;
    FuzzProjectKeeper& operator=(const FuzzProjectKeeper&) = delete;

private:
    struct Kind_t
    {
        qev::IDManagerKind_t kind;
        std::function<void(qev::Workspace&, const Qo_String&)> remove;
        // For a file resource: empties the framework's entry of the removed ID.
        void (*forget)(int) = nullptr;
    };
    // A kind's user IDs counted, with the highest ID, as they stand.
    using Count_t = std::pair<unsigned, int>;
    struct Kept_t
    {
        Count_t count;
        std::set<Qo_String> names;
    };
    struct KeptChains_t
    {
        Count_t count;
        std::shared_ptr<qev::AnimationStateCache> pState;
    };

    static CGUIResourceManager* Resources() { return CGUIComponentRegistry::GetInstance()->GetResourceManager(); }
    // Each kind with the removal that gives back what its IDs hold (text slots, framework resources). A removed file
    // resource's entry of the framework also lets go of its path, which the editor keeps for a resource freed while
    // its ID stays: kept, the entry was taken by no later registration, and each input that brought a file took a
    // further entry.
    static const std::vector<Kind_t>& Kinds()
    {
        static const std::vector<Kind_t> s_Kinds = {
            {qev::KIND_OBJECT, [](qev::Workspace& w, const Qo_String& n) { w.GetObjectIDM()->RemoveObjectID(n); }},
            {qev::KIND_IMAGE, [](qev::Workspace& w, const Qo_String& n) { w.GetImageIDM()->RemoveImage(n); },
             [](int id) { Resources()->RegisterImage(Qo_String(), id, false); }},
            {qev::KIND_FONT, [](qev::Workspace& w, const Qo_String& n) { w.GetFontIDM()->RemoveFont(n); },
             [](int id) { Resources()->RegisterFont(Qo_String(), id, 0, 0, false); }},
            {qev::KIND_SOUND, [](qev::Workspace& w, const Qo_String& n) { w.GetSoundIDM()->RemoveSound(n); },
             [](int id) { Resources()->RegisterSound(Qo_String(), id, false); }},
            {qev::KIND_GENERAL_RESOURCE,
             [](qev::Workspace& w, const Qo_String& n) { w.GetGenResIDM()->RemoveResource(n); },
             [](int id) { Resources()->RegisterGeneralResource(Qo_String(), id, false); }},
            {qev::KIND_TEXT, [](qev::Workspace& w, const Qo_String& n) { w.GetTextIDM()->RemoveText(n); }},
            {qev::KIND_PROPERTY, [](qev::Workspace& w, const Qo_String& n) { w.GetPropertyIDM()->RemoveProperty(n); }},
            {qev::KIND_DATAPOOL,
             [](qev::Workspace& w, const Qo_String& n) { w.GetDataPoolIDM()->RemoveDataPoolEntry(n); }},
            {qev::KIND_COLOR, [](qev::Workspace& w, const Qo_String& n) { w.GetColorIDM()->RemoveID(n, false); }},
        };
        return s_Kinds;
    }
    static std::vector<Kept_t>& KeptKinds()
    {
        static std::vector<Kept_t> s_Kept;
        return s_Kept;
    }
    static KeptChains_t& KeptChains()
    {
        static KeptChains_t s_Chains;
        return s_Chains;
    }
    static bool Take(qev::Workspace& workspace)
    {
        for (const Kind_t& kind : Kinds())
        {
            std::vector<Qo_String> names;
            workspace.GetIDManager(kind.kind)->GetIDNamesByID(names);
            KeptKinds().push_back(Kept_t{CountOf(workspace, kind.kind), std::set<Qo_String>(names.begin(), names.end())});
        }
        KeptChains().count = CountOf(workspace, qev::KIND_ANIMATION);
        KeptChains().pState = std::make_shared<qev::AnimationStateCache>();
        KeptChains().pState->Duplicate(*workspace.GetAnimationIDM());
        return true;
    }
    static Count_t CountOf(const qev::Workspace& workspace, qev::IDManagerKind_t kind)
    {
        const qev::IDManager* pManager = workspace.GetIDManager(kind);
        return Count_t(pManager->GetNumberOfUserIDs(), pManager->GetHighestID());
    }
    Count_t Counted(qev::IDManagerKind_t kind) const { return CountOf(m_Workspace, kind); }
    std::set<Qo_String> NamesOf(qev::IDManagerKind_t kind) const
    {
        std::vector<Qo_String> names;
        m_Workspace.GetIDManager(kind)->GetIDNamesByID(names);
        return std::set<Qo_String>(names.begin(), names.end());
    }

    qev::Workspace& m_Workspace;
};
