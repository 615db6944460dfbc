/*
 * Pins the fixed names of a workspace's files and folders by looking them up in the name table by
 * kind, so that a shifted enumeration or table shows up as a wrong name.
 */
#include "QEVFixedNames.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(QEVFixedNames, ProjectFilesAreTheNamesOfTheirKinds)
{
    struct Case
    {
        qev::WorkspaceFileKind_t kind;
        const char* name;
    };
    // Two kinds have an empty name. EXPECT_STREQ tells an empty string from a null pointer, so
    // their entries must exist.
    const Case cases[] = {
        {qev::WORKSPACE_OBJECT_HANDLES, "ObjectHandles.xml"},
        {qev::WORKSPACE_ANIMATION_PROPERTIES, "AnimationProperties.xml"},
        {qev::WORKSPACE_EXPORT_CONFIG, "ExportConfig.xml"},
        {qev::WORKSPACE_DIALOGS_FOLDER, "dialogs"},
        {qev::WORKSPACE_OTHER_RESOURCES_FOLDER, "other_resources"},
        {qev::WORKSPACE_TEMP_EXPORT_FOLDER, "temp_export"},
        {qev::WORKSPACE_PROJECT_FOLDER_21, ""},
        {qev::WORKSPACE_PROJECT_FOLDER_26, ""},
        {qev::WORKSPACE_XML_COMMENT, "!-- QEV workspace file. Do not modify. --"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(qev::WORKSPACE_FILE_NAMES[c.kind], c.name) << "kind " << c.kind;

    // A project named P: its settings file and its dialog list.
    const std::string project = "P";
    // These three entries are only endings: "P" and ".qvp" give "P.qvp".
    EXPECT_EQ(project + qev::WORKSPACE_FILE_NAMES[qev::WORKSPACE_PROJECT_EXTENSION], "P.qvp");
    EXPECT_EQ(project + qev::WORKSPACE_FILE_NAMES[qev::WORKSPACE_DIALOG_LIST], "P_dialogs.xml");
    EXPECT_EQ(project + qev::WORKSPACE_FILE_NAMES[qev::WORKSPACE_DATA], "P_data.xml");
}

} // namespace
