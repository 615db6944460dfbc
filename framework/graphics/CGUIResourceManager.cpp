/*
 * Keeps the tables that map IDs of images, fonts, sounds and general resources to paths, flags and
 * request counts, and drives the back ends that hold the loaded data. Registration writes an
 * entry, the first request normally loads it and the last free unloads it. List files and
 * path-based dynamic registration end in the same code. A table index is the ID plus the kind's
 * offset, and loading needs an index that both table and back end cover. Colours have a plain
 * value table with no back end, and dialogs are written here to a stream or a file.
 */
#include "CGUIResourceManager.h"

#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIObject.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamReaderFileGuard.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "CSndWrap.h"
#include "Qo_File.h"
#include "Qo_ReplacingFile.h"

#include <algorithm>
#include <new>

// What tells the kinds apart besides their back ends: where their IDs start,
// how many entries the build knows, and the words of their messages.
struct CGUIResourceManager::KindTraits_t
{
    // Index = ID + iOffset, and ID = index - iOffset. With an offset of 10, for instance, ID -10
    // is entry 0 and ID 1 is entry 11, so negative IDs can have entries too.
    Qo_Int32 iOffset;
    // Entries below this count are built in. Those from it on are project entries, whose paths can
    // be forgotten and whose IDs dynamic registration may hand out again.
    Qo_UInt32 uiBuiltinCount;
    const char* pRequest;
    const char* pFree;
    // The request's invalid-ID text; the ID follows only when bRequestNamesID.
    const char* pInvalidRequest;
    // Where this is false, as for sounds and general resources, the request's line ends right
    // after pInvalidRequest. The text in pInvalidFree is followed by the ID for all kinds.
    bool bRequestNamesID;
    const char* pInvalidFree;
    // The request's "no path" text before and after the ID; null for fonts,
    // whose back end finds that out itself.
    const char* pNoPath;
    // For images this text ends the line and adds a second one, so one request without a path logs
    // two lines.
    const char* pNoPathEnd;
    const char* pDynamic;
    const char* pDynamicWord;
    // The queries' name of the ID.
    const char* pQueryWord;
};

// The tags, prefix and messages of one kind's resource list.
struct CGUIResourceManager::ListFormat_t
{
    const char* pOperation;
    // A list file has to hold its parts in the order the reader asks for them: group tag, file
    // header, first ID, count, the entries and the group's end tag.
    const char* pGroupTag;
    const char* pGroupEndTag;
    const char* pFirstTag;
    const char* pCountTag;
    const char* pEntryTag;
    const char* pEntryEndTag;
    const char* pPathTag;
    // Goes before the list's file name while m_bUseFilePrefix is set.
    const char* pPrefix;
    // Closes the quote that was opened before the file name, so it has to begin with an
    // apostrophe.
    const char* pCouldNotLoadEnd;
    // The exception's description follows directly, with no separator added, while pOtherFailure
    // is the whole rest of its line.
    const char* pStreamingFailure;
    const char* pOtherFailure;
};

namespace
{
// Stored as the path of images made from pixels. Request compares with it to skip the load, and
// the memory form of RegisterDynamicImage compares with it to find entries it may take over.
const char* const MEMORY_PATH = "MEMORY";
// Dialog files carry this file version.
const Qo_Int32 DIALOG_FILE_VERSION = 1;
// Resource files are opened as the handler's settings say.
const int RESOURCE_READ_MODE = 2;

// Takes 64 bits so that ReadList can pass its widened first ID and count; the value itself has to
// fit an int.
Qo_String IDText(Qo_Int64 id) { return Qo_String(static_cast<int>(id)); }

// The writer must not keep a file that its caller frees afterwards.
class WriterFileGuard
{
public:
    // The writer is not owned. It must not be null and must outlive the guard, because the
    // destructor uses it again.
    WriterFileGuard(CGUIStreamWriter* pWriter, Qo_File* pFile) : m_pWriter(pWriter)
    {
        m_pWriter->SetStreamingFile(pFile);
    }
    // Runs on every way out of the block, also when writing the dialog throws.
    ~WriterFileGuard() { m_pWriter->SetStreamingFile(nullptr); }
    // A copy would detach the file in its own destructor while the original is still being written
    // through.
    WriterFileGuard(const WriterFileGuard&) = delete;
    WriterFileGuard& operator=(const WriterFileGuard&) = delete;

private:
    CGUIStreamWriter* m_pWriter;
};
}

const CGUIResourceManager::KindTraits_t& CGUIResourceManager::Traits(Kind_t kind)
{
    // Indexed by the numeric value of the kind, so the rows must stay in the order images, sounds,
    // fonts, general resources, which the abHasBackEnd arrays use as well. The fields are filled
    // by position: a field added to KindTraits_t needs its value at the same place in all four
    // rows.
    static const KindTraits_t s_Traits[4] = {
        {IMAGE_ID_OFFSET, BUILTIN_IMAGE_COUNT, "RequestImageResource", "FreeImageResource", "Invalid image ID ", true,
         "Invalid image ID ", "No path is set for image ID ",
         ".\nCGUIResourceManager::RequestImageResource: Could not load image.\n", "RegisterDynamicImage", "image",
         "image ID "},
        {SOUND_ID_OFFSET, BUILTIN_SOUND_COUNT, "RequestSoundResource", "FreeSoundResource", "Invalid sound ID", false,
         "Invalid sound ID ", "No path is set for sound ID ", ".\n", "RegisterDynamicSound", "sound", "sound ID "},
        {FONT_ID_OFFSET, BUILTIN_FONT_COUNT, "RequestFontResource", "FreeFontResource", "Invalid font ID ", true,
         "Invalid font ID ", nullptr, nullptr, "RegisterDynamicFont", "font", "font ID "},
        {GENERAL_RESOURCE_ID_OFFSET, BUILTIN_GENERAL_RESOURCE_COUNT, "RequestGeneralResource",
         "FreeGeneralResource", "Invalid resource ID", false, "Invalid general resource ID ",
         "No path is set for resource ID ", ". Could not load resource.\n", "RegisterDynamicGeneralResource",
         "general resource", "resource ID "}};
    return s_Traits[kind];
}

// --- life cycle -----------------------------------------------------------------------

CGUIResourceManager::CGUIResourceManager()
{
    // A failed allocation becomes a log line and a CGUIException. As the exception leaves the
    // constructor, CreateInstance does not get as far as registering the manager.
    try
    {
        m_Images.SetSize(BUILTIN_IMAGE_COUNT, false);
        m_Fonts.SetSize(BUILTIN_FONT_COUNT, false);
        m_Sounds.SetSize(BUILTIN_SOUND_COUNT, false);
        m_GeneralResources.SetSize(BUILTIN_GENERAL_RESOURCE_COUNT, false);
        m_Colors.SetSize(BUILTIN_COLOR_COUNT, false);
    }
    catch (const std::bad_alloc&)
    {
        LogError("CGUIResourceManager: Could not initialize image, sound, font and general resource entry buffers.\n");
        throw CGUIException();
    }
    // 0 is the value of a colour that nobody has set, and RegisterDynamicColor takes it as the
    // mark of a free project entry.
    for (Qo_UInt32 i = 0; i < m_Colors.GetSize(); ++i)
        m_Colors[i] = 0;
}

