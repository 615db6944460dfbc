/*
 * Checks how a resource manager turns registrations, requests and frees into calls on its back
 * ends. The tests drive it through Manager() and compare the calls noted by m_Gfx, m_Fonts and
 * m_Sounds, the text in m_Log and the answers of the manager's own queries. These records grow
 * during a test, so a test clears them before the step it wants to watch or else expects the
 * earlier entries too. The IDs 766, 8, 3, 14 and 202 recur as the first past the built-in images,
 * fonts, sounds, general resources and colours.
 */
#include "ResourceManagerTestSupport.h"

#include "CGUIException.h"
#include "CGUIImageData.h"
#include "CGUIGeneralResourceObserver.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Kind = CGUIResourceManager::Kind_t;

TEST_F(ResourceManagerTest, TheFirstRequestLoadsAndTheLastFreeUnloads)
{
    Manager()->RegisterImage(Text("a.png"), 5, false);
    Manager()->RequestImageResource(5);
    Manager()->RequestImageResource(5);
    Manager()->FreeImageResource(5);
    EXPECT_EQ(ImageCalls("Load"), std::vector<std::string>{"Load 5"});
    EXPECT_TRUE(m_Gfx.ImageExists(5));
    EXPECT_EQ(Manager()->GetImageRequestCount(5), 1);

    Manager()->FreeImageResource(5);
    EXPECT_FALSE(m_Gfx.ImageExists(5));
    // A built-in ID keeps its path.
    EXPECT_EQ(Utf8(Manager()->GetImagePath(5)), "a.png");

    // Freeing at 0 unloads again and the count stays 0.
    Manager()->FreeImageResource(5);
    EXPECT_EQ(Manager()->GetImageRequestCount(5), 0);
    // The free that took the count from 2 to 1 added no unload, which is why three frees give two
    // entries here.
    EXPECT_EQ(ImageCalls("Unload 5").size(), 3u); // registration, two frees
    EXPECT_TRUE(m_Log.lines.empty());
}

// The rejected IDs lie just outside the built-in ranges: images run from -77 to 765, fonts from -2
// to 7, sounds from 0 to 2 and general resources from -4 to 13. A bound that is off by one makes a
// case fail.
TEST_F(ResourceManagerTest, IllegalIDsAreLoggedAndChangeNothing)
{
    struct Case
    {
        const char* name;
        void (*call)(CGUIResourceManager*);
        const char* expected;
    };
    const Case cases[] = {
        {"request image -78", [](CGUIResourceManager* p) { p->RequestImageResource(-78); },
         "ERROR: CGUIResourceManager::RequestImageResource: Invalid image ID -78.\n"},
        {"request image 766", [](CGUIResourceManager* p) { p->RequestImageResource(766); },
         "ERROR: CGUIResourceManager::RequestImageResource: Invalid image ID 766.\n"},
        {"request font -3", [](CGUIResourceManager* p) { p->RequestFontResource(-3); },
         "ERROR: CGUIResourceManager::RequestFontResource: Invalid font ID -3.\n"},
        {"request sound 3", [](CGUIResourceManager* p) { p->RequestSoundResource(3); },
         "ERROR: CGUIResourceManager::RequestSoundResource: Invalid sound ID.\n"},
        {"request general -5", [](CGUIResourceManager* p) { p->RequestGeneralResource(-5); },
         "ERROR: CGUIResourceManager::RequestGeneralResource: Invalid resource ID.\n"},
        {"free image -78", [](CGUIResourceManager* p) { p->FreeImageResource(-78); },
         "ERROR: CGUIResourceManager::FreeImageResource: Invalid image ID -78.\n"},
        {"free font 8", [](CGUIResourceManager* p) { p->FreeFontResource(8); },
         "ERROR: CGUIResourceManager::FreeFontResource: Invalid font ID 8.\n"},
        {"free sound -1", [](CGUIResourceManager* p) { p->FreeSoundResource(-1); },
         "ERROR: CGUIResourceManager::FreeSoundResource: Invalid sound ID -1.\n"},
        {"free general 14", [](CGUIResourceManager* p) { p->FreeGeneralResource(14); },
         "ERROR: CGUIResourceManager::FreeGeneralResource: Invalid general resource ID 14.\n"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from an empty log and the comparison below covers all of it, so a
        // second message would fail as well.
        m_Log.lines.clear();
        c.call(Manager());
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.expected}) << c.name;
    }
    EXPECT_TRUE(ImageCalls("Load").empty());
    EXPECT_TRUE(m_Fonts.calls.empty());
    EXPECT_TRUE(m_Sounds.calls.empty());
}

