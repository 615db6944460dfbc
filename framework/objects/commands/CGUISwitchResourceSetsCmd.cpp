/*
 * Exchanges one kind of resource at run time by turning a stored type number and set name into a
 * single loading call. Do picks the service by type: the resource manager for images, fonts,
 * sounds and general resources, the localisation handler for languages, the properties object for
 * global properties. Only images and fonts lead to a repaint from here, and only when their
 * registration reports success.
 */
#include "CGUISwitchResourceSetsCmd.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"
#include "StandardCommandSupport.h"

namespace
{
constexpr Qo_UInt32 SwitchResourceSetsCmdVersion = 1;

// Without an application instance there is nothing to repaint and the call does nothing.
void InvalidateApplication()
{
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication != nullptr)
        pApplication->InvalidateArea();
}
} // namespace

CGUISwitchResourceSetsCmd::CGUISwitchResourceSetsCmd() : CGUICommand(0, 0, true), m_iResourceType(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUISwitchResourceSetsCmd");
    SetClassTagName(ClassTagName);
}

CGUISwitchResourceSetsCmd::~CGUISwitchResourceSetsCmd() = default;

void CGUISwitchResourceSetsCmd::ReadFromStream()
{
    ReadAndCheckClassVersion(SwitchResourceSetsCmdVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int iType = pReader->ReadInt("ResourceType");
    const Qo_String name = pReader->ReadString("ResourceSetName");
    CGUICommand::ReadFromStream();
    // Set after the base part is read, so a read that throws midway does not leave a new type with
    // an old name.
    m_iResourceType = iType;
    m_ResourceSetName = name;
}

void CGUISwitchResourceSetsCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_SWITCH_RESOURCESETS, SwitchResourceSetsCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(m_iResourceType, "ResourceType");
    pWriter->WriteString(m_ResourceSetName, "ResourceSetName");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUISwitchResourceSetsCmd::Do()
{
    try
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        CGUIResourceManager* pManager = pRegistry->GetResourceManager();
        // The list files carry the reader's suffix unless the manager adds it
        // itself; the language handler finds its own file name.
        Qo_String name = m_ResourceSetName;
        // The suffix goes onto a copy, so running Do twice does not append it twice and
        // WriteToStream keeps the bare name. With the set name "Large" and a reader suffix ".abc"
        // the manager gets "Large.abc"; with its flag set it gets "Large".
        if (m_iResourceType != RESOURCE_LANGUAGE && !pManager->GetFileSuffixFlag())
            name += CGUIStreamReader::GetInstance()->GetFileSuffix();

        switch (m_iResourceType)
        {
        case RESOURCE_IMAGES:
            if (pManager->RegisterImageResourcesFromFile(name))
                InvalidateApplication();
            break;
        case RESOURCE_FONTS:
            if (pManager->RegisterFontResourcesFromFile(name))
                InvalidateApplication();
            break;
        case RESOURCE_SOUNDS:
            pManager->RegisterSoundResourcesFromFile(name);
            break;
        case RESOURCE_LANGUAGE:
            pRegistry->GetLocalisationHandler()->LoadLanguageFile(m_ResourceSetName);
            break;
        case RESOURCE_PROPERTIES:
            pRegistry->GetProperties()->ReadGlobalPropertiesFromFile(name);
            break;
        case RESOURCE_GENERAL:
            pManager->RegisterGeneralResourcesFromFile(name);
            break;
        // The type is not checked on reading, so a stream can supply a number outside 0 to 5; it
        // is ignored here.
        default:
            break;
        }
    }
    catch (...)
    {
        StandardCommandSupport::LogError(Qo_String("error occured during resource switch.\n"));
    }
}
