#ifndef CGUIRESOURCEMANAGER_H
#define CGUIRESOURCEMANAGER_H

#include "CFntWrap.h"
#include "ImageResource_t.h"
#include "Qo_String.h"
#include "Qo_TArray.h"
#include "Qo_Types.h"

#include <memory>

class CGUIImageData;
class CGUIObject;
class Qo_File;

// Turns resource IDs into loaded images, fonts, sounds and general
// resources. Per kind a table indexed by ID + offset holds the path
// registered for the ID, how often it is requested and whether it is
// permanent; colours have a table of plain values. The first request of an
// ID loads it through the back end of its kind, the last free unloads it
// again unless it is permanent. IDs are registered from resource lists, by
// the application's table of standard resources, or at run time under a new
// ID. ID 0 never names a resource: every request, free and registration
// with it does nothing.
class CGUIResourceManager
{
public:
    // The kinds, in the order of their setting groups.
    enum Kind_t
    {
        KIND_IMAGES = 0,
        KIND_SOUNDS = 1,
        KIND_FONTS = 2,
        KIND_GENERAL_RESOURCES = 3
    };

    // The entry of an ID is at ID + offset; the negative IDs are the
    // framework's standard resources.
    static constexpr Qo_Int32 IMAGE_ID_OFFSET = 77;
    static constexpr Qo_Int32 FONT_ID_OFFSET = 2;
    static constexpr Qo_Int32 SOUND_ID_OFFSET = 0;
    static constexpr Qo_Int32 GENERAL_RESOURCE_ID_OFFSET = 4;

    // Entries every table starts with: the standard IDs, 0 and the build's
    // own IDs. Indexes from here on are project (dynamic) IDs.
#ifdef VELTRA_PLAYER_BUILD
    static constexpr Qo_UInt32 BUILTIN_IMAGE_COUNT = 78;
    static constexpr Qo_UInt32 BUILTIN_FONT_COUNT = 3;
    static constexpr Qo_UInt32 BUILTIN_SOUND_COUNT = 1;
    static constexpr Qo_UInt32 BUILTIN_GENERAL_RESOURCE_COUNT = 5;
    static constexpr Qo_UInt32 BUILTIN_COLOR_COUNT = 1;
#else
    static constexpr Qo_UInt32 BUILTIN_IMAGE_COUNT = 843;
    static constexpr Qo_UInt32 BUILTIN_FONT_COUNT = 10;
    static constexpr Qo_UInt32 BUILTIN_SOUND_COUNT = 3;
    static constexpr Qo_UInt32 BUILTIN_GENERAL_RESOURCE_COUNT = 18;
    static constexpr Qo_UInt32 BUILTIN_COLOR_COUNT = 202;
#endif

    // Entries a dynamic registration adds when no project entry is free.
    static constexpr Qo_UInt32 GROWTH_STEP = 10;
    // No resource list may make a table larger than this: a list names its
    // range itself, and a broken or hostile one must not make us allocate
    // what it asks for.
    static constexpr Qo_Int64 MAX_LIST_TABLE_SIZE = 65536;

    // An image, sound or general-resource entry.
    struct ResourceInfo_t
    {
        // Null when no path is registered.
        std::unique_ptr<Qo_String> pPath;
        Qo_UInt32 uiRequestCount = 0;
        bool bPermanent = false;
    };

    // A font entry; new ones are permanent.
    struct FontInfo_t : ResourceInfo_t
    {
        FontInfo_t() { bPermanent = true; }
        Qo_Int32 iSize = 0;
        Qo_Int32 iStyle = 0;
    };

    // Creates the registry's manager unless one is registered.
    static void CreateInstance();
    // Deletes the registry's manager.
    static void DeleteInstance();
    ~CGUIResourceManager();
    CGUIResourceManager(const CGUIResourceManager&) = delete;
    CGUIResourceManager& operator=(const CGUIResourceManager&) = delete;

    // --- requests -----------------------------------------------------------

    // One request more; the first loads the resource. A general resource
    // whose loading throws passes the exception on and keeps its count.
    void RequestImageResource(ImageResource_t id);
    void RequestFontResource(FontResource_t id);
    void RequestSoundResource(Qo_Int32 id);
    void RequestGeneralResource(Qo_Int32 id);
    // One request less (never below 0); at 0 the resource is unloaded unless
    // permanent, and a project ID loses its path while its kind does not
    // keep paths.
    void FreeImageResource(ImageResource_t id);
    void FreeFontResource(FontResource_t id);
    void FreeSoundResource(Qo_Int32 id);
    void FreeGeneralResource(Qo_Int32 id);

    // --- queries (logged outside the table) ---------------------------------