// ID 0 is ignored quietly, unlike an illegal ID. That includes registration, although registering
// a legal image such as ID 5 sends an unload at once.
TEST_F(ResourceManagerTest, IDZeroIsNoResourceForAnyOperation)
{
    CGUIResourceManager* p = Manager();
    p->RequestImageResource(0);
    p->RequestFontResource(0);
    p->RequestSoundResource(0);
    p->RequestGeneralResource(0);
    p->FreeImageResource(0);
    p->FreeFontResource(0);
    p->FreeSoundResource(0);
    p->FreeGeneralResource(0);
    p->RegisterImage(Text("a.png"), 0, true);
    p->RegisterFont(Text("a.ttf"), 0, 10, 0, true);
    p->RegisterSound(Text("a.wav"), 0, true);
    p->RegisterGeneralResource(Text("a.bin"), 0, true);
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_TRUE(m_Gfx.calls.empty());
    EXPECT_TRUE(m_Fonts.calls.empty());
    EXPECT_TRUE(m_Sounds.calls.empty());
    EXPECT_EQ(Utf8(p->GetImagePath(0)), "");
}

TEST_F(ResourceManagerTest, OnlyABuiltInImageWithoutPathIsReported)
{
    // -77 is the first entry of the table.
    Manager()->RequestImageResource(-77);
    // There is no comma between the two literals, so they form one string: both lines arrive as a
    // single log entry. The failed load still counts as a request.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: CGUIResourceManager::RequestImageResource: No path is set for image ID -77.\n"
                               "CGUIResourceManager::RequestImageResource: Could not load image.\n"});
    EXPECT_EQ(Manager()->GetImageRequestCount(-77), 1);

    // Registering one dynamic image grows the table by ten, so first + 1, here 767, is a legal ID
    // without a path. Requesting it raises its count but is neither logged nor passed on as a
    // load.
    const ImageResource_t first = Manager()->RegisterDynamicImage(Text("p.png"), false);
    m_Log.lines.clear();
    Manager()->RequestImageResource(first + 1);
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_EQ(Manager()->GetImageRequestCount(first + 1), 1);
    EXPECT_TRUE(ImageCalls("Load").empty());
}

TEST_F(ResourceManagerTest, RegisteringAnIDInUseSwapsTheResourceAtOnce)
{
    Manager()->RegisterImage(Text("a.png"), 5, false);
    Manager()->RequestImageResource(5);
    m_Gfx.calls.clear();
    Manager()->RegisterImage(Text("b.png"), 5, false);
    EXPECT_EQ(m_Gfx.calls, (std::vector<std::string>{"Unload 5", "Load 5"}));
    EXPECT_EQ(Utf8(Manager()->GetImagePath(5)), "b.png");

    Manager()->RegisterFont(Text("a.ttf"), 3, 12, 1, false);
    Manager()->RequestFontResource(3);
    Manager()->RegisterFont(Text("b.ttf"), 3, 14, 0, false);
    // The list has not been cleared since the start, so it shows that a font's first registration
    // makes no call, whereas an image's sends an unload. The first entry comes from the request.
    EXPECT_EQ(m_Fonts.calls, (std::vector<std::string>{"Load 3", "Unload 3", "Load 3"}));
    EXPECT_EQ(Manager()->GetFontSize(3), 14);

    Manager()->RegisterSound(Text("a.wav"), 1, false);
    Manager()->RequestSoundResource(1);
    Manager()->RegisterSound(Text("b.wav"), 1, false);
    // Two unloads come before the first load. After a.wav the swap adds one unload and one load,
    // and the file name in the call shows that the new path is used.
    EXPECT_EQ(m_Sounds.calls,
              (std::vector<std::string>{"Unload 1", "Unload 1", "Load 1 a.wav", "Unload 1", "Load 1 b.wav"}));
}

