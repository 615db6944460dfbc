/*
 * Tests the registry of editor dialogs: registering records, centring and placing their windows,
 * modality, focus and the order of deletion. Add creates a NotingDialog whose window lives in
 * m_pContainer and hands it to the DialogManager, which owns it from then on. Showing and hiding
 * go by DialogID. The records write their hooks and their deletion into m_Notes, so a test can
 * compare what the manager called and in which order, and it clears the notes when earlier ones
 * would disturb the comparison.
 */
#include "ControlTestSupport.h"

#include "CGUICompositeObject.h"
#include "Dialog.h"
#include "DialogManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// A record that notes every hook the registry calls, and its deletion, as
// "<hook> <DialogID>".
class NotingDialog : public qev::Dialog
{
public:
    // With bWindow false the record never gets a main object, which is how a test reaches the
    // manager's handling of a dialog without a window.
    NotingDialog(std::vector<std::string>& notes, CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                 float fHeight, ObjectHandle_t dialogID, bool bWindow = true)
        : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
          m_Notes(notes)
    {
        if (bWindow)
            CreateMainObject(true);
    }
    // Runs while the Dialog part still exists, so GetDialogID() can still be asked for the note.
    ~NotingDialog() override { Note("delete"); }

    void OnAdd() override { Note("OnAdd"); }
    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }

private:
    void Note(const char* pHook) { m_Notes.push_back(std::string(pHook) + " " + std::to_string(GetDialogID())); }

    // Refers to the fixture's list, which therefore has to outlive every record.
    std::vector<std::string>& m_Notes;
};

// The work area (object 866) is 1000 x 600; the windows live in its
// container.
class DialogManagerTest : public ControlTest
{
protected:
    DialogManagerTest()
    {
        // The manager finds the work area by this ID. The container has the same size at first,
        // but a test may resize it on its own.
        m_pArea = new CGUICompositeObject(Root(), 84.0f, 34.0f, 1000.0f, 600.0f, qev::DialogManager::WORK_AREA_ID);
        m_pContainer = new CGUICompositeObject(m_pArea, 0.0f, 0.0f, 1000.0f, 600.0f, 0);
    }
    // The records go first, while the object tree with their windows and the list for their delete
    // notes both still exist.
    ~DialogManagerTest() override { m_pDialogs.reset(); }

    NotingDialog* Add(ObjectHandle_t dialogID, float fWidth, float fHeight, bool bCentre = false)
    {
        auto* pDialog = new NotingDialog(m_Notes, m_pContainer, 0.0f, 0.0f, fWidth, fHeight, dialogID);
        // From here the manager owns the record. The returned pointer is good only as long as
        // m_pDialogs lives.
        m_pDialogs->AddDialog(dialogID, pDialog, bCentre);
        return pDialog;
    }

    static std::string Place(const CGUIObject* pWindow)
    {
        // The cast drops any fraction, so 247.5 reads as 247.
        return std::to_string(static_cast<int>(pWindow->GetXPos())) + "," +
               std::to_string(static_cast<int>(pWindow->GetYPos()));
    }

    std::vector<std::string> m_Notes;
    CGUICompositeObject* m_pArea;
    CGUICompositeObject* m_pContainer;
    std::unique_ptr<qev::DialogManager> m_pDialogs = std::make_unique<qev::DialogManager>();
};

TEST_F(DialogManagerTest, RegistrationRefusesTakenIDsAndNullRecords)
{
    NotingDialog* pFirst = Add(225, 610, 540);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"OnAdd 225"});

    // The manager refuses this record and must not take it over, so the test keeps it in a
    // unique_ptr. Its own delete note is written only when the test ends, after the last
    // comparison of the notes.
    auto pSecond = std::make_unique<NotingDialog>(m_Notes, m_pContainer, 0, 0, 10, 10, 225);
    try
    {
        m_pDialogs->AddDialog(225, pSecond.get(), true);
        // Reached only when nothing was thrown; the failure then shows up here and the test goes
        // on.
        ADD_FAILURE() << "a taken DialogID was registered";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "DialogID 225 already exists.");
    }
    try
    {
        m_pDialogs->AddDialog(226, nullptr, true);
        ADD_FAILURE() << "a null record was registered";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid Dialog: is NULL");
    }
    // The first registration stands; nothing else was registered or told.
    EXPECT_EQ(m_pDialogs->GetDialog(225), pFirst);
    EXPECT_EQ(m_pDialogs->GetDialogWindow(225), pFirst->GetMainObject());
    EXPECT_EQ(m_pDialogs->GetDialog(226), nullptr);
    EXPECT_EQ(m_pDialogs->GetDialogCount(), 1u);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"OnAdd 225"});
}

