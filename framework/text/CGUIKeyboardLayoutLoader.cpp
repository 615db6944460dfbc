/*
 * Loads a keyboard layout in two steps that a control joins through callbacks. LoadResource
 * requests the layout's general resource, passes the ID and file extension to apply, and lets a
 * guard object free the request on the way out. ReadLayoutFile picks a stream reader by extension,
 * runs the given read function while the file is attached, then detaches and closes the file. A
 * failure caught during reading is reported as false.
 */
#include "CGUIKeyboardLayoutLoader.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "Qo_CaseMapping.h"
#include "Qo_String.h"

#include <memory>

namespace
{
// Frees the general-resource request on every way out.
class LayoutResourceRequest
{
public:
    explicit LayoutResourceRequest(Qo_Int32 id) : m_ID(id) {}
    ~LayoutResourceRequest() { CGUIComponentRegistry::GetInstance()->GetResourceManager()->FreeGeneralResource(m_ID); }
    LayoutResourceRequest(const LayoutResourceRequest&) = delete;
    LayoutResourceRequest& operator=(const LayoutResourceRequest&) = delete;

private:
    Qo_Int32 m_ID;
};
} // namespace

void CGUIKeyboardLayoutLoader::LogError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, Qo_String(), Qo_String());
}

bool CGUIKeyboardLayoutLoader::IsXmlExtension(const Qo_String& extension)
{
    // Lowering the case first makes "XML" and "Xml" match; any other extension leads
    // ReadLayoutFile to the binary reader.
    return Qo_ToLower(extension) == Qo_String("xml");
}

void CGUIKeyboardLayoutLoader::LoadResource(
    Qo_Int32 layoutID, const std::function<void(Qo_Int32 layoutID, const Qo_String& extension)>& apply)
{
    if (layoutID == 0)
        return;
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    try
    {
        // A request whose loading throws still counts, so it is freed too.
        LayoutResourceRequest request(layoutID);
        pResources->RequestGeneralResource(layoutID);
        const Qo_String path = pResources->GetGeneralResourcePath(layoutID);
        if (path.IsEmpty())
        {
            LogError(Qo_String("layout file not found!\n"));
            return;
        }
        apply(layoutID, CGUIFileSysWrapWin::GetInstance()->GetFileExtension(path));
    }
    catch (const CGUIException&)
    {
        // The resource manager has logged why.
    }
}

bool CGUIKeyboardLayoutLoader::ReadLayoutFile(Qo_File* pFile, const Qo_String& extension, const char* pClassName,
                                              const std::function<bool()>& read)
{
    // The reader is made before the file is looked at, because the clean-up at the end uses it on
    // every path, also without a file.
    std::unique_ptr<CGUIStreamReader> pReader;
    if (IsXmlExtension(extension))
        pReader = std::make_unique<CGUIStreamReaderXML>();
    else
        pReader = std::make_unique<CGUIStreamReaderBinary>();
    bool bResult = false;
    if (pFile != nullptr)
    {
        pReader->SetStreamingFile(pFile);
        try
        {
            bResult = read();
        }
        catch (const CGUIStreamingException& e)
        {
            LogError(Qo_String(pClassName) + "::LoadLayout: Caught a streaming exception." + e.GetDescription());
        }
        catch (...)
        {
            LogError(Qo_String(pClassName) + "::LoadLayout: Could not read layout.");
        }
    }
    // Detached before the file is closed, so that the reader does not hold on to a closed file.
    // The reader itself goes when the function returns, after both.
    pReader->ClearStreamingFile();
    CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->Close(pFile);
    return bResult;
}