TEST_F(ResourceManagerTest, PermanentResourcesStayLoadedAndMayLoadAtRegistration)
{
    Manager()->RegisterImage(Text("a.png"), 5, true);
    Manager()->RequestImageResource(5);
    Manager()->FreeImageResource(5);
    EXPECT_TRUE(m_Gfx.ImageExists(5));
    EXPECT_TRUE(Manager()->IsImagePermanent(5));

    // From here on a permanent resource loads when it is registered, so images 6 and sound 2 have
    // to be registered after this call.
    Manager()->SetLoadPermanentAtRegistration(true);
    Manager()->RegisterImage(Text("b.png"), 6, true);
    Manager()->RegisterSound(Text("b.wav"), 2, true);
    EXPECT_TRUE(m_Gfx.ImageExists(6));
    m_Gfx.calls.clear();
    m_Sounds.calls.clear();
    // Loaded already: the first request loads nothing.
    Manager()->RequestImageResource(6);
    Manager()->RequestSoundResource(2);
    EXPECT_TRUE(ImageCalls("Load").empty());
    EXPECT_TRUE(m_Sounds.calls.empty());
}

// IDs -77 to 765 make 77 + 766 = 843 entries. The first dynamic image finds no room and adds ten,
// 766 to 775, which gives 853; the next growth comes with 776.
TEST_F(ResourceManagerTest, TheFirstDynamicImageGrowsTheTablesByTen)
{
    EXPECT_EQ(m_Gfx.GetImageCount(), 843u);
    EXPECT_EQ(Manager()->RegisterDynamicImage(Text("p0.png"), false), 766);
    EXPECT_EQ(m_Gfx.GetImageCount(), 853u);
    for (ImageResource_t expected = 767; expected <= 775; ++expected)
        EXPECT_EQ(Manager()->RegisterDynamicImage(Text("p.png"), false), expected);
    EXPECT_EQ(m_Gfx.GetImageCount(), 853u);
    EXPECT_EQ(Manager()->RegisterDynamicImage(Text("p.png"), false), 776);
    EXPECT_EQ(m_Gfx.GetImageCount(), 863u);
    EXPECT_EQ(Utf8(Manager()->GetImagePath(766)), "p0.png");
    EXPECT_TRUE(m_Log.lines.empty());
}

// With path keeping off, the last free clears a dynamic image's path, and an entry without a path
// can be handed out again. A built-in ID such as 5 keeps its path in the same situation.
TEST_F(ResourceManagerTest, AProjectIDFreedWithoutKeptPathsIsHandedOutAgain)
{
    const ImageResource_t id = Manager()->RegisterDynamicImage(Text("a.png"), false);
    // Occupies 767, so that 766 becomes a gap below a used entry. Getting 766 back shows that gaps
    // are filled before higher entries.
    Manager()->RegisterDynamicImage(Text("b.png"), false);
    Manager()->RequestImageResource(id);
    Manager()->FreeImageResource(id);
    EXPECT_EQ(Utf8(Manager()->GetImagePath(id)), "");
    EXPECT_EQ(Manager()->RegisterDynamicImage(Text("c.png"), false), id);

    // Kept paths survive the free; switching keeping off frees the IDs that
    // nobody requests, permanent ones too.
    Manager()->SetKeepImagePaths(true);
    Manager()->RequestImageResource(id);
    Manager()->FreeImageResource(id);
    EXPECT_EQ(Utf8(Manager()->GetImagePath(id)), "c.png");
    // By now 766 holds c.png and 767 holds b.png, so the two new images get entries of their own.
    // The first is permanent but unrequested, the second is requested once: the count, not the
    // flag, decides what survives the switch.
    const ImageResource_t kept = Manager()->RegisterDynamicImage(Text("d.png"), true);
    const ImageResource_t used = Manager()->RegisterDynamicImage(Text("e.png"), false);
    Manager()->RequestImageResource(used);
    Manager()->SetKeepImagePaths(false);
    EXPECT_EQ(Utf8(Manager()->GetImagePath(id)), "");
    EXPECT_EQ(Utf8(Manager()->GetImagePath(kept)), "");
    // The release resets the permanent flag along with the path, so the next image given this ID
    // does not inherit it.
    EXPECT_FALSE(Manager()->IsImagePermanent(kept));
    EXPECT_EQ(Utf8(Manager()->GetImagePath(used)), "e.png");
}

