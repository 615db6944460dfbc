/*
 * Checks the colour ID manager against the framework's colour table: adding by number, reading,
 * switching sets, writing, and a read that breaks off. ColorFile builds the XML text, the
 * fixture's Read passes it through a memory file into a manager, and the tests compare the
 * manager's names and sets with the table values that Slot returns. The managers of one test share
 * that table, so a test with several cases has to clear the slots it used before it can expect the
 * same IDs again. Colours read from a file are expected from ID 202 upwards, in file order.
 */
#include "ColorIDManager.h"

#include "CGUIResourceManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "IDManagerTestSupport.h"
#include "IllegalResourceIDException.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

namespace color_id_manager_test
{

const Qo_String COLOR_HEADER_COMMENT("!-- QEV workspace file. Do not modify. --");

// Each colour's content: one value per set.
std::string ColorFile(const std::vector<std::string>& sets, const std::vector<IDFileEntry>& colors)
{
    std::vector<std::string> lead = {"<ColorResourcePropertiesClassVersion>1</ColorResourcePropertiesClassVersion>"};
    const std::vector<std::string> setLines = SetLines(sets);
    lead.insert(lead.end(), setLines.begin(), setLines.end());
    std::vector<IDFileEntry> entries;
    for (const IDFileEntry& color : colors)
    {
        // The values stand in the order of the sets: with the sets Day and Night the second value
        // is Night's. A colour therefore needs as many values as there are sets.
        IDFileEntry entry{color.name, {}};
        for (const std::string& value : color.content)
            entry.content.push_back("<Value>" + value + "</Value>");
        entries.push_back(entry);
    }
    return IDFile("ColorProperties", 23, lead, entries);
}

// Fresh framework services in every test: the colour table has no project
// colours, so the first dynamic slot is 202.
class ColorIDManagerTest : public ControlTest
{
protected:
    // ID 0 gets its name here, as m_Colors is otherwise a fresh manager; tests look DUMMY_COLOR up
    // and change its record.
    ColorIDManagerTest() { m_Colors.AddColor(Qo_String("DUMMY_COLOR"), 0); }

    static Qo_UInt32 Slot(int id) { return Resources()->GetColorValue(id); }
    // Takes the manager as a parameter so that tests can read into one of their own as well as
    // into m_Colors. The XML reader is not passed to ReadIDs but stays in scope for the whole
    // call.
    void Read(qev::ColorIDManager& colors, const std::string& bytes)
    {
        qev::MemFile file(Qo_String("ColorProperties.xml"));
        file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        CGUIStreamReaderXML reader;
        colors.ReadIDs(&file, Qo_String("ColorProperties"), COLOR_HEADER_COMMENT);
    }

    qev::ColorIDManager m_Colors;
};

TEST_F(ColorIDManagerTest, OnlyStandardColorsAreAddedByNumber)
{
    struct Case
    {
        int id;
        bool bAdded;
    };
    // 200 is the last number accepted here; 201 is refused too, although the first dynamic slot is
    // 202.
    const Case cases[] = {{200, true}, {201, false}, {202, false}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        const Qo_String name(("COL_" + std::to_string(c.id)).c_str());
        if (c.bAdded)
        {
            m_Colors.AddColor(name, c.id);
            EXPECT_TRUE(m_Log.lines.empty()) << c.id;
        }
        else
        {
            EXPECT_THROW(m_Colors.AddColor(name, c.id), qev::IllegalResourceIDException) << c.id;
            EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: ColorIDManager::AddColor(name, ID): This method "
                                                             "must not be called for non-standard color IDs.\n"}))
                << c.id;
        }
        // A refused call leaves no name behind.
        EXPECT_EQ(m_Colors.HasName(name), c.bAdded) << c.id;
    }
    EXPECT_EQ(ToUtf8(m_Colors.GetIDName(0)), "DUMMY_COLOR");
    EXPECT_EQ(ToUtf8(m_Colors.GetActiveSetName()), "Default");
    EXPECT_EQ(m_Colors.GetNumberOfUserIDs(), 0u);
}

