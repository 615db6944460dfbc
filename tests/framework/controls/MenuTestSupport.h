#pragma once

// Shared by the menu tests: a menu tree under a bar, built as the editor
// builds its menus, and input helpers that aim at objects.
//
// The bar stands at (10, 5) with the closed height 20; its items are 40 x 20:
//   B0 (screen x 10..50) opens M0, B1 (50..90) opens M1, B2 (90..130) opens
//   nothing.
// M0 is 100 wide with items of 100 x 20: I0 (runs command 0), I1 (opens the
// sub-menu S), I2 (grayed out). S is 80 wide: J0 (runs command 1), J1.
// M1 holds K0. Opened, M0 lies at (10, 25) below B0, S at (110, 45) beside
// I1 and M1 at (50, 25) below B1.

#include "ButtonTestSupport.h"
#include "CGUIFactory.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMenu.h"
#include "CGUIMenuBar.h"
#include "CGUIMenuItem.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamWriter.h"
#include "ControlClassID.h"

#include <string>

// A separator of the kind an application supplies: the menus know it by its
// class name.
class CGUIMenuItemSeparator : public CGUIObject
{
public:
    CGUIMenuItemSeparator() { m_TagName = Qo_String("GUIMenuItemSeparator"); }
    void WriteToStream(const bool& bWriteClassID) override
    {
        WriteClassHeader(bWriteClassID, "ControlClassID", GUI_MENUITEMSEPARATOR, 1);
        CGUIObject::WriteToStream(false);
        WriteClassFooter(bWriteClassID);
    }
    void ReadFromStream() override
    {
        ReadAndCheckClassVersion(1, 0);
        CGUIObject::ReadFromStream();
    }
};

// Builds the menu classes, which the standard factory reads as plain
// objects.
class CMenuFactory : public CGUIFactory
{
public:
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        switch (iClassID)
        {
        case GUI_MENU_BAR:
            return new CGUIMenuBar();
        case GUI_MENU:
            return new CGUIMenu();
        case GUI_MENUITEM:
            return new CGUIMenuItem();
        case GUI_MENUITEMSEPARATOR:
            return new CGUIMenuItemSeparator();
        default:
            return nullptr;
        }
    }
};

class MenuTest : public ButtonTest
{
protected:
    // The menu factory is asked before the standard one.
    static void UseMenuFactory()
    {
        CGUIFactoryManager::DeleteInstance();
        CGUIFactoryManager* pManager = Registry()->GetFactoryManager();
        pManager->AddFactory(new CMenuFactory(), true);
        pManager->AddFactory(new CGUIStandardFactory(), true);
    }

    static CGUIMenuItem* Item(float fWidth, float fHeight, NSmartPtr::SharedPtr<CGUICommand> pCommand)
    {
        return new CGUIMenuItem(nullptr, 0, 0, fWidth, fHeight, 0, 0, 0, 0, 0, pCommand, 0);
    }
    static CGUIMenuItem* Item(float fWidth) { return Item(fWidth, 20, NoCommand()); }

    void BuildTree()
    {
        pBar = new CGUIMenuBar(Root(), 10, 5, 300, 20, 0);
        pM0 = new CGUIMenu(nullptr, 0, 0, 100, 0, 0);
        pI0 = Item(100, 20, Command(runs[0]));
        pI1 = Item(100);
        pI2 = Item(100);
        pS = new CGUIMenu(nullptr, 0, 0, 80, 0, 0);
        pJ0 = Item(80, 20, Command(runs[1]));
        pJ1 = Item(80);
        pS->AddItem(pJ0, nullptr, nullptr);
        pS->AddItem(pJ1, nullptr, nullptr);
        pM0->AddItem(pI0, nullptr, nullptr);
        pM0->AddItem(pI1, pS, nullptr);
        pM0->AddItem(pI2, nullptr, nullptr);
        pI2->SetGrayedOut(true);
        pM1 = new CGUIMenu(nullptr, 0, 0, 100, 0, 0);
        pK0 = Item(100);
        pM1->AddItem(pK0, nullptr, nullptr);
        pB0 = Item(40);
        pB1 = Item(40);
        pB2 = Item(40);
        pBar->AddItem(pB0, pM0);
        pBar->AddItem(pB1, pM1);
        pBar->AddItem(pB2, nullptr);
        Refresh();
    }

    // Input at the centre of the object as the screen shows it now.
    void Click(CGUIObject* pObject)
    {
        const CGUIRect area = Current(pObject);
        Press(CentreX(area), CentreY(area));
        Release(CentreX(area), CentreY(area));
        Refresh();
    }
    void PointAt(CGUIObject* pObject)
    {
        const CGUIRect area = Current(pObject);
        MoveTo(CentreX(area), CentreY(area));
        Refresh();
    }
    void Key(int iKey)
    {
        Refresh();
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey));
        Refresh();
    }
    CGUIRect Current(CGUIObject* pObject)
    {
        Refresh();
        return pObject->GetCurrentAbsRect();
    }
    static int CentreX(const CGUIRect& area) { return static_cast<int>((area.x1 + area.x2) / 2); }
    static int CentreY(const CGUIRect& area) { return static_cast<int>((area.y1 + area.y2) / 2); }

    // "x1,y1,x2,y2" of the requested absolute rectangle.
    static std::string AbsRect(const CGUIObject* pObject)
    {
        const CGUIRect rect = pObject->GetAbsRect();
        return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2, rect.y2});
    }
    static bool IsOpen(const CGUIMenu* pMenu) { return !pMenu->IsInvisible(); }
    CGUIObject* Focussed() { return EventHandler()->GetFocussedObject(); }
    // Runs the queued commands.
    void RunCommands() { Registry()->GetCommandHandler()->Process(); }

    int runs[2] = {0, 0};
    CGUIMenuBar* pBar = nullptr;
    CGUIMenu* pM0 = nullptr;
    CGUIMenu* pM1 = nullptr;
    CGUIMenu* pS = nullptr;
    CGUIMenuItem* pB0 = nullptr;
    CGUIMenuItem* pB1 = nullptr;
    CGUIMenuItem* pB2 = nullptr;
    CGUIMenuItem* pI0 = nullptr;
    CGUIMenuItem* pI1 = nullptr;
    CGUIMenuItem* pI2 = nullptr;
    CGUIMenuItem* pJ0 = nullptr;
    CGUIMenuItem* pJ1 = nullptr;
    CGUIMenuItem* pK0 = nullptr;
};
