#pragma once

// Probes for the object's tests: a root that records the objects it is told
// of, a behaviour that records its hooks, bitmap planes and a back end that
// record what is drawn, and a fixture with a graphics back end and a root.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUI.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUIBitmapPlane.h"
#include "CGUICompositeObjectTestSupport.h"

// Records the objects whose destruction it is told of.
class CRecordingRoot : public CGUI
{
public:
    CRecordingRoot() : CGUI(0.0f, 0.0f, 200.0f, 200.0f, 0) {}
    void ObjectDestroyed(CGUIObject* pObject) override { m_Destroyed.push_back(pObject); }

    std::vector<CGUIObject*> m_Destroyed;
};

// Writes its hooks and its deletion into the event log.
class CRecordingBehaviour : public CGUIBehaviourDecorator
{
public:
    CRecordingBehaviour(EventLog& log, const char* name) : m_Log(log), m_Name(name) {}
    ~CRecordingBehaviour() override { m_Log.push_back(m_Name + " deleted"); }

    void OnCreate() override { m_Log.push_back(m_Name + " OnCreate"); }
    void OnDelete() override { m_Log.push_back(m_Name + " OnDelete"); }
    void OnShow() override { m_Log.push_back(m_Name + " OnShow"); }
    void OnHide() override { m_Log.push_back(m_Name + " OnHide"); }
    void OnDataPoolChange(const DataPoolResource_t& id) override
    {
        m_Log.push_back(m_Name + " OnDataPoolChange " + std::to_string(id));
    }

private:
    EventLog& m_Log;
    std::string m_Name;
};

// A plane that writes its clearing and drawing into the event log.
class CRecordingPlane : public CGUIBitmapPlane
{
public:
    CRecordingPlane(EventLog& log, Qo_UInt32 uiID, CGUIObject* pObject, float fWidth, float fHeight)
        : CGUIBitmapPlane(uiID, pObject, fWidth, fHeight), m_Log(log)
    {
    }
    void DoDraw() override { m_Log.push_back("plane " + std::to_string(GetPlaneID()) + " drawn"); }
    void Clear(const Qo_UByte& r, const Qo_UByte& g, const Qo_UByte& b, const Qo_UByte& a) override
    {
        m_Log.push_back("plane " + std::to_string(GetPlaneID()) + " cleared " + std::to_string(r) + "," +
                        std::to_string(g) + "," + std::to_string(b) + "," + std::to_string(a));
    }

private:
    EventLog& m_Log;
};

// The test back end that makes recording planes and logs the foreground
// colours it is given.
class CPlaneGfxWrap : public CTestGfxWrap
{
public:
    explicit CPlaneGfxWrap(EventLog& log) : m_Log(log) {}

    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override
    {
        return new CRecordingPlane(m_Log, uiID, pObject, fWidth, fHeight);
    }
    void SetForegroundColorImpl(const Qo_UByte& r, const Qo_UByte& g, const Qo_UByte& b,
                                const Qo_UByte& a) override
    {
        m_Log.push_back("colour " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," +
                        std::to_string(a));
    }

private:
    EventLog& m_Log;
};

// A graphics back end and an application object; the root is gone before
// the back end.
class ObjectTest : public ::testing::Test
{
protected:
    ObjectTest() : m_Gfx(m_Log), m_pRoot(std::make_unique<CRecordingRoot>()) { m_Gfx.ClearInvalidatedAreas(); }

    static CGUIEventHandler* EventHandler() { return CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    static CGUIObject* Focussed() { return EventHandler()->GetFocussedObject(); }

    CProbeObject* Leaf(const char* name, CGUICompositeObject* pParent, float x, float y, float w, float h,
                       ObjectHandle_t id = 0)
    {
        return new CProbeObject(m_Log, name, pParent, x, y, w, h, id);
    }
    CProbeComposite* Group(const char* name, CGUICompositeObject* pParent, float x, float y, float w, float h,
                           ObjectHandle_t id = 0)
    {
        return new CProbeComposite(m_Log, name, pParent, x, y, w, h, id);
    }
    // Brings the current geometry of the whole tree up to date, as the
    // back end's refresh does.
    void Refresh() { m_pRoot->UpdateGeometryRecursive(); }

    EventLog m_Log;
    CPlaneGfxWrap m_Gfx;
    std::unique_ptr<CRecordingRoot> m_pRoot;
};
