/*
 * Covers the life cycle of the single settings instance and the values it holds when no settings
 * file exists. Instances are created without a main window, and the captured log shows which calls
 * report an error.
 */
#include "UserSettings.h"

#include "CGUIException.h"
#include "EditorAppTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The instance outlives a test body, so it is deleted after each test; otherwise the next
// CreateInstance would throw.
class UserSettingsTest : public EditorFolderTest
{
protected:
    void TearDown() override
    {
        qev::UserSettings::DeleteInstance();
        EditorFolderTest::TearDown();
    }
};

TEST_F(UserSettingsTest, OneInstancePerProcess)
{
    EXPECT_FALSE(qev::UserSettings::HasInstance());
    EXPECT_THROW(qev::UserSettings::GetInstance(), CGUIException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: UserSettings::GetInstance: No instance created.\n"});

    qev::UserSettings::CreateInstance(nullptr);
    qev::UserSettings* pFirst = qev::UserSettings::GetInstance();
    // The log is compared as a whole, so the line from the failed GetInstance has to go first.
    m_Log.lines.clear();
    EXPECT_THROW(qev::UserSettings::CreateInstance(nullptr), CGUIException);
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: UserSettingsWin::CreateInstance: Instance already exists.\n"});
    // The refused second creation leaves the first instance in place.
    EXPECT_EQ(qev::UserSettings::GetInstance(), pFirst);

    qev::UserSettings::DeleteInstance();
    EXPECT_FALSE(qev::UserSettings::HasInstance());
    qev::UserSettings::DeleteInstance(); // harmless without one
}

TEST_F(UserSettingsTest, DefaultsWithoutASettingsFile)
{
    qev::UserSettings::CreateInstance(nullptr);
    qev::UserSettings* pSettings = qev::UserSettings::GetInstance();
    EXPECT_EQ(pSettings->GetMainWindow(), nullptr);
    EXPECT_TRUE(pSettings->GetAutoOpenLastProject());
    Qo_String path;
    Qo_String name;
    // Index 0 already fails, as the list of recent projects starts empty.
    EXPECT_FALSE(pSettings->GetRecentProject(0, path, name));
    // Loading and saving keep the defaults and report nothing.
    pSettings->Load();
    pSettings->ApplyLanguageFile();
    pSettings->Save();
    EXPECT_TRUE(pSettings->GetAutoOpenLastProject());
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
