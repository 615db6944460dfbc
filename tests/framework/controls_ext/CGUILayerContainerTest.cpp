/*
 * Checks how a layer container binds itself to a layer of the graphics environment, draws its
 * children there and streams its settings. The fixture registers its own environment, adds layer 5
 * and links environment and graphics wrapper to each other; its destructor undoes this in an order
 * the containers depend on. Setting the layer ID binds, drawing activates the layer, fits its
 * shown part and returns to layer 0, and hiding or destroying the container disables the layer.
 * Layer 5 is shared by the containers of a test, so one must be gone before the next can take it
 * over.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUILayerContainer.h"
#include "CGUIStreamingException.h"
#include "CGfxEnv.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// An environment of 320 x 240 with its default layer 0.
class CLayerContainerTestEnv : public CGfxEnv
{
public:
    CLayerContainerTestEnv() : CGfxEnv(1, 0x2000000u, 320, 240, 1, nullptr, false) {}
};

// Fills its own rectangle, so that the origin it was drawn with shows.
class CLayerContainerProbe : public CGUIObject
{
public:
    using CGUIObject::CGUIObject;
    // Uses the wrapper from the registry, the one that records, so the rectangle shows up among
    // the expected calls in the coordinates valid at that moment.
    bool DoDraw() override
    {
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->FilledRect(GetCurrentAbsRect());
        return false;
    }
};

// The environment above registered, with layer 5 of 200 x 150.
class LayerContainerTest : public BarTest
{
protected:
    LayerContainerTest()
    {
        CGUIComponentRegistry* pRegistry = Registry();
        // The environment registered before, or nullptr if there was none, is remembered so that
        // the destructor can put it back for later tests.
        m_pSavedEnv = pRegistry->HasGfxEnv() ? pRegistry->GetGfxEnv() : nullptr;
        pRegistry->SetGfxEnv(&m_Env);
        m_Env.SetGfxWrap(&m_Gfx);
        m_Gfx.SetGfxEnv(&m_Env);
        LayerInfo_t layer;
        layer.uiLayerID = 5;
        layer.uiWidth = layer.uiVisibleWidth = 200;
        layer.uiHeight = layer.uiVisibleHeight = 150;
        m_Env.AddLayer(layer);
    }
    ~LayerContainerTest() override
    {
        // The containers talk to the environment as they go.
        Root()->DeleteChildren();
        m_Gfx.SetGfxEnv(nullptr);
        m_Env.SetGfxWrap(nullptr);
        Registry()->SetGfxEnv(m_pSavedEnv);
    }
    // The parent owns the container and deletes it with its other children, unless a test deletes
    // it earlier through a unique_ptr. The layer is bound by SetLayerID, not by the constructor.
    CGUILayerContainer* NewContainer(CGUICompositeObject* pParent, int iLayerID, float x, float y, float w, float h)
    {
        auto* pContainer = new CGUILayerContainer(pParent, x, y, w, h, 0);
        pContainer->SetLayerID(iLayerID);
        return pContainer;
    }
    LayerInfo_t Layer(Qo_UInt32 uiID) const
    {
        LayerInfo_t layer;
        // An unknown ID fails the test but does not stop it; the caller then gets an untouched
        // LayerInfo_t.
        EXPECT_TRUE(m_Env.GetLayerInfo(uiID, layer)) << uiID;
        return layer;
    }
    // The shown part as "x,y,width,height".
    std::string Shown(Qo_UInt32 uiID) const
    {
        const LayerInfo_t layer = Layer(uiID);
        return std::to_string(layer.iOffsetX) + "," + std::to_string(layer.iOffsetY) + "," +
               std::to_string(layer.uiVisibleWidth) + "," + std::to_string(layer.uiVisibleHeight);
    }

    CLayerContainerTestEnv m_Env;
    CGfxEnv* m_pSavedEnv;
};

TEST_F(LayerContainerTest, OnlyAKnownLayerOtherThanTheDefaultOneBinds)
{
    struct Case
    {
        int layer;
        bool bound;
    };
    const Case cases[] = {{0, false}, {5, true}, {7, false}};
    for (const Case& c : cases)
    {
        // The container dies at the end of each pass, so layer 5 is free again before the next
        // case and for the check after the loop.
        std::unique_ptr<CGUILayerContainer> pContainer(NewContainer(Root(), c.layer, 0, 0, 10, 10));
        EXPECT_EQ(pContainer->IsBound(), c.bound) << c.layer;
        if (c.bound)
        {
            EXPECT_EQ(Layer(5).pObject, pContainer.get());
        }
    }
    // The destroyed container left the layer free.
    EXPECT_EQ(Layer(5).pObject, nullptr);

    // A second container of a taken layer is refused but counts as bound;
    // the first keeps the layer.
    CGUILayerContainer* pFirst = NewContainer(Root(), 5, 0, 0, 10, 10);
    auto pSecond = std::unique_ptr<CGUILayerContainer>(NewContainer(Root(), 5, 0, 0, 10, 10));
    EXPECT_TRUE(Logged("ERROR: CGfxEnv::SetObjectForLayerID: already registered object for layer-id: 5\n"));
    EXPECT_TRUE(pSecond->IsBound());
    EXPECT_EQ(Layer(5).pObject, pFirst);
    // Destroying either container disables the layer and clears its object.
    pSecond.reset();
    EXPECT_EQ(Layer(5).pObject, nullptr);
    EXPECT_FALSE(Layer(5).bVisible);
}

TEST_F(LayerContainerTest, DrawingGoesToTheLayerWithTheContainersCornerAtItsOrigin)
{
    CGUILayerContainer* pContainer = NewContainer(Root(), 5, 20, 30, 100, 80);
    new CLayerContainerProbe(pContainer, 10, 5, 20, 20, 0);
    // The layer is switched off first, so that finding it visible below proves that drawing
    // switched it on.
    m_Env.SetLayerVisible(5, false);
    Draw(*pContainer);
    // The probe sits at (30, 35) on the screen but is drawn at (10, 5), its place inside the
    // container. Its far corner is 10 + 20, 5 + 20. Layer 0 is active again at the end.
    EXPECT_EQ(m_Gfx.Drawing(), (std::vector<std::string>{"ActivateLayer 5", "FilledRect 10,5,30,25",
                                                         "ActivateLayer 0"}));
    EXPECT_EQ(m_Env.GetCurrentLayerID(), 0u);
    // Starting from -1 makes sure that the 0,0 compared below was written by GetOrigin.
    float fX = -1;
    float fY = -1;
    m_Gfx.GetOrigin(fX, fY);
    EXPECT_EQ(RecordingGfxWrap::Join({fX, fY}), "0,0");
    EXPECT_TRUE(Layer(5).bVisible);
    EXPECT_TRUE(Layer(5).bUsed);
    // The shown part shrinks from the layer's 200 x 150 to the 100 x 80 of the container.
    EXPECT_EQ(Shown(5), "0,0,100,80");
}

TEST_F(LayerContainerTest, ThePlaceholderStandsInForAMissingLayerOnlyWithUserContent)
{
    struct Case
    {
        const char* name;
        int layer;
        bool userContent;
        std::vector<std::string> drawing;
    };
    // The grey box spans the container, (20, 30) to (120, 110), and the red line is its diagonal.
    const std::vector<std::string> placeholder = {"Color ff888888", "FilledRect 20,30,120,110", "Color ffff0000",
                                                  "Line 20,30,120,110"};
    // Joins three lists of calls into one; before is taken by value, since it is the list that
    // grows.
    const auto with = [](std::vector<std::string> before, const std::vector<std::string>& calls,
                         const std::vector<std::string>& after) {
        before.insert(before.end(), calls.begin(), calls.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    // The active default layer stays; an unknown one switches to the default
    // layer, which is then active already at the end.
    const Case cases[] = {
        {"default layer", 0, false, {}},
        {"default layer with user content", 0, true, placeholder},
        {"unknown layer with user content", 7, true, with({"ActivateLayer 0"}, placeholder, {})},
        {"bound layer with user content", 5, true, {"ActivateLayer 5", "ActivateLayer 0"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUILayerContainer> pContainer(NewContainer(Root(), c.layer, 20, 30, 100, 80));
        pContainer->SetUserContent(c.userContent);
        Draw(*pContainer);
        EXPECT_EQ(m_Gfx.Drawing(), c.drawing) << c.name;
        // The default layer's shown part is never changed.
        EXPECT_EQ(Shown(0), "0,0,320,240") << c.name;
    }
}

TEST_F(LayerContainerTest, HidingTheContainerDisablesItsLayer)
{
    CGUILayerContainer* pContainer = NewContainer(Root(), 5, 0, 0, 50, 50);
    pContainer->SetInvisible(true);
    // Hiding takes effect at once, without a draw in between, and so does showing again further
    // down.
    EXPECT_FALSE(Layer(5).bVisible);
    Draw(*pContainer);
    EXPECT_TRUE(m_Gfx.Drawing().empty());
    pContainer->SetInvisible(false);
    EXPECT_TRUE(Layer(5).bVisible);
    // A layer switched off behind the container's back comes on again with the next draw.
    m_Env.SetLayerVisible(5, false);
    Draw(*pContainer);
    EXPECT_TRUE(Layer(5).bVisible);
}

TEST_F(LayerContainerTest, WithApplyClippingTheLayerShowsThePartInsideTheAncestors)
{
    struct Case
    {
        const char* name;
        float x;
        bool clipping;
        const char* shown;
    };
    // A parent of 100 x 100 at (0, 0) and a container of 100 x 40 at y 20.
    const Case cases[] = {
        {"right half out", 50, true, "0,0,50,40"},
        {"left half out", -50, true, "50,0,50,40"},
        {"all out", 150, true, "0,0,0,0"},
        {"without clipping", -50, false, "0,0,100,40"},
    };
    auto* pParent = new CGUICompositeObject(Root(), 0, 0, 100, 100, 0);
    for (const Case& c : cases)
    {
        // The offset belongs to the layer and outlives the container, so the 50 of one case must
        // not carry over into the next, which expects 0.
        m_Env.SetLayerOffset(5, 0, 0);
        std::unique_ptr<CGUILayerContainer> pContainer(NewContainer(pParent, 5, c.x, 20, 100, 40));
        pContainer->SetApplyClipping(c.clipping);
        // The parent is drawn, not the container, so that the container is reached through the
        // ancestor that clips it.
        Draw(*pParent);
        EXPECT_EQ(Shown(5), c.shown) << c.name;
    }
}

TEST_F(LayerContainerTest, InTheNullEnvironmentThePlaceholderIsDrawnWithUserContent)
{
    // Containers have to go while their environment is still registered, as in the destructor;
    // after that the links can be cut.
    Root()->DeleteChildren();
    m_Gfx.SetGfxEnv(nullptr);
    m_Env.SetGfxWrap(nullptr);
    Registry()->SetGfxEnv(nullptr);
    {
        // The inner block ends the container's life before the environment it ran in is deleted
        // below.
        CGUILayerContainer container(Root(), 20, 30, 100, 80, 0);
        container.SetLayerID(5);
        EXPECT_FALSE(container.IsBound());
        container.SetUserContent(true);
        Draw(container);
        // No ActivateLayer call is expected here, unlike with an unknown layer in a real
        // environment: the placeholder is all that is drawn.
        EXPECT_EQ(m_Gfx.Drawing(),
                  (std::vector<std::string>{"Color ff888888", "FilledRect 20,30,120,110", "Color ffff0000",
                                            "Line 20,30,120,110"}));
    }
    Registry()->DeleteGfxEnv();
    // The fixture's own environment is registered again, so that the destructor finds things as
    // the constructor left them.
    Registry()->SetGfxEnv(&m_Env);
    m_Env.SetGfxWrap(&m_Gfx);
}

TEST_F(LayerContainerTest, TheBlockCarriesTheLayerAndReadingBindsItAndDisablesItUntilDrawn)
{
    CGUILayerContainer* pContainer = NewContainer(Root(), 5, 0, 0, 50, 50);
    pContainer->SetUserContent(true);
    pContainer->SetApplyClipping(true);
    const std::string values =
        Value("LayerID", "5") + Value("UserContent", "true") + Value("ApplyClipping", "true");
    const std::string xml = WritePart(*pContainer, true);
    EXPECT_EQ(xml.find("<GUILayerContainer>\n<ControlClassID>-65</ControlClassID>\n<ClassVersion>3</ClassVersion>\n"),
              0u);
    EXPECT_NE(xml.find("<GUILayerContainer>\n" + values + "</GUILayerContainer>\n"), std::string::npos);
    // A layer holds one object, so the original must release layer 5 before the loaded copy can
    // take it.
    delete pContainer;

    std::unique_ptr<CGUIObject> pRead(LoadControl(xml));
    auto* pLayer = dynamic_cast<CGUILayerContainer*>(pRead.get());
    ASSERT_NE(pLayer, nullptr);
    EXPECT_TRUE(pLayer->IsBound());
    EXPECT_EQ(Layer(5).pObject, pLayer);
    // Reading binds the layer but keeps it off, so that nothing old is shown before the first
    // draw.
    EXPECT_FALSE(Layer(5).bVisible);
    EXPECT_TRUE(pLayer->GetUserContent());
    EXPECT_TRUE(pLayer->GetApplyClipping());
    EXPECT_EQ(WritePart(*pLayer, true), xml);

    // Versions 1 and 2 have no comment tags; version 1 no apply clipping,
    // which then stays as it was. A new ID gives the old layer up.
    const std::string own = WritePart(*pLayer, false);
    // Cuts out the base class part: it begins after the ClassVersion line and ends before the last
    // opening tag, that of the container's own block. Older versions put their values straight
    // after it, without that tag.
    const size_t start = own.find('\n') + 1;
    const std::string composite = own.substr(start, own.rfind("<GUILayerContainer>") - start);
    // Layer ID 0 unbinds, which frees layer 5. Apply clipping was true and is missing from version
    // 1, so it has to stay true.
    ReadPart(*pLayer, Value("ClassVersion", "1") + composite + Value("LayerID", "0") + Value("UserContent", "false"));
    EXPECT_EQ(pLayer->GetLayerID(), 0);
    EXPECT_TRUE(pLayer->GetApplyClipping());
    EXPECT_EQ(Layer(5).pObject, nullptr);
    // Version 2 does carry apply clipping, so it now turns false, and ID 5 binds the freed layer
    // again.
    ReadPart(*pLayer, Value("ClassVersion", "2") + composite + Value("LayerID", "5") + Value("UserContent", "false") +
                          Value("ApplyClipping", "false"));
    EXPECT_FALSE(pLayer->GetApplyClipping());
    EXPECT_EQ(Layer(5).pObject, pLayer);
    // Version 4 is one above the current 3 and is refused.
    EXPECT_THROW(ReadPart(*pLayer, WithClassVersion(own, 4)), CGUIStreamingException);
}

} // namespace
