/*
 * Checks the bitmap writer of CommonHelpers and the annotated screenshots built on an object's
 * rendering. Nothing is really drawn: the graphics wrapper, its bitmap planes and the font wrapper
 * write what they are asked to do into one common log, so the tests can compare both the events
 * and their order. A plane returns a fixed pixel pattern, which makes the written file
 * predictable. The fixture makes the test folder the current directory, where the pictures land,
 * and goes back afterwards. A tree of visible, hidden and plain objects then shows which of them
 * get a box and a text.
 */
#include "CFntWrapNull.h"
#include "CGUIBitmapPlane.h"
#include "CGUICompositeObject.h"
#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"
#include "EditorAppTestSupport.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using EventLog = std::vector<std::string>;

// Gives eight upper case digits without "0x", the form in which colours stand in the log.
std::string Hex(Qo_UInt32 value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%08X", value);
    return text;
}

// A plane of 4 bytes per pixel whose pixel i reads (i, i + 1, i + 2, i + 3)
// modulo 256, red first.
class PatternPlane : public CGUIBitmapPlane
{
public:
    // The plane keeps a reference to the log, which must outlive it, since the destructor still
    // writes to it.
    PatternPlane(EventLog& log, Qo_UInt32 uiID, CGUIObject* pObject, float fWidth, float fHeight)
        : CGUIBitmapPlane(uiID, pObject, fWidth, fHeight), m_Log(log)
    {
        m_ubBytesPerPixel = 4;
    }
    ~PatternPlane() override { m_Log.push_back("plane deleted"); }

    void ReadPixels(PixelBuffer_t& buffer) override
    {
        // Here i counts bytes: i / 4 is the pixel and i % 4 the channel, so byte 5 reads 1 + 1 =
        // 2. The cast cuts the sum to 8 bits.
        for (Qo_UInt32 i = 0; i < buffer.uiSize; ++i)
            buffer.pData[i] = static_cast<Qo_UByte>(i / 4 + i % 4);
    }
    // Only notes the call; the pattern that ReadPixels gives does not change.
    void Clear(const Qo_UByte& r, const Qo_UByte& g, const Qo_UByte& b, const Qo_UByte& a) override
    {
        m_Log.push_back("clear " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," +
                        std::to_string(a));
    }

private:
    EventLog& m_Log;
};

// Notes every filled box and every text with the colour in force and whether
// a plane was the drawing target.
class ScreenshotGfx : public RecordingGfxWrap
{
public:
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override
    {
        // Every plane gets the log of this wrapper, so its events stand in order among the boxes
        // and texts.
        return new PatternPlane(log, uiID, pObject, fWidth, fHeight);
    }
    void FilledRectImpl(const float& x1, const float& y1, const float& x2, const float& y2) override
    {
        // The active plane is 0 while drawing goes to the screen, so the suffix shows that a box
        // went into the picture instead.
        log.push_back("fill " + Join({x1, y1, x2, y2}) + " " + Hex(m_uiForegroundColor) +
                      (GetActiveBitmapPlane() != 0 ? " in plane" : ""));
    }

    EventLog log;
};

// Notes each text with its place, colour and font instead of drawing it. The colour is asked from
// the graphics wrapper at the moment of the call, so the log shows what was in force then.
class TextRecorder : public CFntWrapNull
{
public:
    explicit TextRecorder(EventLog& log) : m_Log(log) {}

    void Text(const float& fX, const float& fY, const Qo_String& text) override
    {
        CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
        m_Log.push_back("text " + RecordingGfxWrap::Join({fX, fY}) + " " + ToUtf8(text) + " " +
                        Hex(pGfx->GetForegroundColor()) + " font " + std::to_string(GetFont()));
    }

private:
    EventLog& m_Log;
};

