#include "CRavelrunGUI.h"

#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIProfiler.h"
#include "CGUIProperties.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Configurator.h"
#include "CustomExtensionFactory.h"
#include "Qo_File.h"
#include "Screenshot.h"

namespace
{
const Configurator* s_pConfigurator = nullptr;

// The streaming modes of the configuration.
enum StreamingMode_t
{
    STREAMING_XML = 0,
    STREAMING_BINARY = 1,
    STREAMING_UNKNOWN = 2
};

// From this configuration version on, list names get their kind prefix and
// the reader's suffix.
constexpr Qo_UInt32 VERSION_FILE_NAME_FLAGS = 4;

const char* const EXPORT_FILE_NAME = "export.xml";
const char* const SCREENSHOT_BASE_NAME = "screenshot";

// The tree with its class ID in the XML stream format, into "export.xml" in
// the current directory; a file that cannot be made leaves nothing written.
void ExportTree(CGUIObject& root)
{
    std::unique_ptr<Qo_File> pFile(
        CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(EXPORT_FILE_NAME, Qo_File::MODE_WRITE));
    if (pFile == nullptr || !pFile->IsOpen())
        return;
    CGUIStreamWriterXML writer;
    // A dump of what runs, not a design: typed passwords stay out.
    writer.SetRunTimeExport(true);
    writer.SetStreamingFile(pFile.get());
    root.WriteToStream(true);
}
} // namespace

namespace NRavelrun
{
CRavelrunGUI::CRavelrunGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                           const ObjectHandle_t& objectID)
    : CGUI(fX, fY, fWidth, fHeight, objectID), m_bBackgroundEnabled(true), m_uiBackgroundColor(0xFFFFFFFFu)
{
    // A throw leaves through the members' and CGUI's destructors: the reader
    // and the tree go with it.
    Init();
}

CRavelrunGUI::~CRavelrunGUI()
{
    CGUIFactoryManager::DeleteInstance();
    m_pStreamReader.reset();
}

void CRavelrunGUI::SetConfigurator(const Configurator* pConfigurator)
{
    s_pConfigurator = pConfigurator;
}

const Configurator* CRavelrunGUI::GetConfigurator()
{
    return s_pConfigurator;
}

void CRavelrunGUI::Init()
{
    const Configurator* pConfigurator = s_pConfigurator;
    if (pConfigurator == nullptr)
        return;
    m_bBackgroundEnabled = pConfigurator->IsBackgroundEnabled();
    m_uiBackgroundColor = pConfigurator->GetBackgroundColor();
    // The configured prefix wins over a path from the command line.
    if (!pConfigurator->GetResourcePathPrefix().IsEmpty())
        Registry()->GetResourceFileHandler()->SetResourcePath(pConfigurator->GetResourcePathPrefix());
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    pResources->SetKeepImagePaths(true);
    pResources->SetKeepFontPaths(true);
    pResources->SetKeepSoundPaths(true);
    pResources->SetKeepGeneralResourcePaths(true);
    SetFocussable(true);

    try
    {
        CreateFactoriesAndReader(*pConfigurator);
        StreamGUI();
        CGfxWrap* pGfxWrap = Registry()->GetGfxWrap();
        // The first turn of the main loop draws everything.
        pGfxWrap->InvalidateRect(CGUIRect(0.0f, 0.0f, static_cast<float>(pGfxWrap->GetPhysicalScreenWidth()),
                                          static_cast<float>(pGfxWrap->GetPhysicalScreenHeight())));
    }
    catch (...)
    {
        DeleteChildren();
        throw;
    }
}

void CRavelrunGUI::CreateFactoriesAndReader(const Configurator& configurator)
{
    try
    {
        CGUIFactoryManager::CreateInstance();
        CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
        pFactories->AddFactory(new CGUIStandardFactory(), true);
        // After the standard factory, so that the built-in classes come
        // first; the extensions' factory lives on after the manager.
        pFactories->AddFactory(CustomExtensionFactory::GetInstance(), false);
        const Qo_Int32 iMode = configurator.GetStreamingMode();
        pFactories->SetStreamingMode(iMode);
        // A new reader becomes the current one at once.
        if (iMode == STREAMING_XML)
            m_pStreamReader.reset(new CGUIStreamReaderXML());
        else if (iMode == STREAMING_BINARY)
            m_pStreamReader.reset(new CGUIStreamReaderBinary());
        else if (iMode == STREAMING_UNKNOWN)
            LogError("unknown file-type.\n");
    }
    catch (...)
    {
        LogError("Init: CGUIFactoryManager and StreamReaders could not be created.\n");
        throw CGUIException();
    }
}

