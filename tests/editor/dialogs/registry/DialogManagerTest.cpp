/*
 * Exercises the DialogManager registry against real windows: registration, placing, modality,
 * focus, parameters, results, size states and deletion. The records note the hooks called on them
 * in a vector owned by the fixture, so a test acts through the manager and then compares the
 * notes, the window's state and the event handler's modal stack. Registration itself notes OnAdd,
 * which is why many tests clear the notes before the step they measure. Two fixtures supply the
 * work area, one as a plain composite and one as a scroll view. Both delete the manager, and with
 * it the records, before the rest of the fixture goes.
 */
#include "ControlTestSupport.h"

#include "CGUICompositeObject.h"
#include "CGUIScrollView.h"
#include "Dialog.h"
#include "DialogManager.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "Window.h"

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
    NotingDialog(std::vector<std::string>& notes, CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                 float fHeight, ObjectHandle_t dialogID, bool bWindow = true)
        : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
          m_Notes(notes)
    {
        // Without a window the main object stays unset until Adopt is called; one test relies on
        // it staying unset.
        if (bWindow)
            CreateMainObject(true);
    }
    // The Dialog base is still whole while this body runs, so GetDialogID still answers. The notes
    // vector must outlive the record, since deletion writes to it too.
    ~NotingDialog() override { Note("delete"); }

    // The record takes over a window made elsewhere.
    void Adopt(CGUIObject* pWindow) { m_pMainObject = pWindow; }

    void OnAdd() override { Note("OnAdd"); }
    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnCancel() override { Note("OnCancel"); }
    void OnConfirm() override { Note("OnConfirm"); }
    // Takes "ObjectID" and answers "ObjectID" and "Color" (twice the kept
    // value); other names are the base's.
    void SetParameter(const Qo_String& name, const qev::DialogValue_t& value) override
    {
        if (name == Qo_String("ObjectID"))
            m_iKept = value.value;
        else
            Dialog::SetParameter(name, value);
    }
    // Answers from the value SetParameter kept: after "ObjectID" was set to 42, "ObjectID" gives
    // 42 and "Color" gives 84. Only value.value is written, the other members of the caller's
    // value stay as they were.
    void GetResult(const Qo_String& name, qev::DialogValue_t& value) override
    {
        if (name == Qo_String("ObjectID"))
            value.value = m_iKept;
        else if (name == Qo_String("Color"))
            value.value = 2 * m_iKept;
        else
            Dialog::GetResult(name, value);
    }

private:
    void Note(const char* pHook) { m_Notes.push_back(std::string(pHook) + " " + std::to_string(GetDialogID())); }

    std::vector<std::string>& m_Notes;
    Qo_Int32 m_iKept = 0;
};

// A record that overrides no hook.
class PlainDialog : public qev::Dialog
{
public:
    PlainDialog(CGUICompositeObject* pParent, ObjectHandle_t dialogID) : Dialog(pParent, 0, 0, 200, 100, dialogID)
    {
        CreateMainObject(true);
    }
};

// The work area (object 866) is 1000 x 600; the windows live in its
// container.
class DialogManagerTest : public ControlTest
{
protected:
    DialogManagerTest()
    {
        m_pArea = new CGUICompositeObject(Root(), 84.0f, 34.0f, 1000.0f, 600.0f, qev::DialogManager::WORK_AREA_ID);
        // The container lies at the area's origin and has its size, so a position in the container
        // is also the position in the work area. The expected coordinates in the tests count on
        // that.
        m_pContainer = new CGUICompositeObject(m_pArea, 0.0f, 0.0f, 1000.0f, 600.0f, 0);
    }
    // Runs before any member or the base class is destroyed, so the records can still write their
    // deletion notes and remove their windows from a living parent.
    ~DialogManagerTest() override { m_pDialogs.reset(); }

    // The manager owns the record from here on; the returned pointer is valid only until
    // m_pDialogs is reset. The window starts at 0,0, and the call leaves an "OnAdd" note behind.
    NotingDialog* Add(ObjectHandle_t dialogID, float fWidth, float fHeight, bool bCentre = false)
    {
        auto* pDialog = new NotingDialog(m_Notes, m_pContainer, 0.0f, 0.0f, fWidth, fHeight, dialogID);
        m_pDialogs->AddDialog(dialogID, pDialog, bCentre);
        return pDialog;
    }

