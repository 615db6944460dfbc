// The ID property files of a project: the input read as the object file, as the text, property
// and colour files (kinds with resource sets, whose IDs take slots of the localisation table, the
// global properties and the colour table), as the data-pool file (whole entries of the framework's
// data pool), as the files of the four file resource kinds of the open workspace and as the animation
// file (chains and their animations, with the framework's animations and chains), through the XML
// stream reader the workspace sets up around them.

#include "FuzzTarget.h"

#include "FuzzEditorProject.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "SoundIDManager.h"

#include "AnimationIDManager.h"
#include "BaseResourceProperties.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIException.h"
#include "CGUIResourceManager.h"
#include "ColorIDManager.h"
#include "DataPoolIDManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
#include "InvalidIDException.h"
#include "InvalidSetNameException.h"
#include "MemFile.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "Qo_String.h"
#include "TextIDManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

const Qo_String HEADER_COMMENT("!-- QEV workspace file. Do not modify. --");

void ReadInto(qev::IDManager& manager, qev::MemFile& file, const char* rootTag)
{
    CGUIStreamReaderXML reader;
    try
    {
        manager.ReadIDs(&file, Qo_String(rootTag), HEADER_COMMENT);
    }
    catch (CGUIException&)
    {
        // The reader's refusal, after its log line.
    }
    catch (qev::IllegalResourceIDException&)
    {
        // An ID name given twice.
    }
    catch (qev::InvalidIDException&)
    {
        // A listed chain name without an ID.
    }
    catch (qev::IDNotFoundException&)
    {
        // The same in an older animation file.
    }
    catch (qev::InvalidSetNameException&)
    {
        // No set of the active set's name for the chains read.
    }
}

// What was read is written again, as the next save does; the refusals of a manager whose sets the
// file left without the active one, after their log lines.
void WriteBack(qev::IDManager& manager, const char* rootTag)
{
    qev::MemFile written(Qo_String("written.xml"));
    CGUIStreamWriterXML writer;
    try
    {
        manager.WriteIDs(&written, Qo_String(rootTag), HEADER_COMMENT);
    }
    catch (qev::InvalidIDException&)
    {
    }
    catch (qev::InvalidSetNameException&)
    {
    }
}

// Selects the active set when the file left one of that name.
template <typename Manager>
void SelectActiveSet(Manager& manager)
{
    if (manager.HasSet(manager.GetActiveSetName()))
        manager.SelectSet(manager.GetActiveSetName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qev::MemFile file(Qo_String("input.xml"));
    file.Write(data, static_cast<unsigned>(size));
    qev::ObjectIDManager objects;
    ReadInto(objects, file, "ObjectHandles");
    qev::TextIDManager texts;
    ReadInto(texts, file, "TextProperties");
    // What was read must still answer; a file without the active set's name leaves nothing to select.
    if (texts.HasSet(texts.GetActiveSetName()))
    {
        texts.SelectSet(texts.GetActiveSetName());
        texts.UpdateTranslationTable();
    }
    std::vector<Qo_String> names;
    texts.GetAllIDNames(names);
    // Closing the project gives the texts' slots back, so no input leaves the table larger.
    texts.Reset();
    // The records of the file resources; their sets are not selected, which would load the files
    // that the input names.
    qev::Workspace& workspace = FuzzEditorWorkspace();
    ReadInto(*workspace.GetImageIDM(), file, "ImageProperties");
    ReadInto(*workspace.GetFontIDM(), file, "FontProperties");
    ReadInto(*workspace.GetSoundIDM(), file, "SoundProperties");
    ReadInto(*workspace.GetGenResIDM(), file, "GeneralResourceProperties");
    workspace.GetImageIDM()->GetAllIDNames(names);
    // Every ID read holds a framework entry until the project closes; closing it gives them back, so
    // that no input leaves the tables larger for the next.
    workspace.GetImageIDM()->Reset();
    workspace.GetFontIDM()->Reset();
    workspace.GetSoundIDM()->Reset();
    workspace.GetGenResIDM()->Reset();

    qev::PropertyIDManager properties;
    ReadInto(properties, file, "Properties");
    SelectActiveSet(properties);
    if (properties.HasSet(properties.GetActiveSetName()))
        properties.UpdatePropertyTable();
    properties.Reset();

    qev::ColorIDManager colors;
    ReadInto(colors, file, "ColorProperties");
    SelectActiveSet(colors);
    // A reset leaves the colour table alone; the slots of the colours read are freed here, so
    // that no input leaves the next one fewer free slots.
    CGUIResourceManager* pColors = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    for (int id = colors.GetFirstUserID(); id <= colors.GetHighestID(); ++id)
        pColors->SetColorValue(0, id);
    colors.Reset();

    static const bool s_bPoolReady = (CGUIDataPool::Init(), std::atexit(CGUIDataPool::Shutdown) == 0);
    (void)s_bPoolReady;
    {
        qev::AnimationIDManager animations;
        ReadInto(animations, file, "AnimationProperties");
        WriteBack(animations, "AnimationProperties");
        animations.Reset();
    }
    // The chains are gone; so go the framework's animations and chains the input brought, so that no
    // input leaves the handler fuller for the next.
    CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->DeleteAll();

    qev::DataPoolIDManager dataPool;
    dataPool.Reset();
    ReadInto(dataPool, file, "DataPoolProperties");
    names.clear();
    dataPool.GetEntriesOfObject(5, names);
    dataPool.Reset();
    return 0;
}