// Ten entries are added per table: fonts go from 10 to 20, sounds from 3 to 13 and general
// resources from 18 to 28. With negative IDs the count is not the highest ID plus one: 28 general
// entries run from -4 to 23.
TEST_F(ResourceManagerTest, DynamicIDsOfEveryKindStartAfterTheBuiltInOnes)
{
    EXPECT_EQ(Manager()->RegisterDynamicFont(Text("a.ttf"), 12, 0, false), 8);
    EXPECT_EQ(m_Fonts.GetFontCount(), 20u);
    EXPECT_EQ(Manager()->GetFontSize(8), 12);
    EXPECT_EQ(Manager()->RegisterDynamicSound(Text("a.wav"), false), 3);
    EXPECT_EQ(m_Sounds.GetSoundCount(), 13u);
    EXPECT_EQ(Manager()->RegisterDynamicGeneralResource(Text("a.bin"), false), 14);
    EXPECT_EQ(General()->GetResourceCount(), 28u);
    EXPECT_EQ(Utf8(Manager()->GetGeneralResourcePath(14)), "a.bin");
}

TEST_F(ResourceManagerTest, ReusingPathsFindsTheSameFileAndFontsCompareSizeAndStyle)
{
    Manager()->SetReuseSamePath(Kind::KIND_FONTS, true);
    const FontResource_t font = Manager()->RegisterDynamicFont(Text("a.ttf"), 12, 0, false);
    // Path, size and style must all match. Size 14 or style 1 with the same file needs a new
    // entry, because size and style belong to the ID.
    EXPECT_EQ(Manager()->RegisterDynamicFont(Text("a.ttf"), 12, 0, false), font);
    EXPECT_NE(Manager()->RegisterDynamicFont(Text("a.ttf"), 14, 0, false), font);
    EXPECT_NE(Manager()->RegisterDynamicFont(Text("a.ttf"), 12, 1, false), font);

    // Without the setting the same path gets a new ID.
    const ImageResource_t image = Manager()->RegisterDynamicImage(Text("a.png"), false);
    EXPECT_NE(Manager()->RegisterDynamicImage(Text("a.png"), false), image);
}

TEST_F(ResourceManagerTest, ARequiredFileThatIsMissingOrABackEndThatCannotGrowGivesNoID)
{
    TempResourceFolder folder;
    folder.Write("here.png", "x");
    Manager()->SetRequireFile(Kind::KIND_IMAGES, true);
    EXPECT_EQ(Manager()->RegisterDynamicImage(Text("here.png"), false), 766);
    EXPECT_EQ(Manager()->RegisterDynamicImage(Text("gone.png"), false), 0);
    EXPECT_TRUE(Logged("ERROR: CGUIResourceManager::RegisterDynamicImage: file for dynamic image not found, but "
                       "file must exist.\n"));

    m_Log.lines.clear();
    // Makes the font back end refuse a larger count. A dynamic font needs one, so registration
    // gives up with 0, the ID for no resource, and unlike the missing file this is not logged.
    m_Fonts.bAcceptCount = false;
    EXPECT_EQ(Manager()->RegisterDynamicFont(Text("a.ttf"), 12, 0, false), 0);
    EXPECT_EQ(m_Fonts.GetFontCount(), 10u);
    EXPECT_TRUE(m_Log.lines.empty());
}