    // Gives the position as "x,y" in whole numbers; the casts drop a fraction, so 247.5 reads as
    // 247.
    static std::string Place(const CGUIObject* pWindow)
    {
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

    // A refused record is not taken over by the manager, so the test keeps it in a unique_ptr. It
    // is destroyed at the end of the test, after the last look at the notes, so its "delete 225"
    // does not disturb the comparison.
    auto pSecond = std::make_unique<NotingDialog>(m_Notes, m_pContainer, 0, 0, 10, 10, 225);
    try
    {
        m_pDialogs->AddDialog(225, pSecond.get(), true);
        ADD_FAILURE() << "a taken DialogID was registered";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "DialogID 225 already exists.");
    }
    try
    {
        // 226 is a free DialogID, so the refusal can only come from the null record.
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
    // Half the difference between parent and window, rounded down and not below 0: (1000 - 505) /
    // 2 = 247.5 gives 247 and (600 - 180) / 2 gives 210. With 1001 x 601 the halves are 300.5 and
    // 250.5. Each axis is handled by itself: in the last case the width gives -50 and so 0, while
    // the height still gives (400 - 300) / 2 = 50.
    const Case cases[] = {
        {1000, 600, 505, 180, "247,210"},
        {1001, 601, 400, 100, "300,250"},
        // Larger than its parent: at the corner, its title bar in sight.
        {300, 200, 400, 300, "0,0"},
        {300, 400, 400, 300, "0,50"},
    };
    // Each case takes a new DialogID, because the windows of the earlier cases stay registered and
    // a taken ID is refused.
    ObjectHandle_t dialogID = 300;
    for (const Case& c : cases)
    {
        // Only the container changes its size, the work area around it stays 1000 x 600. The
        // expected places therefore show that centring at registration goes by the window's
        // parent.
        m_pContainer->SetWidth(c.parentWidth);
        m_pContainer->SetHeight(c.parentHeight);
        NotingDialog* pDialog = Add(++dialogID, c.width, c.height, true);
        EXPECT_EQ(Place(pDialog->GetMainObject()), c.expected) << c.width << " x " << c.height;
        // Centring leaves the window as the subclass made it: invisible.
        EXPECT_TRUE(pDialog->GetMainObject()->IsInvisible());
    }
}

TEST_F(DialogManagerTest, CentringWithoutAWindowIsLoggedAndTheRecordStillRegistered)
{
    auto* pDialog = new NotingDialog(m_Notes, m_pContainer, 0, 0, 10, 10, 400, false);
    m_pDialogs->AddDialog(400, pDialog, true);
    // Centring was asked for but there is nothing to centre: the manager logs this instead of
    // throwing, and still calls OnAdd.
    EXPECT_TRUE(Logged("ERROR: main object not set!!\n"));
    EXPECT_EQ(m_pDialogs->GetDialog(400), pDialog);
    EXPECT_EQ(m_pDialogs->GetDialogWindow(400), nullptr);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"OnAdd 400"});
    // Showing it runs the hook and leaves a show mode.
    m_pDialogs->ShowDialog(400, qev::DialogManager::POSITION_CENTRE, 1, 0);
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
    // Worked out in the area of 1000 x 600. Top right is 1000 - 505 = 495. Into view leaves a
    // window that ends at 515 alone, but 600 + 505 = 1105 sticks out, so it is centred. A window
    // of 1200 x 700 is too large both ways and goes to 0,0; at 1200 x 180 only the width is too
    // large, so x is 0 and y is (600 - 180) / 2 = 210.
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
        // Moved away from the 0,0 that Add gave it, so that keeping the place and moving to the
        // top left have different results.
        pWindow->SetXPos(c.x);
        pWindow->SetYPos(c.y);
        m_Notes.clear();
        m_pDialogs->ShowDialog(dialogID, c.mode, 0, 0);
        EXPECT_EQ(Place(pWindow), c.expected) << c.name;
        EXPECT_EQ(m_Notes, std::vector<std::string>{"OnShow " + std::to_string(dialogID)}) << c.name;
        const bool bHookOnly = c.mode == qev::DialogManager::POSITION_HOOK_ONLY;
        // The window was made invisible, so this tells whether ShowDialog made it visible: every
        // mode does except hook only.
        EXPECT_EQ(pWindow->IsInvisible(), bHookOnly) << c.name;
        // Shown windows come to the front of their parent.
        if (!bHookOnly)
        {
            // The last node of the z-order list is the front.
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
    // Cast because the event handler's top modal dialog is compared as a composite below.
    auto* pSettingsWindow = dynamic_cast<CGUICompositeObject*>(pSettings->GetMainObject());
    auto* pColoursWindow = dynamic_cast<CGUICompositeObject*>(pColours->GetMainObject());

    m_pDialogs->ShowDialog(379, qev::DialogManager::POSITION_INTO_VIEW, 1, 0);
    m_pDialogs->ShowDialog(891, qev::DialogManager::POSITION_CENTRE, 1, 0);
    // Shown last but without modality, so 891 has to remain on top of the modal stack with 379
    // below it.
    m_pDialogs->ShowDialog(868, qev::DialogManager::POSITION_KEEP, 0, 0);
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pColoursWindow);
    EXPECT_TRUE(m_pDialogs->IsModal(379));
    EXPECT_TRUE(m_pDialogs->IsModal(891));
    EXPECT_FALSE(m_pDialogs->IsModal(868));

    // A window shown without modality leaves the modal stack alone.
    m_pDialogs->HideDialog(868);
    EXPECT_TRUE(pConsole->GetMainObject()->IsInvisible());
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pColoursWindow);

    m_Notes.clear();
    // 891 is on top, so taking it out brings 379 back as the top modal window.
    m_pDialogs->HideDialog(891);
    EXPECT_TRUE(pColoursWindow->IsInvisible());
    EXPECT_FALSE(m_pDialogs->IsModal(891));
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pSettingsWindow);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"OnHide 891"});

    // Shown with the hook only, a window gets no show mode.
    m_pDialogs->ShowDialog(891, qev::DialogManager::POSITION_HOOK_ONLY, 1, 0);
    EXPECT_FALSE(m_pDialogs->IsModal(891));
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), pSettingsWindow);
}