CGUIResourceManager::~CGUIResourceManager()
{
    try
    {
        FreeAllResources();
    }
    catch (...)
    {
        // A back end that fails at shut-down must not end the program here.
    }
}

void CGUIResourceManager::CreateInstance()
{
    // A manager that exists already is kept, so a second call neither replaces it nor creates
    // another. The registry holds the pointer, and DeleteInstance goes through the registry too.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasResourceManager())
        return;
    pRegistry->SetResourceManager(new CGUIResourceManager());
}

void CGUIResourceManager::DeleteInstance() { CGUIComponentRegistry::GetInstance()->DeleteResourceManager(); }

void CGUIResourceManager::HandleDeferredImages()
{
    // Images are loaded on the GUI thread when first requested, so no unload
    // ever waits for a background load.
}

void CGUIResourceManager::FreeAllResources()
{
    // Presence is asked before anything else because BackEndCount uses the back end without a
    // check. The array is in the order of Kind_t, as k indexes it.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    const bool abHasBackEnd[4] = {pRegistry->HasGfxWrap(), pRegistry->HasSndWrap(), pRegistry->HasFntWrap(),
                                  pRegistry->HasGeneralResourceManager()};
    for (int k = 0; k < 4; ++k)
    {
        const Kind_t kind = static_cast<Kind_t>(k);
        // Without its back end nothing of a kind can be loaded.
        const Qo_UInt32 uiLoadable = abHasBackEnd[k] ? std::min(BackEndCount(kind), TableSize(kind)) : 0;
        // Walks the whole table and not just the loadable part: entries beyond the back end's
        // count have nothing to unload but may still own a path.
        for (Qo_UInt32 i = 0; i < TableSize(kind); ++i)
        {
            // Either sign is enough to unload: a permanent resource can be loaded with a request
            // count of 0, and a requested one need not be permanent.
            ResourceInfo_t& entry = Entry(kind, i);
            if (i < uiLoadable && (entry.bPermanent || entry.uiRequestCount > 0))
                UnloadInBackEnd(kind, static_cast<Qo_Int32>(i) - Traits(kind).iOffset);
            // Looked up again instead of using the reference above, which would dangle if the
            // unload made the table move.
            Entry(kind, i).pPath.reset();
        }
    }
    // Has to come after the loop, whose unload calls for general resources go to this instance.
    CGUIGeneralResourceManager::DeleteInstance();
    // With empty tables every index is out of range, so later requests and frees of IDs other than
    // 0 end in a log line. A second run, such as the destructor's after an explicit call, finds
    // nothing left to unload.
    m_Images.SetSize(0, false);
    m_Fonts.SetSize(0, false);
    m_Sounds.SetSize(0, false);
    m_GeneralResources.SetSize(0, false);
    m_Colors.SetSize(0, false);
}

// --- tables and back ends -------------------------------------------------------------

CGUIResourceManager::ResourceInfo_t& CGUIResourceManager::Entry(Kind_t kind, Qo_UInt32 uiIndex)
{
    // There is no range check here: the index must come from LegalIndex or QueryIndex, or be kept
    // below TableSize by the caller. The reference is good until the table is resized, and for
    // fonts it shows only the part that the kinds share.
    switch (kind)
    {
    case KIND_IMAGES:
        return m_Images[uiIndex];
    case KIND_FONTS:
        return m_Fonts[uiIndex];
    case KIND_SOUNDS:
        return m_Sounds[uiIndex];
    case KIND_GENERAL_RESOURCES:
        break;
    }
    return m_GeneralResources[uiIndex];
}

Qo_UInt32 CGUIResourceManager::TableSize(Kind_t kind) const
{
    switch (kind)
    {
    case KIND_IMAGES:
        return m_Images.GetSize();
    case KIND_FONTS:
        return m_Fonts.GetSize();
    case KIND_SOUNDS:
        return m_Sounds.GetSize();
    case KIND_GENERAL_RESOURCES:
        break;
    }
    return m_GeneralResources.GetSize();
}

void CGUIResourceManager::GrowTable(Kind_t kind, Qo_UInt32 uiCount)
{
    // A smaller count is ignored, so growing for a list or a dynamic ID cannot cut off entries
    // that are in use.
    if (uiCount <= TableSize(kind))
        return;
    // Added elements are default-constructed, which makes them new entries.
    switch (kind)
    {
    case KIND_IMAGES:
        m_Images.SetSize(uiCount, true);
        break;
    case KIND_FONTS:
        m_Fonts.SetSize(uiCount, true);
        break;
    case KIND_SOUNDS:
        m_Sounds.SetSize(uiCount, true);
        break;
    case KIND_GENERAL_RESOURCES:
        m_GeneralResources.SetSize(uiCount, true);
        break;
    }
}

Qo_UInt32 CGUIResourceManager::BackEndCount(Kind_t kind)
{
    // The kind's back end has to exist. Where that is uncertain, as at shut-down, the caller asks
    // the registry first.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    switch (kind)
    {
    case KIND_IMAGES:
        return pRegistry->GetGfxWrap()->GetImageCount();
    case KIND_FONTS:
        return pRegistry->GetFntWrap()->GetFontCount();
    case KIND_SOUNDS:
        return pRegistry->GetSndWrap()->GetSoundCount();
    case KIND_GENERAL_RESOURCES:
        break;
    }
    return pRegistry->GetGeneralResourceManager()->GetResourceCount();
}

bool CGUIResourceManager::SetBackEndCount(Kind_t kind, Qo_UInt32 uiCount)
{
    // Changes the back end's count alone. The table here has a size of its own, so callers pair
    // this with GrowTable; an ID becomes legal when both reach it.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    switch (kind)
    {
    case KIND_IMAGES:
    {
        // The image table is shared with the back end's loads.
        CGfxWrap* pGfxWrap = pRegistry->GetGfxWrap();
        CGfxWrap::ImageTableLock lock(*pGfxWrap);
        return pGfxWrap->SetImageCount(uiCount);
    }
    case KIND_FONTS:
        return pRegistry->GetFntWrap()->SetFontCount(uiCount);
    case KIND_SOUNDS:
        return pRegistry->GetSndWrap()->SetSoundCount(uiCount);
    case KIND_GENERAL_RESOURCES:
        break;
    }
    return pRegistry->GetGeneralResourceManager()->SetResourceCount(uiCount);
}

