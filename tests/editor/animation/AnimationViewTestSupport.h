#ifndef ANIMATIONVIEWTESTSUPPORT_H
#define ANIMATIONVIEWTESTSUPPORT_H

// The editor's animation window, shown, with its view over a new project,
// and what a user does there: chains of animations, clicks on rows, keys to
// the view, the queued commands run, the project saved and opened again.

#include "AnimationChainModifier.h"
#include "AnimationIDManager.h"
#include "AnimationListView.h"
#include "AnimationModifier.h"
#include "AnimationView.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationChain.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIImage.h"
#include "CGUIKeyboardEvent.h"
#include "ChangeStateManager.h"
#include "DockableWindow.h"
#include "MessageBoxCmd.h"
#include "SelectionPane.h"
#include "TimelineCursor.h"
#include "TimelineEditorTestSupport.h"
#include "TimelineNavigation.h"

#include <functional>
#include <utility>
#include <vector>

class AnimationViewEditorTest : public NewProjectEditorTest
{
protected:
    // A screen on which the animation window has its full size.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        m_pGfx = new ControlGfxWrap(1600, 1000);
        // The view's buttons at the size of the shipped images.
        for (ImageResource_t id = 520; id <= 800; ++id)
            m_pGfx->declaredSizes[id] = {24, 24};
        StartEditor(m_pGfx, 1600, 1000);
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>(2.0f, 20.0f);
        // In front of the windows docked beside it.
        for (CGUIObject* pObject = &View(); pObject != nullptr && pObject->GetParent() != nullptr;
             pObject = pObject->GetParent())
        {
            pObject->SetInvisible(false);
            pObject->GetParent()->BringToFront(pObject);
        }
        m_pGui->UpdateGeometryRecursive();
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        NewProjectEditorTest::TearDown();
    }

    CGUIObject* DockOfView()
    {
        CGUIObject* pWindow = &View();
        while (pWindow != nullptr && dynamic_cast<qev::DockableWindow*>(pWindow) == nullptr)
            pWindow = pWindow->GetParent();
        return pWindow;
    }
    qev::AnimationView& View() { return *dynamic_cast<qev::AnimationView*>(Find(qev::AnimationView::VIEW_ID)); }
    CGUIButton* Button(ObjectHandle_t id) { return dynamic_cast<CGUIButton*>(View().GetObjectByID(id, false)); }
    qev::SelectionPane* Pane() { return dynamic_cast<qev::SelectionPane*>(Find(qev::SelectionPane::OBJECT_ID)); }
    qev::AnimationIDManager& Animations() { return *Workspace().GetAnimationIDM(); }

    // A new animation of the framework with the span, not yet in a chain.
    static qev::AnimationModifier* NewAnimation(unsigned uiStart, unsigned uiFinish)
    {
        auto* pFrameworkAnimation = new CGUIAnimationAttribute();
        auto* pAnimation = new qev::AnimationModifier(nullptr);
        pAnimation->SetAnimationID(pFrameworkAnimation->GetAnimationID());
        pAnimation->SetStartAndFinishTime(uiStart, uiFinish);
        return pAnimation;
    }
    // A chain of the project, listed in the view, with animations of the
    // spans appended through the view.
    qev::AnimationChainModifier* ChainWithAnimations(const char* pcName,
                                                     const std::vector<std::pair<unsigned, unsigned>>& spans)
    {
        auto* pFrameworkChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
        auto* pChain = new qev::AnimationChainModifier(pFrameworkChain->GetChainID());
        pChain->SetAnimationChain(pFrameworkChain);
        Animations().AddAnimationChain(pChain, Qo_String());
        EXPECT_TRUE(Animations().RenameID(pFrameworkChain->GetChainID(), Utf8Text(pcName)));
        View().AddChainControl(pChain);
        for (const auto& [uiStart, uiFinish] : spans)
            View().AppendAnimation(pChain, NewAnimation(uiStart, uiFinish));
        m_pGui->UpdateGeometryRecursive();
        return pChain;
    }

    void ClickCentreOf(const CGUIObject* pObject, int iModifiers = 0)
    {
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = pObject->GetAbsRect();
        const int iX = static_cast<int>((rect.x1 + rect.x2) / 2.0f);
        const int iY = static_cast<int>((rect.y1 + rect.y2) / 2.0f);
        // The windows docked over the animation window on the small test
        // screen step aside.
        for (int i = 0; i < 8; ++i)
        {
            CGUIObject* pHit = m_pGui->GetObjectAt(static_cast<float>(iX), static_cast<float>(iY));
            CGUIObject* pWindow = pHit;
            while (pWindow != nullptr && dynamic_cast<qev::DockableWindow*>(pWindow) == nullptr)
                pWindow = pWindow->GetParent();
            if (pWindow == nullptr || pWindow == DockOfView())
                break;
            pWindow->SetInvisible(true);
            m_pGui->UpdateGeometryRecursive();
        }
        m_pEditor->Clock().Advance(2000);
        for (CGUIEvent::EventType_t type : {CGUIEvent::LBUTTON_DOWN, CGUIEvent::LBUTTON_UP})
        {
            CGUIMouseEvent event(type, iModifiers, iX, iY, type == CGUIEvent::LBUTTON_DOWN, false);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        }
    }
    void ClickChainRow(unsigned uiIndex, int iModifiers = 0)
    {
        ClickCentreOf(View().GetChainControlPane()->GetRows().at(uiIndex), iModifiers);
    }
    void ClickControlRow(unsigned uiIndex, int iModifiers = 0)
    {
        ClickCentreOf(View().GetAnimationControlPane()->GetRows().at(uiIndex), iModifiers);
    }
    // A key pressed while the view has the focus.
    void Key(int iKey, int iModifiers = 0)
    {
        View().SetFocussable(true);
        View().RequestFocus();
        CGUIKeyboardEvent event(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
    }
    // A click on the view's button, and the queued command run.
    void Press(ObjectHandle_t buttonID)
    {
        ClickCentreOf(Button(buttonID));
        RunCommands();
    }
    void RunCommands()
    {
        for (int i = 0; i < 4; ++i)
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    }

    Qo_TestCursors m_Cursors;
    ControlGfxWrap* m_pGfx = nullptr;
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
    void Reopen()
    {
        Workspace().Save(Qo_String(), Qo_String());
        Workspace().Close(false);
        while (Workspace().Open(TextOf("list/List"), Utf8Text("List"), false))
        {
        }
        m_pGui->UpdateGeometryRecursive();
    }
    // A press on the time cursor's head, a drag to the right and the
    // release; during the drag the callback runs.
    void DragCursorHead(const std::function<void()>& during)
    {
        qev::TimelineNavigation* pNavigation = View().GetNavigation();
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect head = pNavigation->GetCursor()->GetHead()->GetAbsRect();
        const float fX = (head.x1 + head.x2) / 2.0f;
        const float fY = (head.y1 + head.y2) / 2.0f;
        pNavigation->DoButtonDown(fX, fY);
        pNavigation->DoDrag(20.0f, 0.0f, fX + 20.0f, fY);
        during();
        pNavigation->DoButtonUp(fX + 20.0f, fY);
        pNavigation->DoDragEnd(fX + 20.0f, fY);
    }
};

#endif