TEST_F(DialogManagerTest, AModalWindowFocusesTheGivenObjectWhenItHasOne)
{
    NotingDialog* pResize = Add(220, 400, 100);
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(pResize->GetMainObject());
    CGUIObject* pFirst = new CGUIObject(pWindow, 10, 10, 50, 20, 221);
    CGUIObject* pSecond = new CGUIObject(pWindow, 10, 40, 50, 20, 222);
    // A child of the root and not of the window. It can take the focus like the others, so only
    // its place in the tree rules it out.
    CGUIObject* pOutside = new CGUIObject(Root(), 0, 0, 10, 10, 5);
    for (CGUIObject* pObject : {pFirst, pSecond, pOutside})
        pObject->SetFocussable(true);

    struct Case
    {
        const char* name;
        int focusID;
        CGUIObject* expected;
    };
    // The order matters, as each case starts with the focus the one before left. 222 is focussed
    // first, the next two must leave it there, and 221 then shows that the focus can still move.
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
    // Registered out of order, so the ascending order of deletion below cannot be mistaken for the
    // order of registration.
    Add(664, 10, 10);
    Add(2, 10, 10);
    Add(371, 10, 10);
    m_Notes.clear();
    // Asks for modality as well, so an unknown DialogID that got through would show up in the
    // modal stack or in IsModal.
    m_pDialogs->ShowDialog(999, qev::DialogManager::POSITION_CENTRE, 1, 0);
    m_pDialogs->HideDialog(999);
    EXPECT_EQ(m_pDialogs->GetDialog(999), nullptr);
    EXPECT_EQ(m_pDialogs->GetDialogWindow(999), nullptr);
    EXPECT_FALSE(m_pDialogs->IsModal(999));
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), nullptr);
    EXPECT_TRUE(m_Notes.empty());

    // Counted while the three windows still exist, for the comparison after the manager is gone.
    const Qo_UInt32 uiChildren = m_pContainer->GetChildCount();
    // Deletes the records within the test so that their notes can be read. The fixture's
    // destructor then resets an empty pointer, which does nothing.
    m_pDialogs.reset();
    EXPECT_EQ(m_Notes, (std::vector<std::string>{"delete 2", "delete 371", "delete 664"}));
    // Each record took its window with it.
    EXPECT_EQ(m_pContainer->GetChildCount(), uiChildren - 3);
}