void CGUIResourceManager::LoadInBackEnd(Kind_t kind, Qo_Int32 id, const Qo_String& path)
{
    // The path is unused for fonts, so Request can pass an empty one. In return Register must have
    // stored the new font entry before it calls this.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    switch (kind)
    {
    case KIND_IMAGES:
        pRegistry->GetGfxWrap()->LoadImgLocked(path, id);
        return;
    case KIND_FONTS:
        // The font back end reads path, size and style back from here.
        pRegistry->GetFntWrap()->LoadFont(id);
        return;
    case KIND_SOUNDS:
        pRegistry->GetSndWrap()->LoadSnd(path, static_cast<unsigned>(id), 0);
        return;
    case KIND_GENERAL_RESOURCES:
        pRegistry->GetGeneralResourceManager()->LoadResource(path, id);
        return;
    }
}

void CGUIResourceManager::UnloadInBackEnd(Kind_t kind, Qo_Int32 id)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    switch (kind)
    {
    case KIND_IMAGES:
        pRegistry->GetGfxWrap()->UnloadImg(id);
        return;
    case KIND_FONTS:
        pRegistry->GetFntWrap()->UnloadFont(id);
        return;
    case KIND_SOUNDS:
        pRegistry->GetSndWrap()->UnloadSnd(static_cast<unsigned>(id));
        return;
    case KIND_GENERAL_RESOURCES:
        pRegistry->GetGeneralResourceManager()->UnloadResource(id);
        return;
    }
}

bool CGUIResourceManager::LegalIndex(Kind_t kind, Qo_Int32 id, Qo_UInt32& uiIndex)
{
    // Unsigned, so that IDs below the lowest standard ID are illegal too.
    uiIndex = static_cast<Qo_UInt32>(id) + static_cast<Qo_UInt32>(Traits(kind).iOffset);
    // Both limits count, as either side may be the longer one. The table is asked first, so an
    // empty table refuses the ID without touching the back end. With an offset of 10, ID -11 wraps
    // to 4294967295 and fails the same comparison as an ID that is too high.
    return uiIndex < TableSize(kind) && uiIndex < BackEndCount(kind);
}

bool CGUIResourceManager::QueryIndex(Kind_t kind, Qo_Int32 id, const char* pQuery, Qo_UInt32& uiIndex)
{
    // Compares with the table alone, so queries work without a back end and can also read entries
    // beyond its count. On false uiIndex holds an unusable value and must not index anything.
    uiIndex = static_cast<Qo_UInt32>(id) + static_cast<Qo_UInt32>(Traits(kind).iOffset);
    if (uiIndex < TableSize(kind))
        return true;
    // A null query name asks for a silent check.
    if (pQuery != nullptr)
        LogError(Qo_String("CGUIResourceManager::") + pQuery + ": " + Traits(kind).pQueryWord + IDText(id) +
                 " is out of range.\n");
    return false;
}

bool CGUIResourceManager::HasPath(const ResourceInfo_t& entry)
{
    // Register stores null for an empty path; an empty string would count as no path just the
    // same.
    return entry.pPath != nullptr && !entry.pPath->IsEmpty();
}

void CGUIResourceManager::ForgetPath(Kind_t kind, ResourceInfo_t& entry)
{
    // The request count and the permanent flag stay as they are. A caller that wants the entry
    // blank has to reset them itself.
    entry.pPath.reset();
    if (kind == KIND_FONTS)
    {
        // The cast holds because entries of this kind come from m_Fonts, whose elements are
        // FontInfo_t. Callers must pass the kind that the entry belongs to.
        FontInfo_t& font = static_cast<FontInfo_t&>(entry);
        font.iSize = 0;
        font.iStyle = 0;
    }
}

// --- requests and frees ---------------------------------------------------------------

void CGUIResourceManager::Request(Kind_t kind, Qo_Int32 id)
{
    // ID 0 stands for no resource and is passed over silently here and in Free, so callers need
    // not test for it.
    if (id == 0)
        return;
    const KindTraits_t& traits = Traits(kind);
    Qo_UInt32 uiIndex = 0;
    if (!LegalIndex(kind, id, uiIndex))
    {
        LogError(Qo_String("CGUIResourceManager::") + traits.pRequest + ": " + traits.pInvalidRequest +
                 (traits.bRequestNamesID ? IDText(id) : Qo_String()) + ".\n");
        return;
    }

    ResourceInfo_t& entry = Entry(kind, uiIndex);
    // Loading happens on the step from 0 to 1; a second request just raises the count to 2. The
    // count also rises when there was no path to load, and a later Register sees it above 0 and
    // loads the resource at once.
    if (entry.uiRequestCount == 0)
    {
        // A permanent resource was loaded by its registration already.
        const bool bLoaded = entry.bPermanent && m_bLoadPermanentAtRegistration;
        if (kind == KIND_FONTS)
        {
            if (!bLoaded)
                LoadInBackEnd(kind, id, Qo_String());
        }
        else if (!HasPath(entry))
        {
            // A project ID without a path is simply not in use yet.
            if ((kind == KIND_IMAGES || !bLoaded) && uiIndex < traits.uiBuiltinCount)
                LogError(Qo_String("CGUIResourceManager::") + traits.pRequest + ": " + traits.pNoPath + IDText(id) +
                         traits.pNoPathEnd);
        }
        else if (kind == KIND_IMAGES && *entry.pPath == Qo_String(MEMORY_PATH))
        {
            // A memory image exists from its registration on; there is no
            // file to load, and loading "MEMORY" would only fail.
        }
        else if (!bLoaded)
        {
            // A copy, because the load can register resources and move the table, which would
            // leave a reference to the entry's own string dangling.
            const Qo_String path = *entry.pPath;
            // Clears what the back end may still hold under this ID before the new load; images go
            // straight to the load.
            if (kind != KIND_IMAGES)
                UnloadInBackEnd(kind, id);
            LoadInBackEnd(kind, id, path);
        }
    }
    // A back end's load may have registered resources and moved the table.
    ++Entry(kind, uiIndex).uiRequestCount;
}

void CGUIResourceManager::Free(Kind_t kind, Qo_Int32 id)
{
    if (id == 0)
        return;
    const KindTraits_t& traits = Traits(kind);
    Qo_UInt32 uiIndex = 0;
    if (!LegalIndex(kind, id, uiIndex))
    {
        LogError(Qo_String("CGUIResourceManager::") + traits.pFree + ": " + traits.pInvalidFree + IDText(id) +
                 ".\n");
        return;
    }

    ResourceInfo_t& entry = Entry(kind, uiIndex);
    // The count stops at 0 instead of wrapping to 4294967295. A free without a matching request
    // therefore goes on to the unload steps below like the last matching one.
    if (entry.uiRequestCount > 0)
        --entry.uiRequestCount;
    if (entry.uiRequestCount != 0)
        return;
    if (kind == KIND_IMAGES)
    {
        // Images part here because the permanent flag means something else for their paths: a
        // permanent project image can lose its path on the last free, while the other kinds return
        // below with the path kept.
        UnloadImage(id, uiIndex);
        return;
    }
    if (entry.bPermanent)
        return;
    UnloadInBackEnd(kind, id);
    // Built-in entries keep their path, so the next request can load them again. A project entry
    // gives its path up unless paths are kept; its ID can then go to another resource, and
    // requesting it loads nothing until it is registered anew. The entry is looked up again after
    // the unload.
    if (uiIndex >= traits.uiBuiltinCount && !m_Settings[kind].bKeepPaths)
        ForgetPath(kind, Entry(kind, uiIndex));
}