class CommonHelpersScreenshot : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        // The recorder refers to the log of m_Gfx, so TearDown deletes the font wrapper while
        // m_Gfx still exists.
        CGUIComponentRegistry::GetInstance()->SetFntWrap(new TextRecorder(m_Gfx.log));
        // Pictures go to the current directory: this test's folder.
        m_PreviousDirectory = std::filesystem::current_path();
        ASSERT_TRUE(CGUIFileSysWrapWin::GetInstance()->SetCurrentPath(Utf8Text(m_Dir.string())));
    }
    void TearDown() override
    {
        // The current directory belongs to the whole process; without this step later tests would
        // start in this test's folder.
        CGUIFileSysWrapWin::GetInstance()->SetCurrentPath(Utf8Text(m_PreviousDirectory.string()));
        CFntWrap::DeleteInstance();
        EditorFolderTest::TearDown();
    }

    // The names of the pictures in the folder, sorted.
    std::vector<std::string> Pictures() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order. Every entry counts, so a stray file would show
        // up as well.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScreenshotGfx m_Gfx;
    std::filesystem::path m_PreviousDirectory;
};

// "AnnotatedScreenshot_", the date and time as "dddddddd_dddddd_" (d a
// digit), a number and ".bmp".
bool IsPictureName(const std::string& name)
{
    const std::string prefix = "AnnotatedScreenshot_";
    const std::string form = "dddddddd_dddddd_";
    // Prefix, form and ending take 20 + 16 + 4 = 40 characters, so a name needs at least 41 to
    // have a digit of the number. The length is tested first because the later comparisons rely on
    // it.
    if (name.size() <= prefix.size() + form.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".bmp") != 0)
        return false;
    for (size_t i = prefix.size(); i < name.size() - 4; ++i)
    {
        const size_t k = i - prefix.size();
        // Behind the 16 characters of the form only digits may follow, however long the number is.
        const char expected = k < form.size() ? form[k] : 'd';
        const bool digit = name[i] >= '0' && name[i] <= '9';
        if (expected == 'd' ? !digit : name[i] != expected)
            return false;
    }
    return true;
}

// Puts the lowest byte first: the bytes 64 00 00 00 (hex) give 100. The bytes from offset on must
// exist, and size may be at most 4. The cast to unsigned char keeps a byte above 127 from being
// extended with its sign.
Qo_UInt32 ReadLittleEndian(const std::string& bytes, size_t offset, unsigned size)
{
    Qo_UInt32 value = 0;
    for (unsigned i = 0; i < size; ++i)
        value |= static_cast<Qo_UInt32>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

TEST_F(CommonHelpersScreenshot, WriteBMPWritesAHeaderAndTheSwappedPixels)
{
    PixelBuffer_t pixels(8);
    const Qo_UByte rgba[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i)
        pixels.pData[i] = rgba[i];
    CommonHelpers::WriteBMP(TextOf("two.bmp"), pixels, 2, 1);

    const std::string file = ReadFile("two.bmp");
    // A file header of 14 bytes, an info header of 40 and two pixels of 4 bytes make 62. The pixel
    // data therefore starts at offset 54.
    ASSERT_EQ(file.size(), 62u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    struct Field
    {
        const char* name;
        size_t offset;
        unsigned size;
        Qo_UInt32 value;
    };
    const Field fields[] = {
        {"file size", 2, 4, 62}, {"reserved", 6, 4, 0},         {"pixel offset", 10, 4, 54},
        {"header size", 14, 4, 40}, {"width", 18, 4, 2},         {"height", 22, 4, 1},
        {"planes", 26, 2, 1},      {"bits per pixel", 28, 2, 32}, {"compression", 30, 4, 0},
        {"image size", 34, 4, 8},  {"x resolution", 38, 4, 0},   {"y resolution", 42, 4, 0},
        {"colours used", 46, 4, 0}, {"important colours", 50, 4, 0},
    };
    for (const Field& f : fields)
        EXPECT_EQ(ReadLittleEndian(file, f.offset, f.size), f.value) << f.name;
    // Red and blue change places in each pixel while green and alpha stay: 1, 2, 3, 4 becomes 3,
    // 2, 1, 4.
    EXPECT_EQ(file.substr(54), std::string("\x03\x02\x01\x04\x07\x06\x05\x08", 8)) << "blue, green, red, alpha";
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CommonHelpersScreenshot, WriteBMPRefusesTooFewPixelsAndReportsAFileItCannotOpen)
{
    // Four bytes are one pixel, but 2 x 1 needs eight. The refusal must leave no file behind.
    PixelBuffer_t few(4);
    CommonHelpers::WriteBMP(TextOf("few.bmp"), few, 2, 1);
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "few.bmp"));
    ASSERT_EQ(m_Log.lines.size(), 1u);
    EXPECT_EQ(m_Log.lines[0], "ERROR: CommonHelpers::WriteBMP: Too few pixels for a bitmap of 2 x 1 in file '" +
                                  PathOf("few.bmp") + "'.\n");

    m_Log.lines.clear();
    // One pixel is enough for 1 x 1, so the size test passes and the missing folder "no" is what
    // fails.
    PixelBuffer_t pixels(4);
    CommonHelpers::WriteBMP(TextOf("no/folder.bmp"), pixels, 1, 1);
    ASSERT_EQ(m_Log.lines.size(), 1u);
    EXPECT_EQ(m_Log.lines[0], "ERROR: CommonHelpers::WriteBMP: Can not open file '" + PathOf("no/folder.bmp") + "'.\n");
}