TEST_F(DialogManagerTest, CancelAndConfirmRunTheirHookThenHideTheWindow)
{
    struct Case
    {
        const char* name;
        // A pointer to the member function lets both requests go through the same steps, called as
        // (manager->*pRequest)(id).
        void (qev::DialogManager::*pRequest)(const Qo_Int32&);
        const char* hook;
    };
    const Case cases[] = {
        {"cancel", &qev::DialogManager::CancelDialog, "OnCancel"},
        {"confirm", &qev::DialogManager::ConfirmDialog, "OnConfirm"},
    };
    NotingDialog* pColours = Add(891, 200, 200);
    for (const Case& c : cases)
    {
        m_pDialogs->ShowDialog(891, qev::DialogManager::POSITION_CENTRE, 1, 0);
        // Drops the notes of registering and showing, so what remains is the request's own
        // sequence, for example "OnCancel 891" and then "OnHide 891". The hook has to come first,
        // while the window is still shown.
        m_Notes.clear();
        (m_pDialogs.get()->*c.pRequest)(891);
        EXPECT_EQ(m_Notes, (std::vector<std::string>{std::string(c.hook) + " 891", "OnHide 891"})) << c.name;
        EXPECT_TRUE(pColours->GetMainObject()->IsInvisible()) << c.name;
        EXPECT_FALSE(m_pDialogs->IsModal(891)) << c.name;
        EXPECT_EQ(EventHandler()->GetTopModalDialog(), nullptr) << c.name;

        // An unknown DialogID is ignored.
        m_Notes.clear();
        (m_pDialogs.get()->*c.pRequest)(999);
        EXPECT_TRUE(m_Notes.empty()) << c.name;
    }
}

TEST_F(DialogManagerTest, ParametersReachTheRecordAndUnknownNamesLeaveTheCallersValue)
{
    Add(891, 200, 200);
    m_pDialogs->AddDialog(237, new PlainDialog(m_pContainer, 237), true);
    // The one setting that is kept. The three below all send 7, so a 7 or a 14 among the results
    // would mean that one of them got through.
    m_pDialogs->SetDialogParameter(891, Qo_String("ObjectID"), qev::DialogValue_t(42));
    // Names the record does not take, and records that take none, change
    // nothing.
    m_pDialogs->SetDialogParameter(891, Qo_String("Index"), qev::DialogValue_t(7));
    m_pDialogs->SetDialogParameter(237, Qo_String("ObjectID"), qev::DialogValue_t(7));
    m_pDialogs->SetDialogParameter(999, Qo_String("ObjectID"), qev::DialogValue_t(7));

    struct Case
    {
        const char* name;
        Qo_Int32 dialogID;
        const char* result;
        Qo_Int32 expected;
    };
    const Case cases[] = {
        {"a known name", 891, "ObjectID", 42},
        {"another known name", 891, "Color", 84},
        {"an unknown name", 891, "Index", -5},
        {"a record without results", 237, "ObjectID", -5},
        {"an unknown DialogID", 999, "ObjectID", -5},
    };
    for (const Case& c : cases)
    {
        // -5 is neither the kept 42, its double 84, the 7 sent above nor the record's initial 0,
        // so finding it afterwards means that nobody wrote to the value.
        qev::DialogValue_t value(-5);
        // The text and the tag are filled too, to show that asking for a result leaves the rest of
        // the caller's value alone, whether the name is known or not.
        value.text = Qo_String("prepared");
        value.attribute.tag = Qo_String("tag");
        m_pDialogs->GetDialogResult(c.dialogID, Qo_String(c.result), value);
        EXPECT_EQ(value.value, c.expected) << c.name;
        EXPECT_EQ(value.kind, qev::DialogValue_t::KIND_VALUE) << c.name;
        EXPECT_TRUE(value.text == Qo_String("prepared")) << c.name;
        EXPECT_TRUE(value.attribute.tag == Qo_String("tag")) << c.name;
    }
}

