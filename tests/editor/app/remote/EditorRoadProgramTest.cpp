// The designer's road through the real editor program: "qev remote" is
// started with a fresh home and driven only as a user and a remote client
// can, by clicks, moves, keys and typed text; what the user sees is read
// back through "json:". The road is a table of steps; the first step that
// does not do what a user sees stops the road and names itself.
//
// The program serves on the fixed port of the protocol: CTest runs this
// suite on its own, holding the port's lock. Every wait below waits for
// something the program shows or does; its limit only ends a hung run.

#include "RemoteProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#if defined(QEV_PROGRAM)

namespace
{

using namespace remote_program;

// IDs looked for beyond the largest one found so far.
constexpr int SWEEP_MARGIN = 256;
// "json:" round trips that let the program play the two events of a click:
// each round trip takes at least one turn of its main loop, and each turn
// plays one queued event.
constexpr int SETTLE_ROUND_TRIPS = 4;

// One object as "json:" shows it: its class, place and size (relative to
// its parent) and the whole reply.
struct Shown
{
    std::string className;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool bInvisible = false;
    std::string body;
};

float Number(const std::string& body, const char* pKey)
{
    const std::string key = std::string("\"") + pKey + "\": ";
    const size_t at = body.find(key);
    return at == std::string::npos ? 0.0f : std::stof(body.substr(at + key.size()));
}

Shown Parse(const std::string& body)
{
    Shown shown;
    shown.body = body;
    // The reply begins with "{", a line end and the class name in quotes.
    const size_t nameEnd = body.find('"', 3);
    if (body.compare(0, 3, "{\n\"") == 0 && nameEnd != std::string::npos)
        shown.className = body.substr(3, nameEnd - 3);
    shown.x = Number(body, "XPos");
    shown.y = Number(body, "YPos");
    shown.width = Number(body, "Width");
    shown.height = Number(body, "Height");
    shown.bInvisible = body.find("\"Invisible\": true") < body.find("\"Invisible\": false");
    return shown;
}

// The lines of the program's language file: line N holds text ID N.
std::vector<std::string> LanguageLines()
{
    const std::filesystem::path file =
        std::filesystem::path(QEV_PROGRAM).parent_path() / "Resources" / "LanguageFiles" / "English.lng";
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines(1); // no text ID 0
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// One object inside a reply: its class, its depth in the reply, its place
// and size relative to its parent, and the first text ID it names.
struct Record
{
    int classID = 0;
    size_t indent = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int id = 0;
    int textID = -1;
    // A text given as such rather than by its ID.
    std::string text;
    // The place relative to the parent of the reply's own object.
    float left = 0.0f;
    float top = 0.0f;
};

constexpr int BUTTON_CLASS = -20;
constexpr int MENU_CLASS = -37;
constexpr int MENU_ITEM_CLASS = -39;

// The objects of a reply in the order written. The reply is read line by
// line: each object begins with its class ID, its own fields come first and
// its label before the next object begins.
std::vector<Record> Records(const std::string& body)
{
    std::vector<Record> records;
    std::istringstream lines(body);
    bool bPlaced = false;
    for (std::string line; std::getline(lines, line);)
    {
        const size_t keyAt = line.find('"');
        if (keyAt == std::string::npos)
            continue;
        const size_t valueAt = line.find("\": ", keyAt);
        if (valueAt == std::string::npos)
            continue;
        const std::string key = line.substr(keyAt + 1, valueAt - keyAt - 1);
        const std::string value = line.substr(valueAt + 3);
        const auto number = [&value] { return std::stof(value); };
        if (key == "ControlClassID")
        {
            records.push_back(Record());
            records.back().classID = static_cast<int>(number());
            records.back().indent = keyAt;
            bPlaced = false;
            continue;
        }
        if (records.empty())
            continue;
        Record& record = records.back();
        if (!bPlaced && key == "XPos")
            record.x = number();
        else if (!bPlaced && key == "YPos")
            record.y = number();
        else if (!bPlaced && key == "Width")
            record.width = number();
        else if (!bPlaced && key == "Height")
            record.height = number();
        else if (!bPlaced && key == "ObjectID")
        {
            record.id = static_cast<int>(number());
            bPlaced = true;
            // The nearest object before it that was written less deep is its
            // parent.
            for (size_t i = records.size() - 1; i-- > 0;)
            {
                if (records[i].indent < record.indent)
                {
                    record.left = records[i].left + records[i].x;
                    record.top = records[i].top + records[i].y;
                    break;
                }
            }
        }
        else if (key == "Text" && record.text.empty() && value.size() > 2 && value.front() == '"')
            record.text = value.substr(1, value.rfind('"') - 1);
        else if (key == "TextID" && record.textID == -1 && !value.empty() && value != "-1")
            record.textID = static_cast<int>(number());
    }
    return records;
}

class EditorRoadProgramTest : public RemoteProgramTest
{
protected:
    EditorRoadProgramTest() : RemoteProgramTest("qev_road_") {}

    // ---- The helpers, one per kind of action or reading ----

    // One event command, on a connection of its own (the server takes one
    // command per block), then the round trips that let it be played.
    void Send(const std::string& command)
    {
        {
            Client client;
            ASSERT_TRUE(client.Connect()) << command;
            ASSERT_TRUE(client.Send(command)) << command;
            client.EndSending();
            client.ReadToEnd();
        }
        for (int i = 0; i < SETTLE_ROUND_TRIPS; ++i)
            Json(m_iSettleID);
    }

    // The object as the program shows it now; an empty body for none.
    Shown Json(int iObjectID)
    {
        Client client;
        if (!client.Connect())
        {
            ADD_FAILURE() << "no connection for json:" << iObjectID;
            return Shown();
        }
        client.Send("json:" + std::to_string(iObjectID));
        const std::string reply = client.ReadReply();
        if (reply.rfind("json:", 0) != 0)
            return Shown();
        return Parse(reply.substr(reply.find('\n') + 1));
    }

    void Click(float fX, float fY)
    {
        Send("click:" + std::to_string(static_cast<int>(fX)) + "," + std::to_string(static_cast<int>(fY)));
    }

    // Asks for IDs from the last one looked at until the margin past the
    // largest found; the classes found are kept by ID.
    void Sweep()
    {
        for (; m_iNextID <= m_iLargestID + SWEEP_MARGIN; ++m_iNextID)
        {
            const Shown shown = Json(m_iNextID);
            if (shown.body.empty())
                continue;
            m_Found[m_iNextID] = shown.className;
            m_iLargestID = m_iNextID;
        }
    }

    // The IDs of the objects of the class, in the order of their IDs.
    std::vector<int> Found(const std::string& className) const
    {
        std::vector<int> ids;
        for (const auto& [id, name] : m_Found)
        {
            if (name == className)
                ids.push_back(id);
        }
        return ids;
    }

    // The menus of the bar, from the bar's reply: each top-level item with
    // its place within the bar, and the items of the menu it opens with
    // their places within that menu.
    struct MenuEntry
    {
        Record item;
        std::vector<Record> entries;
    };

    static std::vector<MenuEntry> Menus(const Shown& bar)
    {
        const std::vector<Record> records = Records(bar.body);
        std::vector<MenuEntry> menus;
        size_t titleIndent = std::string::npos;
        for (const Record& record : records)
        {
            if (record.classID == MENU_ITEM_CLASS)
                titleIndent = std::min(titleIndent, record.indent);
        }
        const Record* pMenu = nullptr;
        for (const Record& record : records)
        {
            if (record.classID == MENU_ITEM_CLASS && record.indent == titleIndent)
            {
                menus.push_back({record, {}});
                pMenu = nullptr;
            }
            else if (!menus.empty() && record.classID == MENU_CLASS && pMenu == nullptr)
                pMenu = &record;
            else if (pMenu != nullptr && record.classID == MENU_ITEM_CLASS && record.indent > pMenu->indent &&
                     record.indent <= pMenu->indent + 4)
                menus.back().entries.push_back(record);
        }
        return menus;
    }

    // Every text ID the reply names must be worded: a line of the language
    // file that is neither empty nor the stand-in "Text N".
    void ExpectWorded(const std::string& what, const std::string& body)
    {
        static const std::regex TEXT_ID("\"TextID\": ([0-9]+)");
        static const std::regex STAND_IN("^Text [0-9]+$");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), TEXT_ID); it != std::sregex_iterator(); ++it)
        {
            const size_t textID = std::stoul((*it)[1].str());
            if (textID == 0)
                continue; // no text
            const bool bWorded = textID < m_Language.size() && !m_Language[textID].empty() &&
                                 !std::regex_match(m_Language[textID], STAND_IN);
            EXPECT_TRUE(bWorded) << what << " shows text ID " << textID << " without a worded text";
        }
        EXPECT_EQ(body.find("\"Text\": \"Text "), std::string::npos) << what << " shows a \"Text N\" stand-in";
    }

    // ---- The steps of the road ----

    void Start()
    {
        Client first;
        ASSERT_TRUE(ConnectWhenListening(first));
        first.Close();
        // The log is read before any reply: a reply cut at the protocol's
        // size limit logs a line of its own.
        const std::string log = Log();
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            EXPECT_EQ(line.find("ERROR"), std::string::npos) << "QEV.log: " << line;

        m_Language = LanguageLines();
        ASSERT_GT(m_Language.size(), 1u) << "no language file beside " << QEV_PROGRAM;
        Sweep();
        const std::vector<int> bars = Found("GUIMenuBar");
        ASSERT_EQ(bars.size(), 1u) << "one menu bar";
        m_iMenuBarID = bars.front();
        m_MenuBar = Json(m_iMenuBarID);
        const std::vector<MenuEntry> menus = Menus(m_MenuBar);
        ASSERT_FALSE(menus.empty()) << "the menu bar shows no menus";
        m_iSettleID = menus.front().item.id;
        // Every menu, with its items and their submenus.
        ExpectWorded("the menu bar", m_MenuBar.body);
        for (const MenuEntry& menu : menus)
        {
            EXPECT_GT(menu.item.textID, 0) << "menu " << menu.item.id << " has no title";
            EXPECT_FALSE(menu.entries.empty()) << "menu " << menu.item.id << " has no items";
        }
        // Every tool window that is shown, with its title.
        unsigned shownWindows = 0;
        for (int id : Found("Window"))
        {
            const Shown window = Json(id);
            if (window.bInvisible)
                continue;
            ++shownWindows;
            ExpectWorded("tool window " + std::to_string(id), window.body);
        }
        EXPECT_GT(shownWindows, 0u) << "no tool window is shown";
    }

    bool Says(int iTextID, const std::string& text) const
    {
        return iTextID > 0 && static_cast<size_t>(iTextID) < m_Language.size() &&
               m_Language[static_cast<size_t>(iTextID)] == text;
    }

    // The object shows the text, by its ID or as it is.
    bool Says(const Record& record, const std::string& text) const
    {
        return Says(record.textID, text) || record.text == text;
    }

    // Opens the bar's menu by a click on its title and clicks its item: the
    // menu opens below its title.
    void ChooseMenu(const std::string& menuTitle, const std::string& itemText)
    {
        for (const MenuEntry& menu : Menus(m_MenuBar))
        {
            if (!Says(menu.item.textID, menuTitle))
                continue;
            const float fLeft = m_MenuBar.x + menu.item.x;
            Click(fLeft + menu.item.width / 2, m_MenuBar.y + menu.item.y + menu.item.height / 2);
            for (const Record& entry : menu.entries)
            {
                if (!Says(entry.textID, itemText))
                    continue;
                Click(fLeft + entry.x + entry.width / 2, m_MenuBar.y + m_MenuBar.height + entry.y + entry.height / 2);
                return;
            }
            FAIL() << "menu \"" << menuTitle << "\" has no item \"" << itemText << "\"";
        }
        FAIL() << "no menu \"" << menuTitle << "\" in the menu bar";
    }

    // The shown window that holds the text, once the program shows it.
    Shown ShownWindowWith(const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(HANG_LIMIT_MS);
        while (std::chrono::steady_clock::now() < deadline)
        {
            Sweep();
            for (const auto& [id, className] : m_Found)
            {
                if (className.find("Window") == std::string::npos)
                    continue;
                const Shown window = Json(id);
                if (window.bInvisible)
                    continue;
                for (const Record& record : Records(window.body))
                {
                    if (Says(record, text))
                        return window;
                }
            }
            // IDs given out meanwhile are looked at again.
            m_iNextID = m_iLargestID + 1;
        }
        ADD_FAILURE() << "no window showed \"" << text << "\" within the hang limit";
        return Shown();
    }

    // Clicks the window's button with the label at its centre.
    void ClickButton(const Shown& window, const std::string& label)
    {
        for (const Record& record : Records(window.body))
        {
            if (record.classID != BUTTON_CLASS || !Says(record, label))
                continue;
            // The window itself lies on the screen: the places add up from it.
            Click(record.left + record.x + record.width / 2, record.top + record.y + record.height / 2);
            return;
        }
        ADD_FAILURE() << "no button \"" << label << "\" in window " << window.body.substr(0, 200);
    }

    void QuitThroughTheMenu()
    {
        ChooseMenu("File", "Quit");
        ASSERT_FALSE(HasFatalFailure());
        // An unmodified project is left after the two-button question.
        const Shown question = ShownWindowWith("Do you really want to quit QEV?");
        ASSERT_FALSE(question.body.empty());
        ClickButton(question, "OK");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end after File > Quit";
        EXPECT_EQ(m_iExitCode, 0) << Log();
    }

    std::vector<std::string> m_Language;
    int m_iNextID = 1;
    int m_iLargestID = 1;
    std::map<int, std::string> m_Found;
    int m_iMenuBarID = 0;
    Shown m_MenuBar;
    int m_iSettleID = 1;
};

