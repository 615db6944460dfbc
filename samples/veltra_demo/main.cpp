// The framework demo: creates the application object on back ends that draw
// nothing, runs the main loop until a queued quit command ends it, and
// writes its log file "veltra_demo.log".
#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIInputMedia.h"
#include "CGUIQuitCmd.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"

namespace
{
// Draws nothing; the demo only shows the loop, the commands and the log.
class DemoGfxWrap : public CGfxWrap
{
public:
    Qo_UInt32 GetVirtualScreenWidth() override { return m_uiPhysicalWidth; }
    Qo_UInt32 GetVirtualScreenHeight() override { return m_uiPhysicalHeight; }
    Qo_UInt32 GetPhysicalScreenWidth() override { return m_uiPhysicalWidth; }
    Qo_UInt32 GetPhysicalScreenHeight() override { return m_uiPhysicalHeight; }
    void LineImpl(const float&, const float&, const float&, const float&) override {}
    void RectImpl(const float&, const float&, const float&, const float&) override {}
    void FilledRectImpl(const float&, const float&, const float&, const float&) override {}
    void EllipseImpl(const float&, const float&, const float&, const float&, const bool&) override {}
    void ArcImpl(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
                 const bool&) override
    {
    }
    void RingImpl(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
                  const float&, const bool&) override
    {
    }
    void PolygonImpl(const float*, Qo_UInt32, const bool&) override {}
    void SetCliprect(const CGUIRect& clip) override { StoreCliprect(clip); }
    bool ImageExists(ImageResource_t) override { return false; }
    void PresentArea(int) override {}
    void LoadImgFromMemoryImpl(void*, const Qo_UInt32&, const Qo_UInt32&, const Qo_UInt32&,
                               const ImageResource_t&) override
    {
    }
    bool LoadImgImpl(const Qo_String&, const ImageResource_t&) override { return false; }
    Qo_UInt32 GetImageSize(const ImageResource_t&) override { return 0; }
    Qo_UInt32 GetImgWidthImpl(const ImageResource_t&) override { return 0; }
    Qo_UInt32 GetImgHeightImpl(const ImageResource_t&) override { return 0; }
    void DrawGlyph(const CGUIImageData&, const float&, const float&) override {}
    void BlitImgExtImpl(const ImageResource_t&, const Qo_UInt32&, const Qo_UInt32&, const Qo_UInt32&,
                        const Qo_UInt32&, const float&, const float&, const float&, const float&, const Qo_UByte&,
                        const float&, const float&, const float&) override
    {
    }
    void SetForegroundColorImpl(const Qo_UByte&, const Qo_UByte&, const Qo_UByte&, const Qo_UByte&) override {}
};

void Info(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", message, "", "");
}
}

int main()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUITrace* pTrace = pRegistry->GetTrace();
    pTrace->AddFileTrace("veltra_demo.log");

    int result = 0;
    pRegistry->SetGfxWrap(new DemoGfxWrap());
    pRegistry->SetInputMedia(new CGUIInputMedia(true, true));
    try
    {
        CGUI gui(0.0f, 0.0f, 800.0f, 480.0f, ObjectHandle_t(1));
        Info(Qo_String("veltra_demo: framework version ") + CGUI::GetVersionString() + "\n");
        NSmartPtr::SharedPtr<CGUICommand> pQuit(new CGUIQuitCmd());
        pQuit->SetTimeToWait(200);
        pRegistry->GetCommandHandler()->Execute(pQuit);
        Info("veltra_demo: main loop runs until the queued quit command.\n");
        gui.Run();
        Info("veltra_demo: main loop ended.\n");
    }
    catch (...)
    {
        pTrace->Log("ERROR: ", "veltra_demo: an unrecoverable error has occurred.\n", "", "");
        result = 1;
    }
    pRegistry->DeleteInputMedia();
    pRegistry->DeleteGfxWrap();
    pRegistry->DeleteGfxEnv();
    return result;
}