TEST_F(DialogManagerTest, MaximiseAndMinimiseToggleTheWindow)
{
    NotingDialog* pDialog = Add(379, 400, 300);
    auto* pWindow = dynamic_cast<qev::Window*>(pDialog->GetMainObject());
    // An assertion that ends the test, because the pointer is used in every case below.
    ASSERT_NE(pWindow, nullptr);
    struct Case
    {
        const char* name;
        void (qev::DialogManager::*pRequest)(const Qo_Int32&);
        Qo_Int32 sizeState;
    };
    // The cases run in this order on one window, and each starts from the state the last one left:
    // 0 to 2, back to 0, then 1, and 0 again. The unknown DialogID must leave that 0 untouched.
    const Case cases[] = {
        {"maximise", &qev::DialogManager::MaximizeDialog, 2},
        {"restore", &qev::DialogManager::MaximizeDialog, 0},
        {"minimise", &qev::DialogManager::MinimizeDialog, 1},
        {"back", &qev::DialogManager::MinimizeDialog, 0},
        {"unknown DialogID", &qev::DialogManager::MinimizeDialog, 0},
    };
    for (const Case& c : cases)
    {
        (m_pDialogs.get()->*c.pRequest)(std::string(c.name) == "unknown DialogID" ? 999 : 379);
        EXPECT_EQ(pWindow->GetSizeState(), c.sizeState) << c.name;
    }
}

TEST_F(DialogManagerTest, ADockedToolWindowOnlyHearsTheShowHook)
{
    auto* pDocking = new qev::DockingManager(Root(), 0, 0, 800, 600, 0);
    // Made without a window of its own, since the dockable one is created separately and adopted
    // below.
    auto* pRecord = new NotingDialog(m_Notes, pDocking, 30, 30, 100, 80, 371, false);
    auto* pWindow =
        new qev::DockableWindow(pDocking, 30, 30, 100, 80, 0, qev::DockableWindow::FLOATING_FLAGS, 371);
    pRecord->Adopt(pWindow);
    m_pDialogs->AddDialog(371, pRecord, false);
    // The window is docked, invisible and at x 30 before the call. Showing it at the top left as
    // modal would change its visibility, its x to 0 and the modal stack, so the checks that follow
    // would notice any of these.
    pWindow->SetDocked(true);
    pWindow->SetInvisible(true);
    pWindow->SetXPos(30.0f);
    m_Notes.clear();
    m_pDialogs->ShowDialog(371, qev::DialogManager::POSITION_TOP_LEFT, 1, 0);
    EXPECT_EQ(m_Notes, std::vector<std::string>{"OnShow 371"});
    EXPECT_TRUE(pWindow->IsInvisible());
    EXPECT_EQ(pWindow->GetXPos(), 30.0f);
    EXPECT_FALSE(m_pDialogs->IsModal(371));
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), nullptr);

    // Floating, it is shown like any window.
    pWindow->SetDocked(false);
    m_pDialogs->ShowDialog(371, qev::DialogManager::POSITION_TOP_LEFT, 0, 0);
    EXPECT_FALSE(pWindow->IsInvisible());
    EXPECT_EQ(pWindow->GetXPos(), 0.0f);
    // The record deletes its window, which is a child of pDocking, so the records have to go while
    // that parent still exists.
    m_pDialogs.reset();
    delete pDocking;
}

// The work area as a scroll view of 1000 x 600: the windows lie in its
// scrolled container and are placed in what its bars leave visible.
class DialogManagerScrolledTest : public ControlTest
{
protected:
    DialogManagerScrolledTest()
    {
        m_pArea = new CGUIScrollView(Root(), 84.0f, 34.0f, 1000.0f, 600.0f, qev::DialogManager::WORK_AREA_ID);
    }
    // The windows hang in the scrolled container, so the records are deleted before the base class
    // is destroyed.
    ~DialogManagerScrolledTest() override { m_pDialogs.reset(); }

