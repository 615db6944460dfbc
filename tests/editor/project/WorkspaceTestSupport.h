/*
 * Turns project-state callbacks into strings in a vector the test owns, and offers a table for
 * meeting an accessor with its member gone. Since the observer keeps a reference to that vector,
 * several observers can write into one and their mutual order shows in it. A test of the accessors
 * walks the rows from Members(), runs a row's drop on a workspace and then its use on the same
 * one. Nothing here puts a dropped member back, so the next row wants a fresh workspace if a
 * single member is to be gone.
 */
#ifndef WORKSPACETESTSUPPORT_H
#define WORKSPACETESTSUPPORT_H

// What the workspace's tests share: a workspace whose members can be taken
// away, and an observer that notes the project-state notifications.

#include "AnimationIDManager.h"
#include "ChangeStateManager.h"
#include "ColorIDManager.h"
#include "ControlsPackManager.h"
#include "DataPoolIDManager.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "HierarchyManager.h"
#include "ImageIDManager.h"
#include "MenuStateManager.h"
#include "ObjectIDManager.h"
#include "ProjectStateObserver.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "UndoManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <functional>
#include <string>
#include <vector>

// Holds the vector by reference, so the vector must outlive the observer.
class RecordingProjectStateObserver : public qev::ProjectStateObserver
{
public:
    // A name gets a colon behind it: "a" makes the note a:opened, while an empty name leaves plain
    // opened.
    explicit RecordingProjectStateObserver(std::vector<std::string>& notes, const std::string& name = "")
        : m_Notes(notes), m_Prefix(name.empty() ? name : name + ":")
    {
    }

    void OnProjectOpened() override { Note("opened"); }
    void OnProjectModified() override { Note("modified"); }
    void OnProjectUnmodified() override { Note("unmodified"); }
    void OnProjectClosed() override { Note("closed"); }
    void OnDialogSelected() override { Note("dialog selected"); }
    void OnNoDialogSelected() override { Note("no dialog selected"); }

    // Runs once at the next notification.
    std::function<void()> onNextNotification;

private:
    // Stores the note before the action runs, so notes the action causes come after the one that
    // set it off.
    void Note(const char* what)
    {
        m_Notes.push_back(m_Prefix + what);
        if (onNextNotification)
        {
            // The action is copied out and the member cleared before the call. Otherwise an action
            // that causes another notification would run itself again, and clearing afterwards
            // would wipe out a new action set from inside the call.
            const std::function<void()> action = onNextNotification;
            onNextNotification = nullptr;
            action();
        }
    }

    std::vector<std::string>& m_Notes;
    std::string m_Prefix;
};

// A workspace of which a test can drop one member, as the accessors' checks
// must meet it.
class WorkspaceWithoutMember : public qev::Workspace
{
public:
    struct Member_t
    {
        const char* accessor;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*drop)(WorkspaceWithoutMember&);
        void (*use)(const qev::Workspace&);
    };

    // Every member with its accessor.
    static std::vector<Member_t> Members()
    {
        using W = WorkspaceWithoutMember;
        using C = const qev::Workspace;
        // The lambdas stand inside the class because they touch inherited members; protected ones
        // must be reached through the derived type, hence W for dropping. After reset() the smart
        // pointer is null when the accessor of the same row is called.
        return {
            {"GetAnimationIDM", [](W& w) { w.m_pAnimationIDM.reset(); }, [](C& w) { w.GetAnimationIDM(); }},
            {"GetColorIDM", [](W& w) { w.m_pColorIDM.reset(); }, [](C& w) { w.GetColorIDM(); }},
            {"GetControlsPackManager", [](W& w) { w.m_pControlsPackManager.reset(); },
             [](C& w) { w.GetControlsPackManager(); }},
            {"GetDataPoolIDM", [](W& w) { w.m_pDataPoolIDM.reset(); }, [](C& w) { w.GetDataPoolIDM(); }},
            {"GetDialogManager", [](W& w) { w.m_pDialogManager.reset(); }, [](C& w) { w.GetDialogManager(); }},
            {"GetFontIDM", [](W& w) { w.m_pFontIDM.reset(); }, [](C& w) { w.GetFontIDM(); }},
            {"GetGenResIDM", [](W& w) { w.m_pGenResIDM.reset(); }, [](C& w) { w.GetGenResIDM(); }},
            {"GetHierarchyManager", [](W& w) { w.m_pHierarchyManager.reset(); },
             [](C& w) { w.GetHierarchyManager(); }},
            {"GetImageIDM", [](W& w) { w.m_pImageIDM.reset(); }, [](C& w) { w.GetImageIDM(); }},
            {"GetMenuStateManager", [](W& w) { w.m_pMenuStateManager.reset(); },
             [](C& w) { w.GetMenuStateManager(); }},
            {"GetObjectIDM", [](W& w) { w.m_pObjectIDM.reset(); }, [](C& w) { w.GetObjectIDM(); }},
            {"GetPropertyIDM", [](W& w) { w.m_pPropertyIDM.reset(); }, [](C& w) { w.GetPropertyIDM(); }},
            {"GetSettings", [](W& w) { w.m_pSettings.reset(); }, [](C& w) { w.GetSettings(); }},
            {"GetSoundIDM", [](W& w) { w.m_pSoundIDM.reset(); }, [](C& w) { w.GetSoundIDM(); }},
            {"GetStateManager", [](W& w) { w.m_pStateManager.reset(); }, [](C& w) { w.GetStateManager(); }},
            {"GetTextIDM", [](W& w) { w.m_pTextIDM.reset(); }, [](C& w) { w.GetTextIDM(); }},
            {"GetUndoManager", [](W& w) { w.m_pUndoManager.reset(); }, [](C& w) { w.GetUndoManager(); }},
        };
    }
};

#endif