void CGUIResourceManager::UnloadImage(ImageResource_t id, Qo_UInt32 uiIndex)
{
    // Free has brought the request count down to 0 before this runs, so no user of the image is
    // left.
    if (!m_Images[uiIndex].bPermanent)
        UnloadInBackEnd(KIND_IMAGES, id);
    // A permanent project image stays loaded but its ID becomes free again.
    if (uiIndex >= BUILTIN_IMAGE_COUNT && !m_Settings[KIND_IMAGES].bKeepPaths)
        m_Images[uiIndex].pPath.reset();
}

void CGUIResourceManager::RequestImageResource(ImageResource_t id) { Request(KIND_IMAGES, id); }
void CGUIResourceManager::RequestFontResource(FontResource_t id) { Request(KIND_FONTS, id); }
void CGUIResourceManager::RequestSoundResource(Qo_Int32 id) { Request(KIND_SOUNDS, id); }
void CGUIResourceManager::RequestGeneralResource(Qo_Int32 id) { Request(KIND_GENERAL_RESOURCES, id); }
void CGUIResourceManager::FreeImageResource(ImageResource_t id) { Free(KIND_IMAGES, id); }
void CGUIResourceManager::FreeFontResource(FontResource_t id) { Free(KIND_FONTS, id); }
void CGUIResourceManager::FreeSoundResource(Qo_Int32 id) { Free(KIND_SOUNDS, id); }
void CGUIResourceManager::FreeGeneralResource(Qo_Int32 id) { Free(KIND_GENERAL_RESOURCES, id); }

// --- queries --------------------------------------------------------------------------

Qo_String CGUIResourceManager::PathOf(Kind_t kind, Qo_Int32 id, const char* pQuery)
{
    Qo_UInt32 uiIndex = 0;
    // An ID out of range and an entry without a path both give an empty string; the log line is
    // what tells them apart. The caller gets a copy, which stays good when the entry changes.
    if (!QueryIndex(kind, id, pQuery, uiIndex))
        return Qo_String();
    const ResourceInfo_t& entry = Entry(kind, uiIndex);
    return entry.pPath != nullptr ? *entry.pPath : Qo_String();
}

Qo_String CGUIResourceManager::GetImagePath(const ImageResource_t& id)
{
    return PathOf(KIND_IMAGES, id, "GetImagePath");
}
Qo_String CGUIResourceManager::GetFontPath(const FontResource_t& id) { return PathOf(KIND_FONTS, id, "GetFontPath"); }
Qo_String CGUIResourceManager::GetSoundPath(const Qo_Int32& id) { return PathOf(KIND_SOUNDS, id, "GetSoundPath"); }
Qo_String CGUIResourceManager::GetGeneralResourcePath(const Qo_Int32& id)
{
    return PathOf(KIND_GENERAL_RESOURCES, id, "GetGeneralResourcePath");
}

bool CGUIResourceManager::IsImagePermanent(const ImageResource_t& id)
{
    Qo_UInt32 uiIndex = 0;
    // The left side must come first: it sets uiIndex and lets the right side read the table only
    // when the index is in range.
    return QueryIndex(KIND_IMAGES, id, "IsImagePermanent", uiIndex) && m_Images[uiIndex].bPermanent;
}

bool CGUIResourceManager::IsFontPermanent(const FontResource_t& id)
{
    Qo_UInt32 uiIndex = 0;
    return QueryIndex(KIND_FONTS, id, "IsFontPermanent", uiIndex) && m_Fonts[uiIndex].bPermanent;
}

bool CGUIResourceManager::IsSoundPermanent(const Qo_Int32& id)
{
    Qo_UInt32 uiIndex = 0;
    // Unlike the other permanent queries, this one passes no query name, so an ID out of range
    // gives false without a log line.
    return QueryIndex(KIND_SOUNDS, id, nullptr, uiIndex) && m_Sounds[uiIndex].bPermanent;
}

bool CGUIResourceManager::IsGeneralResourcePermanent(const Qo_Int32& id)
{
    Qo_UInt32 uiIndex = 0;
    return QueryIndex(KIND_GENERAL_RESOURCES, id, "IsGeneralResourcePermanent", uiIndex) &&
           m_GeneralResources[uiIndex].bPermanent;
}

Qo_Int32 CGUIResourceManager::RequestCountOf(Kind_t kind, Qo_Int32 id, const char* pQuery)
{
    Qo_UInt32 uiIndex = 0;
    // -1 sets an ID outside the table apart from a known one that nobody requests, which gives 0.
    if (!QueryIndex(kind, id, pQuery, uiIndex))
        return -1;
    return static_cast<Qo_Int32>(Entry(kind, uiIndex).uiRequestCount);
}

Qo_Int32 CGUIResourceManager::GetImageRequestCount(const ImageResource_t& id)
{
    return RequestCountOf(KIND_IMAGES, id, "GetImageRequestCount");
}

Qo_Int32 CGUIResourceManager::GetFontRequestCount(const FontResource_t& id)
{
    return RequestCountOf(KIND_FONTS, id, "GetFontRequestCount");
}

Qo_Int32 CGUIResourceManager::GetGeneralResourceRequestCount(const Qo_Int32& id)
{
    return RequestCountOf(KIND_GENERAL_RESOURCES, id, "GetGeneralResourceRequestCount");
}

int CGUIResourceManager::GetFontSize(const FontResource_t& id)
{
    Qo_UInt32 uiIndex = 0;
    // Size and style count only while the font has a path. An entry without one reports 0,
    // whatever its fields hold.
    if (!QueryIndex(KIND_FONTS, id, "GetFontSize", uiIndex) || !HasPath(m_Fonts[uiIndex]))
        return 0;
    return m_Fonts[uiIndex].iSize;
}

int CGUIResourceManager::GetFontStyle(const FontResource_t& id)
{
    Qo_UInt32 uiIndex = 0;
    if (!QueryIndex(KIND_FONTS, id, "GetFontStyle", uiIndex) || !HasPath(m_Fonts[uiIndex]))
        return 0;
    return m_Fonts[uiIndex].iStyle;
}