// Pixels have no file to load from later, so registration passes them on at once, and the fixed
// text MEMORY stands where a path would be.
TEST_F(ResourceManagerTest, MemoryImagesReuseFreeAndEarlierMemoryEntries)
{
    Qo_UInt32 pixels[4] = {};
    const ImageResource_t id = Manager()->RegisterDynamicImage(pixels, 2, 2, 0x4000002, false);
    EXPECT_EQ(id, 766);
    EXPECT_EQ(Utf8(Manager()->GetImagePath(id)), "MEMORY");
    EXPECT_EQ(ImageCalls("LoadFromMemory"), std::vector<std::string>{"LoadFromMemory 766"});
    // An unrequested memory image is taken over by the next one.
    EXPECT_EQ(Manager()->RegisterDynamicImage(pixels, 2, 2, 0x4000002, false), id);
    // The request protects the entry: with a count of 1 it can't be taken over, so the next memory
    // image goes to 767.
    Manager()->RequestImageResource(id);
    EXPECT_EQ(Manager()->RegisterDynamicImage(pixels, 2, 2, 0x4000002, false), id + 1);
}

TEST_F(ResourceManagerTest, AMemoryImageIsOnlyCountedByRequestsAndHearsOfNewPixels)
{
    Qo_UInt32 pixels[4] = {};
    const ImageResource_t id = Manager()->RegisterDynamicImage(pixels, 2, 2, 0x4000002, false);
    // Even when the back end holds no image for it, "MEMORY" is no file to
    // load.
    m_Gfx.UnloadImg(id);
    m_Log.lines.clear();
    Manager()->RequestImageResource(id);
    EXPECT_EQ(Manager()->GetImageRequestCount(id), 1);
    // The trailing space matters: without it the search text would also match the entry
    // LoadFromMemory 766 left by the registration.
    EXPECT_TRUE(ImageCalls("Load ").empty());
    EXPECT_TRUE(m_Log.lines.empty());

    CGUIImageData image;
    // The casts give the three list elements one type, as the braced list requires. ID 0 and an ID
    // far past the table must be dropped, which leaves the single update for 766.
    for (const ImageResource_t target : {id, ImageResource_t(0), ImageResource_t(100000)})
        Manager()->UpdateDynamicImage(target, image);
    EXPECT_EQ(ImageCalls("Update"), std::vector<std::string>{"Update 766"});
}

// Built-in colours end at 201, and the first dynamic one adds 202 to 211. The unused 211 is legal
// and reads as 0 without a message; 212 gives 0 too but is logged, so the log tells the two apart.
TEST_F(ResourceManagerTest, DynamicColoursFillFreeSlotsAfterTheBuiltInOnes)
{
    EXPECT_EQ(Manager()->RegisterDynamicColor(0xFF112233), 202);
    EXPECT_EQ(Manager()->RegisterDynamicColor(0xFF445566), 203);
    EXPECT_EQ(Manager()->GetColorValue(202), 0xFF112233u);
    EXPECT_EQ(Manager()->GetColorValue(211), 0u);
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_EQ(Manager()->GetColorValue(212), 0u);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: CGUIResourceManager::GetColorValue: resource ID 212 is out of range.\n"});

    // Writes to entry 0, just past the end and below the start must change nothing, while a
    // built-in colour such as 5 may be replaced.
    Manager()->SetColorValue(0xFF000000, 0);
    Manager()->SetColorValue(0xFF000000, 212);
    Manager()->SetColorValue(0xFF000000, -1);
    Manager()->SetColorValue(0xFFABCDEF, 5);
    EXPECT_EQ(Manager()->GetColorValue(0), 0u);
    EXPECT_EQ(Manager()->GetColorValue(5), 0xFFABCDEFu);
}