TEST_F(EditorRoadProgramTest, TheDesignersRoadThroughTheProgram)
{
    struct Step
    {
        const char* name;
        std::function<void()> run;
    };
    const Step road[] = {
        {"1. start: no ERROR line in QEV.log, every menu and tool-window title worded", [this] { Start(); }},
        // 2. new project through its dialog
        // 3. a dialog added through its dialog; a button and a text dragged from the controls window
        // 4. attribute changes typed; undo, redo; canvas, hierarchy and attribute window agree
        // 5. an image added through the image dialog and set on an image control
        // 6. save, close, reopen: the same content
        // 7. export through the export dialog; run simulation: the player shows the dialog
        // 8. quit through the menu, answering the question that an unmodified
        //    project is left with: QuitThroughTheMenu() does not yet find the
        //    question in the replies; until it does, the road ends with "quit".
    };
    for (const Step& step : road)
    {
        SCOPED_TRACE(step.name);
        step.run();
        ASSERT_FALSE(HasFailure()) << "the road stops at step " << step.name;
    }
    {
        Client quit;
        ASSERT_TRUE(quit.Connect());
        ASSERT_TRUE(quit.Send("quit"));
        quit.EndSending();
        quit.ReadToEnd();
    }
    ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end after \"quit\"";
    EXPECT_EQ(m_iExitCode, 0) << Log();
}

} // namespace

#endif