void CRavelrunGUI::StreamGUI()
{
    const Configurator* pConfigurator = s_pConfigurator;
    if (pConfigurator == nullptr)
        return;
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    if (static_cast<Qo_UInt32>(pConfigurator->GetFileVersion()) >= VERSION_FILE_NAME_FLAGS)
    {
        pResources->SetFileSuffixFlag(true);
        pResources->SetUseFilePrefix(true);
    }

    // The loaders log their own failures, and loading goes on.
    if (!pConfigurator->GetLanguageFile().IsEmpty())
        Registry()->GetLocalisationHandler()->LoadLanguageFile(pConfigurator->GetLanguageFile());
    if (!pConfigurator->GetPropertiesFile().IsEmpty())
        Registry()->GetProperties()->ReadGlobalPropertiesFromFile(pConfigurator->GetPropertiesFile());
    if (!pConfigurator->GetImagesFile().IsEmpty())
        pResources->RegisterImageResourcesFromFile(pConfigurator->GetImagesFile());
    if (!pConfigurator->GetFontsFile().IsEmpty())
        pResources->RegisterFontResourcesFromFile(pConfigurator->GetFontsFile());
    if (!pConfigurator->GetSoundsFile().IsEmpty())
        pResources->RegisterSoundResourcesFromFile(pConfigurator->GetSoundsFile());
    if (!pConfigurator->GetGeneralResourcesFile().IsEmpty())
        pResources->RegisterGeneralResourcesFromFile(pConfigurator->GetGeneralResourcesFile());
    if (!pConfigurator->GetDataPoolFile().IsEmpty())
        CGUIDataPool::ReadDataPoolFromFile(pConfigurator->GetDataPoolFile());
    if (!pConfigurator->GetAnimationsFile().IsEmpty())
        Registry()->GetAnimationHandler()->ReadAnimationsFromFile(pConfigurator->GetAnimationsFile());

    const Qo_String dialogName = pConfigurator->GetDialogName();
    if (dialogName.IsEmpty())
    {
        LogError("StreamGUI: No dialog name configured.\n");
        return;
    }
    DeleteChildren();
    CGUIObject* pDialog = nullptr;
    try
    {
        pDialog = Registry()->GetFactoryManager()->LoadDialogFromFile(dialogName);
    }
    catch (const CGUIException&)
    {
        // A file that cannot be opened has been logged; the player shows the
        // background alone.
    }
    if (pDialog != nullptr)
        AddObject(pDialog);
}

bool CRavelrunGUI::DoDraw()
{
    if (!m_bBackgroundEnabled)
        return false;
    CGfxWrap* pGfxWrap = Registry()->GetGfxWrap();
    pGfxWrap->SetForegroundColor(m_uiBackgroundColor);
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    pGfxWrap->FilledRect(CGUIRect(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight()));
    return true;
}

bool CRavelrunGUI::DoKeyDown(const int& iKey, const int& /*iModifiers*/)
{
    CGUIProfiler* pProfiler = Registry()->GetProfiler();
    switch (iKey)
    {
    case GK_F1:
        SaveScreenshot(SCREENSHOT_BASE_NAME);
        break;
    case GK_F2:
    {
        const bool bOn = !pProfiler->GetSwitch(CGUIProfiler::CPU_LOAD);
        pProfiler->SetShowCPU(bOn);
        pProfiler->SetShowDrawTimes(bOn);
        InvalidateArea();
        break;
    }
    case GK_F3:
    {
        const bool bOn = !pProfiler->GetSwitch(CGUIProfiler::MEMORY);
        pProfiler->SetShowMemory(bOn);
        pProfiler->SetSwitch(CGUIProfiler::MEMORY_BARS, bOn);
        InvalidateArea();
        break;
    }
    case GK_F4:
        pProfiler->SetSwitch(CGUIProfiler::OUTLINE_AREAS, !pProfiler->GetSwitch(CGUIProfiler::OUTLINE_AREAS));
        InvalidateArea();
        break;
    case GK_F5:
        ExportTree(*this);
        break;
    case GK_F6:
    {
        CGfxWrap* pGfxWrap = Registry()->GetGfxWrap();
        pGfxWrap->SetImageFiltering(!pGfxWrap->GetImageFiltering());
        InvalidateArea();
        break;
    }
    default:
        break;
    }
    return false;
}
} // namespace NRavelrun