void CGUIResourceManager::SetFontStyle(const FontResource_t& id, int iStyle)
{
    Qo_UInt32 uiIndex = 0;
    // Changes the stored style and does not reload a font that is already loaded. On an entry
    // without a path GetFontStyle still answers 0, and the next registration overwrites the value.
    if (QueryIndex(KIND_FONTS, id, "SetFontStyle", uiIndex))
        m_Fonts[uiIndex].iStyle = iStyle;
}

Qo_UInt32 CGUIResourceManager::GetColorValue(const Qo_Int32& id)
{
    // Colour IDs are table indexes without an offset. The cast turns a negative ID into a huge
    // number, -1 into 4294967295, so one comparison covers both ends. The 0 returned here can also
    // be a real colour value; the log line marks the difference.
    if (static_cast<Qo_UInt32>(id) >= m_Colors.GetSize())
    {
        LogError(Qo_String("CGUIResourceManager::GetColorValue: resource ID ") + IDText(id) + " is out of range.\n");
        return 0;
    }
    return m_Colors[static_cast<Qo_UInt32>(id)];
}

// --- registration ---------------------------------------------------------------------

void CGUIResourceManager::Register(Kind_t kind, const Qo_String& path, Qo_Int32 id, int iSize, int iStyle,
                                   bool bPermanent)
{
    // Replaces what the ID stood for and keeps its request count. A resource that is not permanent
    // and has no requests is just noted here and loaded by its first Request; with a count of 2
    // the replacement is loaded at once, so its users need not request it again. Unusable IDs are
    // ignored without a log line, and RegisterDynamic relies on that for ID 0, which it passes
    // when it could not make one.
    Qo_UInt32 uiIndex = 0;
    if (id == 0 || !LegalIndex(kind, id, uiIndex))
        return;
    // An empty path registers the ID with no path.
    std::unique_ptr<Qo_String> pPath = path.IsEmpty() ? nullptr : std::make_unique<Qo_String>(path);

    // The new path string exists by now, so a failed allocation leaves the old entry as it was.
    ResourceInfo_t& entry = Entry(kind, uiIndex);
    if (kind == KIND_FONTS)
    {
        // Unloaded before the entry changes, because the font back end reads path, size and style
        // back from the entry.
        if (HasPath(entry))
            UnloadInBackEnd(kind, id);
        // Looked up after the unload, and as a font entry, since size and style are not part of
        // ResourceInfo_t.
        FontInfo_t& font = FontEntry(uiIndex);
        font.pPath = std::move(pPath);
        font.iSize = iSize;
        font.iStyle = iStyle;
        font.bPermanent = bPermanent;
    }
    else
    {
        entry.pPath = std::move(pPath);
        entry.bPermanent = bPermanent;
        UnloadInBackEnd(kind, id);
        // An image registered without a path is finished here: the old one is unloaded and there
        // is nothing to load.
        if (kind == KIND_IMAGES && path.IsEmpty())
            return;
    }

    // An ID in use gets the new resource at once.
    if ((bPermanent && m_bLoadPermanentAtRegistration) || Entry(kind, uiIndex).uiRequestCount > 0)
        LoadInBackEnd(kind, id, path);
}

void CGUIResourceManager::RegisterImage(const Qo_String& path, ImageResource_t id, bool bPermanent)
{
    Register(KIND_IMAGES, path, id, 0, 0, bPermanent);
}

void CGUIResourceManager::RegisterFont(const Qo_String& path, FontResource_t id, int iSize, int iStyle,
                                       bool bPermanent)
{
    Register(KIND_FONTS, path, id, iSize, iStyle, bPermanent);
}

void CGUIResourceManager::RegisterSound(const Qo_String& path, Qo_Int32 id, bool bPermanent)
{
    Register(KIND_SOUNDS, path, id, 0, 0, bPermanent);
}

void CGUIResourceManager::RegisterGeneralResource(const Qo_String& path, Qo_Int32 id, bool bPermanent)
{
    Register(KIND_GENERAL_RESOURCES, path, id, 0, 0, bPermanent);
}

Qo_UInt32 CGUIResourceManager::GrowForDynamic(Kind_t kind)
{
    // Adds GROWTH_STEP IDs to back end and table and returns the first new index, or 0 on failure.
    // With a count of 100 and a step of 10, the count becomes 110, entries 100 to 109 are blank
    // and 100 is returned.
    const Qo_UInt32 uiCount = BackEndCount(kind);
    // Compared with the difference because the sum itself could wrap around before a test.
    if (uiCount > 0xFFFFFFFFu - GROWTH_STEP || !SetBackEndCount(kind, uiCount + GROWTH_STEP))
        return 0;
    // Read back instead of assumed, as the back end has the last word on its count. The test below
    // keeps the subtraction from wrapping and the result from falling among the built-in entries.
    const Qo_UInt32 uiNewCount = BackEndCount(kind);
    if (uiNewCount < GROWTH_STEP + Traits(kind).uiBuiltinCount)
        return 0;
    GrowTable(kind, uiNewCount);
    // The table may have been longer than the back end already, so these entries are not
    // necessarily new and are reset one by one.
    for (Qo_UInt32 i = uiNewCount - GROWTH_STEP; i < uiNewCount; ++i)
    {
        // An assignment through Entry would copy just the shared part and leave the font's old
        // size and style in place.
        if (kind == KIND_FONTS)
            FontEntry(i) = FontInfo_t();
        else
            Entry(kind, i) = ResourceInfo_t();
    }
    return uiNewCount - GROWTH_STEP;
}