TEST_F(ColorIDManagerTest, ReadColorsTakeSlotsOfTheirOwnAndShowTheActiveSet)
{
    struct Case
    {
        const char* activeBefore;
        const char* activeAfter;
    };
    // The active set's name when the file holds it, else the first set.
    const Case cases[] = {{"Night", "Night"}, {"Default", "Day"}};
    for (const Case& c : cases)
    {
        // The slots of the case before are free again.
        for (int id = 202; id < 232; ++id)
            Resources()->SetColorValue(0, id);
        // A new manager starts without the IDs of the case before. Together with the cleared table
        // this lets both cases expect 202 to 204.
        qev::ColorIDManager colors;
        colors.AddSet(Qo_String(c.activeBefore), Qo_String(""));
        colors.SelectSet(Qo_String(c.activeBefore));
        Read(colors, ColorFile({"Day", "Night"}, {{"COL_A", {"0xFF0000AA", "0xFF000001"}},
                                                   {"COL_B", {"0xFF00FF00", "0xFF000002"}},
                                                   {"COL_C", {"0x80FFFFFF", "0xFF000003"}}}));
        EXPECT_EQ(ToUtf8(colors.GetActiveSetName()), c.activeAfter) << c.activeBefore;
        EXPECT_EQ(colors.GetID(Qo_String("COL_A"), true), 202) << c.activeBefore;
        EXPECT_EQ(colors.GetID(Qo_String("COL_C"), true), 204) << c.activeBefore;
        // Night is the second set, so with Night active COL_A shows its second value, 0xFF000001;
        // with Day it shows 0xFF0000AA.
        const bool bNight = std::string(c.activeAfter) == "Night";
        EXPECT_EQ(Slot(202), bNight ? 0xFF000001u : 0xFF0000AAu) << c.activeBefore;
        EXPECT_EQ(Slot(203), bNight ? 0xFF000002u : 0xFF00FF00u) << c.activeBefore;
        EXPECT_EQ(Slot(204), bNight ? 0xFF000003u : 0x80FFFFFFu) << c.activeBefore;
        // Each colour read holds a slot of its own: the next request gets a
        // new one.
        EXPECT_EQ(Resources()->RegisterDynamicColor(0xFF123456), 205) << c.activeBefore;
    }
}

TEST_F(ColorIDManagerTest, SelectingASetStoresItsValuesButNoneForID0)
{
    Read(m_Colors, ColorFile({"Day", "Night"}, {{"COL_A", {"0xFF0000FF", "0xFF000080"}}}));
    const Qo_UInt32 standard = Slot(0);
    // The file has no set Default, so Day is active after the read and this record goes into Day.
    // The later change goes into Night. Both sets then hold a value for ID 0, and a switch in
    // either direction would show in Slot(0) if it were stored.
    m_Colors.ChangeText(Qo_String("DUMMY_COLOR"), qev::ColorResourceProperties(0xFF112233));
    m_Colors.SelectSet(Qo_String("Night"));
    EXPECT_EQ(Slot(202), 0xFF000080u);
    m_Colors.ChangeText(Qo_String("DUMMY_COLOR"), qev::ColorResourceProperties(0xFF112233));
    m_Colors.SelectSet(Qo_String("Day"));
    EXPECT_EQ(Slot(202), 0xFF0000FFu);
    EXPECT_EQ(Slot(0), standard);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ColorIDManagerTest, EveryColorWritesOneValuePerSetInSetOrder)
{
    m_Colors.AddID(202, Qo_String("COL_BRAND"), qev::ColorResourceProperties(0xFF102030));
    // Alpha is created after Default but written before it, so the order in the file is not the
    // order of creation: COL_BRAND gives 0x80ABCDEF first, then 0xFF102030.
    m_Colors.AddSet(Qo_String("Alpha"), Qo_String(""));
    m_Colors.SelectSet(Qo_String("Alpha"));
    m_Colors.ChangeText(Qo_String("COL_BRAND"), qev::ColorResourceProperties(0x80ABCDEF));
    qev::MemFile file(Qo_String("ColorProperties.xml"));
    {
        CGUIStreamWriterXML writer;
        m_Colors.WriteIDs(&file, Qo_String("ColorProperties"), COLOR_HEADER_COMMENT);
    }
    const std::vector<std::string> lines = FileLines(file);
    const std::string expected = ColorFile({"Alpha", "Default"}, {{"COL_BRAND", {"0x80ABCDEF", "0xFF102030"}}});
    std::vector<std::string> expectedLines;
    std::istringstream in(expected);
    for (std::string line; std::getline(in, line);)
        expectedLines.push_back(line);
    EXPECT_EQ(lines, expectedLines);

    qev::ColorIDManager read;
    const char* pData = static_cast<const char*>(file.GetDataPtr());
    Read(read, std::string(pData, pData + file.GetFileSize()));
    EXPECT_EQ(read.GetID(Qo_String("COL_BRAND"), true), 202);
    EXPECT_EQ(read.GetPropertyMap(Qo_String("Alpha")).at(Qo_String("COL_BRAND")).GetValue(), 0x80ABCDEFu);
}

TEST_F(ColorIDManagerTest, AShortFileEndsTheReadAndKeepsASlotPerColorRead)
{
    std::string bytes = ColorFile({"Day"}, {{"COL_A", {"0xFF000001"}}, {"COL_B", {"0xFF000002"}}});
    // The ID line of COL_B takes 14 characters, so the cut leaves its name whole and six more
    // characters, too few for its value. COL_A and COL_B then hold 202 and 203 when the read
    // fails, and the next dynamic colour gets 204.
    bytes.resize(bytes.find("<ID>COL_B") + 20);
    EXPECT_THROW(Read(m_Colors, bytes), CGUIStreamingException);
    EXPECT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Colors.GetNumberOfUserIDs(), 2u);
    EXPECT_EQ(Resources()->RegisterDynamicColor(0xFF123456), 204);
}

} // namespace color_id_manager_test
