#pragma once

// Shared by the button tests (and the controls built on buttons): texts of
// image IDs, borders and rectangles, a command that counts its runs, a
// composite that consumes clicks, and a fixture with state images and
// stream helpers.

#include <memory>
#include <string>
#include <vector>

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUINinePatch.h"
#include "CGUIRect.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "ControlTestSupport.h"
#include "ImageResource_t.h"
#include "NSmartPtrSharedPtr.h"

// The five image IDs of a control that hands them out through GetImages,
// as "1 2 3 4 5" in the order of its GetImages.
template <class TControl>
std::string ImagesOf(const TControl& control)
{
    ImageResource_t ids[5] = {};
    control.GetImages(ids[0], ids[1], ids[2], ids[3], ids[4]);
    std::string text;
    for (ImageResource_t id : ids)
        text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

class CCountingCmd : public CGUICommand
{
public:
    explicit CCountingCmd(int& runs) : CGUICommand(0, 0, true), m_Runs(runs) {}
    void Do() override { ++m_Runs; }

private:
    int& m_Runs;
};

// Its own click handling consumes every click.
class CClickConsumer : public CGUICompositeObject
{
public:
    CClickConsumer(CGUICompositeObject* pParent, float x, float y, float w, float h)
        : CGUICompositeObject(pParent, x, y, w, h, 0)
    {
    }
    bool DoClick(const float&, const float&) override
    {
        ++clicks;
        return true;
    }
    int clicks = 0;
};

class ButtonTest : public ControlTest
{
protected:
    // Five state images of distinct sizes: normal 1 (40 x 30), pressed 2,
    // highlighted 3, grayed out 4, focussed 5 (each 20 x 10).
    void AddStateImages()
    {
        AddImage(1, 40, 30);
        for (ImageResource_t id = 2; id <= 5; ++id)
            AddImage(id, 20, 10);
    }
    static NSmartPtr::SharedPtr<CGUICommand> Command(int& runs)
    {
        return NSmartPtr::SharedPtr<CGUICommand>(new CCountingCmd(runs));
    }
    static NSmartPtr::SharedPtr<CGUICommand> NoCommand() { return NSmartPtr::SharedPtr<CGUICommand>(); }

    // A control block read back through the factory manager.
    static CGUIObject* LoadControl(const std::string& xml)
    {
        return ReadXml(xml, [](CGUIStreamReader&) {
            return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromStream();
        });
    }
    // The control written with its class ID, read back, written again.
    static std::string RoundTrip(CGUIObject& control, std::unique_ptr<CGUIObject>& pRead)
    {
        pRead.reset(LoadControl(WritePart(control, true)));
        return pRead != nullptr ? WritePart(*pRead, true) : std::string();
    }
    static std::string Value(const char* tag, const std::string& value)
    {
        return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
    }
    static std::string Borders(int top, int bottom, int left, int right)
    {
        return "<NinePatchBorders>\n" + Value("Top", std::to_string(top)) + Value("Bottom", std::to_string(bottom)) +
               Value("Left", std::to_string(left)) + Value("Right", std::to_string(right)) + "</NinePatchBorders>\n";
    }
    // A control block from its parts: class tag, class ID, version, body.
    static std::string Block(const char* tag, int iClassID, int iVersion, const std::string& body)
    {
        return std::string("<") + tag + ">\n" + Value("ControlClassID", std::to_string(iClassID)) +
               Value("ClassVersion", std::to_string(iVersion)) + body + "</" + tag + ">\n";
    }
    std::vector<std::string> BlitsOf(CGUIObject& control)
    {
        Refresh();
        m_Gfx.calls.clear();
        control.DoDraw();
        std::vector<std::string> blits = m_Gfx.CallsOf("Blit");
        for (const std::string& call : m_Gfx.CallsOf("NinePatch"))
            blits.push_back(call);
        return blits;
    }
    int Requests(ImageResource_t id) { return Resources()->GetImageRequestCount(id); }
};