Qo_Int32 CGUIResourceManager::RegisterDynamic(Kind_t kind, const Qo_String& path, int iSize, int iStyle,
                                              bool bPermanent)
{
    const KindTraits_t& traits = Traits(kind);
    if (m_Settings[kind].bRequireFile)
    {
        // The file is opened merely as a test that it exists and can be read. The inner block
        // gives it back before the registration, which may open the same file to load it.
        bool bFound = false;
        {
            const CGUIOpenResourceFile file(path, RESOURCE_READ_MODE);
            bFound = file.Get() != nullptr && file.Get()->IsOpen() &&
                     file.Get()->GetErrorCode() == Qo_File::ERROR_NONE;
        }
        if (!bFound)
        {
            LogError(Qo_String("CGUIResourceManager::") + traits.pDynamic + ": file for dynamic " +
                     traits.pDynamicWord + " not found, but file must exist.\n");
            return 0;
        }
    }

    const Qo_UInt32 uiBackEndCount = BackEndCount(kind);
    if (uiBackEndCount > traits.uiBuiltinCount)
    {
        // Entries beyond either count are left out, since Register would refuse their IDs.
        const Qo_UInt32 uiEnd = std::min(uiBackEndCount, TableSize(kind));
        // With reuse on, callers that register the same path share one ID and one request count.
        // The entry still goes through Register, so the permanent flag of the latest call applies
        // and a resource in use is loaded again.
        if (m_Settings[kind].bReuseSamePath)
        {
            for (Qo_UInt32 i = traits.uiBuiltinCount; i < uiEnd; ++i)
            {
                const ResourceInfo_t& entry = Entry(kind, i);
                // The same font file in sizes 12 and 14 makes two resources, so path, size and
                // style must all agree.
                const bool bSameFont =
                    kind != KIND_FONTS || (FontEntry(i).iSize == iSize && FontEntry(i).iStyle == iStyle);
                if (entry.pPath != nullptr && *entry.pPath == path && bSameFont)
                {
                    const Qo_Int32 id = static_cast<Qo_Int32>(i) - traits.iOffset;
                    Register(kind, path, id, iSize, iStyle, bPermanent);
                    return id;
                }
            }
        }
        for (Qo_UInt32 i = traits.uiBuiltinCount; i < uiEnd; ++i)
        {
            const ResourceInfo_t& entry = Entry(kind, i);
            // Having no path is not enough. An ID that is still requested has users, who would
            // suddenly get a different resource under it.
            if (!HasPath(entry) && entry.uiRequestCount == 0)
            {
                const Qo_Int32 id = static_cast<Qo_Int32>(i) - traits.iOffset;
                Register(kind, path, id, iSize, iStyle, bPermanent);
                return id;
            }
        }
    }

    // No entry was free, so new ones are made. Index 0 reports failure and becomes ID 0, which
    // Register ignores and the caller receives as the sign that nothing was registered.
    const Qo_UInt32 uiIndex = GrowForDynamic(kind);
    const Qo_Int32 id = uiIndex == 0 ? 0 : static_cast<Qo_Int32>(uiIndex) - traits.iOffset;
    Register(kind, path, id, iSize, iStyle, bPermanent);
    return id;
}

ImageResource_t CGUIResourceManager::RegisterDynamicImage(const Qo_String& path, bool bPermanent)
{
    return RegisterDynamic(KIND_IMAGES, path, 0, 0, bPermanent);
}

FontResource_t CGUIResourceManager::RegisterDynamicFont(const Qo_String& path, int iSize, int iStyle,
                                                        bool bPermanent)
{
    return RegisterDynamic(KIND_FONTS, path, iSize, iStyle, bPermanent);
}

Qo_Int32 CGUIResourceManager::RegisterDynamicSound(const Qo_String& path, bool bPermanent)
{
    return RegisterDynamic(KIND_SOUNDS, path, 0, 0, bPermanent);
}

Qo_Int32 CGUIResourceManager::RegisterDynamicGeneralResource(const Qo_String& path, bool bPermanent)
{
    return RegisterDynamic(KIND_GENERAL_RESOURCES, path, 0, 0, bPermanent);
}

ImageResource_t CGUIResourceManager::RegisterDynamicImage(void* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                                          Qo_UInt32 uiColorFormat, bool bPermanent)
{
    // The pixels come from memory, so the setting that requires a file is not consulted, nor is an
    // entry shared because of an equal path.
    const Qo_String memory(MEMORY_PATH);
    Qo_UInt32 uiIndex = 0;
    const Qo_UInt32 uiBackEndCount = BackEndCount(KIND_IMAGES);
    if (uiBackEndCount > BUILTIN_IMAGE_COUNT)
    {
        // A previous memory image that nobody requests is taken over too.
        const Qo_UInt32 uiEnd = std::min(uiBackEndCount, m_Images.GetSize());
        // Index 0 doubles as "none found yet", which works because the search begins behind the
        // built-in images. The loop stops at the first entry that fits.
        for (Qo_UInt32 i = BUILTIN_IMAGE_COUNT; i < uiEnd && uiIndex == 0; ++i)
        {
            const ResourceInfo_t& entry = m_Images[i];
            if ((!HasPath(entry) || *entry.pPath == memory) && entry.uiRequestCount == 0)
                uiIndex = i;
        }
    }
    if (uiIndex == 0)
        uiIndex = GrowForDynamic(KIND_IMAGES);
    if (uiIndex == 0)
        return 0;

    const ImageResource_t id = static_cast<ImageResource_t>(uiIndex) - IMAGE_ID_OFFSET;
    if (!LegalIndex(KIND_IMAGES, id, uiIndex))
        return id;
    // Written directly and not through Register, which would hand the word MEMORY to the back end
    // as a file path for a permanent or requested image.
    m_Images[uiIndex].pPath = std::make_unique<Qo_String>(memory);
    m_Images[uiIndex].bPermanent = bPermanent;
    CGfxWrap* pGfxWrap = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    // An entry taken over may still have its previous image in the back end, so the ID is cleared
    // before the new pixels go in.
    pGfxWrap->UnloadImg(id);
    // Loaded now, without waiting for a request; a later Request recognises the path and just
    // counts.
    pGfxWrap->LoadImgFromMemoryLocked(pPixels, uiWidth, uiHeight, uiColorFormat, id);
    return id;
}

void CGUIResourceManager::UpdateDynamicImage(const ImageResource_t& id, CGUIImageData& image)
{
    Qo_UInt32 uiIndex = 0;
    // Only the back end's pixels change; path, flags and count stay. ID 0 and illegal IDs are
    // ignored without a log line.
    if (id != 0 && LegalIndex(KIND_IMAGES, id, uiIndex))
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->UpdateImageData(id, image);
}

void CGUIResourceManager::SetColorValue(Qo_UInt32 uiValue, const Qo_Int32& id)
{
    // Colour 0 can be read but not set through this call. Other IDs outside the table are ignored
    // silently, where GetColorValue logs them.
    if (id == 0 || static_cast<Qo_UInt32>(id) >= m_Colors.GetSize())
        return;
    m_Colors[static_cast<Qo_UInt32>(id)] = uiValue;
}

Qo_Int32 CGUIResourceManager::RegisterDynamicColor(Qo_UInt32 uiValue)
{
    // A project colour holding 0 counts as free.
    for (Qo_UInt32 i = BUILTIN_COLOR_COUNT; i < m_Colors.GetSize(); ++i)
    {
        // It follows that registering the value 0 does not occupy the entry: the next call is
        // given the same ID.
        if (m_Colors[i] == 0)
        {
            m_Colors[i] = uiValue;
            return static_cast<Qo_Int32>(i);
        }
    }
    const Qo_UInt32 uiOldCount = m_Colors.GetSize();
    // The maximum matters when FreeAllResources has emptied the table. With 20 built-in colours
    // and a step of 10, an old count of 0 gives 30 entries, all set to 0, and the new colour gets
    // ID 20, not one of the built-in IDs.
    const Qo_UInt32 uiNewCount = std::max(uiOldCount, BUILTIN_COLOR_COUNT) + GROWTH_STEP;
    m_Colors.SetSize(uiNewCount, true);
    for (Qo_UInt32 i = uiOldCount; i < uiNewCount; ++i)
        m_Colors[i] = 0;
    m_Colors[uiNewCount - GROWTH_STEP] = uiValue;
    return static_cast<Qo_Int32>(uiNewCount - GROWTH_STEP);
}

