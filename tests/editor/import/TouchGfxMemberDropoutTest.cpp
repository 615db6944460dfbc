// Every fixture project the import's tests hold, imported once for each
// member of each of its objects (components, screens, containers,
// interactions, their triggers, actions and colours, the application) with
// that member left out, and once with it of another kind; and once for each
// attribute and translation of its text database left out. The designer
// leaves out any member at its default: each import ends with the success
// box and keeps every component (a record without "Type" is none). A member
// of another kind meets the reader's handling: the widget it belongs to is
// lost and counted, or the import ends with the error box; never a crash.
//
// The imports run in this process through File > Open's action. Under the
// sanitizers, which make each import many times slower, every few cases are
// taken, by a stride that reaches each kind of member all the same.

#include "TouchGfxFixtureProjects.h"
#include "TouchGfxWidgetTest.h"

#include "CGUIFragmentContainer.h"
#include "Qo_FileSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace
{

using nlohmann::json;
using namespace touchgfx_fixtures;

#if defined(__SANITIZE_ADDRESS__)
constexpr size_t CASE_STRIDE = 7;
#else
constexpr size_t CASE_STRIDE = 1;
#endif

const char* const SUCCESS_BOX = "521 T719/T471";
const char* const ERROR_BOX = "522 T750/T472";
const char* const LOST_WIDGETS_LINE = "Widgets not imported (a member of the wrong kind): ";

// The members of every object of the project below its root, as pointers.
void CollectMembers(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& members)
{
    if (value.is_object())
    {
        for (const auto& [key, member] : value.items())
        {
            const json::json_pointer path = at / key;
            if (!at.empty())
                members.push_back(path);
            CollectMembers(member, path, members);
        }
    }
    else if (value.is_array())
    {
        for (size_t i = 0; i < value.size(); ++i)
            CollectMembers(value[i], at / i, members);
    }
}

// The components an import of the project makes, by the walker's rules: an
// object of a "Components" array with a "Type" of text is one; objects under
// a key that holds "Color" are not walked.
unsigned ExpectedComponents(const json& value, bool bComponent)
{
    unsigned uiCount = 0;
    if (value.is_object())
    {
        if (bComponent && value.contains("Type") && value.at("Type").is_string())
            ++uiCount;
        for (const auto& [key, member] : value.items())
        {
            if (member.is_object() && key.find("Color") == std::string::npos)
                uiCount += ExpectedComponents(member, false);
            else if (member.is_array())
            {
                for (const json& element : member)
                    uiCount += ExpectedComponents(element, key == "Components");
            }
        }
    }
    return uiCount;
}

// A value of another kind than the member's.
json OtherKind(const json& value)
{
    if (value.is_string())
        return 7;
    if (value.is_number())
        return "7";
    if (value.is_boolean())
        return "yes";
    if (value.is_object() || value.is_array())
        return "other";
    return 7;
}

// The objects of the tree with an object ID; a custom container's instance
// counts, the content it shows does not (that is the container's dialog).
unsigned CountComponents(const CGUIObject* pObject)
{
    unsigned uiCount = pObject->GetObjectID() != 0 ? 1 : 0;
    if (!pObject->IsComposite() || dynamic_cast<const CGUIFragmentContainer*>(pObject) != nullptr)
        return uiCount;
    for (const CGUIObject* pChild : static_cast<const CGUICompositeObject*>(pObject)->GetChildrenInOrder())
        uiCount += CountComponents(pChild);
    return uiCount;
}

// The attributes and translations of a text database, each as the database
// without it.
std::vector<std::pair<std::string, std::string>> TextDropouts(const std::string& xml)
{
    std::vector<std::pair<std::string, std::string>> dropouts;
    const std::regex element("<(Text|Translation|Typography)( [^>]*)>");
    const std::regex attribute(" ([A-Za-z]+)=\"[^\"]*\"");
    for (auto tag = std::sregex_iterator(xml.begin(), xml.end(), element); tag != std::sregex_iterator(); ++tag)
    {
        const size_t uiTagStart = static_cast<size_t>(tag->position(2));
        const std::string attributes = (*tag)[2].str();
        for (auto found = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             found != std::sregex_iterator(); ++found)
        {
            std::string without = xml;
            without.erase(uiTagStart + static_cast<size_t>(found->position()), static_cast<size_t>(found->length()));
            dropouts.emplace_back((*tag)[1].str() + "@" + (*found)[1].str() + " at " + std::to_string(uiTagStart),
                                  without);
        }
    }
    const std::regex translation("\\s*<Translation [^>]*>[^<]*</Translation>");
    for (auto found = std::sregex_iterator(xml.begin(), xml.end(), translation); found != std::sregex_iterator();
         ++found)
    {
        std::string without = xml;
        without.erase(static_cast<size_t>(found->position()), static_cast<size_t>(found->length()));
        dropouts.emplace_back("Translation at " + std::to_string(found->position()), without);
    }
    return dropouts;
}

class TouchGfxMemberDropoutTest : public TouchGfxWidgetTest, public ::testing::WithParamInterface<size_t>
{
protected:
    // Hundreds of projects saved one after the other: the saves do not wait
    // for the disk each time.
    void SetUp() override
    {
        TouchGfxWidgetTest::SetUp();
        MakeFolder("home/workspace_import");
        m_Deferred = PathOf("home");
        ASSERT_TRUE(Qo_DeferFlush(m_Deferred.c_str()));
    }
    void TearDown() override
    {
        Qo_EndDeferredFlush(m_Deferred.c_str(), false);
        TouchGfxWidgetTest::TearDown();
    }

    struct Outcome_t
    {
        std::vector<std::string> boxes;
        // The components of the project's saved dialogs.
        unsigned uiComponents = 0;
        // What the result box counts as lost to members of the wrong kind.
        unsigned uiLost = 0;
        std::vector<std::string> parsingLines;
    };
    std::string m_Deferred;

    void WriteFiles(const Project_t& project)
    {
        for (const std::string& image : project.images)
            WriteImage(image);
        for (const auto& [name, content] : project.files)
            MakeFile("tgfx/assets/images/" + name, content);
        for (const std::string& font : project.fonts)
            CopyFont(font);
    }

    // The project (and its database) imported as File > Open imports it,
    // into an import folder of its own.
    Outcome_t ImportOnce(const std::string& project, const std::string& texts)
    {
        // A fresh import folder, and no project open before: what an import
        // that ends leaves open is its own doing.
        std::filesystem::remove_all(ImportFolder());
        if (!Workspace().IsUninitialized())
            Workspace().Close(false);
        m_Boxes.clear();
        m_Log.lines.clear();
        WriteProject(project, texts);
        Import();
        Outcome_t outcome;
        outcome.boxes = m_Boxes;
        outcome.parsingLines = LinesStartingWith("ERROR: CTouchGfxImporter::CreateControl: name: ");
        for (const std::string& line : LinesStartingWith("ERROR: parsing exception: "))
            outcome.parsingLines.push_back(line);
        if (m_Boxes.size() == 1 && m_Boxes[0].rfind(SUCCESS_BOX, 0) == 0)
        {
            for (const std::string& name : ListedNames())
            {
                std::unique_ptr<CGUICompositeObject> pDialog(DialogList().CreateDialogCopy(Utf8Text(name)));
                if (pDialog != nullptr)
                    outcome.uiComponents += CountComponents(pDialog.get()) - (pDialog->GetObjectID() != 0 ? 1 : 0);
            }
            // The copies ran what their dialogs run when they are made.
            Handler().RemoveAllCommands();
            const size_t lost = m_Boxes[0].find(LOST_WIDGETS_LINE);
            if (lost != std::string::npos)
                outcome.uiLost = static_cast<unsigned>(std::stoul(m_Boxes[0].substr(lost + std::strlen(LOST_WIDGETS_LINE))));
        }
        return outcome;
    }

    // The members of the project in the order the runs take them, every
    // CASE_STRIDE-th one where the runs are thinned out.
    static std::vector<json::json_pointer> Taken(const json& project)
    {
        std::vector<json::json_pointer> members;
        CollectMembers(project, json::json_pointer(), members);
        std::vector<json::json_pointer> taken;
        for (size_t i = 0; i < members.size(); i += CASE_STRIDE)
            taken.push_back(members[i]);
        return taken;
    }
};

TEST_P(TouchGfxMemberDropoutTest, EveryMemberLeftOutImportsWithEveryComponentAtItsDefault)
{
    const Project_t fixture = Projects().at(GetParam());
    {
        WriteFiles(fixture);
        const json project = json::parse(fixture.json);
        // The whole project first: what the runs compare with.
        const Outcome_t whole = ImportOnce(fixture.json, fixture.textsXml);
        ASSERT_EQ(whole.boxes.size(), 1u) << fixture.name;
        ASSERT_EQ(whole.boxes[0].rfind(SUCCESS_BOX, 0), 0u) << fixture.name << ": " << whole.boxes[0];
        ASSERT_EQ(whole.uiComponents, ExpectedComponents(project, false)) << fixture.name;

        for (const json::json_pointer& member : Taken(project))
        {
            json without = project;
            without[member.parent_pointer()].erase(member.back());
            const std::string what = std::string(fixture.name) + " without " + member.to_string();
            const Outcome_t outcome = ImportOnce(without.dump(2), fixture.textsXml);
            ASSERT_EQ(outcome.boxes.size(), 1u) << what << ::testing::PrintToString(outcome.boxes);
            EXPECT_EQ(outcome.boxes[0].rfind(SUCCESS_BOX, 0), 0u) << what << ": " << outcome.boxes[0];
            EXPECT_EQ(outcome.parsingLines, std::vector<std::string>{}) << what;
            EXPECT_EQ(outcome.uiComponents, ExpectedComponents(without, false)) << what;
        }
        // The text database's entries: a text, a translation or a
        // typography without one of its attributes, a text without one of
        // its translations.
        const std::vector<std::pair<std::string, std::string>> texts = TextDropouts(fixture.textsXml);
        for (size_t i = 0; i < texts.size(); i += CASE_STRIDE)
        {
            const std::string what = std::string(fixture.name) + " without " + texts[i].first;
            const Outcome_t outcome = ImportOnce(fixture.json, texts[i].second);
            ASSERT_EQ(outcome.boxes.size(), 1u) << what << ::testing::PrintToString(outcome.boxes);
            EXPECT_EQ(outcome.boxes[0].rfind(SUCCESS_BOX, 0), 0u) << what << ": " << outcome.boxes[0];
            EXPECT_EQ(outcome.uiComponents, whole.uiComponents) << what;
        }
    }
}

TEST_P(TouchGfxMemberDropoutTest, EveryMemberOfAnotherKindLosesItsWidgetOrEndsTheImportNeverMore)
{
    const Project_t fixture = Projects().at(GetParam());
    {
        WriteFiles(fixture);
        const json project = json::parse(fixture.json);
        for (const json::json_pointer& member : Taken(project))
        {
            json changed = project;
            changed[member] = OtherKind(project[member]);
            const std::string what = std::string(fixture.name) + " with " + member.to_string() + " " +
                                     changed[member].dump();
            const Outcome_t outcome = ImportOnce(changed.dump(2), fixture.textsXml);
            ASSERT_EQ(outcome.boxes.size(), 1u) << what << ::testing::PrintToString(outcome.boxes);
            if (outcome.boxes[0] == ERROR_BOX)
            {
                // The reading ended: the library's error is logged, and no
                // half project is left open.
                const std::vector<std::string> ended = LinesStartingWith("ERROR: parsing exception: ");
                ASSERT_EQ(ended.size(), 1u) << what << ::testing::PrintToString(m_Log.lines);
                EXPECT_EQ(ended[0].rfind("ERROR: parsing exception: [json.exception.type_error", 0), 0u)
                    << what << ": " << ended[0];
                EXPECT_TRUE(Workspace().IsUninitialized()) << what;
                continue;
            }
            ASSERT_EQ(outcome.boxes[0].rfind(SUCCESS_BOX, 0), 0u) << what << ": " << outcome.boxes[0];
            // Each widget lost is named in the log and counted in the box;
            // the others are all there.
            EXPECT_EQ(outcome.uiComponents + outcome.uiLost, ExpectedComponents(changed, false)) << what;
            EXPECT_GE(outcome.parsingLines.size(), outcome.uiLost) << what;
            EXPECT_TRUE(std::filesystem::is_regular_file(ImportFolder() / fixture.name /
                                                         (std::string(fixture.name) + ".qvp")))
                << what;
        }
        // A typography's size that is no number is none.
        const std::string texts = std::regex_replace(fixture.textsXml, std::regex("Size=\"[0-9]+\""), "Size=\"big\"");
        const Outcome_t outcome = ImportOnce(fixture.json, texts);
        ASSERT_EQ(outcome.boxes.size(), 1u) << fixture.name;
        EXPECT_EQ(outcome.boxes[0].rfind(SUCCESS_BOX, 0), 0u) << fixture.name << ": " << outcome.boxes[0];
    }
}

// One test per project, so that the test shards share them out.
INSTANTIATE_TEST_SUITE_P(EveryProject, TouchGfxMemberDropoutTest, ::testing::Range<size_t>(0, Projects().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Projects().at(info.param).name; });

} // namespace