// Each query has a result for an illegal ID: an empty path, -1 for a request count, 0 for a flag,
// size or style. The -1 can't be confused with a legal resource that nobody has requested.
TEST_F(ResourceManagerTest, QueriesOutsideTheTablesAreLoggedWithNeutralResults)
{
    struct Case
    {
        const char* name;
        // Answers are turned into text so that one table can hold paths, numbers and flags;
        // std::to_string gives "0" for false.
        std::string (*query)(CGUIResourceManager*);
        std::string result;
        const char* expected;
    };
    const Case cases[] = {
        {"image path", [](CGUIResourceManager* p) { return ToUtf8(p->GetImagePath(766)); }, "",
         "ERROR: CGUIResourceManager::GetImagePath: image ID 766 is out of range.\n"},
        {"font path", [](CGUIResourceManager* p) { return ToUtf8(p->GetFontPath(-3)); }, "",
         "ERROR: CGUIResourceManager::GetFontPath: font ID -3 is out of range.\n"},
        {"sound path", [](CGUIResourceManager* p) { return ToUtf8(p->GetSoundPath(3)); }, "",
         "ERROR: CGUIResourceManager::GetSoundPath: sound ID 3 is out of range.\n"},
        {"general path", [](CGUIResourceManager* p) { return ToUtf8(p->GetGeneralResourcePath(14)); }, "",
         "ERROR: CGUIResourceManager::GetGeneralResourcePath: resource ID 14 is out of range.\n"},
        {"image count", [](CGUIResourceManager* p) { return std::to_string(p->GetImageRequestCount(-78)); }, "-1",
         "ERROR: CGUIResourceManager::GetImageRequestCount: image ID -78 is out of range.\n"},
        {"font count", [](CGUIResourceManager* p) { return std::to_string(p->GetFontRequestCount(8)); }, "-1",
         "ERROR: CGUIResourceManager::GetFontRequestCount: font ID 8 is out of range.\n"},
        {"image permanent", [](CGUIResourceManager* p) { return std::to_string(p->IsImagePermanent(766)); }, "0",
         "ERROR: CGUIResourceManager::IsImagePermanent: image ID 766 is out of range.\n"},
        {"font permanent", [](CGUIResourceManager* p) { return std::to_string(p->IsFontPermanent(8)); }, "0",
         "ERROR: CGUIResourceManager::IsFontPermanent: font ID 8 is out of range.\n"},
        {"general permanent",
         [](CGUIResourceManager* p) { return std::to_string(p->IsGeneralResourcePermanent(-5)); }, "0",
         "ERROR: CGUIResourceManager::IsGeneralResourcePermanent: resource ID -5 is out of range.\n"},
        {"font size", [](CGUIResourceManager* p) { return std::to_string(p->GetFontSize(8)); }, "0",
         "ERROR: CGUIResourceManager::GetFontSize: font ID 8 is out of range.\n"},
        {"font style", [](CGUIResourceManager* p) { return std::to_string(p->GetFontStyle(8)); }, "0",
         "ERROR: CGUIResourceManager::GetFontStyle: font ID 8 is out of range.\n"},
        {"set font style",
         [](CGUIResourceManager* p) {
             p->SetFontStyle(8, 1);
             return std::string();
         },
         "", "ERROR: CGUIResourceManager::SetFontStyle: font ID 8 is out of range.\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_EQ(c.query(Manager()), c.result) << c.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.expected}) << c.name;
    }
    // The sound query has no message.
    m_Log.lines.clear();
    EXPECT_FALSE(Manager()->IsSoundPermanent(3));
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ResourceManagerTest, NewFontsArePermanentAndTheirSizeShowsOnlyWithAPath)
{
    EXPECT_TRUE(Manager()->IsFontPermanent(1));
    // Size 12 is passed with an empty path, and the query answers 0 as long as the entry has no
    // path.
    Manager()->RegisterFont(Text(""), 1, 12, 4, false);
    EXPECT_EQ(Manager()->GetFontSize(1), 0);
    Manager()->RegisterFont(Text("a.ttf"), 1, 12, 4, false);
    Manager()->SetFontStyle(1, 5);
    EXPECT_EQ(Manager()->GetFontSize(1), 12);
    EXPECT_EQ(Manager()->GetFontStyle(1), 5);
    EXPECT_FALSE(Manager()->IsFontPermanent(1));
}

// Counts its notifications and throws when told to.
class LoadObserver : public CGUIGeneralResourceObserver
{
public:
    // Counts before it throws, so a failed load shows up in loads as well.
    void OnGeneralResourceLoaded() override
    {
        ++loads;
        if (bThrow)
            throw CGUIException();
    }
    int loads = 0;
    bool bThrow = false;
};

TEST_F(ResourceManagerTest, GeneralResourcesLoadThroughTheirManagerAndPassItsFailures)
{
    TempResourceFolder folder;
    folder.Write("a.bin", "abc");
    LoadObserver observer;
    General()->AddObserver(1, &observer);
    Manager()->RegisterGeneralResource(Text("a.bin"), 1, false);
    Manager()->RequestGeneralResource(1);
    EXPECT_EQ(observer.loads, 1);
    Manager()->RequestGeneralResource(1);
    EXPECT_EQ(observer.loads, 1);

    observer.bThrow = true;
    Manager()->RegisterGeneralResource(Text("a.bin"), 2, false);
    General()->AddObserver(2, &observer);
    EXPECT_THROW(Manager()->RequestGeneralResource(2), CGUIException);
    EXPECT_EQ(Manager()->GetGeneralResourcePath(2).IsEmpty(), false);
    // The failed request left no count behind: the next one tries again.
    EXPECT_THROW(Manager()->RequestGeneralResource(2), CGUIException);
    // One load for ID 1 and two failed attempts for ID 2. Had the first failure left a count of 1,
    // the second request would not have loaded again and the total would be 2.
    EXPECT_EQ(observer.loads, 3);
    // The observer is a local that dies when the test body ends, before the fixture does, so its
    // address must not stay registered.
    General()->RemoveObserver(1, &observer);
    General()->RemoveObserver(2, &observer);
}

// Image 5 is requested, 6 is permanent and 7 is neither, so 7 is the one that gets no unload.
TEST_F(ResourceManagerTest, FreeingAllResourcesUnloadsWhatIsInUseAndLeavesNoLegalID)
{
    Manager()->RegisterImage(Text("a.png"), 5, false);
    Manager()->RegisterImage(Text("b.png"), 6, true);
    Manager()->RegisterImage(Text("c.png"), 7, false);
    Manager()->RequestImageResource(5);
    Manager()->RegisterSound(Text("a.wav"), 1, false);
    Manager()->RequestSoundResource(1);
    m_Gfx.calls.clear();
    m_Sounds.calls.clear();
    m_Fonts.calls.clear();

    Manager()->FreeAllResources();
    EXPECT_EQ(ImageCalls("Unload"), (std::vector<std::string>{"Unload 5", "Unload 6"}));
    EXPECT_EQ(m_Sounds.calls, std::vector<std::string>{"Unload 1"});
    // New font entries are permanent, so every font is unloaded.
    EXPECT_EQ(m_Fonts.calls.size(), 10u);
    // General resources have no call list here; the manager's absence from the registry shows that
    // this kind was dealt with too.
    EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->HasGeneralResourceManager());

    m_Log.lines.clear();
    // ID 5 was legal until now. After the call above it is reported like an ID outside the range.
    Manager()->RequestImageResource(5);
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: CGUIResourceManager::RequestImageResource: Invalid image ID 5.\n"});
}

} // namespace