// A root at (30, 40) holding, in child order: composite a with composite
// a1 inside, a plain object, an invisible composite and composite b.
class AnnotatedTree : public CommonHelpersScreenshot
{
protected:
    void SetUp() override
    {
        CommonHelpersScreenshot::SetUp();
        // The root is not at the origin, so a box that kept the root's own offset would show in
        // the log.
        m_pRoot = std::make_unique<CGUICompositeObject>(nullptr, 30, 40, 100, 80, 0);
        auto* pA = new CGUICompositeObject(m_pRoot.get(), 10, 10, 50, 30, 0);
        new CGUICompositeObject(pA, 5, 5, 20, 10, 0);
        new CGUIObject(m_pRoot.get(), 0, 0, 5, 5, 0);
        auto* pHidden = new CGUICompositeObject(m_pRoot.get(), 0, 0, 5, 5, 0);
        pHidden->SetInvisible(true);
        new CGUICompositeObject(m_pRoot.get(), 70, 0, 20, 20, 0);
    }
    void TearDown() override
    {
        // The objects go first, while the wrappers that the base class takes down are still in
        // place.
        m_pRoot.reset();
        CommonHelpersScreenshot::TearDown();
    }

    std::unique_ptr<CGUICompositeObject> m_pRoot;
};

// Entry i of the annotation colours: two bits each of red, green and blue.
Qo_UInt32 TableColor(unsigned i)
{
    // Each two-bit part is multiplied by 0x40, and alpha stays 0. Entry 27 is 01 10 11 in binary
    // and gives 0x004080C0.
    return ((i >> 4) & 3) * 0x40 << 16 | ((i >> 2) & 3) * 0x40 << 8 | (i & 3) * 0x40;
}

