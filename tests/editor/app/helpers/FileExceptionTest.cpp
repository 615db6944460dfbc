/*
 * Checks the two texts a file exception carries: a description made of message, colon, blank and
 * file name, and the file name by itself. One test throws the base class and four specific kinds
 * from a table and reads them through a CGUIException reference; the other reads both texts from a
 * copy.
 */
#include "DirectoryNotFoundException.h"
#include "FileAlreadyExistsException.h"
#include "FileException.h"
#include "FileNotFoundException.h"
#include "FileNotWritableException.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

TEST(FileException, TheDescriptionIsTheMessageAndTheFileName)
{
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        const char* description;
    };
    const Case cases[] = {
        {"base", [] { throw FileException(Qo_String("/p/x"), Qo_String("Unable to create file")); },
         "Unable to create file: /p/x"},
        {"not found", [] { throw FileNotFoundException(Qo_String("/a.xml")); }, "File not found: /a.xml"},
        {"directory", [] { throw DirectoryNotFoundException(Qo_String("/d")); }, "Directory not found: /d"},
        {"exists", [] { throw FileAlreadyExistsException(Qo_String("/e")); }, "File already exists: /e"},
        {"not writable", [] { throw FileNotWritableException(Qo_String("/w")); }, "File is not writable.: /w"},
    };
    for (const Case& c : cases)
    {
        // Caught as the framework exception, as the main loop's guards do.
        try
        {
            c.raise();
            ADD_FAILURE() << c.name << " did not throw";
        }
        catch (const CGUIException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetDescription()), c.description) << c.name;
            const FileException* pFile = dynamic_cast<const FileException*>(&e);
            // Stops the whole test on failure, since the next check dereferences pFile; the
            // remaining rows are then not run.
            ASSERT_NE(pFile, nullptr) << c.name;
            const std::string description = c.description;
            // The expected name is cut from the expected description: in "File not found: /a.xml"
            // the last ": " is at 14, so the text from 16 on is "/a.xml". A path containing ": "
            // would break this.
            EXPECT_EQ(ToUtf8(pFile->GetFileName()), description.substr(description.rfind(": ") + 2)) << c.name;
        }
    }
}

TEST(FileException, ACopyKeepsBothTexts)
{
    const FileNotFoundException original(Qo_String("/a.xml"));
    const FileNotFoundException copy(original);
    EXPECT_EQ(ToUtf8(copy.GetDescription()), "File not found: /a.xml");
    EXPECT_EQ(ToUtf8(copy.GetFileName()), "/a.xml");
}

} // namespace