TEST_F(DialogManagerTest, CentringUsesTheParentsSizeRoundedDown)
{
    struct Case
    {
        float parentWidth;
        float parentHeight;
        float width;
        float height;
        const char* expected;
    };
    // Half of the space left over, with the fraction dropped: (1000 - 505) / 2 = 247.5 gives 247
    // and (1001 - 400) / 2 = 300.5 gives 300. A window larger than its parent gets a negative
    // place, (300 - 400) / 2 = -50, and is not moved back to 0.
    const Case cases[] = {
        {1000, 600, 505, 180, "247,210"},
        {1001, 601, 400, 100, "300,250"},
        {300, 200, 400, 300, "-50,-50"},
    };
    ObjectHandle_t dialogID = 300;
    for (const Case& c : cases)
    {
        // Only the container is resized, the work area stays 1000 x 600. The last row would give
        // 300,150 if the work area were used for centring.
        m_pContainer->SetWidth(c.parentWidth);
        m_pContainer->SetHeight(c.parentHeight);
        // The records of earlier rows stay registered, so every row needs a new ID.
        NotingDialog* pDialog = Add(++dialogID, c.width, c.height, true);
        EXPECT_EQ(Place(pDialog->GetMainObject()), c.expected) << c.width << " x " << c.height;
        // Centring leaves the window as the subclass made it: invisible.
        EXPECT_TRUE(pDialog->GetMainObject()->IsInvisible());
    }
}

TEST_F(DialogManagerTest, CentringWithoutAWindowIsLoggedAndTheRecordStillRegistered)
{
    // No window is made for this record. Centring then has nothing to move, which is logged but
    // does not throw, and OnAdd is still called.
    auto* pDialog = new NotingDialog(m_Notes, m_pContainer, 0, 0, 10, 10, 400, false);
    m_pDialogs->AddDialog(400, pDialog, true);
    EXPECT_TRUE(Logged("ERROR: main object not set!!\n"));
    EXPECT_EQ(m_pDialogs->GetDialog(400), pDialog);
    EXPECT_EQ(m_pDialogs->GetDialogWindow(400), nullptr);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"OnAdd 400"});
    // Showing it runs the hook and leaves a show mode.
    m_pDialogs->ShowDialog(400, qev::DialogManager::POSITION_CENTRE, 1, 0);
    // The modal flag of the show call counts even when there is no window to put in front.
    EXPECT_TRUE(m_pDialogs->IsModal(400));
}

TEST_F(DialogManagerTest, ShowingPlacesTheWindowByThePositionMode)
{
    struct Case
    {
        const char* name;
        int mode;
        float x;
        float y;
        float width;
        float height;
        const char* expected;
    };
    // The container is 1000 x 600. Top right gives 1000 - 505 = 495. In mode 4, 600 + 505 = 1105
    // sticks out and the window is centred at 247,210. A side that is longer than the container
    // starts at 0 instead, each direction by itself: 1200 x 180 gives x 0 and y (600 - 180) / 2 =
    // 210.
    const Case cases[] = {
        {"keep", 0, 10, 20, 505, 180, "10,20"},
        {"unknown mode keeps", 9, 10, 20, 505, 180, "10,20"},
        {"top left", 1, 10, 20, 505, 180, "0,0"},
        {"centred", 2, 10, 20, 505, 180, "247,210"},
        {"top right", 3, 10, 20, 505, 180, "495,0"},
        {"into view: fits, stays", 4, 10, 20, 505, 180, "10,20"},
        {"into view: sticks out, centred", 4, 600, 20, 505, 180, "247,210"},
        {"into view: wider and taller, top left", 4, 50, 50, 1200, 700, "0,0"},
        {"into view: only wider, left and centred", 4, 50, 50, 1200, 180, "0,210"},
        {"hook only: stays", 5, 600, 20, 505, 180, "600,20"},
    };
    ObjectHandle_t dialogID = 500;
    for (const Case& c : cases)
    {
        NotingDialog* pDialog = Add(++dialogID, c.width, c.height);
        CGUIObject* pWindow = pDialog->GetMainObject();
        pWindow->SetXPos(c.x);
        pWindow->SetYPos(c.y);
        // Drops the OnAdd note, so that OnShow has to be the only hook called by showing.
        m_Notes.clear();
        m_pDialogs->ShowDialog(dialogID, c.mode, 0, 0);
        EXPECT_EQ(Place(pWindow), c.expected) << c.name;
        EXPECT_EQ(m_Notes, std::vector<std::string>{"OnShow " + std::to_string(dialogID)}) << c.name;
        // In this mode the hook is called but the window is neither moved nor made visible, nor
        // brought to the front.
        const bool bHookOnly = c.mode == qev::DialogManager::POSITION_HOOK_ONLY;
        EXPECT_EQ(pWindow->IsInvisible(), bHookOnly) << c.name;
        // Shown windows come to the front of their parent.
        if (!bHookOnly)
        {
            // The last node of the z-order list is the window in front.
            EXPECT_EQ(m_pContainer->GetZOrderList().GetLastNode()->m_Element, pWindow) << c.name;
        }
        EXPECT_FALSE(m_pDialogs->IsModal(dialogID)) << c.name;
    }
}