    CGUIObject* Add(ObjectHandle_t dialogID, float fWidth, float fHeight)
    {
        // PlainDialog makes its window 200 x 100, so the size a case needs is set afterwards and
        // before registration.
        auto* pDialog = new PlainDialog(m_pArea->GetScrolledContainer(), dialogID);
        pDialog->GetMainObject()->SetWidth(fWidth);
        pDialog->GetMainObject()->SetHeight(fHeight);
        m_pDialogs->AddDialog(dialogID, pDialog, false);
        return pDialog->GetMainObject();
    }

    CGUIScrollView* m_pArea;
    std::unique_ptr<qev::DialogManager> m_pDialogs = std::make_unique<qev::DialogManager>();
};

TEST_F(DialogManagerScrolledTest, WindowsAreCentredInThePartThatTheScrollBarsLeaveVisible)
{
    struct Case
    {
        const char* name;
        int policy;
        bool bArranged;
        const char* expected;
    };
    // Without bars the whole 1000 x 600 counts, which gives 247,210 as in the plain work area. The
    // 237,200 of the other two fits a visible part of 980 x 580: (980 - 505) / 2 = 237.5 and (580
    // - 180) / 2 = 200.
    const Case cases[] = {
        {"no bars needed", CGUIScrollView::AUTOMATIC, true, "247,210"},
        {"bars beside the clipping container", CGUIScrollView::ALWAYS_VISIBLE, true, "237,200"},
        {"bars over the clipping container", CGUIScrollView::ALWAYS_VISIBLE, false, "237,200"},
    };
    ObjectHandle_t dialogID = 500;
    for (const Case& c : cases)
    {
        // Switched on again for every case, since a case with bArranged false leaves it off on the
        // shared scroll view. The policies are set before AdjustScrollBars so that it lays out the
        // bars by them.
        m_pArea->SetArrangeScrollbars(true);
        m_pArea->SetVerticalScrollbarPolicy(c.policy);
        m_pArea->SetHorizontalScrollbarPolicy(c.policy);
        m_pArea->AdjustScrollBars();
        if (!c.bArranged)
        {
            // The clipping container gets back the full 1000 x 600 at x 0 and so reaches under the
            // bars. Its size alone no longer tells what is visible; the window must still land at
            // 237,200.
            m_pArea->SetArrangeScrollbars(false);
            m_pArea->GetClippingContainer()->SetXPos(0.0f);
            m_pArea->GetClippingContainer()->SetWidth(1000.0f);
            m_pArea->GetClippingContainer()->SetHeight(600.0f);
        }
        // The pair takes two consecutive DialogIDs, 501 and 502 in the first case. From here on
        // dialogID means pWindow and dialogID - 1 means pOther.
        CGUIObject* pOther = Add(++dialogID, 100, 100);
        CGUIObject* pWindow = Add(++dialogID, 505, 180);
        m_pDialogs->ShowDialog(dialogID, qev::DialogManager::POSITION_CENTRE, 1, 0);
        // Shown second and without modality, so it should lie in front of the window that was
        // centred before it.
        m_pDialogs->ShowDialog(dialogID - 1, qev::DialogManager::POSITION_KEEP, 0, 0);
        EXPECT_EQ(std::to_string(static_cast<int>(pWindow->GetXPos())) + "," +
                      std::to_string(static_cast<int>(pWindow->GetYPos())),
                  c.expected)
            << c.name;
        // Each shown window comes to the front of the scrolled container.
        EXPECT_EQ(m_pArea->GetScrolledContainer()->GetZOrderList().GetLastNode()->m_Element, pOther) << c.name;
        // Showing a window that is already visible has to raise it again, past pOther.
        m_pDialogs->ShowDialog(dialogID, qev::DialogManager::POSITION_KEEP, 1, 0);
        EXPECT_EQ(m_pArea->GetScrolledContainer()->GetZOrderList().GetLastNode()->m_Element, pWindow) << c.name;
        // Both are hidden so that the next case does not start with this one's windows on show.
        m_pDialogs->HideDialog(dialogID);
        m_pDialogs->HideDialog(dialogID - 1);
    }
}

} // namespace