// --- settings -------------------------------------------------------------------------

void CGUIResourceManager::SetKeepPaths(Kind_t kind, bool bKeep)
{
    KindSettings_t& settings = m_Settings[kind];
    // Work is left only for the change from keeping to not keeping. Switching it on affects later
    // frees and brings no forgotten path back.
    if (settings.bKeepPaths == bKeep)
        return;
    settings.bKeepPaths = bKeep;
    if (bKeep)
        return;

    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // In the order of Kind_t, like the array in FreeAllResources. Without a back end its count
    // cannot be asked, and the table's size alone sets the end.
    const bool abHasBackEnd[4] = {pRegistry->HasGfxWrap(), pRegistry->HasSndWrap(), pRegistry->HasFntWrap(), true};
    const Qo_UInt32 uiEnd = abHasBackEnd[kind] ? std::min(BackEndCount(kind), TableSize(kind)) : TableSize(kind);
    for (Qo_UInt32 i = Traits(kind).uiBuiltinCount; i < uiEnd; ++i)
    {
        ResourceInfo_t& entry = Entry(kind, i);
        // A resource in use keeps its path for now; Free applies the new setting when the last
        // request ends.
        if (entry.uiRequestCount != 0)
            continue;
        // Nothing is unloaded here; just the entry is cleared, which makes its ID available to
        // RegisterDynamic. For images the permanent flag goes as well, while the other kinds keep
        // theirs.
        ForgetPath(kind, entry);
        if (kind == KIND_IMAGES)
            entry.bPermanent = false;
    }
}

void CGUIResourceManager::SetKeepImagePaths(bool bKeep) { SetKeepPaths(KIND_IMAGES, bKeep); }
void CGUIResourceManager::SetKeepFontPaths(bool bKeep) { SetKeepPaths(KIND_FONTS, bKeep); }
void CGUIResourceManager::SetKeepSoundPaths(bool bKeep) { SetKeepPaths(KIND_SOUNDS, bKeep); }
void CGUIResourceManager::SetKeepGeneralResourcePaths(bool bKeep) { SetKeepPaths(KIND_GENERAL_RESOURCES, bKeep); }

// --- resource lists -------------------------------------------------------------------

Qo_String CGUIResourceManager::MakeListFileName(const Qo_String& name, const char* pPrefix) const
{
    // The suffix is added first and the prefix put before the result: with both flags on, a suffix
    // of ".abc" and the prefix "images_", the name "main" becomes "images_main.abc".
    Qo_String fileName = name;
    if (m_bFileSuffixFlag)
        fileName += CGUIStreamReader::GetInstance()->GetFileSuffix();
    if (m_bUseFilePrefix)
        fileName = Qo_String(pPrefix) + fileName;
    return fileName;
}

void CGUIResourceManager::ReadListEntry(Kind_t kind, const ListFormat_t& format, Qo_Int32 id)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The reads follow the layout of the list, so their order cannot be changed without changing
    // the file format. An entry whose ID Register refuses, such as ID 0, is still read in full,
    // which keeps the reader in step for the next one.
    pReader->DeleteCommentTag(format.pEntryTag);
    // Stored in platform form. RegisterDynamic compares paths as plain text, so it finds a listed
    // entry only when its caller passes the path in the same form.
    const Qo_String path = CGUIFileSysWrapWin::GetInstance()->MakePlatformPath(pReader->ReadString(format.pPathTag));
    if (kind == KIND_FONTS)
    {
        const int iSize = pReader->ReadInt("FontSize");
        const int iStyle = pReader->ReadInt("FontStyle");
        const bool bPermanent = pReader->ReadBool("Permanent");
        // The text is dropped; reading it moves the reader on to the end tag.
        pReader->ReadString("Comment");
        pReader->DeleteCommentTag(format.pEntryEndTag);
        RegisterFont(path, id, iSize, iStyle, bPermanent);
        return;
    }
    // Registered before the comment is read, as the list is laid out.
    const bool bPermanent = pReader->ReadBool("Permanent");
    Register(kind, path, id, 0, 0, bPermanent);
    pReader->ReadString("Comment");
    pReader->DeleteCommentTag(format.pEntryEndTag);
}

bool CGUIResourceManager::ReadList(Kind_t kind, const ListFormat_t& format, const Qo_String& name)
{
    const Qo_String operation = Qo_String("CGUIResourceManager::") + format.pOperation + ": ";
    // Declared outside the try block so that the handler can name the file in its message.
    Qo_String fileName;
    try
    {
        fileName = MakeListFileName(name, format.pPrefix);
        // The file has to be declared before the reader's guard: locals are destroyed in reverse
        // order, so the reader lets go of the file before it is closed.
        const CGUIOpenResourceFile file(fileName, RESOURCE_READ_MODE);
        if (file.Get() == nullptr)
        {
            LogError(operation + "Could not load file '" + fileName + format.pCouldNotLoadEnd);
            return false;
        }
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        const CGUIStreamReaderFileGuard attached(pReader, file.Get());
        pReader->DeleteCommentTag(format.pGroupTag);
        pReader->ReadStreamingFileHeader();
        // Held in 64 bits so that adding first ID, count and offset does not wrap before the range
        // check.
        const Qo_Int64 iFirst = pReader->ReadInt(format.pFirstTag);
        const Qo_Int64 iCount = pReader->ReadInt(format.pCountTag);

        // The list names its own range: a range that starts below the kind's
        // standard IDs, runs backwards or would make the tables larger than
        // any project needs is refused before anything is resized.
        const Qo_Int64 iOffset = Traits(kind).iOffset;
        // One past the last table index. With an offset of 10, a first ID of 1 and a count of 5
        // this is 16: the loop runs over indexes 11 to 15, which are IDs 1 to 5.
        const Qo_Int64 iEnd = iFirst + iCount + iOffset;
        if (iFirst < -iOffset || iCount < 0 || iEnd > MAX_LIST_TABLE_SIZE)
        {
            LogError(operation + "Invalid ID range in file '" + fileName + "': first ID " + IDText(iFirst) +
                     ", count " + IDText(iCount) + ".\n");
            return false;
        }

        const Qo_UInt32 uiEnd = static_cast<Qo_UInt32>(iEnd);
        // The table follows the list also where the back end's count is
        // larger already, or its new IDs could not be registered.
        GrowTable(kind, uiEnd);
        // Raised when too small and otherwise left alone, so a short list does not take IDs away
        // from resources registered earlier. It must happen before the loop, as Register ignores
        // IDs that the back end does not cover.
        if (BackEndCount(kind) < uiEnd)
            SetBackEndCount(kind, uiEnd);
        for (Qo_UInt32 i = static_cast<Qo_UInt32>(iFirst + iOffset); i < uiEnd; ++i)
            ReadListEntry(kind, format, static_cast<Qo_Int32>(i) - static_cast<Qo_Int32>(iOffset));
        pReader->DeleteCommentTag(format.pGroupEndTag);
        // Set once the whole list has been read. After an exception part way, the entries read so
        // far stay registered and the tables stay grown, but LastList keeps its former value.
        m_Settings[kind].LastList = name;
        return true;
    }
    catch (CGUIStreamingException& e)
    {
        // Caught by non-const reference because the file name is added to the exception before its
        // description is fetched.
        e.SetFileName(fileName);
        LogError(operation + format.pStreamingFailure + e.GetDescription() + "\n");
    }
    catch (...)
    {
        // Takes everything else, a failed allocation included, so that a bad list is reported as
        // false and not as an exception.
        LogError(operation + format.pOtherFailure);
    }
    return false;
}

