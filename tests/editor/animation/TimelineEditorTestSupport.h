#ifndef TIMELINEEDITORTESTSUPPORT_H
#define TIMELINEEDITORTESTSUPPORT_H

// The timeline widgets inside the editor, whose attribute vocabulary names
// the animated attributes and easings: the window-less editor with a new
// project, the animation editor's images at their shipped size (24 x 24),
// a fixed-width font of 2 pixels a character, stand-in cursors, and an
// area over the editor's windows for the widgets under test.

#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIMouseEvent.h"
#include "ControlTestSupport.h"
#include "FixedWidthFntWrap.h"
#include "NewProjectEditorTest.h"
#include "Qo_TestCursors.h"

#include <memory>

class TimelineEditorTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        m_pGfx = new ControlGfxWrap(800, 600);
        for (ImageResource_t id : {676, 677, 678, 679, 688, 689, 690, 691, 692, 693, 694, 695, 704, 705, 706, 707,
                                   708, 709})
            m_pGfx->declaredSizes[id] = {24, 24};
        StartEditor(m_pGfx);
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>(2.0f, 20.0f);
        m_pArea = new CGUICompositeObject(m_pGui.get(), 0.0f, 0.0f, 800.0f, 600.0f, 0);
        m_pGui->UpdateGeometryRecursive();
    }
    void TearDown() override
    {
        delete m_pArea;
        m_pArea = nullptr;
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        NewProjectEditorTest::TearDown();
    }

    // A press and release far apart in time from the last click, after the
    // refresh that the main loop runs before it takes input.
    void Click(int iX, int iY)
    {
        m_pEditor->Clock().Advance(2000);
        m_pGui->UpdateGeometryRecursive();
        CGUIMouseEvent down(CGUIEvent::LBUTTON_DOWN, 0, iX, iY, true, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&down);
        CGUIMouseEvent up(CGUIEvent::LBUTTON_UP, 0, iX, iY, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&up);
    }

    // Installed before the application object loads its cursors.
    Qo_TestCursors m_Cursors;
    ControlGfxWrap* m_pGfx = nullptr;
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
    CGUICompositeObject* m_pArea = nullptr;
};

#endif
