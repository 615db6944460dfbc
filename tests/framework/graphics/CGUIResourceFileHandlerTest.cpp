#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_MemoryFile.h"
#include "Qo_PlatformFile.h"

namespace
{

// A folder of its own with one file of known bytes and one empty file; the
// handler's path prefix points there while a test runs.
class ResourceFileHandlerTest : public ::testing::Test
{
protected:
    ResourceFileHandlerTest()
        : m_Folder(std::filesystem::temp_directory_path() /
                   ("veltra_resfiles_" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(m_Folder);
        std::ofstream(m_Folder / "list.txt", std::ios::binary) << m_Contents;
        std::ofstream(m_Folder / "empty.txt", std::ios::binary);
        Handler()->SetPathPrefix(Qo_String(m_Folder.string().c_str()));
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
    }
    ~ResourceFileHandlerTest() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        Handler()->ReleaseAll();
        Handler()->SetPathPrefix(Qo_String());
        std::filesystem::remove_all(m_Folder);
    }

    static CGUIResourceFileHandler* Handler()
    {
        return CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    }
    static std::string ReadAll(Qo_File& file)
    {
        std::string bytes(file.GetFileSize(), '\0');
        bytes.resize(file.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
        return bytes;
    }

    std::filesystem::path m_Folder;
    const std::string m_Contents = "line one\nline two\n";
    LogCapture m_Log;
};

TEST_F(ResourceFileHandlerTest, ADiskFileIsServedFromMemoryUnlessBufferingIsRefused)
{
    struct Case
    {
        int mode;
        const std::type_info& type;
    };
    const Case cases[] = {{0, typeid(Qo_PlatformFile)}, {1, typeid(Qo_MemoryFile)}, {2, typeid(Qo_MemoryFile)}};
    for (const Case& c : cases)
    {
        Qo_File* pFile = Handler()->Open(Qo_String("list.txt"), c.mode);
        ASSERT_NE(pFile, nullptr) << "mode " << c.mode;
        EXPECT_EQ(typeid(*pFile), c.type) << "mode " << c.mode;
        EXPECT_EQ(pFile->GetCurrentPos(), 0u) << "mode " << c.mode;
        EXPECT_EQ(ReadAll(*pFile), m_Contents) << "mode " << c.mode;
        EXPECT_TRUE(Handler()->Close(pFile)) << "mode " << c.mode;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ResourceFileHandlerTest, NamesThatCannotBeOpenedGiveNullWithTheirLine)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {"ERROR: CGUIResourceFileHandler::Open: Could not open file. Uninitialized path.\n"}},
        {"missing/list.txt", {"ERROR: CGUIResourceFileHandler::Open: Could not find file 'missing/list.txt'.\n"}},
        // Buffered, an empty file cannot become a memory file; the search
        // then goes on in the (empty) packed resources.
        {"empty.txt",
         {"ERROR: CGUIResourceFileHandler::Open: Could not create Memoryfile '" + (m_Folder / "empty.txt").string() +
              "' from disk. Reason: 1.\n",
          "ERROR: CGUIResourceFileHandler::Open: Could not find file 'empty.txt'.\n"}},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_EQ(Handler()->Open(Qo_String(c.name), 2), nullptr) << c.name;
        EXPECT_EQ(m_Log.lines, c.lines) << c.name;
    }
}

TEST_F(ResourceFileHandlerTest, OnlyFilesOfOpenAreClosedAndEachOnlyOnce)
{
    Qo_File* pFile = Handler()->Open(Qo_String("list.txt"), 2);
    ASSERT_NE(pFile, nullptr);
    char buffer[4] = {1, 2, 3, 4};
    Qo_MemoryFile foreign(buffer, sizeof(buffer), Qo_File::MODE_READ);
    EXPECT_FALSE(Handler()->Close(&foreign));
    EXPECT_FALSE(Handler()->Close(nullptr));
    EXPECT_TRUE(Handler()->Close(pFile));
    EXPECT_FALSE(Handler()->Close(pFile));
}

TEST_F(ResourceFileHandlerTest, ReleasingAllClosesWhatIsStillOpen)
{
    Qo_File* pFirst = Handler()->Open(Qo_String("list.txt"), 0);
    Qo_File* pSecond = Handler()->Open(Qo_String("list.txt"), 2);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    Handler()->ReleaseAll();
    EXPECT_FALSE(Handler()->Close(pFirst));
    EXPECT_FALSE(Handler()->Close(pSecond));
}

} // namespace