bool CGUIResourceManager::RegisterImageResourcesFromFile(const Qo_String& name)
{
    // Filled by position in the order of ListFormat_t's fields, here and in the three methods
    // below; a field added there needs a value in all four.
    static const ListFormat_t s_Format = {"RegisterImageResourcesFromFile",
                                          "Images",
                                          "/Images",
                                          "IDofFirstImage",
                                          "ImageCount",
                                          "Image",
                                          "/Image",
                                          "ImagePath",
                                          "images_",
                                          "'.\n",
                                          "Caught a streaming exception.",
                                          "Error while reading images from file.\n"};
    return ReadList(KIND_IMAGES, s_Format, name);
}

bool CGUIResourceManager::RegisterFontResourcesFromFile(const Qo_String& name)
{
    static const ListFormat_t s_Format = {"RegisterFontResourcesFromFile",
                                          "Fonts",
                                          "/Fonts",
                                          "IDofFirstFont",
                                          "FontCount",
                                          "Font",
                                          "/Font",
                                          "FontPath",
                                          "fonts_",
                                          "'\n",
                                          "Caught a streaming exception.",
                                          "Could not read font resources.\n"};
    return ReadList(KIND_FONTS, s_Format, name);
}

bool CGUIResourceManager::RegisterSoundResourcesFromFile(const Qo_String& name)
{
    static const ListFormat_t s_Format = {"RegisterSoundResourcesFromFile",
                                          "Sounds",
                                          "/Sounds",
                                          "IDofFirstSound",
                                          "SoundCount",
                                          "Sound",
                                          "/Sound",
                                          "SoundPath",
                                          "sounds_",
                                          "'.\n",
                                          "Caught a streaming exception.",
                                          "Could not read sound resources.\n"};
    return ReadList(KIND_SOUNDS, s_Format, name);
}

bool CGUIResourceManager::RegisterGeneralResourcesFromFile(const Qo_String& name)
{
    // The words do not follow one pattern here: the group is GeneralResources, its entries are
    // Resource, and the file prefix is other_resources_.
    static const ListFormat_t s_Format = {"RegisterGeneralResourcesFromFile",
                                          "GeneralResources",
                                          "/GeneralResources",
                                          "IDofFirstResource",
                                          "ResourceCount",
                                          "Resource",
                                          "/Resource",
                                          "ResourcePath",
                                          "other_resources_",
                                          "'.\n",
                                          "Caught a streaming exception. ",
                                          "Could not read general resources.\n"};
    return ReadList(KIND_GENERAL_RESOURCES, s_Format, name);
}

// --- dialog files ---------------------------------------------------------------------

bool CGUIResourceManager::WriteDialogToStream(Qo_File* pFile, CGUIObject* pDialog)
{
    // The file stays the caller's: it is neither closed nor freed here, whatever the result.
    if (pFile == nullptr)
    {
        LogError("CGUIResourceManager::WriteDialogToStream: File pointer is NULL.\n");
        return false;
    }
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    bool bWritten = false;
    {
        // The inner block detaches the writer from the file before the result is logged and
        // returned.
        WriterFileGuard guard(pWriter, pFile);
        try
        {
            pWriter->WriteCommentTag("Dialog");
            pWriter->WriteStreamingFileHeader(DIALOG_FILE_VERSION);
            // A null dialog still gives a file with the tags and the header and counts as written.
            // WriteDialogToFile refuses null itself, before it opens anything.
            if (pDialog != nullptr)
                pDialog->WriteToStream(true);
            pWriter->WriteCommentTag("/Dialog");
            // A file that refused bytes on the way holds a broken dialog; a
            // file whose last write reached its end is whole.
            const unsigned uiError = pFile->GetErrorCode();
            // Taken before the rewind, so that the result speaks of the writes alone.
            bWritten = uiError == Qo_File::ERROR_NONE || uiError == Qo_File::ERROR_END_OF_DATA;
            // So that a memory file can be read back at once.
            pFile->Rewind();
        }
        catch (...)
        {
            // An exception from the dialog, the writer or the rewind ends here and becomes false,
            // which lets WriteDialogToFile discard its file in the ordinary way.
            bWritten = false;
        }
    }
    if (!bWritten)
        LogError("CGUIResourceManager::WriteDialogToStream: The dialog could not be written completely.\n");
    return bWritten;
}

bool CGUIResourceManager::WriteDialogToFile(const Qo_String& path, CGUIObject* pDialog)
{
    // Failures reach the caller in two ways: a file that cannot be opened throws CGUIException
    // after its log line, while a null dialog, a failed write and a failed commit return false.
    if (pDialog == nullptr)
    {
        LogError("CGUIResourceManager::WriteDialogToFile: Can not write dialog to file. Dialog pointer is NULL.\n");
        return false;
    }
    // Written beside its place and put there whole: a write that fails half
    // way (a full disk) leaves the old file or none, never a cut one.
    std::unique_ptr<Qo_File> pFile(CGUIFileSysWrapWin::GetInstance()->OpenReplacingFile(path));
    // The cast gives null for a null pointer as well as for a file of another type, so the single
    // test below covers both. pFile remains the owner, and pReplacing is just a view of it.
    auto* pReplacing = dynamic_cast<Qo_ReplacingFile*>(pFile.get());
    if (pReplacing == nullptr || !pReplacing->IsOpen())
    {
        LogError(Qo_String("CGUIResourceManager::WriteDialogToFile: Could not open file '") + path + "'.\n");
        throw CGUIException();
    }
    if (!WriteDialogToStream(pReplacing, pDialog))
    {
        // Drops the half-written file so that the one at the path stays as it was.
        // WriteDialogToStream has logged the failure already, so no second line follows.
        pReplacing->Discard();
        return false;
    }
    // The new content takes its place with this step, so success can be reported only after it;
    // complete writing alone is not enough.
    if (!pReplacing->Commit())
    {
        LogError(Qo_String("CGUIResourceManager::WriteDialogToFile: Could not write file '") + path + "'.\n");
        return false;
    }
    return true;
}