    Qo_String GetImagePath(const ImageResource_t& id);
    Qo_String GetFontPath(const FontResource_t& id);
    Qo_String GetSoundPath(const Qo_Int32& id);
    Qo_String GetGeneralResourcePath(const Qo_Int32& id);
    bool IsImagePermanent(const ImageResource_t& id);
    bool IsFontPermanent(const FontResource_t& id);
    bool IsSoundPermanent(const Qo_Int32& id);
    bool IsGeneralResourcePermanent(const Qo_Int32& id);
    // -1 outside the table.
    Qo_Int32 GetImageRequestCount(const ImageResource_t& id);
    Qo_Int32 GetFontRequestCount(const FontResource_t& id);
    Qo_Int32 GetGeneralResourceRequestCount(const Qo_Int32& id);
    // The font back end reads these when it loads a font and writes the
    // face's own style back.
    int GetFontSize(const FontResource_t& id);
    int GetFontStyle(const FontResource_t& id);
    void SetFontStyle(const FontResource_t& id, int iStyle);
    Qo_UInt32 GetColorValue(const Qo_Int32& id);

    // --- registration -------------------------------------------------------

    // Set the entry of a known ID; an ID outside the tables is ignored.
    // Registering an ID that is in use swaps the resource under it at once.
    void RegisterImage(const Qo_String& path, ImageResource_t id, bool bPermanent);
    void RegisterFont(const Qo_String& path, FontResource_t id, int iSize, int iStyle, bool bPermanent);
    void RegisterSound(const Qo_String& path, Qo_Int32 id, bool bPermanent);
    void RegisterGeneralResource(const Qo_String& path, Qo_Int32 id, bool bPermanent);
    // A new ID for the path: a project entry with the same path (when the
    // kind reuses paths), else the first free project entry, else one of
    // GROWTH_STEP entries the back end adds. 0 when the back end cannot grow
    // or a required file is missing.
    ImageResource_t RegisterDynamicImage(const Qo_String& path, bool bPermanent);
    FontResource_t RegisterDynamicFont(const Qo_String& path, int iSize, int iStyle, bool bPermanent);
    Qo_Int32 RegisterDynamicSound(const Qo_String& path, bool bPermanent);
    Qo_Int32 RegisterDynamicGeneralResource(const Qo_String& path, bool bPermanent);
    // An image made from pixels in memory; its entry's path is "MEMORY".
    ImageResource_t RegisterDynamicImage(void* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                         Qo_UInt32 uiColorFormat, bool bPermanent);
    // New pixels for a loaded image (one video frame).
    void UpdateDynamicImage(const ImageResource_t& id, CGUIImageData& image);
    // Ignored for ID 0 and IDs beyond the colour table.
    void SetColorValue(Qo_UInt32 uiValue, const Qo_Int32& id);
    // The first project colour holding 0 takes the value, else one of
    // GROWTH_STEP new ones.
    Qo_Int32 RegisterDynamicColor(Qo_UInt32 uiValue);

    // --- resource lists and dialog files ------------------------------------

    // Read a resource list of the kind through the current stream reader and
    // register its entries; the tables grow when the list reaches beyond
    // them. True when the whole list was read; never throws. Entries read
    // before a failure stay registered.
    bool RegisterImageResourcesFromFile(const Qo_String& name);
    bool RegisterFontResourcesFromFile(const Qo_String& name);
    bool RegisterSoundResourcesFromFile(const Qo_String& name);
    bool RegisterGeneralResourcesFromFile(const Qo_String& name);
    // The name of the last list of the kind that was read whole, as given.
    const Qo_String& GetLastResourceList(Kind_t kind) const { return m_Settings[kind].LastList; }
    // The file name under which a list reader opens a list: the current
    // reader's suffix appended when the suffix flag is set, the kind's
    // prefix put in front when the prefix flag is set.
    Qo_String MakeListFileName(const Qo_String& name, const char* pPrefix) const;

    // Writes the dialog block ("Dialog", header version 1, the object with
    // its class ID, "/Dialog") with the current writer and rewinds the file.
    // False, after a log line, when the block could not be written whole.
    bool WriteDialogToStream(Qo_File* pFile, CGUIObject* pDialog);
    // The same into a new file on disk; throws CGUIException when the file
    // cannot be opened.
    bool WriteDialogToFile(const Qo_String& path, CGUIObject* pDialog);

    // --- settings and life cycle --------------------------------------------

