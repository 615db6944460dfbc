#pragma once

// Probes shared by the composite's tests: a graphics back end that only
// keeps state, objects and composites that write what happens to them into
// one event log, and a layouter that records its calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUILayouter.h"
#include "CGUIObject.h"
#include "RecordingGfxWrap.h"

// Registers itself as the graphics back end; repaints everything, draws
// nothing.
class CTestGfxWrap : public RecordingGfxWrap
{
public:
    CTestGfxWrap() { SetRefreshArea(-10000.0f, -10000.0f, 10000.0f, 10000.0f); }

    // True when one listed area encloses the rectangle.
    bool IsInvalidated(const CGUIRect& rect) const
    {
        for (auto* pNode = m_InvalidatedAreas.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            const CGUIRect& area = pNode->m_Element;
            if (area.x1 <= rect.x1 && area.y1 <= rect.y1 && rect.x2 <= area.x2 && rect.y2 <= area.y2)
                return true;
        }
        return false;
    }
    CGUIRect Cliprect()
    {
        CGUIRect clip;
        GetCliprect(clip);
        return clip;
    }
};

using EventLog = std::vector<std::string>;

// What every probe answers, whatever its object class.
class CProbeName
{
public:
    explicit CProbeName(const char* name) : m_Name(name) {}
    virtual ~CProbeName() = default;
    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

// An object of class TBase with a name that logs its drawing (with the alpha
// it was drawn with) and its destruction.
template <typename TBase>
class TProbe : public TBase, public CProbeName
{
public:
    TProbe(EventLog& log, const char* name, CGUICompositeObject* pParent, float x, float y, float w, float h,
           ObjectHandle_t id = 0)
        : TBase(pParent, x, y, w, h, id), CProbeName(name), m_Log(log)
    {
    }
    ~TProbe() override { m_Log.push_back(Name() + " deleted"); }

    bool DoDraw() override
    {
        CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
        m_Log.push_back(Name() + " drawn " + std::to_string(pGfx->m_ubCurrentAlpha));
        return true;
    }

protected:
    EventLog& m_Log;
};

using CProbeObject = TProbe<CGUIObject>;

// A composite probe also logs its post-draw hook with the clip rectangle in
// force then.
class CProbeComposite : public TProbe<CGUICompositeObject>
{
public:
    using TProbe::TProbe;

    bool DoPostDraw() override
    {
        CGUIRect clip;
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetCliprect(clip);
        m_Log.push_back(Name() + " post " + std::to_string(static_cast<int>(clip.x1)) + "," +
                        std::to_string(static_cast<int>(clip.y1)) + "," + std::to_string(static_cast<int>(clip.x2)) +
                        "," + std::to_string(static_cast<int>(clip.y2)));
        return false;
    }
};

// The probe name of an object; "none" for null.
inline std::string NameOf(const CGUIObject* pObject)
{
    if (pObject == nullptr)
        return "none";
    auto* pProbe = dynamic_cast<const CProbeName*>(pObject);
    return pProbe != nullptr ? pProbe->Name() : "?";
}

// Records every call; IsDrivenByParent answers as told.
class CRecordingLayouter : public CGUILayouter
{
public:
    CRecordingLayouter(CGUIObject* pObject, bool bDrivenByParent)
        : CGUILayouter(pObject), m_bDrivenByParent(bDrivenByParent)
    {
    }

    bool IsDrivenByParent() override { return m_bDrivenByParent; }
    void DoLayout(const int& iReason) override { m_Layouts.push_back(iReason); }
    void ObjectGeometryChanged(const int& iReason) override { m_GeometryChanges.push_back(iReason); }

    std::vector<int> m_Layouts;
    std::vector<int> m_GeometryChanges;

private:
    bool m_bDrivenByParent;
};

// The names of a list's objects in list order, separated by blanks.
inline std::string Names(const Qo_TListDoubleLinked<CGUIObject*>& list)
{
    std::string text;
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        text += (text.empty() ? "" : " ") + NameOf(pNode->m_Element);
    return text;
}

// The same for a composite's children in order.
inline std::string Names(const std::vector<CGUIObject*>& objects)
{
    std::string text;
    for (const CGUIObject* pObject : objects)
        text += (text.empty() ? "" : " ") + NameOf(pObject);
    return text;
}

// Every test gets its own graphics back end and starts with no focus.
class CompositeTestBase : public ::testing::Test
{
protected:
    ~CompositeTestBase() override { EventHandler()->ReleaseFocus(); }

    static CGUIEventHandler* EventHandler() { return CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    static CGUIObject* Focussed() { return EventHandler()->GetFocussedObject(); }

    // A composite without parent, owned by the test.
    std::unique_ptr<CProbeComposite> MakeRoot(const char* name, float x, float y, float w, float h,
                                              ObjectHandle_t id = 0)
    {
        return std::make_unique<CProbeComposite>(m_Log, name, nullptr, x, y, w, h, id);
    }
    // Children, owned by their parent.
    CProbeObject* Leaf(const char* name, CGUICompositeObject* pParent, float x = 0, float y = 0, float w = 10,
                       float h = 10, ObjectHandle_t id = 0)
    {
        return new CProbeObject(m_Log, name, pParent, x, y, w, h, id);
    }
    CProbeComposite* Group(const char* name, CGUICompositeObject* pParent, float x = 0, float y = 0, float w = 100,
                           float h = 100, ObjectHandle_t id = 0)
    {
        return new CProbeComposite(m_Log, name, pParent, x, y, w, h, id);
    }

    CTestGfxWrap m_Gfx;
    EventLog m_Log;
};