TEST_F(AnnotatedTree, EveryVisibleCompositeGetsATintedBoxAndItsClassName)
{
    CommonHelpers::TakeAnnotatedScreenshot(m_pRoot.get(), true);

    // The colour index runs on from earlier pictures of the process: the
    // first box tells where it stands.
    std::vector<std::string> fills;
    std::vector<std::string> texts;
    std::vector<std::string> others;
    // Sorts the log into three lists by the start of each line; within a list the order of the
    // events is kept.
    for (const std::string& line : m_Gfx.log)
        (line.rfind("fill", 0) == 0 ? fills : line.rfind("text", 0) == 0 ? texts : others).push_back(line);
    ASSERT_EQ(fills.size(), 4u);
    unsigned first = 0;
    // Tries the entries one by one. The box colour is the entry with 0x20 as alpha, and since all
    // 64 entries differ, at most one matches. If none does, first ends at 64 and the assertion
    // below stops the test.
    while (first < 64 && fills[0] != "fill 0,0,100,80 " + Hex(TableColor(first) + 0x20000000u) + " in plane")
        ++first;
    ASSERT_LT(first, 64u) << fills[0];

    // Boxes relative to the root, in the order of the walk: root, a, a1, b.
    struct Box
    {
        const char* rect;
        const char* corner;
    };
    // A box is left, top, right, bottom. For a1 the offsets add up to 10 + 5 = 15, and its size of
    // 20 x 10 leads to 35 and 25. The plain object and the invisible composite have no box.
    const Box boxes[] = {{"0,0,100,80", "0,0"}, {"10,10,60,40", "10,10"}, {"15,15,35,25", "15,15"},
                         {"70,0,90,20", "70,0"}};
    for (unsigned k = 0; k < 4; ++k)
    {
        // The colour moves on by one for each box and begins again at entry 0 after entry 63.
        const Qo_UInt32 color = TableColor((first + k) % 64);
        EXPECT_EQ(fills[k], std::string("fill ") + boxes[k].rect + " " + Hex(color + 0x20000000u) + " in plane")
            << k;
        // The text has the inverted colour of its box. As alpha is 0 in the table, it becomes
        // 0xFF: 0x004080C0 turns into 0xFFBF7F3F, which is opaque.
        EXPECT_EQ(texts[k], std::string("text ") + boxes[k].corner + " CGUICompositeObject " + Hex(~color) +
                                " font -1")
            << k;
    }
    // One plane is cleared to a white with alpha 0 and deleted again, so a screenshot leaves no
    // plane behind.
    EXPECT_EQ(others, (EventLog{"clear 255,255,255,0", "plane deleted"}));

    const std::vector<std::string> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(IsPictureName(pictures[0])) << pictures[0];
    const std::string file = ReadFile(pictures[0]);
    ASSERT_EQ(file.size(), 54u + 100 * 80 * 4);
    EXPECT_EQ(ReadLittleEndian(file, 18, 4), 100u);
    EXPECT_EQ(ReadLittleEndian(file, 22, 4), 80u);
    // Pixel 1 of the plane reads 1, 2, 3, 4 (red first).
    EXPECT_EQ(file.substr(58, 4), std::string("\x03\x02\x01\x04", 4));
}

TEST_F(AnnotatedTree, RenderObjectToBitmapPlaneHandsOverAClearedPlaneOfTheObjectsSize)
{
    // The plane is still alive when the call returns, and the caller has to delete it, as the end
    // of this test does.
    const Qo_UInt32 uiPlane = CommonHelpers::RenderObjectToBitmapPlane(m_pRoot.get());
    CGUIBitmapPlane* pPlane = m_Gfx.GetBitmapPlane(uiPlane);
    EXPECT_EQ(pPlane->GetPlaneID(), uiPlane);
    EXPECT_EQ(pPlane->GetObject(), m_pRoot.get());
    EXPECT_EQ(pPlane->GetWidth(), 100.0f);
    EXPECT_EQ(pPlane->GetHeight(), 80.0f);
    EXPECT_EQ(m_Gfx.log, (EventLog{"clear 255,255,255,0"}));
    EXPECT_EQ(m_Gfx.GetActiveBitmapPlane(), 0u) << "drawing is back on the screen";
    m_Gfx.DeleteBitmapPlane(uiPlane);
    EXPECT_EQ(m_Gfx.log.back(), "plane deleted");
}

TEST_F(AnnotatedTree, WithoutAnnotationThePictureIsPlainAndTheCounterRunsOn)
{
    CommonHelpers::TakeAnnotatedScreenshot(m_pRoot.get(), false);
    // Two pictures taken within one second have the same date and time in their names; only the
    // number keeps the second from replacing the first.
    CommonHelpers::TakeAnnotatedScreenshot(m_pRoot.get(), false);
    for (const std::string& line : m_Gfx.log)
        EXPECT_TRUE(line.rfind("fill", 0) != 0 && line.rfind("text", 0) != 0) << line;

    const std::vector<std::string> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    std::vector<unsigned long> counters;
    for (const std::string& name : pictures)
    {
        EXPECT_TRUE(IsPictureName(name)) << name;
        // The number starts behind the last underscore, and stoul stops at the dot of ".bmp".
        counters.push_back(std::stoul(name.substr(name.rfind('_') + 1)));
    }
    // Sorted again as numbers, because the names are sorted as text, where 10 comes before 9.
    std::sort(counters.begin(), counters.end());
    EXPECT_EQ(counters[1], counters[0] + 1);

    CommonHelpers::TakeAnnotatedScreenshot(nullptr, true);
    EXPECT_EQ(Pictures().size(), 2u) << "nothing for no object";
}

} // namespace