    // Switching a kind's flag off frees the paths of its unrequested project
    // IDs at once, and from then on at their last free.
    void SetKeepImagePaths(bool bKeep);
    void SetKeepFontPaths(bool bKeep);
    void SetKeepSoundPaths(bool bKeep);
    void SetKeepGeneralResourcePaths(bool bKeep);
    // Dynamic registration of the kind returns a project ID that has the
    // same path (fonts: and size and style) already.
    void SetReuseSamePath(Kind_t kind, bool bReuse) { m_Settings[kind].bReuseSamePath = bReuse; }
    // Dynamic registration of the kind refuses a path whose file does not
    // open.
    void SetRequireFile(Kind_t kind, bool bRequire) { m_Settings[kind].bRequireFile = bRequire; }
    // Registering a permanent resource loads it at once.
    void SetLoadPermanentAtRegistration(bool bLoad) { m_bLoadPermanentAtRegistration = bLoad; }
    // The list-name flags that the list readers (and the property and
    // animation readers) build their file names with.
    void SetFileSuffixFlag(bool bSet) { m_bFileSuffixFlag = bSet; }
    void SetUseFilePrefix(bool bSet) { m_bUseFilePrefix = bSet; }
    bool GetFileSuffixFlag() const { return m_bFileSuffixFlag; }
    bool GetUseFilePrefix() const { return m_bUseFilePrefix; }

    // Once per main-loop turn, after the redraw. Images are never loaded in
    // the background here, so nothing is deferred.
    void HandleDeferredImages();
    // Unloads every loaded or permanent resource, deletes the
    // general-resource manager and empties the tables: afterwards every ID
    // is illegal. For shut-down only, while the back ends still exist.
    void FreeAllResources();

private:
    struct KindSettings_t
    {
        Qo_String LastList;
        bool bKeepPaths = false;
        bool bReuseSamePath = false;
        bool bRequireFile = false;
    };
    struct KindTraits_t;
    struct ListFormat_t;

    // Logs and throws CGUIException when the tables cannot be allocated.
    CGUIResourceManager();

    static const KindTraits_t& Traits(Kind_t kind);
    ResourceInfo_t& Entry(Kind_t kind, Qo_UInt32 uiIndex);
    FontInfo_t& FontEntry(Qo_UInt32 uiIndex) { return m_Fonts[uiIndex]; }
    Qo_UInt32 TableSize(Kind_t kind) const;
    // Grows the table to at least the count; added entries are new ones.
    void GrowTable(Kind_t kind, Qo_UInt32 uiCount);
    // The back end's count of the kind, and its growth (images under the
    // graphics back end's lock).
    Qo_UInt32 BackEndCount(Kind_t kind);
    bool SetBackEndCount(Kind_t kind, Qo_UInt32 uiCount);
    void LoadInBackEnd(Kind_t kind, Qo_Int32 id, const Qo_String& path);
    void UnloadInBackEnd(Kind_t kind, Qo_Int32 id);
    // The index of an ID legal for requests, frees and registration: below
    // the back end's count and the table's.
    bool LegalIndex(Kind_t kind, Qo_Int32 id, Qo_UInt32& uiIndex);
    // The index of an ID within the table, else the query's line is logged.
    bool QueryIndex(Kind_t kind, Qo_Int32 id, const char* pQuery, Qo_UInt32& uiIndex);
    static bool HasPath(const ResourceInfo_t& entry);
    static void ForgetPath(Kind_t kind, ResourceInfo_t& entry);

    void Request(Kind_t kind, Qo_Int32 id);
    void Free(Kind_t kind, Qo_Int32 id);
    // Unloads a freed image unless permanent; a project image loses its path
    // while image paths are not kept, also a permanent one.
    void UnloadImage(ImageResource_t id, Qo_UInt32 uiIndex);
    void Register(Kind_t kind, const Qo_String& path, Qo_Int32 id, int iSize, int iStyle, bool bPermanent);
    Qo_Int32 RegisterDynamic(Kind_t kind, const Qo_String& path, int iSize, int iStyle, bool bPermanent);
    // GROWTH_STEP more entries in the back end and the table; the first new
    // index, 0 when the back end refuses.
    Qo_UInt32 GrowForDynamic(Kind_t kind);
    void SetKeepPaths(Kind_t kind, bool bKeep);
    Qo_String PathOf(Kind_t kind, Qo_Int32 id, const char* pQuery);
    Qo_Int32 RequestCountOf(Kind_t kind, Qo_Int32 id, const char* pQuery);
    bool ReadList(Kind_t kind, const ListFormat_t& format, const Qo_String& name);
    void ReadListEntry(Kind_t kind, const ListFormat_t& format, Qo_Int32 id);

    Qo_TArray<ResourceInfo_t> m_Images;
    Qo_TArray<FontInfo_t> m_Fonts;
    Qo_TArray<ResourceInfo_t> m_Sounds;
    Qo_TArray<ResourceInfo_t> m_GeneralResources;
    Qo_TArray<Qo_UInt32> m_Colors;
    bool m_bLoadPermanentAtRegistration = false;
    KindSettings_t m_Settings[4];
    bool m_bFileSuffixFlag = false;
    bool m_bUseFilePrefix = false;
};

#endif