TEST_F(DialogManagerTest, ModalWindowsStackInTheEventHandlerAndHidingTakesOutExactlyThatOne)
{
    NotingDialog* pSettings = Add(379, 400, 300);
    NotingDialog* pColours = Add(891, 200, 200);
    NotingDialog* pConsole = Add(868, 200, 100);
    // The event handler deals in composite objects, while GetMainObject() gives the plain object
    // type, hence the casts for the comparisons below.
    auto* pSettingsWindow = dynamic_cast<CGUICompositeObject*>(pSettings->GetMainObject());
    auto* pColoursWindow = dynamic_cast<CGUICompositeObject*>(pColours->GetMainObject());

    m_pDialogs->ShowDialog(379, qev::DialogManager::POSITION_INTO_VIEW, 1, 0);
    m_pDialogs->ShowDialog(891, qev::DialogManager::POSITION_CENTRE, 1, 0);
    m_pDialogs->ShowDialog(868, qev::DialogManager::POSITION_KEEP, 0, 0);
    // The console was shown last but without modality, so the colours window stays on top of the
    // modal stack.
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pColoursWindow);
    EXPECT_TRUE(m_pDialogs->IsModal(379));
    EXPECT_TRUE(m_pDialogs->IsModal(891));
    EXPECT_FALSE(m_pDialogs->IsModal(868));

    // A window shown without modality leaves the modal stack alone.
    m_pDialogs->HideDialog(868);
    EXPECT_TRUE(pConsole->GetMainObject()->IsInvisible());
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pColoursWindow);

    m_Notes.clear();
    m_pDialogs->HideDialog(891);
    EXPECT_TRUE(pColoursWindow->IsInvisible());
    EXPECT_FALSE(m_pDialogs->IsModal(891));
    // With the upper window gone, the settings window below it is the top one again; its own modal
    // state was not touched.
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pSettingsWindow);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"OnHide 891"});

    // Shown with the hook only, a window gets no show mode.
    m_pDialogs->ShowDialog(891, qev::DialogManager::POSITION_HOOK_ONLY, 1, 0);
    // The modal flag of 1 has no effect here, as the hook-only mode returns nothing to the modal
    // stack.
    EXPECT_FALSE(m_pDialogs->IsModal(891));
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pSettingsWindow);
}

TEST_F(DialogManagerTest, AModalWindowFocusesTheGivenObjectWhenItHasOne)
{
    NotingDialog* pResize = Add(220, 400, 100);
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(pResize->GetMainObject());
    CGUIObject* pFirst = new CGUIObject(pWindow, 10, 10, 50, 20, 221);
    CGUIObject* pSecond = new CGUIObject(pWindow, 10, 40, 50, 20, 222);
    CGUIObject* pOutside = new CGUIObject(Root(), 0, 0, 10, 10, 5);
    // All three could take the focus. That pOutside does not get it is therefore due to the search
    // staying inside the window.
    for (CGUIObject* pObject : {pFirst, pSecond, pOutside})
        pObject->SetFocussable(true);

    struct Case
    {
        const char* name;
        int focusID;
        CGUIObject* expected;
    };
    // The order matters: the second and third row expect pSecond because the first one focussed
    // it, and a failed search leaves the focus where it was. The last row shows that it can still
    // move.
    const Case cases[] = {
        {"the given object", 222, pSecond},
        {"an ID the window lacks keeps the focus", 999, pSecond},
        {"an ID found only outside the window keeps the focus", 5, pSecond},
        {"the other field", 221, pFirst},
    };
    for (const Case& c : cases)
    {
        m_pDialogs->ShowDialog(220, qev::DialogManager::POSITION_KEEP, 1, c.focusID);
        EXPECT_EQ(EventHandler()->GetFocussedObject(), c.expected) << c.name;
    }
}

TEST_F(DialogManagerTest, UnknownIDsAreIgnoredAndTheRecordsGoInAscendingOrder)
{
    // Registered out of order on purpose of the last check, which expects the deletions sorted by
    // ID and not by registration.
    Add(664, 10, 10);
    Add(2, 10, 10);
    Add(371, 10, 10);
    m_Notes.clear();
    // An unknown ID neither throws nor calls a hook, and a modal show of it leaves the modal stack
    // empty.
    m_pDialogs->ShowDialog(999, qev::DialogManager::POSITION_CENTRE, 1, 0);
    m_pDialogs->HideDialog(999);
    EXPECT_EQ(m_pDialogs->GetDialog(999), nullptr);
    EXPECT_EQ(m_pDialogs->GetDialogWindow(999), nullptr);
    EXPECT_FALSE(m_pDialogs->IsModal(999));
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), nullptr);
    EXPECT_TRUE(m_Notes.empty());

    const Qo_UInt32 uiChildren = m_pContainer->GetChildCount();
    // Destroys the manager early to read the delete notes; the reset in the fixture's destructor
    // then finds nothing left to do.
    m_pDialogs.reset();
    EXPECT_EQ(m_Notes, (std::vector<std::string>{"delete 2", "delete 371", "delete 664"}));
    // Each record took its window with it.
    EXPECT_EQ(m_pContainer->GetChildCount(), uiChildren - 3);
}

} // namespace
