// The designer's road through the real editor program: "qev remote" is
// started with a fresh home and driven only as a user and a remote client
// can, by clicks, moves, keys and typed text; what the user sees is read
// back through "json:". The road is a table of steps; the first step that
// does not do what a user sees stops the road and names itself.
//
// The road runs in parts, each a test of its own with a table of its own: a
// part starts the program with a fresh home of its own, and its first step
// makes the state the part's steps start from, through the program as a
// user would (a project with the controls they need), so that a part runs
// alone and beside the others. Each part's program serves on the fixed port
// of the protocol on a loopback address of its own. Every wait below waits
// for something the program shows or does; its limit only ends a hung run.

#include "CGUIKeyboardEvent.h"
#include "CanvasSession.h"
#include "DialogPictures.h"
#include "MessageBoxCmd.h"
#include "NestedStreamText.h"
#include "ProgressDialog.h"
#include "ProjectLock.h"
#include "PsdFileBuilder.h"
#include "RemoteProgram.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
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
// A loaded machine turns its main loop slowly: a click is given this long
// besides, so that its release is surely played before the next event
// command would discard it.
constexpr int CLICK_SETTLE_MS = 150;
// Two releases on one object closer than the program's double-click time
// (300 ms) make a double click, wherever on the object they land: the canvas
// takes a whole dialog as one object, so clicks a user makes on two of its
// controls in turn are kept this far apart.
constexpr int CLICK_GAP_MS = 400;

// One object as "json:" shows it: its class, place and size (relative to
// its parent) and the whole reply.
struct Shown
{
    int id = 0;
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
    // Not shown: the object or one that holds it is invisible.
    bool bHidden = false;
    int parent = -1;
    bool bVisibilityRead = false;
    bool bGrayedOut = false;
    // The colour its text is drawn in, as the reply writes it.
    std::string textColour;
};

constexpr int ROOT_ID = 1;
constexpr int BUTTON_CLASS = -20;
constexpr int COMPOSITE_CLASS = -21;
constexpr int INPUT_FIELD_CLASS = -40;
constexpr int TEXT_FIELD_CLASS = -43;
constexpr int IMAGE_CLASS = -18;
constexpr int SCROLL_VIEW_CLASS = -29;
constexpr int TABLE_VIEW_CLASS = -31;
constexpr int LIST_ITEM_CLASS = -34;
// The title bar of an editor window is less high.
constexpr float TITLE_BAR_HEIGHT = 30.0f;
constexpr int SCROLL_BAR_CLASS = -4;
// The canvas's selection pane, which lies over the dialog.
constexpr int SELECTION_PANE_ID = 77;
// A table's column titles.
constexpr int HEADER_CLASS = -3;
constexpr int SLIDER_CLASS = -16;
// Clicks on the scroll bar that bring a template into view.
constexpr int SCROLL_TRIES = 6;
constexpr int MENU_CLASS = -37;
constexpr int COMBO_BOX_CLASS = -32;
// The Animations window's content.
constexpr int ANIMATION_VIEW_ID = 765;
constexpr int FRAGMENT_CONTAINER_CLASS = -55;
constexpr int MENU_ITEM_CLASS = -39;

// The work area lies below the menu bar, from its left end; the dialogs of
// the editor are shown in it. The tool windows are docked in the panes of
// the docking area over it, each placed relative to its pane: the root's
// reply holds the whole tree and so their places on the screen.
// How far from the drop point a control dragged onto the canvas may land:
// the drag takes it by its top left corner, give or take the pointer's
// offset in the template.
constexpr float DROP_TOLERANCE = 8.0f;
// The project the road makes, in the fresh home, and its first dialog.
constexpr const char* PROJECT_NAME = "Road";
constexpr const char* DIALOG_NAME = "Dialog_1";
// The player's run on the export: long enough to show the start dialog.
constexpr const char* PLAYER_RUN_MS = "500";
// How far from the editor's place the player may show a control.
constexpr int PLACE_TOLERANCE = 2;
// How far outside a control the player shows the dialog's background.
constexpr int OUTSIDE = 3;
// The x position typed for the text field.
constexpr float EDITED_X = 100.0f;
// The y position typed for the pasted copy of the text field; then its
// text, longer than the template's text area, and the place and size that
// show it whole.
constexpr float PASTED_Y = 100.0f;
// Step 7g's combo box: dropped there, above the button; clicked this far
// along its width, on its field; dragged from there, the pointer's first
// step after the press this long, by this much, towards the dialog's left
// edge, still above the button. The button's new name.
constexpr float COMBO_X = 120.0f;
constexpr float COMBO_Y = 12.0f;
constexpr float FIELD_POINT = 0.3f;
constexpr float DRAG_START = -3.0f;
constexpr float COMBO_MOVE_X = -100.0f;
constexpr float COMBO_MOVE_Y = 4.0f;
// The project's snap distance: a move's end may snap to a guide line this
// close.
constexpr float SNAP_DISTANCE = 10.0f;
constexpr const char* RENAMED_BUTTON = "BTN_ESPRESSO";
constexpr const char* RENAME_ENTRY = "<Rename Object ID...>";
constexpr const char* SIZED_TEXT = "The whole text of the road";
constexpr float SIZED_X = 10.0f;
constexpr float SIZED_WIDTH = 240.0f;
constexpr float SIZED_HEIGHT = 40.0f;
// The text area of the controls window's text field.
constexpr float TEMPLATE_TEXT_WIDTH = 165.0f;
constexpr float TEMPLATE_TEXT_HEIGHT = 22.0f;
// The button's text and the text field's colour typed in the attribute
// window: a red far from every colour of the dialog.
constexpr const char* EDITED_LABEL = "Press";
constexpr const char* EDITED_COLOUR = "0xFFD02020";
constexpr uint32_t EDITED_COLOUR_VALUE = 0xFFD02020u;
// Longer than the 10 ms the remote control's move waits before its first
// step.
constexpr int MOVE_STEP_MS = 30;
// How far inside its left edge an object is clicked whose centre is cut off.
constexpr float VISIBLE_INSET = 6.0f;
// The image the road adds to the project: a file of one colour, far from
// the dialog's and the controls' colours, its ID name and its place on the
// dialog.
constexpr const char* IMAGE_FILE = "logo.png";
constexpr const char* IMAGE_NAME = "IMG_LOGO";
constexpr int IMAGE_WIDTH = 48;
constexpr int IMAGE_HEIGHT = 32;
constexpr uint32_t IMAGE_COLOUR = 0x2080E0u;
// An image that no control shows, which the search for unused resources
// finds.
constexpr const char* SPARE_IMAGE_FILE = "spare.png";
constexpr const char* SPARE_IMAGE_NAME = "IMG_SPARE";
// The list of the resource-set window.
constexpr int SET_LIST_ID = 258;
// How far inside its track's ends a scroll bar is clicked: the ends touch
// its arrow buttons.
constexpr float TRACK_INSET = 3.0f;
// A template of the controls window is at least this high; its label less.
constexpr float TEMPLATE_MIN_HEIGHT = 40.0f;
// The animation window and the buttons of its view that the road uses.
constexpr int ANIMATION_WINDOW_ID = 764;
constexpr int NEW_CHAIN_BUTTON_ID = 784;
constexpr int APPEND_ANIMATION_BUTTON_ID = 776;
// How far inside its bottom right corner a row of the animation list is
// clicked, away from its texts.
constexpr float ROW_INSET = 8.0f;
constexpr const char* NEW_ANIMATION_NAME = "New Animation";
// The length of both animations of the chain of step 7d.
constexpr int ANIMATION_MS = 400;

// The Photoshop file the road imports: a document of two dialogs, the
// lower one holding a text layer and a CONT group of two tagged buttons,
// each drawn at its place in the document.
constexpr const char* PSD_FILE = "design.psd";
constexpr int PSD_WIDTH = 800;
constexpr int PSD_HEIGHT = 480;
constexpr const char* PSD_FIRST_DIALOG = "Menu";
constexpr const char* PSD_SECOND_DIALOG = "Home";
// The text layer's text, as the editor stores it (UTF-8), and its place.
constexpr const char* PSD_TEXT = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC (OK)";
constexpr float PSD_TEXT_X = 100.0f;
constexpr float PSD_TEXT_Y = 100.0f;
// The two buttons and the logo of the first dialog, where the document
// draws them: x, y, width, height.
constexpr float PSD_BUTTONS[2][4] = {{100.0f, 350.0f, 200.0f, 50.0f}, {500.0f, 350.0f, 200.0f, 50.0f}};
constexpr float PSD_LOGO[4] = {20.0f, 20.0f, 40.0f, 30.0f};

// A point on the screen.
struct Point
{
    float x = 0.0f;
    float y = 0.0f;
};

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
                    record.parent = static_cast<int>(i);
                    break;
                }
            }
        }
        else if (bPlaced && !record.bVisibilityRead && key == "Invisible")
        {
            record.bVisibilityRead = true;
            record.bHidden = value.rfind("true", 0) == 0 ||
                             (record.parent >= 0 && records[static_cast<size_t>(record.parent)].bHidden);
        }
        else if (bPlaced && (key == "GrayedOut" || key == "Disabled") && value.rfind("true", 0) == 0)
            record.bGrayedOut = true;
        else if (key == "Text" && record.text.empty() && value.size() > 2 && value.front() == '"')
            record.text = value.substr(1, value.rfind('"') - 1);
        else if (key == "TextID" && record.textID == -1 && !value.empty() && value != "-1")
            record.textID = static_cast<int>(number());
        else if (key == "TextColorStandard" && record.textColour.empty())
            record.textColour = value.substr(0, value.find(','));
    }
    return records;
}

class EditorRoadProgramTest : public RemoteProgramTest
{
protected:
    // Each part's program serves on a loopback address of its own, taken from
    // the test's process ID as the part starts it (127.181.0.1 and up, apart
    // from the 127.0.0.x addresses that programs and designers serve on by
    // default and by hand): an editor a designer runs in remote mode
    // meanwhile is not driven, and the parts, and roads of other clones,
    // run side by side.
    EditorRoadProgramTest() : RemoteProgramTest("qev_road_", nullptr) {}

    // The part starts the program.
    void SetUp() override {}

    // A step of a part: what it shows a user, and the actions that do it.
    struct Step
    {
        const char* name;
        std::function<void()> run;
    };

    // Starts the program serving on the part's address and runs the part's
    // steps in order. A step skipped for a fault of the program says so; the
    // part goes on with what the program did. The first step that fails
    // stops the part. Each step's time is printed, so that a part grown slow
    // (under the sanitizers above all) shows which step to look at.
    void RunPart(const std::vector<Step>& steps)
    {
        const unsigned pid = static_cast<unsigned>(getpid());
        m_Host = "127." + std::to_string(181 + ((pid >> 16) & 63)) + "." + std::to_string((pid >> 8) & 255) + "." +
                 std::to_string(pid & 255);
        m_pHost = m_Host.c_str();
        std::cout << "the road's part serves on " << m_Host << std::endl;
        RemoteProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const Step& step : steps)
        {
            SCOPED_TRACE(step.name);
            const auto start = std::chrono::steady_clock::now();
            step.run();
            const auto milliseconds =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            std::cout << "the road's step " << std::string(step.name, std::strcspn(step.name, " ")) << " took "
                      << milliseconds.count() / 1000.0 << " s" << std::endl;
            ASSERT_FALSE(HasFailure()) << "the road stops at step " << step.name;
        }
    }

    // ---- The helpers, one per kind of action or reading ----

    // One event command, on a connection of its own (the server takes one
    // command per block), then the round trips that let it be played (but
    // after a command that ends the program). A string queues an event per
    // character, so it is given a round trip more per character: the next
    // event command, which drops what is still queued, then finds it all
    // played however slowly a loaded machine turns the program's loop.
    void Send(const std::string& command, bool bSettle = true)
    {
        {
            Client client;
            ASSERT_TRUE(client.Connect(m_pHost)) << command;
            ASSERT_TRUE(client.Send(command)) << command;
            client.EndSending();
            client.ReadToEnd();
        }
        static const std::string STRING = "string:";
        const size_t queued = command.rfind(STRING, 0) == 0 ? command.size() - STRING.size() : 0;
        for (size_t i = 0; bSettle && i < SETTLE_ROUND_TRIPS + queued; ++i)
            Json(m_iSettleID);
    }

    // The object as the program shows it now; an empty body for none.
    Shown Json(int iObjectID)
    {
        Client client;
        if (!client.Connect(m_pHost))
        {
            ADD_FAILURE() << "no connection for json:" << iObjectID;
            return Shown();
        }
        client.Send("json:" + std::to_string(iObjectID));
        const std::string reply = client.ReadReply();
        if (reply.rfind("json:", 0) != 0)
            return Shown();
        Shown shown = Parse(reply.substr(reply.find('\n') + 1));
        shown.id = iObjectID;
        return shown;
    }

    void Click(float fX, float fY)
    {
        while (std::chrono::steady_clock::now() < m_LastClick + std::chrono::milliseconds(CLICK_GAP_MS))
            Json(m_iSettleID);
        Send("click:" + std::to_string(static_cast<int>(fX)) + "," + std::to_string(static_cast<int>(fY)));
        const auto played = std::chrono::steady_clock::now() + std::chrono::milliseconds(CLICK_SETTLE_MS);
        while (std::chrono::steady_clock::now() < played)
            Json(m_iSettleID);
        m_LastClick = std::chrono::steady_clock::now();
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
        m_WorkArea = {m_MenuBar.x, m_MenuBar.y + m_MenuBar.height};
        // The root object is the program's window.
        const Shown root = Json(ROOT_ID);
        m_Screen = {root.width, root.height};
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
            m_ToolWindows.insert(id);
            ExpectWorded("tool window " + std::to_string(id), window.body);
        }
        EXPECT_GT(shownWindows, 0u) << "no tool window is shown";
        // Where the docking put them, from the program window down.
        const std::vector<Record> all = Records(root.body);
        for (int id : m_ToolWindows)
        {
            const Shown window = Json(id);
            const int iAt = FindRecord(all, [&](const Record& record) {
                return record.id == id && record.width == window.width && record.height == window.height;
            });
            ASSERT_GE(iAt, 0) << "the root's reply does not show tool window " << id;
            const Record& record = all[static_cast<size_t>(iAt)];
            const Point place{record.left + record.x, record.top + record.y};
            m_ToolPlaces[id] = place;
            EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.x + window.width <= m_Screen.x &&
                        place.y + window.height <= m_Screen.y)
                << "tool window " << id << " at " << place.x << "," << place.y << " (" << window.width << " x "
                << window.height << ") lies past the edge of the " << m_Screen.x << " x " << m_Screen.y
                << " program window";
        }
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

    // Opens the bar's menu by a click on its title and clicks its item where
    // the open menu shows it: a menu lays its entries out as it opens, and
    // the next event command would drop the title's click if it had not
    // been played yet.
    void ChooseMenu(const std::string& menuTitle, const std::string& itemText)
    {
        for (const MenuEntry& menu : Menus(m_MenuBar))
        {
            if (!Says(menu.item.textID, menuTitle))
                continue;
            if (std::none_of(menu.entries.begin(), menu.entries.end(),
                             [&](const Record& entry) { return Says(entry.textID, itemText); }))
                FAIL() << "menu \"" << menuTitle << "\" has no item \"" << itemText << "\"";
            Click(m_MenuBar.x + menu.item.x + menu.item.width / 2, m_MenuBar.y + menu.item.y + menu.item.height / 2);
            Shown bar;
            Record entry;
            ASSERT_TRUE(Eventually([&] {
                bar = Json(m_iMenuBarID);
                for (const MenuEntry& open : Menus(bar))
                    for (const Record& shown : open.entries)
                        if (open.item.id == menu.item.id && Says(shown.textID, itemText) && !shown.bHidden)
                        {
                            entry = shown;
                            return true;
                        }
                return false;
            })) << "a click on the menu title \"" << menuTitle << "\" shows no \"" << itemText << "\"";
            Click(bar.x + entry.left + entry.x + entry.width / 2, bar.y + entry.top + entry.y + entry.height / 2);
            return;
        }
        FAIL() << "no menu \"" << menuTitle << "\" in the menu bar";
    }

    // Opens the bar's menu, then the submenu by a click on its item; the
    // Right key takes the focus into the submenu's first usable item, the Down
    // key on to the item, Enter chooses it.
    void ChooseSubmenu(const std::string& menuTitle, const std::string& submenuText, const std::string& itemText)
    {
        const std::vector<Record> records = Records(Json(m_iMenuBarID).body);
        // The closed menus are hidden; their items are read all the same.
        const auto opener = std::find_if(records.begin(), records.end(), [&](const Record& record) {
            return record.classID == MENU_ITEM_CLASS && Says(record, submenuText);
        });
        const int iOpener = opener == records.end() ? -1 : static_cast<int>(opener - records.begin());
        ASSERT_GE(iOpener, 0) << "no menu item \"" << submenuText << "\"";
        // A closed submenu follows the item that opens it.
        const size_t submenu = static_cast<size_t>(iOpener) + 1;
        int iSteps = -1;
        for (size_t i = submenu + 1; submenu < records.size() && records[submenu].classID == MENU_CLASS &&
                                     i < records.size() && records[i].indent > records[submenu].indent;
             ++i)
        {
            const Record& record = records[i];
            if (record.parent != static_cast<int>(submenu) || record.classID != MENU_ITEM_CLASS ||
                record.bGrayedOut || record.height <= 0)
                continue;
            ++iSteps;
            if (Says(record, itemText))
                break;
        }
        ASSERT_GE(iSteps, 0) << "the submenu \"" << submenuText << "\" has no item \"" << itemText << "\"";
        ChooseMenu(menuTitle, submenuText);
        if (HasFatalFailure())
            return;
        PressKey(GK_RIGHT);
        for (int i = 0; i < iSteps; ++i)
            PressKey(GK_DOWN);
        PressKey(GK_ACTION);
    }

    // The shown window that holds the text, once the program shows it.
    Shown ShownWindowWith(const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(HANG_LIMIT_MS);
        while (std::chrono::steady_clock::now() < deadline)
        {
            const Shown window = WindowShowingNow(text);
            if (!window.body.empty())
                return window;
        }
        ADD_FAILURE() << "no window showed \"" << text << "\" within the hang limit";
        return Shown();
    }

    // The shown window that holds the text now, or none.
    Shown WindowShowingNow(const std::string& text)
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
        return Shown();
    }

    // Clicks the window's button with the label at its centre.
    void ClickButton(const Shown& window, const std::string& label, bool bSettle = true)
    {
        for (const Record& record : Records(window.body))
        {
            if (record.classID != BUTTON_CLASS || !Says(record, label))
                continue;
            const Point centre = At(window, record, true);
            Send("click:" + std::to_string(static_cast<int>(centre.x)) + "," +
                     std::to_string(static_cast<int>(centre.y)),
                 bSettle);
            return;
        }
        ADD_FAILURE() << "no button \"" << label << "\" in window " << window.body.substr(0, 200);
    }


    // ---- Places on the screen ----

    // The screen place of the window's top left corner: a tool window's from
    // the root's reply, a message box's on the program window, an editor
    // dialog's in the work area.
    Point WindowPlace(const Shown& window) const
    {
        const auto tool = m_ToolPlaces.find(window.id);
        if (tool != m_ToolPlaces.end())
            return tool->second;
        if (window.id == qev::MessageBoxCmd::BOX_WINDOW_ID)
            return {window.x, window.y};
        return {m_WorkArea.x + window.x, m_WorkArea.y + window.y};
    }

    // The screen place of an object of the window's reply: its top left
    // corner, or its centre.
    Point At(const Shown& window, const Record& record, bool bCentre = false) const
    {
        const Point place = WindowPlace(window);
        const float fHalf = bCentre ? 0.5f : 0.0f;
        return {place.x - window.x + record.left + record.x + record.width * fHalf,
                place.y - window.y + record.top + record.y + record.height * fHalf};
    }

    // The tool window or shown dialog that holds the object with the ID,
    // and the object's record in it.
    bool Locate(int iObjectID, Shown& rWindow, Record& rRecord)
    {
        std::vector<int> windows(m_ToolWindows.begin(), m_ToolWindows.end());
        for (const auto& [id, className] : m_Found)
        {
            if (className == "Window" && m_ToolWindows.count(id) == 0)
                windows.push_back(id);
        }
        for (int id : windows)
        {
            Shown window = Json(id);
            if (window.body.empty() || window.bInvisible)
                continue;
            for (const Record& record : Records(window.body))
            {
                if (record.id == iObjectID && !record.bHidden)
                {
                    rWindow = window;
                    rRecord = record;
                    return true;
                }
            }
        }
        return false;
    }

    // ---- Finding what the user sees ----

    // The index of the first shown record after iAfter that fits, or -1.
    static int FindRecord(const std::vector<Record>& records, const std::function<bool(const Record&)>& fits,
                          int iAfter = -1)
    {
        for (size_t i = static_cast<size_t>(iAfter + 1); i < records.size(); ++i)
        {
            if (!records[i].bHidden && fits(records[i]))
                return static_cast<int>(i);
        }
        return -1;
    }

    int FindText(const std::vector<Record>& records, const std::string& text, int iAfter = -1) const
    {
        return FindRecord(records, [&](const Record& record) { return Says(record, text); }, iAfter);
    }

    // The input field after the label, the way the eye finds it.
    int FieldAfter(const std::vector<Record>& records, const std::string& label) const
    {
        const int iLabel = FindText(records, label);
        if (iLabel < 0)
            return -1;
        return FindRecord(records, [](const Record& record) { return record.classID == INPUT_FIELD_CLASS; }, iLabel);
    }

    // The text an input field shows: its editing text's.
    static std::string FieldText(const std::vector<Record>& records, int iField)
    {
        for (size_t i = static_cast<size_t>(iField + 1);
             i < records.size() && records[i].indent > records[static_cast<size_t>(iField)].indent; ++i)
        {
            if (!records[i].text.empty())
                return records[i].text;
        }
        return std::string();
    }

    // The tool window that shows a text beginning with the prefix. The one
    // that showed it last is asked first: the tool windows' replies are
    // large, and a step asks for one window many times.
    Shown ToolWindowShowing(const std::string& prefix)
    {
        const auto shows = [&prefix](const Shown& window) {
            for (const Record& record : Records(window.body))
            {
                if (!record.bHidden && record.text.rfind(prefix, 0) == 0)
                    return true;
            }
            return false;
        };
        const auto last = m_LastShowing.find(prefix);
        if (last != m_LastShowing.end() && m_ToolWindows.count(last->second) != 0)
        {
            Shown window = Json(last->second);
            if (shows(window))
                return window;
        }
        for (int id : m_ToolWindows)
        {
            Shown window = Json(id);
            if (shows(window))
            {
                m_LastShowing[prefix] = id;
                return window;
            }
        }
        return Shown();
    }

    // The tool window that shows the text, by its ID or as it is.
    Shown ToolWindowSaying(const std::string& text)
    {
        for (int id : m_ToolWindows)
        {
            Shown window = Json(id);
            if (FindText(Records(window.body), text) >= 0)
                return window;
        }
        return Shown();
    }

    // Asks until the state holds; only a hung program makes it fail.
    bool Eventually(const std::function<bool()>& state)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(HANG_LIMIT_MS);
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (state())
                return true;
            Json(m_iSettleID);
        }
        return state();
    }

    // ---- The user's actions ----

    void ClickAt(const Point& point) { Click(point.x, point.y); }

    // At the object's centre, or, where the objects that hold it cut its
    // centre off (a cell of a table wider than its window), a little inside
    // its left edge, where a user sees it; below a view's bottom edge, amid
    // the part that shows.
    void ClickOn(const Shown& window, const Record& record)
    {
        const std::vector<Record> records = Records(window.body);
        Point point = At(window, record, true);
        const float fLeft = At(window, record).x;
        const float fTop = At(window, record).y;
        float fRight = fLeft + record.width;
        float fBottom = fTop + record.height;
        for (const Record& other : records)
        {
            if (other.id != record.id || other.left + other.x != record.left + record.x ||
                other.top + other.y != record.top + record.y || other.width != record.width)
                continue;
            for (int i = other.parent; i >= 0; i = records[static_cast<size_t>(i)].parent)
            {
                const Record& holder = records[static_cast<size_t>(i)];
                fRight = std::min(fRight, At(window, holder).x + holder.width);
                fBottom = std::min(fBottom, At(window, holder).y + holder.height);
            }
            break;
        }
        if (point.x >= fRight)
            point.x = std::min(fLeft + VISIBLE_INSET, (fLeft + fRight) / 2);
        // A control that reaches below the canvas's view shows its top part.
        if (point.y >= fBottom)
            point.y = (fTop + fBottom) / 2;
        ClickAt(point);
    }

    void TypeInto(const Shown& window, const Record& field, const std::string& text)
    {
        ClickOn(window, field);
        Send("string:" + text);
    }

    // Typed into the window's field, the record of that index, in place of
    // what it shows (a dialog may offer the text it was given last); true
    // once the field shows the text. The keys are played one a turn of the
    // program's loop, and a click after them would be played before the last
    // of them.
    bool TypeIntoField(const Shown& window, int iField, const std::string& text)
    {
        const std::vector<Record> records = Records(Json(window.id).body);
        const std::string before = FieldText(records, iField);
        if (before.empty())
            TypeInto(window, records[static_cast<size_t>(iField)], text);
        else
            Retype(window, records[static_cast<size_t>(iField)], CharactersIn(before), text);
        std::string shown;
        const bool bShown = Eventually([&] {
            shown = FieldText(Records(Json(window.id).body), iField);
            return shown == text;
        });
        if (!bShown)
            ADD_FAILURE() << "typed \"" << text << "\", the field shows \"" << shown << "\"";
        return bShown;
    }

    void PressKey(int iKeyIdentifier) { Send("key:0," + std::to_string(iKeyIdentifier)); }

    // The pointer moved to the point, once the program has played the move.
    void PointAt(const Point& point)
    {
        const std::string target =
            std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
        Send("mm:" + target + "," + target);
        const auto played = std::chrono::steady_clock::now() + std::chrono::milliseconds(MOVE_STEP_MS);
        while (std::chrono::steady_clock::now() < played)
            Json(m_iSettleID);
    }

    // Presses the button at one place, moves the pointer with the button
    // held to the other and lets go there.
    void Drag(const Point& from, const Point& to)
    {
        const std::string target = std::to_string(static_cast<int>(to.x)) + "," + std::to_string(static_cast<int>(to.y));
        Send("lbd:" + std::to_string(static_cast<int>(from.x)) + "," + std::to_string(static_cast<int>(from.y)));
        // The move's first step is played once the program's clock has
        // passed its delay; the button's release then ends the move there.
        Send("mm:" + target + "," + target);
        const auto played = std::chrono::steady_clock::now() + std::chrono::milliseconds(MOVE_STEP_MS);
        while (std::chrono::steady_clock::now() < played)
            Json(m_iSettleID);
        Send("lbu:" + target);
    }

    // ---- The steps of the road, after the start ----

    std::filesystem::path ProjectFolder() const { return m_Folder / "home" / PROJECT_NAME; }

    void NewProject()
    {
        ChooseMenu("File", "New project...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown dialog = ShownWindowWith("Project name:");
        ASSERT_FALSE(dialog.body.empty());
        const std::vector<Record> records = Records(dialog.body);
        // The folder offered is the user's home; the name is typed.
        const int iFolder = FieldAfter(records, "Project folder:");
        ASSERT_GE(iFolder, 0) << "no project folder field";
        EXPECT_EQ(FieldText(records, iFolder), (m_Folder / "home").string());
        const int iName = FieldAfter(records, "Project name:");
        ASSERT_GE(iName, 0) << "no project name field";
        TypeInto(dialog, records[static_cast<size_t>(iName)], PROJECT_NAME);
        ClickButton(dialog, "OK");
        const std::filesystem::path projectFile = ProjectFolder() / (std::string(PROJECT_NAME) + ".qvp");
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(projectFile); })) << projectFile;
        // The dialog has gone and the project's commands are offered.
        EXPECT_TRUE(Json(dialog.id).bInvisible) << "the new-project dialog stays open";
        ASSERT_TRUE(Eventually([&] { return MenuEntryOffered("File", "New dialog..."); }))
            << "File > New dialog... stays grayed out with the project open";
    }

    bool MenuEntryOffered(const std::string& menuTitle, const std::string& itemText)
    {
        m_MenuBar = Json(m_iMenuBarID);
        for (const MenuEntry& menu : Menus(m_MenuBar))
        {
            if (!Says(menu.item.textID, menuTitle))
                continue;
            for (const Record& entry : menu.entries)
            {
                if (Says(entry.textID, itemText))
                    return !entry.bGrayedOut;
            }
        }
        return false;
    }

    void AddDialog()
    {
        ChooseMenu("File", "New dialog...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown dialog = ShownWindowWith("Dialog name:");
        ASSERT_FALSE(dialog.body.empty());
        const std::vector<Record> records = Records(dialog.body);
        const int iName = FieldAfter(records, "Dialog name:");
        ASSERT_GE(iName, 0) << "no dialog name field";
        EXPECT_EQ(FieldText(records, iName), DIALOG_NAME) << "the name offered for the first dialog";
        const int iWidth = FieldAfter(records, "Size:");
        ASSERT_GE(iWidth, 0) << "no size fields";
        const int iHeight =
            FindRecord(records, [](const Record& record) { return record.classID == INPUT_FIELD_CLASS; }, iWidth);
        ASSERT_GE(iHeight, 0) << "no height field";
        const float fWidth = std::stof(FieldText(records, iWidth));
        const float fHeight = std::stof(FieldText(records, iHeight));
        ClickButton(dialog, "OK");

        // The dialog list shows the dialog, and the canvas shows it at the
        // size the dialog offered.
        ASSERT_TRUE(Eventually([&] { return !ToolWindowShowing(DIALOG_NAME).body.empty() &&
                                            !ToolWindowShowing(std::string(DIALOG_NAME) + " / ").body.empty(); }))
            << "neither the dialog list nor the canvas shows " << DIALOG_NAME;
        m_Canvas = ToolWindowShowing(std::string(DIALOG_NAME) + " / ");
        const std::vector<Record> canvas = Records(m_Canvas.body);
        const int iDialog = FindRecord(canvas, [&](const Record& record) {
            return record.id != 0 && record.classID == COMPOSITE_CLASS && record.width == fWidth &&
                   record.height == fHeight;
        });
        ASSERT_GE(iDialog, 0) << "the canvas shows no dialog of " << fWidth << " x " << fHeight;
        m_iDialogID = canvas[static_cast<size_t>(iDialog)].id;
    }

    // The shown template of the controls window, once the search shows it.
    bool FindTemplate(const std::string& name, Shown& rControls, Record& rTemplate)
    {
        rControls = Json(m_iControlsID);
        const std::vector<Record> records = Records(rControls.body);
        // The templates are in the scroll view below the search field.
        const int iView =
            FindRecord(records, [](const Record& record) { return record.classID == SCROLL_VIEW_CLASS; });
        const int iLabel = iView < 0 ? -1 : FindText(records, name, iView);
        if (iLabel < 0)
            return false;
        // The template is the object that holds its label, or the label.
        int iTemplate = iLabel;
        while (iTemplate >= 0 && records[static_cast<size_t>(iTemplate)].height < TEMPLATE_MIN_HEIGHT)
            iTemplate = records[static_cast<size_t>(iTemplate)].parent;
        if (iTemplate < 0)
            return false;
        rTemplate = records[static_cast<size_t>(iTemplate)];
        return true;
    }

    // The templates stand in columns wider than the window: a click on the
    // scroll bar's track, where the template lies along the columns, until
    // the template's centre shows.
    bool ScrollIntoView(const std::string& name, Shown& rControls, Record& rTemplate)
    {
        for (int i = 0; i < SCROLL_TRIES; ++i)
        {
            const std::vector<Record> records = Records(rControls.body);
            const int iView =
                FindRecord(records, [](const Record& record) { return record.classID == SCROLL_VIEW_CLASS; });
            const int iBar = FindRecord(records, [](const Record& record) {
                return record.classID == SCROLL_BAR_CLASS && record.width > record.height;
            });
            if (iView < 0)
                return false;
            const Record& view = records[static_cast<size_t>(iView)];
            const float fCentre = At(rControls, rTemplate, true).x;
            const float fViewLeft = At(rControls, view).x;
            if (fCentre > fViewLeft && fCentre < fViewLeft + view.width)
                return true;
            const int iContent =
                FindRecord(records, [&](const Record& record) { return record.width > view.width; }, iView);
            const int iTrack =
                FindRecord(records, [](const Record& record) { return record.classID == SLIDER_CLASS; }, iBar);
            if (iBar < 0 || iContent < 0 || iTrack < 0)
                return false;
            const Record& content = records[static_cast<size_t>(iContent)];
            const Record& track = records[static_cast<size_t>(iTrack)];
            const float fAlong = (fCentre - At(rControls, content).x - view.width / 2) / (content.width - view.width);
            const Point trackPlace = At(rControls, track);
            ClickAt({trackPlace.x + std::clamp(fAlong, 0.0f, 1.0f) * track.width, trackPlace.y + track.height / 2});
            if (!FindTemplate(name, rControls, rTemplate))
                return false;
        }
        return false;
    }

    // Finds the template by a search in the controls window, drags it onto
    // the dialog at the offset and checks what the user sees: the control
    // lands where it was dropped and is selected.
    void DragControl(const std::string& templateName, int iClassID, const Point& offset, int& rNewID)
    {
        Shown controls = Json(m_iControlsID);
        std::vector<Record> records = Records(controls.body);
        const int iSearch =
            FindRecord(records, [](const Record& record) { return record.classID == INPUT_FIELD_CLASS; });
        ASSERT_GE(iSearch, 0) << "the controls window has no search field";
        ClickOn(controls, records[static_cast<size_t>(iSearch)]);
        for (size_t i = FieldText(records, iSearch).size(); i > 0; --i)
            PressKey(GK_BACKSPACE);
        Send("string:" + templateName);
        Record found;
        ASSERT_TRUE(Eventually([&] { return FindTemplate(templateName, controls, found); }))
            << "the controls window shows no template \"" << templateName << "\"";
        ASSERT_TRUE(ScrollIntoView(templateName, controls, found))
            << "the controls window's scroll bar does not bring \"" << templateName << "\" into view";

        const Point from = At(controls, found, true);
        Shown canvas;
        Record dialog;
        ASSERT_TRUE(Locate(m_iDialogID, canvas, dialog)) << "the canvas does not show the dialog";
        const Point dialogPlace = At(canvas, dialog);
        const Point drop{dialogPlace.x + offset.x, dialogPlace.y + offset.y};
        const std::set<int> before = ChildIDs(m_iDialogID);
        Drag(from, drop);

        ASSERT_TRUE(Eventually([&] { return ChildIDs(m_iDialogID).size() > before.size(); }))
            << "dragging \"" << templateName << "\" onto the dialog made no control";
        rNewID = 0;
        for (int id : ChildIDs(m_iDialogID))
        {
            if (before.count(id) == 0)
                rNewID = id;
        }
        const Shown control = Json(rNewID);
        EXPECT_EQ(Records(control.body).front().classID, iClassID) << "the control made from \"" << templateName << "\"";
        EXPECT_NEAR(control.x, offset.x, DROP_TOLERANCE) << templateName << " dropped at x " << offset.x;
        EXPECT_NEAR(control.y, offset.y, DROP_TOLERANCE) << templateName << " dropped at y " << offset.y;
        // Selected: the attribute window shows it, by the object ID name the
        // hierarchy window lists it by.
        EXPECT_TRUE(Eventually([&] {
            return !ToolWindowShowing(std::string("Attributes  (") + control.className + ")").body.empty();
        })) << "the attribute window does not show the new " << control.className;
        m_Names[rNewID] = AttributeShown("ObjectID");
        EXPECT_FALSE(m_Names[rNewID].empty()) << "the attribute window shows no object ID of the new control";
    }

    // The IDs of the objects in the dialog (all but its own).
    std::set<int> ChildIDs(int iDialogID)
    {
        std::set<int> ids;
        for (const Record& record : Records(Json(iDialogID).body))
        {
            if (record.id != 0 && record.id != iDialogID)
                ids.insert(record.id);
        }
        return ids;
    }

    // The image file the road adds: one colour, written as a user's tool
    // would.
    std::filesystem::path WriteImageFile() const
    {
        const std::filesystem::path file = m_Folder / IMAGE_FILE;
        WriteColourPng(file, IMAGE_WIDTH, IMAGE_HEIGHT, IMAGE_COLOUR);
        return file;
    }
    static void WriteColourPng(const std::filesystem::path& file, int iWidth, int iHeight, uint32_t uiColour)
    {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < iWidth * iHeight; ++i)
        {
            pixels.push_back(static_cast<uint8_t>(uiColour >> 16));
            pixels.push_back(static_cast<uint8_t>(uiColour >> 8));
            pixels.push_back(static_cast<uint8_t>(uiColour));
        }
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(iWidth);
        image.height = static_cast<png_uint_32>(iHeight);
        image.format = PNG_FORMAT_RGB;
        EXPECT_NE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr), 0) << file;
    }

    // The image manager, opened through Resources > Manage resources >
    // Images...; none when it does not show.
    Shown OpenImageManager()
    {
        ChooseSubmenu("Resources", "Manage resources", "Images...");
        if (HasFatalFailure())
            return Shown();
        return ShownWindowWith("New Image...");
    }
    void CloseImageManager(const Shown& manager)
    {
        ClickButton(manager, "Close");
        EXPECT_TRUE(Eventually([&] { return Json(manager.id).bInvisible; })) << "the image manager stays open";
    }

    // The image added through Resources > Manage resources > Images...: its
    // file and ID name typed into the new-image dialog; the manager lists it.
    void AddImage() { AddImageThroughTheManager(WriteImageFile(), IMAGE_NAME); }
    void AddImageThroughTheManager(const std::filesystem::path& file, const std::string& name)
    {
        const Shown manager = OpenImageManager();
        ASSERT_FALSE(manager.body.empty());
        ClickButton(manager, "New Image...");
        const Shown dialog = ShownWindowWith("Image file:");
        ASSERT_FALSE(dialog.body.empty());
        const std::vector<Record> records = Records(dialog.body);
        const int iFile = FieldAfter(records, "Image file:");
        const int iName = FieldAfter(records, "ID name:");
        ASSERT_TRUE(iFile >= 0 && iName >= 0) << "the new-image dialog has no file or ID name field";
        ASSERT_TRUE(TypeIntoField(dialog, iFile, file.string())) << "the new-image dialog's file field";
        ASSERT_TRUE(TypeIntoField(dialog, iName, name)) << "the new-image dialog's ID name field";
        ClickButton(dialog, "OK");
        ASSERT_TRUE(Eventually([&] { return Json(dialog.id).bInvisible; }))
            << "the new-image dialog stays open, showing the file \""
            << FieldText(Records(Json(dialog.id).body), iFile) << "\" and the ID name \""
            << FieldText(Records(Json(dialog.id).body), iName) << "\""
            << Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.substr(0, 3000);
        EXPECT_TRUE(Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.empty())
            << "adding the image ended in a message box: "
            << Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.substr(0, 400);
        ASSERT_TRUE(Eventually([&] {
            const std::vector<Record> listed = Records(Json(manager.id).body);
            return Lists(listed, name);
        })) << "the image manager does not list " << name << ", it shows: " << TextsOf(Records(Json(manager.id).body));
        CloseImageManager(manager);
    }

    // The texts that the records show, for a failure's message.
    static std::string TextsOf(const std::vector<Record>& records)
    {
        std::string texts;
        for (const Record& record : records)
        {
            if (!record.text.empty())
                texts += (texts.empty() ? "\"" : ", \"") + record.text + (record.bHidden ? "\" (hidden)" : "\"");
        }
        return texts;
    }
    // A list's entry names the ID: its row starts with the ID's name. The
    // rows scrolled out of the list's view count too: a new ID joins the
    // list at its end, below the standard images.
    static bool Lists(const std::vector<Record>& records, const std::string& name)
    {
        return std::any_of(records.begin(), records.end(),
                           [&](const Record& record) { return record.text.rfind(name, 0) == 0; });
    }

    // The image manager's Manage Sets... button: while no mode is chosen,
    // the window of the image sets lists the kind's sets, the project's one
    // set "Default"; Close ends it, and then the manager.
    void ListTheImageSets()
    {
        const Shown manager = OpenImageManager();
        ASSERT_FALSE(manager.body.empty());
        ClickButton(manager, "Manage Sets...");
        const Shown sets = ShownWindowWith("New Set");
        ASSERT_FALSE(sets.body.empty());
        ASSERT_TRUE(Eventually([&] { return FindText(Records(Json(SET_LIST_ID).body), "Default") >= 0; }))
            << "the image-set window lists no set: " << Json(SET_LIST_ID).body.substr(0, 2000);
        ClickButton(sets, "Close");
        ASSERT_TRUE(Eventually([&] { return Json(sets.id).bInvisible; })) << "the image-set window stays open";
        CloseImageManager(manager);
    }

    // Whether the image manager, opened through the menu and closed again,
    // lists the ID.
    bool ImageManagerLists(const std::string& name)
    {
        const Shown manager = OpenImageManager();
        if (manager.body.empty())
            return false;
        const bool bListed = Lists(Records(Json(manager.id).body), name);
        CloseImageManager(manager);
        return bListed;
    }

    // An image that no control shows, added through the image manager, is
    // found by Resources > Manage resources > Find unused resources... with
    // the kind Images, and the image the canvas shows is not: Remove All asks
    // once, naming the one ID, and takes it out. Edit > Undo brings it back
    // in one step, which the image manager shows; Edit > Redo takes it out
    // again.
    void RemoveAnUnusedImage()
    {
        const std::filesystem::path file = m_Folder / SPARE_IMAGE_FILE;
        WriteColourPng(file, IMAGE_WIDTH, IMAGE_HEIGHT, ~IMAGE_COLOUR & 0xFFFFFFu);
        AddImageThroughTheManager(file, SPARE_IMAGE_NAME);
        ASSERT_FALSE(HasFatalFailure());

        ChooseSubmenu("Resources", "Manage resources", "Find unused resources...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown finder = ShownWindowWith("Resource kind:");
        ASSERT_FALSE(finder.body.empty());
        ASSERT_TRUE(ChooseOnScreen("Resource kind:", "Images"));
        ClickButton(finder, "Search");
        const auto found = [&](const std::string& name) { return FindText(Records(Json(finder.id).body), name) >= 0; };
        ASSERT_TRUE(Eventually([&] { return found(SPARE_IMAGE_NAME); }))
            << "the search does not list " << SPARE_IMAGE_NAME << ": " << Json(finder.id).body.substr(0, 3000);
        EXPECT_FALSE(found(IMAGE_NAME)) << "the search lists the image that the canvas shows";

        ClickButton(finder, "Remove All");
        const Shown question = MessageBoxWith("Do you really want to remove the unused ID from the project?");
        ASSERT_FALSE(question.body.empty());
        ClickButton(question, "Remove");
        ASSERT_TRUE(Eventually([&] { return !found(SPARE_IMAGE_NAME); }))
            << "the search still lists " << SPARE_IMAGE_NAME << " after the removal";
        const Shown after = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
        EXPECT_TRUE(after.body.empty() || after.bInvisible) << "a second question: " << after.body.substr(0, 1000);
        ClickButton(finder, "Close");
        ASSERT_TRUE(Eventually([&] { return Json(finder.id).bInvisible; })) << "the search window stays open";
        EXPECT_FALSE(ImageManagerLists(SPARE_IMAGE_NAME)) << "the image manager still lists the removed image";

        ChooseMenu("Edit", "Undo");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(ImageManagerLists(SPARE_IMAGE_NAME)) << "Edit > Undo does not bring the removed image back";
        EXPECT_TRUE(ImageManagerLists(IMAGE_NAME)) << "Edit > Undo took the shown image out";
        ChooseMenu("Edit", "Redo");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(ImageManagerLists(SPARE_IMAGE_NAME)) << "Edit > Redo does not take the image out again";
    }

    // An image control taken from the controls window; the image chosen in
    // the selector that its image row opens, found by the selector's filter.
    void SetImage()
    {
        DragControl("Image", IMAGE_CLASS, {40.0f, 220.0f}, m_iImageID);
        ASSERT_FALSE(HasFatalFailure());
        const auto chooser = [&](const std::vector<Record>& records) {
            return FindRecord(records, [](const Record& record) { return record.classID == BUTTON_CLASS; },
                              FindText(records, "ImageID"));
        };
        const Shown selector = OpenFromAttributes(chooser, "Filter:");
        ASSERT_FALSE(selector.body.empty()) << "the image's button for the image selector";
        const std::vector<Record> fields = Records(selector.body);
        const int iFilter = FieldAfter(fields, "Filter:");
        ASSERT_GE(iFilter, 0) << "the image selector has no filter field";
        ASSERT_TRUE(TypeIntoField(selector, iFilter, IMAGE_NAME)) << "the image selector's filter field";
        ClickButton(selector, "Select");
        ASSERT_TRUE(Eventually([&] { return Json(selector.id).bInvisible; })) << "the image selector stays open";
        // The attribute window names the image; the canvas shows its ID.
        ASSERT_TRUE(Eventually([&] { return AttributeShown("ImageID") == IMAGE_NAME; }))
            << "the attribute window shows the image control's image as " << AttributeShown("ImageID");
        const Shown image = Json(m_iImageID);
        m_iImageResource = static_cast<int>(Number(image.body, "ImageID"));
        EXPECT_GT(m_iImageResource, 0) << "the canvas shows the image control without a project image";
    }

    // The controls window, by the first group of templates it shows.
    void FindControlsWindow()
    {
        m_iControlsID = ToolWindowShowing("Primitives").id;
        ASSERT_NE(m_iControlsID, 0) << "no controls window";
    }

    void PlaceControls()
    {
        FindControlsWindow();
        ASSERT_FALSE(HasFatalFailure());
        DragControl("Button", BUTTON_CLASS, {40.0f, 40.0f}, m_iButtonID);
        if (HasFatalFailure() || IsSkipped())
            return;
        DragControl("Textfield", TEXT_FIELD_CLASS, {40.0f, 160.0f}, m_iTextID);
    }

    // The value the attribute window shows in the attribute's field, with
    // the window and the field's record.
    bool AttributeField(const std::string& attribute, Shown& rWindow, Record& rField, std::string& rValue)
    {
        rWindow = ToolWindowShowing("Attributes  (");
        const std::vector<Record> records = Records(rWindow.body);
        const int iField = FieldAfter(records, attribute);
        if (iField < 0)
            return false;
        rField = records[static_cast<size_t>(iField)];
        rValue = FieldText(records, iField);
        return true;
    }

    // The attribute window's table shows more rows and columns than fit:
    // clicks on its scroll bars' tracks, where the object that the finder
    // picks out lies along the rows and the columns, until its centre shows.
    bool ScrollAttributes(const std::function<int(const std::vector<Record>&)>& find)
    {
        for (int i = 0; i < SCROLL_TRIES * 2; ++i)
        {
            const Shown window = ToolWindowShowing("Attributes  (");
            const std::vector<Record> records = Records(window.body);
            const int iTarget = find(records);
            const int iTable =
                FindRecord(records, [](const Record& record) { return record.classID == TABLE_VIEW_CLASS; });
            const int iViewport =
                FindRecord(records, [&](const Record& record) { return record.parent == iTable; }, iTable);
            const int iContent =
                FindRecord(records, [&](const Record& record) { return record.parent == iViewport; }, iViewport);
            if (iTarget < 0 || iTable < 0 || iViewport < 0 || iContent < 0)
                return false;
            const Record& viewport = records[static_cast<size_t>(iViewport)];
            const Record& content = records[static_cast<size_t>(iContent)];
            const Point centre = At(window, records[static_cast<size_t>(iTarget)], true);
            const Point corner = At(window, viewport);
            // The column titles stand over the viewport's top rows: a row
            // behind them is out of view for a click.
            float fTop = corner.y;
            for (const Record& record : records)
            {
                if (record.classID != HEADER_CLASS)
                    continue;
                const Point place = At(window, record);
                if (place.y <= corner.y && place.y + record.height > fTop &&
                    place.x < corner.x + viewport.width && place.x + record.width > corner.x)
                    fTop = place.y + record.height;
            }
            const bool bAcross = centre.x > corner.x && centre.x < corner.x + viewport.width;
            const bool bAlong = centre.y > fTop && centre.y < corner.y + viewport.height;
            if (bAcross && bAlong)
                return true;
            const int iBar = FindRecord(records, [&](const Record& record) {
                return record.classID == SCROLL_BAR_CLASS && record.parent == iTable &&
                       (record.height > record.width) == !bAlong;
            });
            const int iTrack = FindRecord(
                records, [&](const Record& record) { return record.classID == SLIDER_CLASS && record.parent == iBar; },
                iBar);
            if (iBar < 0 || iTrack < 0)
                return false;
            const Point trackPlace = At(window, records[static_cast<size_t>(iTrack)]);
            const Record& track = records[static_cast<size_t>(iTrack)];
            const Point contentPlace = At(window, content);
            if (!bAlong)
            {
                const float fAlong =
                    (centre.y - contentPlace.y - viewport.height / 2) / (content.height - viewport.height);
                ClickAt({trackPlace.x + track.width / 2,
                         trackPlace.y + TRACK_INSET + std::clamp(fAlong, 0.0f, 1.0f) * (track.height - 2 * TRACK_INSET)});
            }
            else
            {
                const float fAcross =
                    (centre.x - contentPlace.x - viewport.width / 2) / (content.width - viewport.width);
                ClickAt({trackPlace.x + TRACK_INSET + std::clamp(fAcross, 0.0f, 1.0f) * (track.width - 2 * TRACK_INSET),
                         trackPlace.y + track.height / 2});
            }
        }
        return false;
    }

    // The dialog that a button of the attribute window opens, once it shows
    // the text; the button, picked out by the finder, is scrolled into view
    // and clicked.
    Shown OpenFromAttributes(const std::function<int(const std::vector<Record>&)>& find, const std::string& text)
    {
        if (!ScrollAttributes(find))
        {
            ADD_FAILURE() << "the attribute window's scroll bars do not bring the button into view";
            return Shown();
        }
        const Shown window = ToolWindowShowing("Attributes  (");
        const std::vector<Record> records = Records(window.body);
        ClickOn(window, records[static_cast<size_t>(find(records))]);
        return ShownWindowWith(text);
    }

    // The row of the attribute scrolled into view.
    bool ScrollToAttribute(const std::string& attribute)
    {
        return ScrollAttributes([&](const std::vector<Record>& records) { return FindText(records, attribute); });
    }

    // What the attribute window shows in the attribute's row: the first
    // text after its label (an input field's text, a combo box's choice).
    std::string AttributeShown(const std::string& attribute)
    {
        const std::vector<Record> records = Records(ToolWindowShowing("Attributes  (").body);
        const int iLabel = FindText(records, attribute);
        if (iLabel < 0)
            return std::string();
        const int iValue =
            FindRecord(records, [](const Record& record) { return !record.text.empty(); }, iLabel);
        return iValue < 0 ? std::string() : records[static_cast<size_t>(iValue)].text;
    }

    // The hierarchy window's row of the object by its ID name: the name, and
    // for a composite the number of its children after it.
    static int HierarchyRow(const std::vector<Record>& records, const std::string& name)
    {
        return FindRecord(records, [&](const Record& record) {
            return record.text == name || record.text.rfind(name + " (", 0) == 0;
        });
    }

    // The hierarchy window shows the control selected: its row in a colour
    // of its own, the other rows (the dialog's and the other control's) in
    // one colour.
    bool HierarchySelects(int iControlID)
    {
        const Shown window = ToolWindowSaying("Object Hierarchy");
        const std::vector<Record> records = Records(window.body);
        std::string selected;
        std::set<std::string> others;
        for (const auto& [id, name] : m_Names)
        {
            const int iRow = HierarchyRow(records, name);
            if (iRow < 0)
                return false;
            const std::string& colour = records[static_cast<size_t>(iRow)].textColour;
            if (id == iControlID)
                selected = colour;
            else
                others.insert(colour);
        }
        const int iDialogRow = FindRecord(records, [](const Record& record) {
            return record.text.rfind("DIALOG_1", 0) == 0;
        });
        if (iDialogRow >= 0)
            others.insert(records[static_cast<size_t>(iDialogRow)].textColour);
        return !selected.empty() && others.size() == 1 && others.count(selected) == 0;
    }

    // After an edit, an undo or a redo: the canvas shows the control's value,
    // the attribute window shows the control and the value, the hierarchy
    // window the control selected. Empty when they agree, else which does
    // not.
    std::string Disagreement(int iControlID, const std::string& attribute, const std::string& shown,
                             const std::function<bool(const Shown&)>& canvasShows)
    {
        const Shown control = Json(iControlID);
        if (!canvasShows(control))
            return "the canvas shows the " + control.className + " otherwise";
        if (ToolWindowShowing("Attributes  (" + control.className + ")").body.empty())
            return "the attribute window does not show the " + control.className;
        if (AttributeShown(attribute) != shown)
            return "the attribute window shows " + AttributeShown(attribute);
        if (!HierarchySelects(iControlID))
            return "the hierarchy window does not show the " + control.className + " selected";
        return std::string();
    }

    // Undone and redone through the Edit menu: after each the three windows
    // agree on the value.
    void UndoAndRedo(int iControlID, const std::string& attribute, const std::string& before,
                     const std::string& after, const std::function<bool(const Shown&, bool)>& canvasShows)
    {
        std::string disagreement;
        const auto agree = [&](bool bEdited) {
            return Eventually([&] {
                disagreement = Disagreement(iControlID, attribute, bEdited ? after : before,
                                            [&](const Shown& control) { return canvasShows(control, bEdited); });
                return disagreement.empty();
            });
        };
        ASSERT_TRUE(agree(true)) << "after " << after << " was typed into " << attribute << ": " << disagreement;
        ChooseMenu("Edit", "Undo");
        ASSERT_TRUE(agree(false)) << "after Edit > Undo of " << attribute << " (back to " << before
                                  << "): " << disagreement;
        ChooseMenu("Edit", "Redo");
        ASSERT_TRUE(agree(true)) << "after Edit > Redo of " << attribute << " (" << after << " again): " << disagreement;
    }

    // Selected by a click on the canvas, as the attribute window shows.
    void SelectOnCanvas(int iControlID)
    {
        Shown canvas;
        Record control;
        ASSERT_TRUE(Locate(iControlID, canvas, control)) << "the canvas does not show control " << iControlID;
        const Point place = At(canvas, control, true);
        ClickOn(canvas, control);
        std::string shown;
        ASSERT_TRUE(Eventually([&] {
            shown = AttributeShown("ObjectID");
            return !ToolWindowShowing("Attributes  (" + Json(iControlID).className + ")").body.empty() &&
                   shown == m_Names[iControlID];
        })) << "a click on control " << iControlID << " (" << m_Names[iControlID]
            << ") at " << place.x << "," << place.y << " does not show it in the attribute window, which shows \""
            << shown << "\"; the canvas shows" << PlacesNear(canvas, control);
    }

    // The controls beside the control on the canvas, with their places.
    std::string PlacesNear(const Shown& canvas, const Record& control) const
    {
        const std::vector<Record> records = Records(canvas.body);
        const int iControl = FindRecord(records, [&](const Record& record) { return record.id == control.id; });
        std::ostringstream places;
        for (const Record& other : records)
        {
            if (iControl < 0 || other.parent != records[static_cast<size_t>(iControl)].parent)
                continue;
            const Point corner = At(canvas, other);
            places << " " << other.id << " at " << corner.x << "," << corner.y << " (" << other.width << " x "
                   << other.height << ")";
        }
        return places.str();
    }

    // The characters of a UTF-8 text: its bytes that start one.
    static size_t CharactersIn(const std::string& text)
    {
        return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
        }));
    }

    // Clears the field the way a user does (to its end, then backspace over
    // what it shows) and types the text.
    void Retype(const Shown& window, const Record& field, size_t shownLength, const std::string& text)
    {
        ClickOn(window, field);
        PressKey(GK_END);
        for (size_t i = shownLength; i > 0; --i)
            PressKey(GK_BACKSPACE);
        Send("string:" + text);
    }

    // The button's text typed into its row of the attribute window.
    void EditButtonText()
    {
        SelectOnCanvas(m_iButtonID);
        ASSERT_FALSE(HasFatalFailure());
        Shown window;
        Record field;
        std::string before;
        ASSERT_TRUE(ScrollToAttribute("Text")) << "the attribute window's scroll bar does not bring the row "
                                                  "\"Text\" into view";
        ASSERT_TRUE(AttributeField("Text", window, field, before)) << "the attribute window shows no button text";
        Retype(window, field, before.size(), EDITED_LABEL);
        PressKey(GK_ACTION);
        UndoAndRedo(m_iButtonID, "Text", before, EDITED_LABEL, [&](const Shown& button, bool bEdited) {
            return FindText(Records(button.body), bEdited ? EDITED_LABEL : before) >= 0;
        });
    }

    // The text field's colour typed into the colour dialog that its row of
    // the attribute window opens.
    void EditTextColour()
    {
        SelectOnCanvas(m_iTextID);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ScrollToAttribute("TextColorStandard"))
            << "the attribute window's scroll bar does not bring the row \"TextColorStandard\" into view";
        const std::string before = AttributeShown("TextColorStandard");
        ASSERT_EQ(before.rfind("0x", 0), 0u) << "the attribute window shows no text colour";
        const auto chooser = [&](const std::vector<Record>& records) {
            return FindRecord(
                records, [&](const Record& record) { return record.classID == BUTTON_CLASS && Says(record, "V"); },
                FindText(records, "TextColorStandard"));
        };
        const Shown dialog = OpenFromAttributes(chooser, "Add to Recent");
        ASSERT_FALSE(dialog.body.empty()) << "the text colour's button for the colour dialog";
        const std::vector<Record> fields = Records(dialog.body);
        const int iValue = FieldAfter(fields, "Value");
        ASSERT_GE(iValue, 0) << "the colour dialog has no value field";
        Retype(dialog, fields[static_cast<size_t>(iValue)], FieldText(fields, iValue).size(), EDITED_COLOUR);
        ClickButton(dialog, "OK");
        ASSERT_TRUE(Eventually([&] { return Json(dialog.id).bInvisible; })) << "the colour dialog stays open";
        UndoAndRedo(m_iTextID, "TextColorStandard", before, EDITED_COLOUR, [&](const Shown& text, bool bEdited) {
            const std::vector<Record> shown = Records(text.body);
            return !shown.empty() &&
                   (shown.front().textColour == std::to_string(EDITED_COLOUR_VALUE)) == bEdited;
        });
    }

    // The canvas and the attribute window agree on the selected control's
    // x position.
    bool ShowsX(int iControlID, float fX)
    {
        Shown window;
        Record field;
        std::string value;
        return Json(iControlID).x == fX && AttributeField("XPos", window, field, value) && !value.empty() &&
               std::stof(value) == fX;
    }

    // The selected text field's x position typed into the attribute
    // window, then undone and redone through the Edit menu.
    void EditAttribute()
    {
        if (m_iTextID == 0)
            GTEST_SKIP() << "no control to edit: the drags of step 3 were skipped";
        const float fDropped = Json(m_iTextID).x;
        Shown window;
        Record field;
        std::string value;
        if (!AttributeField("XPos", window, field, value))
            GTEST_SKIP() << "program fault: the attribute window's rows are drawn by its table view, and no "
                            "\"json:\" reply shows them (only the table's row height)";
        ASSERT_FALSE(value.empty());
        EXPECT_EQ(std::stof(value), fDropped) << "the attribute window and the canvas disagree";
        Retype(window, field, value.size(), std::to_string(static_cast<int>(EDITED_X)));
        PressKey(GK_ACTION);
        ASSERT_TRUE(Eventually([&] { return ShowsX(m_iTextID, EDITED_X); }))
            << "the typed x position does not move the text field";
        ChooseMenu("Edit", "Undo");
        ASSERT_TRUE(Eventually([&] { return ShowsX(m_iTextID, fDropped); })) << "Edit > Undo does not move it back";
        ChooseMenu("Edit", "Redo");
        ASSERT_TRUE(Eventually([&] { return ShowsX(m_iTextID, EDITED_X); })) << "Edit > Redo does not move it again";
    }

    // ---- The ID mode, the clipboard, the text field's size, the history ----

    // The object the window shows the text on: a click on it.
    void ClickText(const Shown& window, const std::string& text)
    {
        const std::vector<Record> records = Records(window.body);
        const int iAt = FindText(records, text);
        ASSERT_GE(iAt, 0) << "the window shows no \"" << text << "\"";
        ClickOn(window, records[static_cast<size_t>(iAt)]);
    }

    // File > Settings..., the project's page: "Generate a new ID" chosen for
    // the pasted object IDs; OK.
    void SetIDGenerationMode()
    {
        ChooseMenu("File", "Settings...");
        ASSERT_FALSE(HasFatalFailure());
        Shown dialog = ShownWindowWith("Project Settings");
        ASSERT_FALSE(dialog.body.empty());
        ClickText(dialog, "Project Settings");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] {
            dialog = Json(dialog.id);
            return FindText(Records(dialog.body), "Pasted object IDs:") >= 0;
        })) << "the settings' project page shows no choice for pasted object IDs";
        std::vector<Record> records = Records(dialog.body);
        const int iLabel = FindText(records, "Pasted object IDs:");
        const int iCombo = FindRecord(records, [](const Record& record) { return record.classID == COMBO_BOX_CLASS; },
                                      iLabel);
        ASSERT_GE(iCombo, 0) << "no combo box beside \"Pasted object IDs:\"";
        ChooseInComboBox(dialog, iCombo, "Generate a new ID");
        ASSERT_FALSE(HasFatalFailure());
        // The dialog is higher than the program's window: Return in its ID
        // rule field confirms it as its OK button does.
        dialog = Json(dialog.id);
        records = Records(dialog.body);
        const int iRule = FieldAfter(records, "ID rule:");
        ASSERT_GE(iRule, 0) << "the settings' project page shows no ID rule field";
        ClickOn(dialog, records[static_cast<size_t>(iRule)]);
        PressKey(GK_ACTION);
        ASSERT_TRUE(Eventually([&] { return Json(dialog.id).bInvisible; })) << "the settings dialog stays open";
        // The choice is the project's: the settings file holds it once saved.
    }

    // The text field selected on the canvas, Edit > Copy, Edit > Paste: the
    // copy lands in the dialog with an ID of its own, selected, and the
    // hierarchy window lists both; then its y position is typed, so that the
    // two lie apart.
    void CopyAndPasteText()
    {
        SelectOnCanvas(m_iTextID);
        ASSERT_FALSE(HasFatalFailure());
        const std::set<int> before = ChildIDs(m_iDialogID);
        ChooseMenu("Edit", "Copy");
        ASSERT_FALSE(HasFatalFailure());
        ChooseMenu("Edit", "Paste");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] { return ChildIDs(m_iDialogID).size() > before.size(); }))
            << "Edit > Paste put nothing into the dialog";
        for (int id : ChildIDs(m_iDialogID))
        {
            if (before.count(id) == 0)
                m_iPastedID = id;
        }
        const Shown pasted = Json(m_iPastedID);
        EXPECT_EQ(pasted.className, Json(m_iTextID).className) << "the pasted control";
        EXPECT_EQ(pasted.x, Json(m_iTextID).x) << "the copy keeps the original's place";
        // Selected, with a name of its own.
        std::string name;
        ASSERT_TRUE(Eventually([&] {
            name = AttributeShown("ObjectID");
            return !ToolWindowShowing("Attributes  (" + pasted.className + ")").body.empty() && !name.empty() &&
                   name != m_Names[m_iTextID];
        })) << "the attribute window shows the pasted text field as \"" << name << "\", the original is \""
            << m_Names[m_iTextID] << "\"";
        m_Names[m_iPastedID] = name;
        ASSERT_TRUE(Eventually([&] { return HierarchySelects(m_iPastedID); }))
            << "the hierarchy window does not list the copy " << name << " selected beside the original";
        Shown window;
        Record field;
        std::string value;
        ASSERT_TRUE(ScrollToAttribute("YPos")) << "the attribute window does not bring \"YPos\" into view";
        ASSERT_TRUE(AttributeField("YPos", window, field, value)) << "the attribute window shows no y position";
        Retype(window, field, value.size(), std::to_string(static_cast<int>(PASTED_Y)));
        PressKey(GK_ACTION);
        ASSERT_TRUE(Eventually([&] { return Json(m_iPastedID).y == PASTED_Y; }))
            << "the copy's typed y position does not move it";
    }

    // The value typed into the attribute's field of the attribute window,
    // Return, once it is scrolled into view; true once the canvas shows it.
    bool TypeAttribute(const std::string& attribute, const std::string& value,
                       const std::function<bool(const Shown&)>& canvasShows)
    {
        Shown window;
        Record field;
        std::string before;
        if (!ScrollToAttribute(attribute) || !AttributeField(attribute, window, field, before))
        {
            ADD_FAILURE() << "the attribute window does not bring \"" << attribute << "\" into view";
            return false;
        }
        Retype(window, field, before.size(), value);
        // The keys are played one a turn; Return would drop those not played
        // yet.
        std::string shown;
        if (!Eventually([&] { return AttributeField(attribute, window, field, shown) && shown == value; }))
        {
            ADD_FAILURE() << "typed \"" << value << "\" into " << attribute << ", the field shows \"" << shown << "\"";
            return false;
        }
        PressKey(GK_ACTION);
        const bool bShown = Eventually([&] { return canvasShows(Json(m_iPastedID)); });
        EXPECT_TRUE(bShown) << value << " typed into " << attribute << " does not reach the canvas";
        return bShown;
    }

    // The copy's text, x position, width and height typed into the
    // attribute window: the canvas shows the text field at that size, and
    // its text area grows with it, as a drag of its corner would make it.
    void EditTextSize()
    {
        SelectOnCanvas(m_iPastedID);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(TypeAttribute("Text", SIZED_TEXT, [](const Shown& copy) {
            return FindRecord(Records(copy.body), [](const Record& record) { return record.text == SIZED_TEXT; }) >= 0;
        }));
        ASSERT_TRUE(TypeAttribute("XPos", std::to_string(static_cast<int>(SIZED_X)),
                                  [](const Shown& copy) { return copy.x == SIZED_X; }));
        ASSERT_TRUE(TypeAttribute("Width", std::to_string(static_cast<int>(SIZED_WIDTH)),
                                  [](const Shown& copy) { return copy.width == SIZED_WIDTH; }));
        ASSERT_TRUE(TypeAttribute("Height", std::to_string(static_cast<int>(SIZED_HEIGHT)),
                                  [](const Shown& copy) { return copy.height == SIZED_HEIGHT; }));
        // The attribute window shows the text area the control has now.
        const Shown copy = Json(m_iPastedID);
        EXPECT_EQ(AttributeShown("TextWidth"), std::to_string(static_cast<int>(Number(copy.body, "TextWidth"))) + ".000000");
        EXPECT_GT(Number(copy.body, "TextWidth"), TEMPLATE_TEXT_WIDTH)
            << "the text area keeps the template's width in a text field " << copy.width << " wide";
        EXPECT_GT(Number(copy.body, "TextHeight"), TEMPLATE_TEXT_HEIGHT)
            << "the text area keeps the template's height in a text field " << copy.height << " high";
    }

    // Windows > Project history: its entries name what each change did; a
    // click on the entry before the copy's width was typed takes the copy
    // back, a click on the last entry forward to where it was.
    void ClickHistory()
    {
        ChooseMenu("Windows", "Project history");
        ASSERT_FALSE(HasFatalFailure());
        Shown history = ShownWindowWith("Project History");
        ASSERT_FALSE(history.body.empty());
        const std::string widthEntry = m_Names[m_iPastedID] + ": Width";
        std::vector<Record> records = Records(history.body);
        const auto isEntry = [](const Record& record) { return record.classID == LIST_ITEM_CLASS && !record.text.empty(); };
        std::vector<int> entries;
        for (int i = FindRecord(records, isEntry); i >= 0; i = FindRecord(records, isEntry, i))
            entries.push_back(i);
        const auto widthAt = std::find_if(entries.begin(), entries.end(), [&](int i) {
            return records[static_cast<size_t>(i)].text.rfind(widthEntry, 0) == 0;
        });
        ASSERT_TRUE(widthAt != entries.end() && widthAt != entries.begin())
            << "the project history names no \"" << widthEntry << "\" after an earlier entry";
        ClickOn(history, records[static_cast<size_t>(*(widthAt - 1))]);
        ASSERT_TRUE(Eventually([&] { return Json(m_iPastedID).width == TEMPLATE_TEXT_WIDTH; }))
            << "a click on the entry before \"" << widthEntry << "\" does not take the copy back to its width";
        history = Json(history.id);
        records = Records(history.body);
        ClickOn(history, records[static_cast<size_t>(entries.back())]);
        ASSERT_TRUE(Eventually([&] {
            const Shown copy = Json(m_iPastedID);
            return copy.width == SIZED_WIDTH && copy.height == SIZED_HEIGHT;
        })) << "a click on the last entry does not bring the copy's size back";
        // Closed by its title bar's button, the history leaves the canvas
        // free.
        // It is the right-most button of the title bar.
        const std::vector<Record> now = Records(Json(history.id).body);
        int iClose = -1;
        for (int i = FindRecord(now, [](const Record& record) { return record.classID == BUTTON_CLASS; }); i >= 0;
             i = FindRecord(now, [](const Record& record) { return record.classID == BUTTON_CLASS; }, i))
        {
            const Record& button = now[static_cast<size_t>(i)];
            if (button.top + button.y - now.front().y < TITLE_BAR_HEIGHT &&
                (iClose < 0 || button.left + button.x > now[static_cast<size_t>(iClose)].left + now[static_cast<size_t>(iClose)].x))
                iClose = i;
        }
        ASSERT_GE(iClose, 0) << "the project history has no close button";
        ClickOn(history, now[static_cast<size_t>(iClose)]);
        ASSERT_TRUE(Eventually([&] { return Json(history.id).bInvisible; })) << "the project history stays open";
    }

    // The combo box's arrow opens its list; a click on the entry chooses it,
    // and the box shows it.
    void ChooseInComboBox(const Shown& window, int iCombo, const std::string& entry)
    {
        const std::vector<Record> records = Records(window.body);
        const int iArrow = FindRecord(records, [&](const Record& record) {
            return record.classID == BUTTON_CLASS && records[static_cast<size_t>(record.parent)].parent == iCombo;
        }, iCombo);
        ASSERT_GE(iArrow, 0) << "the combo box has no arrow";
        ClickOn(window, records[static_cast<size_t>(iArrow)]);
        Shown open;
        ASSERT_TRUE(Eventually([&] {
            open = Json(window.id);
            return FindText(Records(open.body), entry) >= 0;
        })) << "the combo box's list shows no \"" << entry << "\"";
        ClickText(open, entry);
        ASSERT_TRUE(Eventually([&] {
            const std::vector<Record> now = Records(Json(window.id).body);
            const int iShown = FindRecord(now, [&](const Record& record) { return record.text == entry; });
            return iShown >= 0;
        })) << "the combo box does not show \"" << entry << "\" once chosen";
    }

    // Saved through the menu: the project's dialog file holds the dialog
    // with its controls.
    void Save()
    {
        ChooseMenu("File", "Save project");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] { return !MenuEntryOffered("File", "Save project"); }))
            << "File > Save project stays offered after the save";
        const std::string dialogs = ReadFile(ProjectFolder() / (std::string(PROJECT_NAME) + "_dialogs.xml"));
        EXPECT_NE(dialogs.find(DIALOG_NAME), std::string::npos) << "the dialog list file lacks " << DIALOG_NAME;
        // The dialog's file holds every control placed on it, by its class
        // and its place.
        const std::string saved = ReadFile(ProjectFolder() / (std::string(DIALOG_NAME) + ".xml"));
        EXPECT_NE(saved.find("<ObjectID>DIALOG_1</ObjectID>"), std::string::npos) << "the dialog's file";
        for (int id : {m_iButtonID, m_iTextID})
        {
            if (id == 0)
                continue;
            const Shown control = Json(id);
            const size_t at = saved.find("<" + control.className + ">");
            ASSERT_NE(at, std::string::npos) << "the saved dialog lacks the " << control.className;
            EXPECT_NE(saved.find("<XPos>" + std::to_string(control.x) + "</XPos>", at), std::string::npos)
                << "the saved " << control.className << " is not at x " << control.x;
        }
    }

    // The control of the class at the place it was shown before, among the
    // objects of the dialog that begins at the index of the canvas's
    // records; its new object ID, or 0.
    static int FindAgain(const std::vector<Record>& canvas, int iDialog, const Shown& before)
    {
        const std::vector<Record> shown = Records(before.body);
        if (iDialog < 0 || shown.empty())
            return 0;
        const size_t dialogIndent = canvas[static_cast<size_t>(iDialog)].indent;
        for (size_t i = static_cast<size_t>(iDialog) + 1; i < canvas.size() && canvas[i].indent > dialogIndent; ++i)
        {
            const Record& record = canvas[i];
            if (record.id != 0 && record.classID == shown.front().classID && record.x == before.x &&
                record.y == before.y && record.width == before.width && record.height == before.height)
                return record.id;
        }
        return 0;
    }

    // The three controls placed, as the canvas shows them now.
    std::vector<std::pair<int*, Shown>> ShownControls()
    {
        std::vector<std::pair<int*, Shown>> controls;
        for (int* pID : {&m_iButtonID, &m_iTextID, &m_iPastedID, &m_iImageID})
            if (*pID != 0)
                controls.emplace_back(pID, Json(*pID));
        return controls;
    }

    // The dialog and the controls of a reopened project found on the canvas
    // again by their class and place, with the IDs (and the ID names) the
    // program gave them now.
    void FindControlsAgain(const Shown& dialogBefore, const std::vector<std::pair<int*, Shown>>& controls,
                           const std::map<int, std::string>& names)
    {
        m_Canvas = ToolWindowShowing(std::string(DIALOG_NAME) + " / ");
        const std::vector<Record> canvas = Records(m_Canvas.body);
        const int iDialog = FindRecord(canvas, [&](const Record& record) {
            return record.id != 0 && record.classID == COMPOSITE_CLASS && record.width == dialogBefore.width &&
                   record.height == dialogBefore.height;
        });
        ASSERT_GE(iDialog, 0) << "the canvas shows no dialog of " << dialogBefore.width << " x "
                              << dialogBefore.height;
        m_iDialogID = canvas[static_cast<size_t>(iDialog)].id;
        for (const auto& [pID, before] : controls)
        {
            const int iAgain = FindAgain(canvas, iDialog, before);
            EXPECT_NE(iAgain, 0) << "the reopened dialog shows no " << before.className << " at " << before.x << ","
                                 << before.y << " (" << before.width << " x " << before.height << ")";
            const auto name = names.find(*pID);
            if (name != names.end())
                m_Names[iAgain] = name->second;
            *pID = iAgain;
        }
    }

    // Quit through the menu and started again with the same home: the new
    // run's objects are looked for afresh.
    // The program started again after its run ended, found anew from its
    // first reply on.
    void StartAgain()
    {
        m_iNextID = 1;
        m_iLargestID = 1;
        m_Found.clear();
        m_ToolWindows.clear();
        m_ToolPlaces.clear();
        m_Names.clear();
        ASSERT_TRUE(Restart());
        Start();
    }

    // The tool windows as the designer leaves them.
    std::map<int, Point> ShownToolWindowSizes()
    {
        std::map<int, Point> sizes;
        for (int id : m_ToolWindows)
        {
            const Shown window = Json(id);
            if (!window.bInvisible)
                sizes[id] = {window.width, window.height};
        }
        return sizes;
    }
    // The next start lays the tool windows out as they were left.
    void ExpectToolWindowSizes(const std::map<int, Point>& sizes)
    {
        for (const auto& [id, size] : sizes)
        {
            const Shown window = Json(id);
            EXPECT_FALSE(window.bInvisible) << "tool window " << id << " is gone after the restart";
            EXPECT_NEAR(window.width, size.x, 1.0f) << "the width of tool window " << id << " after the restart";
            EXPECT_NEAR(window.height, size.y, 1.0f) << "the height of tool window " << id << " after the restart";
        }
    }

    void QuitAndStartAgain()
    {
        QuitThroughTheMenu();
        ASSERT_FALSE(HasFatalFailure());
        StartAgain();
    }

    // Quit through the menu, started again with the same home, the project
    // opened through File > Recent projects: the canvas shows the dialog
    // with its controls where they were, with the values typed and the
    // image chosen. A new run gives its objects new IDs: the controls are
    // found again by their class and place, and their ID names checked.
    void CloseAndReopen()
    {
        const Shown dialogBefore = Json(m_iDialogID);
        const std::vector<std::pair<int*, Shown>> controls = ShownControls();
        const std::map<int, std::string> names = m_Names;
        const std::map<int, Point> windowSizes = ShownToolWindowSizes();
        QuitAndStartAgain();
        ASSERT_FALSE(HasFatalFailure());
        ExpectToolWindowSizes(windowSizes);
        ASSERT_TRUE(ToolWindowShowing(std::string(DIALOG_NAME) + " / ").body.empty())
            << "the new run shows the project before it is opened";
        ChooseSubmenu("File", "Recent projects", PROJECT_NAME);
        ASSERT_FALSE(HasFatalFailure());
        // The designer made the folder in the first run: it is trusted to
        // bring code of its own, and the reopen asks nothing.
        ASSERT_TRUE(Eventually([&] { return !ToolWindowShowing(std::string(DIALOG_NAME) + " / ").body.empty(); }))
            << "File > Recent projects > " << PROJECT_NAME << " does not show " << DIALOG_NAME << " on the canvas";
        EXPECT_TRUE(Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.empty())
            << "the reopen of the project the designer made asks a question";
        // Nothing asked, the road goes on as soon as the open's progress
        // window, which holds the input while it shows, has gone.
        ASSERT_TRUE(Eventually([&] { return Json(qev::ProgressDialog::DIALOG_ID).bInvisible; }))
            << "the open's progress window stays up";
        EXPECT_FALSE(ToolWindowShowing(DIALOG_NAME).body.empty()) << "the dialog list does not show " << DIALOG_NAME;

        FindControlsAgain(dialogBefore, controls, names);
        ASSERT_FALSE(HasFailure());

        // What was typed and chosen, on the canvas.
        EXPECT_GE(FindText(Records(Json(m_iButtonID).body), EDITED_LABEL), 0)
            << "the reopened button does not show \"" << EDITED_LABEL << "\"";
        const Shown text = Json(m_iTextID);
        EXPECT_EQ(text.x, EDITED_X) << "the reopened text field's x position";
        EXPECT_EQ(Records(text.body).front().textColour, std::to_string(EDITED_COLOUR_VALUE))
            << "the reopened text field's colour is not " << EDITED_COLOUR;
        const Shown image = Json(m_iImageID);
        EXPECT_EQ(static_cast<int>(Number(image.body, "ImageID")), m_iImageResource)
            << "the reopened image control's image ID";
        // Their ID names and the image's, in the attribute window.
        for (const auto& [pID, before] : controls)
        {
            SelectOnCanvas(*pID);
            ASSERT_FALSE(HasFatalFailure()) << "the reopened " << before.className << " by its ID name";
        }
        EXPECT_EQ(AttributeShown("ImageID"), IMAGE_NAME) << "the reopened image control's image";
    }

    // ---- A control of parts, clicked, dragged and renamed ----

    // The records of the reply that its own object holds directly.
    static size_t DirectChildren(const Shown& shown)
    {
        const std::vector<Record> records = Records(shown.body);
        return static_cast<size_t>(
            std::count_if(records.begin(), records.end(), [](const Record& record) { return record.parent == 0; }));
    }

    // The attribute window's title, as it shows it.
    std::string AttributeTitle()
    {
        for (const Record& record : Records(ToolWindowShowing("Attributes").body))
        {
            if (record.text.rfind("Attributes", 0) == 0)
                return record.text;
        }
        return std::string();
    }

    // The record of the attribute window's reply that the finder picks out on
    // the attribute's row, beside its name; -1. A cell made anew (the ID's
    // after a rename) comes last in the reply, wherever its row is.
    int OnAttributeRow(const Shown& window, const std::string& attribute,
                       const std::function<bool(const Record&)>& fits)
    {
        const std::vector<Record> records = Records(window.body);
        const int iLabel = FindText(records, attribute);
        if (iLabel < 0)
            return -1;
        const Record& label = records[static_cast<size_t>(iLabel)];
        const float fTop = At(window, label).y;
        return FindRecord(records, [&](const Record& record) {
            const float fY = At(window, record).y;
            return fits(record) && fY >= fTop - 1.0f && fY < fTop + label.height;
        });
    }

    // Step 7g: a combo box, whose field and arrow are objects of their own,
    // dragged onto the dialog from the controls window; the dialog selected
    // by a click beside its controls; a click on the combo box's field
    // selects the combo box, and a drag from there moves it whole, its field
    // inside it. The button renamed in the Rename Object ID window that its
    // ObjectID row's list offers: the hierarchy window lists it by the new
    // name at once, selected.
    void ClickDragAndRenameTheComboBox()
    {
        // The controls window, found by its first group's title, shows only
        // the templates of its last search.
        if (m_iControlsID == 0)
            FindControlsWindow();
        ASSERT_FALSE(HasFatalFailure());
        const Point placed{COMBO_X, COMBO_Y};
        DragControl("Combobox", COMBO_BOX_CLASS, placed, m_iComboID);
        ASSERT_FALSE(HasFatalFailure());

        // The dialog selected first, by a click on its row of the hierarchy
        // window (a click on the canvas beside the controls selects none),
        // the pointer brought there first as a user's hand does (a press
        // that no move brought into the window's rows selects no row).
        const Shown hierarchy = ToolWindowSaying("Object Hierarchy");
        const std::vector<Record> rows = Records(hierarchy.body);
        const int iDialogRow =
            FindRecord(rows, [](const Record& record) { return record.text.rfind("DIALOG_1", 0) == 0; });
        ASSERT_GE(iDialogRow, 0) << "the hierarchy window shows no row of the dialog";
        PointAt(At(hierarchy, rows[static_cast<size_t>(iDialogRow)], true));
        ClickOn(hierarchy, rows[static_cast<size_t>(iDialogRow)]);
        const std::string comboTitle = "Attributes  (" + Json(m_iComboID).className + ")";
        ASSERT_TRUE(Eventually([&] {
            const std::string title = AttributeTitle();
            return title.rfind("Attributes  (", 0) == 0 && title != comboTitle;
        })) << "a click on the dialog's row does not select the dialog: the attribute window's title is \""
            << AttributeTitle() << "\"";

        // A click on the combo box's field, amid its left part.
        Shown canvas;
        Record combo;
        ASSERT_TRUE(Locate(m_iComboID, canvas, combo)) << "the canvas does not show the combo box";
        const Point field{At(canvas, combo).x + combo.width * FIELD_POINT, At(canvas, combo).y + combo.height / 2};
        const Shown comboBefore = Json(m_iComboID);
        const size_t uiDialogChildren = DirectChildren(Json(m_iDialogID));
        const size_t uiComboParts = Records(comboBefore.body).size();
        ClickAt(field);
        std::string shown;
        ASSERT_TRUE(Eventually([&] {
            shown = AttributeShown("ObjectID");
            return !ToolWindowShowing("Attributes  (" + comboBefore.className + ")").body.empty() &&
                   shown == m_Names[m_iComboID];
        })) << "a click on the combo box's field, the dialog selected, shows \"" << shown
            << "\" in the attribute window, not the combo box " << m_Names[m_iComboID];

        // Dragged by its field: the combo box moves, whole. The move counts
        // from the pointer's first place after the press, a
        // hand's first few pixels; the drop may snap to a guide line of the
        // other controls by up to the project's snap distance.
        const Point started{field.x + DRAG_START, field.y};
        const Point dropped{started.x + COMBO_MOVE_X, started.y + COMBO_MOVE_Y};
        Send("lbd:" + std::to_string(static_cast<int>(field.x)) + "," + std::to_string(static_cast<int>(field.y)));
        PointAt(started);
        PointAt(dropped);
        Send("lbu:" + std::to_string(static_cast<int>(dropped.x)) + "," + std::to_string(static_cast<int>(dropped.y)));
        ASSERT_TRUE(Eventually([&] {
            const Shown now = Json(m_iComboID);
            return std::abs(now.x - (comboBefore.x + COMBO_MOVE_X)) <= SNAP_DISTANCE &&
                   std::abs(now.y - (comboBefore.y + COMBO_MOVE_Y)) <= SNAP_DISTANCE;
        })) << "a drag from the combo box's field does not move the combo box from " << comboBefore.x << ","
            << comboBefore.y << " by " << COMBO_MOVE_X << "," << COMBO_MOVE_Y << "; it is at " << Json(m_iComboID).x
            << "," << Json(m_iComboID).y;
        EXPECT_EQ(DirectChildren(Json(m_iDialogID)), uiDialogChildren)
            << "the drag took a part out of the combo box into the dialog";
        EXPECT_EQ(Records(Json(m_iComboID).body).size(), uiComboParts) << "the dragged combo box's parts";

        // The button beside it renamed: the hierarchy window names a control
        // by its new ID at once.
        SelectOnCanvas(m_iButtonID);
        ASSERT_FALSE(HasFatalFailure());
        RenameInTheAttributeWindow(m_iButtonID, RENAMED_BUTTON);
    }

    // The selected control renamed: "<Rename Object ID...>" chosen in the
    // list of its ObjectID row, the new name typed into the Rename Object ID
    // window, OK. The hierarchy window lists it by the new name at once,
    // selected, and the attribute window shows the new name.
    void RenameInTheAttributeWindow(int iControlID, const std::string& name)
    {
        ASSERT_TRUE(ScrollToAttribute("ObjectID")) << "the attribute window does not bring \"ObjectID\" into view";
        const Shown attributes = ToolWindowShowing("Attributes  (");
        const std::vector<Record> records = Records(attributes.body);
        const int iCombo = OnAttributeRow(attributes, "ObjectID", [](const Record& record) {
            return record.classID == COMBO_BOX_CLASS;
        });
        ASSERT_GE(iCombo, 0) << "the attribute window's ObjectID row shows no list";
        const std::string oldName = FieldText(records, iCombo);
        EXPECT_EQ(oldName, m_Names[iControlID]) << "the attribute window's ObjectID";
        const int iArrow = FindRecord(records, [&](const Record& record) {
            return record.classID == BUTTON_CLASS && records[static_cast<size_t>(record.parent)].parent == iCombo;
        }, iCombo);
        ASSERT_GE(iArrow, 0) << "the ObjectID row's list has no arrow";
        ClickOn(attributes, records[static_cast<size_t>(iArrow)]);
        // The open list lies over the program's window, as wide as its
        // entries: the root's reply shows it.
        std::vector<Record> screen;
        int iEntry = -1;
        ASSERT_TRUE(Eventually([&] {
            screen = Screen();
            iEntry = FindRecord(screen, [&](const Record& record) {
                if (!Says(record, RENAME_ENTRY))
                    return false;
                for (int i = record.parent; i >= 0; i = screen[static_cast<size_t>(i)].parent)
                    if (screen[static_cast<size_t>(i)].height <= 0.0f)
                        return false;
                return true;
            });
            return iEntry >= 0;
        })) << "the ObjectID row's list does not open with \"" << RENAME_ENTRY << "\"";
        ClickAt(CentreOf(screen[static_cast<size_t>(iEntry)]));
        const Shown rename = ShownWindowWith("New name:");
        ASSERT_FALSE(rename.body.empty()) << "\"" << RENAME_ENTRY << "\" opens no Rename Object ID window";
        const int iName = FieldAfter(Records(rename.body), "New name:");
        ASSERT_GE(iName, 0) << "the Rename Object ID window has no field for the new name";
        ASSERT_TRUE(TypeIntoField(rename, iName, name)) << "the Rename Object ID window's new name";
        ClickButton(rename, "OK");
        ASSERT_TRUE(Eventually([&] { return Json(rename.id).bInvisible; }))
            << "the Rename Object ID window stays open";
        m_Names[iControlID] = name;
        ASSERT_TRUE(Eventually([&] { return HierarchySelects(iControlID); }))
            << "the hierarchy window does not list the renamed control as " << name << ", selected";
        EXPECT_LT(HierarchyRow(Records(ToolWindowSaying("Object Hierarchy").body), oldName), 0)
            << "the hierarchy window still lists the control's former name " << oldName;
        EXPECT_TRUE(Eventually([&] {
            return OnAttributeRow(ToolWindowShowing("Attributes  ("), "ObjectID",
                                  [&](const Record& record) { return record.text == name; }) >= 0;
        })) << "the attribute window's ObjectID row does not show " << name << " after the rename";
    }

    // ---- The Photoshop import ----

    // The document as a designer's tool writes it: layers of one colour, a
    // text layer whose engine data holds its text in UTF-16, the groups'
    // sections, the bottom-most layer first.
    std::filesystem::path WritePhotoshopFile() const
    {
        const auto layer = [](const std::string& name, const float (&place)[4]) {
            const auto at = [&](int i) { return static_cast<std::int32_t>(place[i]); };
            const std::int32_t width = at(2);
            const std::int32_t height = at(3);
            PsdBytes_t red(static_cast<size_t>(width * height), 0x20);
            PsdBytes_t green(red.size(), 0x80);
            PsdBytes_t blue(red.size(), 0xE0);
            return PsdPixelLayer(name, at(0), at(1), at(0) + width, at(1) + height,
                                 {PsdRawChannel(0, red), PsdRawChannel(1, green), PsdRawChannel(2, blue)});
        };
        // Escaped as the writers of engine data escape its parentheses.
        const std::u16string text = u"Gr\u00FC\u00DFe \u20AC (OK)";
        const std::string engineData = "\n\n<<\n\t/EngineDict\n\t<<\n\t\t/Editor << /Text (\xFE\xFF" +
                                       PsdEscapedUtf16Text(text) +
                                       ") >>\n\t\t/Rendered << /Shapes << /Children [ << /Cookie << /Photoshop << "
                                       "/BoxBounds [ 0.0 0.0 240.0 40.0 ] >> >> >> ] >> >>\n\t>>\n>>\n";
        PsdFileLayer_t title = PsdPixelLayer("title", 90, 95, 330, 145);
        title.blocks.push_back(PsdTypeToolBlock(engineData, PSD_TEXT_X, PSD_TEXT_Y));
        title.blocks.push_back(PsdUnicodeNameBlock(u"title"));
        PsdFileDocument_t document;
        document.width = PSD_WIDTH;
        document.height = PSD_HEIGHT;
        // Home, bottom-most: its CONT group, then its text above it.
        document.layers = {PsdEndOfGroup(),
                           PsdEndOfGroup(),
                           PsdEndOfGroup(),
                           layer("back_IMG", PSD_BUTTONS[1]),
                           PsdGroupLayer("back_BTN", 1),
                           PsdEndOfGroup(),
                           layer("ok_IMG", PSD_BUTTONS[0]),
                           PsdGroupLayer("ok_BTN", 1),
                           PsdGroupLayer("bar_CONT", 1),
                           title,
                           PsdGroupLayer(PSD_SECOND_DIALOG, 1, 0, 0, PSD_WIDTH, PSD_HEIGHT),
                           // Menu, top-most.
                           PsdEndOfGroup(),
                           layer("logo", PSD_LOGO),
                           PsdGroupLayer(PSD_FIRST_DIALOG, 1, 0, 0, PSD_WIDTH, PSD_HEIGHT)};
        const PsdBytes_t bytes = BuildPsdFile(document);
        const std::filesystem::path file = m_Folder / PSD_FILE;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // The dialog the canvas shows under its name, and its objects: the
    // records of the canvas and the index of the dialog's.
    bool CanvasDialog(const std::string& name, std::vector<Record>& rCanvas, int& rDialog)
    {
        const Shown canvas = ToolWindowShowing(name + " / ");
        if (canvas.body.empty())
            return false;
        rCanvas = Records(canvas.body);
        // The dialog lies inside the canvas's frame of its size: the
        // innermost composite of that size, but for the selection pane over
        // it, which is as large where the view is lower than the dialog.
        rDialog = -1;
        for (int i = -1; (i = FindRecord(rCanvas, [](const Record& record) {
                              return record.id != 0 && record.id != SELECTION_PANE_ID &&
                                     record.classID == COMPOSITE_CLASS && record.width == PSD_WIDTH &&
                                     record.height == PSD_HEIGHT;
                          }, i)) >= 0;)
            rDialog = i;
        return rDialog >= 0;
    }

    // What of the imported dialog is not shown at its place; empty when all
    // is: the buttons and the text field of Home, the logo of Menu, each
    // a child of its dialog.
    std::string ImportedDialogDiffers(const std::string& name)
    {
        std::vector<Record> canvas;
        int iDialog = -1;
        if (!CanvasDialog(name, canvas, iDialog))
            return "the canvas shows no dialog " + name + " of " + std::to_string(PSD_WIDTH) + " x " +
                   std::to_string(PSD_HEIGHT);
        const auto shownAt = [&](int iClassID, const float (&place)[4]) {
            return FindRecord(canvas, [&](const Record& record) {
                       return record.parent == iDialog && record.classID == iClassID && record.x == place[0] &&
                              record.y == place[1] && record.width == place[2] && record.height == place[3];
                   }) >= 0;
        };
        if (name == PSD_FIRST_DIALOG)
            return shownAt(IMAGE_CLASS, PSD_LOGO) ? std::string() : "no image at the logo's place";
        for (const auto& button : PSD_BUTTONS)
        {
            if (!shownAt(BUTTON_CLASS, button))
                return "no button at " + std::to_string(static_cast<int>(button[0])) + "," +
                       std::to_string(static_cast<int>(button[1]));
        }
        const int iText = FindRecord(canvas, [&](const Record& record) {
            return record.parent == iDialog && record.classID == TEXT_FIELD_CLASS && record.x == PSD_TEXT_X &&
                   record.y == PSD_TEXT_Y;
        });
        if (iText < 0)
            return "no text field at " + std::to_string(static_cast<int>(PSD_TEXT_X)) + "," +
                   std::to_string(static_cast<int>(PSD_TEXT_Y));
        // The text resource that holds the text, the same once reopened.
        const int iTextID = canvas[static_cast<size_t>(iText)].textID;
        if (iTextID <= 0)
            return "the text field shows no text resource";
        if (m_iImportedTextID == 0)
            m_iImportedTextID = iTextID;
        if (iTextID != m_iImportedTextID)
            return "the text field shows the text resource " + std::to_string(iTextID) + ", not " +
                   std::to_string(m_iImportedTextID);
        return std::string();
    }

    // Resources > Import Photoshop file...: the file typed into the import
    // window, OK there and in the processing window with its options as
    // they come; the success box. The canvas shows the dialog made last,
    // its objects where the document draws them; saved and reopened, both
    // dialogs show them so, and the project holds the text whole.
    void ImportPhotoshopFile()
    {
        const std::filesystem::path file = WritePhotoshopFile();
        ChooseMenu("Resources", "Import Photoshop file...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown window = ShownWindowWith("File:");
        ASSERT_FALSE(window.body.empty());
        std::vector<Record> records = Records(window.body);
        const int iField = FieldAfter(records, "File:");
        ASSERT_GE(iField, 0) << "the Photoshop import window has no file field";
        Retype(window, records[static_cast<size_t>(iField)], FieldText(records, iField).size(), file.string());
        ASSERT_TRUE(Eventually([&] { return FieldText(Records(Json(window.id).body), iField) == file.string(); }))
            << "the file field does not show the typed path";
        ClickButton(window, "OK");
        const Shown process = ShownWindowWith("Import images");
        ASSERT_FALSE(process.body.empty()) << "reading " << file << " shows no processing window";
        for (const char* name : {PSD_FIRST_DIALOG, PSD_SECOND_DIALOG})
            EXPECT_GE(FindText(Records(process.body), name), 0) << "the processing window lists no " << name;
        ClickButton(process, "OK");
        Shown box;
        ASSERT_TRUE(Eventually([&] {
            box = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            return box.body.find("Successfully imported.") != std::string::npos;
        })) << "the import ends without its success box: " << box.body.substr(0, 600);
        ClickButton(box, "OK");
        ASSERT_TRUE(Eventually([&] { return Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.empty(); }))
            << "the success box stays";
        std::string differs;
        ASSERT_TRUE(Eventually([&] { return (differs = ImportedDialogDiffers(PSD_SECOND_DIALOG)).empty(); }))
            << "after the import: " << differs;
        for (const char* name : {PSD_FIRST_DIALOG, PSD_SECOND_DIALOG})
            EXPECT_FALSE(ToolWindowSaying(name).body.empty()) << "the dialog list does not show " << name;

        // Saved: the dialogs' files, the text whole in the project's texts.
        ChooseMenu("File", "Save project");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] { return !MenuEntryOffered("File", "Save project"); }))
            << "File > Save project stays offered after the save";
        for (const char* name : {PSD_FIRST_DIALOG, PSD_SECOND_DIALOG})
            EXPECT_TRUE(std::filesystem::is_regular_file(ProjectFolder() / (std::string(name) + ".xml")))
                << "the saved project has no dialog file of " << name;
        bool bTextSaved = false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder()))
            bTextSaved = bTextSaved || (entry.is_regular_file() && entry.path().extension() != ".png" &&
                                        ReadFile(entry.path()).find(PSD_TEXT) != std::string::npos);
        EXPECT_TRUE(bTextSaved) << "no file of the saved project holds the text \"" << PSD_TEXT << "\"";

        // Reopened: each dialog, chosen in the dialog list, as it was.
        QuitAndStartAgain();
        ASSERT_FALSE(HasFatalFailure());
        ChooseSubmenu("File", "Recent projects", PROJECT_NAME);
        ASSERT_FALSE(HasFatalFailure());
        // A folder not yet trusted asks first.
        Shown trust;
        ASSERT_TRUE(Eventually([&] {
            trust = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            bool bShown = false;
            for (const char* name : {DIALOG_NAME, PSD_FIRST_DIALOG, PSD_SECOND_DIALOG})
                bShown = bShown || !ToolWindowShowing(std::string(name) + " / ").body.empty();
            return bShown || FindText(Records(trust.body), "Trust this project folder?") >= 0;
        })) << "File > Recent projects > " << PROJECT_NAME << " opens nothing";
        if (FindText(Records(trust.body), "Trust this project folder?") >= 0)
            ClickButton(trust, "Trust");
        for (const char* name : {PSD_FIRST_DIALOG, PSD_SECOND_DIALOG})
        {
            const Shown list = ToolWindowSaying(name);
            const std::vector<Record> listed = Records(list.body);
            const int iEntry = FindText(listed, name);
            ASSERT_GE(iEntry, 0) << "the reopened project's dialog list shows no " << name;
            // A table takes a click on the row the pointer rests on.
            PointAt(At(list, listed[static_cast<size_t>(iEntry)], true));
            ClickOn(list, listed[static_cast<size_t>(iEntry)]);
            ASSERT_TRUE(Eventually([&] { return (differs = ImportedDialogDiffers(name)).empty(); }))
                << "the reopened " << name << ", chosen in the dialog list: " << differs;
        }
    }

    // Resources > Export... on the program's window, lower than the dialog
    // is made: the dialog lies inside the window with its buttons whole,
    // its content scrolls above them; Escape ends it.
    void SeeTheExportDialogWhole()
    {
        ChooseMenu("Resources", "Export...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown dialog = ShownWindowWith("Export folder:");
        ASSERT_FALSE(dialog.body.empty());
        const Point corner = WindowPlace(dialog);
        EXPECT_TRUE(corner.x >= 0 && corner.y >= m_WorkArea.y && corner.x + dialog.width <= m_Screen.x &&
                    corner.y + dialog.height <= m_Screen.y)
            << "the export dialog at " << corner.x << "," << corner.y << " (" << dialog.width << " x "
            << dialog.height << ") reaches past the " << m_Screen.x << " x " << m_Screen.y << " program window";
        const std::vector<Record> records = Records(dialog.body);
        for (const char* pLabel : {"OK", "Cancel"})
        {
            const int iButton = FindRecord(
                records, [&](const Record& record) { return record.classID == BUTTON_CLASS && Says(record, pLabel); });
            ASSERT_GE(iButton, 0) << "the export dialog shows no button " << pLabel;
            const Record& button = records[static_cast<size_t>(iButton)];
            const Point place = At(dialog, button);
            EXPECT_TRUE(place.x >= corner.x && place.y >= corner.y &&
                        place.x + button.width <= corner.x + dialog.width &&
                        place.y + button.height <= corner.y + dialog.height && button.height >= 20.0f)
                << "the button " << pLabel << " at " << place.x << "," << place.y << " (" << button.width << " x "
                << button.height << ") is not whole inside the dialog";
        }
        EXPECT_GE(FindRecord(records, [](const Record& record) { return record.classID == SCROLL_VIEW_CLASS; }), 0)
            << "the export dialog's content does not scroll";
        PressKey(GK_ESCAPE);
        EXPECT_TRUE(Eventually([&] { return Json(dialog.id).bInvisible; })) << "Escape does not end the export dialog";
    }

    // Exported through Resources > Export...: the export folder typed into
    // its field (the first the Tab key reaches), Enter starts the export.
    void Export() { ExportInto(m_Folder / "export"); }

    // The field shows the folder of the project's last export, if any: the
    // Tab key takes the focus into it, End and backspaces clear it.
    void ExportInto(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        ChooseMenu("Resources", "Export...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown dialog = ShownWindowWith("Export folder:");
        ASSERT_FALSE(dialog.body.empty());
        const int iField = FieldAfter(Records(dialog.body), "Export folder:");
        ASSERT_GE(iField, 0) << "no export folder field";
        const std::string last = FieldText(Records(dialog.body), iField);
        PressKey(GK_TAB);
        PressKey(GK_END);
        for (size_t i = last.size(); i > 0; --i)
            PressKey(GK_BACKSPACE);
        Send("string:" + folder.string());
        ASSERT_TRUE(Eventually([&] { return FieldText(Records(Json(dialog.id).body), iField) == folder.string(); }))
            << "the export folder field does not show the typed folder";
        PressKey(GK_ACTION);
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(folder / "RavelrunConfig.xml"); }))
            << "the export wrote no player configuration into " << folder;
        EXPECT_TRUE(Eventually([&] { return Json(dialog.id).bInvisible; })) << "the export dialog stays open";
    }

    // The export that Resources > Export... ran ends in one box, which
    // names the folder it wrote; its OK button ends it.
    void ReadWhereTheExportWent() { ReadWhereTheExportWentTo(m_Folder / "export"); }

    void ReadWhereTheExportWentTo(const std::filesystem::path& exported)
    {
        const std::string folder = std::filesystem::weakly_canonical(exported).string();
        Shown box;
        std::string message;
        const bool bShown = Eventually([&] {
            box = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            for (const Record& record : Records(box.body))
                if (record.text.rfind("The project was exported to", 0) == 0)
                    message = record.text;
            return !message.empty();
        });
        ASSERT_TRUE(bShown) << "no box says where the export went: " << box.body.substr(0, 400);
        EXPECT_NE(message.find(folder), std::string::npos) << "the box names another folder: " << message;
        ClickButton(box, "OK");
        EXPECT_TRUE(Eventually([&] { return Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.empty(); }))
            << "OK does not end the box that says where the export went";
    }

    // The console took the export's log line by line, as the remote control reads its text: every line
    // stamped with the date and time, the export's start and finish in the order they were logged, and after
    // them the line that names the folder the project went to.
    void ReadTheExportInTheConsole()
    {
        constexpr int CONSOLE_TEXT_ID = 869;
        const std::string folder = std::filesystem::weakly_canonical(m_Folder / "export").string();
        const std::string key = "\"TextString\": \"";
        std::vector<std::string> lines;
        const auto exported = [&folder](const std::string& line) {
            return line.find("was exported successfully to") != std::string::npos &&
                   line.find(folder) != std::string::npos;
        };
        const bool bShown = Eventually([&] {
            const std::string body = Json(CONSOLE_TEXT_ID).body;
            const size_t at = body.rfind(key);
            lines.clear();
            if (at == std::string::npos)
                return false;
            // The text's lines, split at the written line feeds, up to the closing quote.
            std::string line;
            for (size_t i = at + key.size(); i < body.size() && body[i] != '"'; ++i)
            {
                if (body[i] == '\\' && i + 1 < body.size())
                {
                    const char escaped = body[++i];
                    if (escaped == 'n')
                    {
                        lines.push_back(line);
                        line.clear();
                    }
                    else
                        line += escaped;
                    continue;
                }
                line += body[i];
            }
            lines.push_back(line);
            return std::any_of(lines.begin(), lines.end(), exported);
        });
        ASSERT_TRUE(bShown) << "the console does not say where the export went (" << lines.size() << " lines)";
        static const std::regex STAMPED("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} (INFO|ERROR): .*");
        const size_t where = static_cast<size_t>(std::find_if(lines.begin(), lines.end(), exported) - lines.begin());
        const auto stepAt = [&lines, where](const char* step) {
            for (size_t i = 0; i < where; ++i)
                if (lines[i].find(std::string("INFO: Export Step: ") + step) != std::string::npos)
                    return i;
            return where;
        };
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].empty() || std::regex_match(lines[i], STAMPED))
                << "console line " << i << " is not stamped: " << lines[i];
        const size_t start = stepAt("Starting the export...");
        const size_t finish = stepAt("Finishing the export...");
        EXPECT_LT(start, finish) << "the console shows no start of the export before its finish";
        EXPECT_LT(finish, where) << "the console shows no finish of the export before the line that names its folder";
    }

    // File > Run simulation...: the dialog offers the start (its button has
    // the focus), Enter exports into the project's "temp" folder and starts
    // the editor's player there; the player runs until it is ended, so the
    // road ends it as the user would close it.
    void RunSimulation()
    {
        const std::filesystem::path temp = ProjectFolder() / "temp";
        ChooseMenu("File", "Run simulation...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown dialog = ShownWindowWith("Simulator:");
        ASSERT_FALSE(dialog.body.empty()) << "File > Run simulation... shows no run-simulation dialog";
        PressKey(GK_ACTION);
        const std::filesystem::path player = std::filesystem::path(QEV_PROGRAM).parent_path() / "Simulator" / "ravelrun";
        ChildProcess started;
        const bool bStarted = Eventually([&] {
            for (const ChildProcess& child : Children())
            {
                std::error_code notThere;
                if (!child.arguments.empty() && std::filesystem::equivalent(child.arguments.front(), player, notThere))
                {
                    started = child;
                    return true;
                }
            }
            return false;
        });
        EXPECT_TRUE(Eventually([&] { return Json(dialog.id).bInvisible; })) << "the run-simulation dialog stays open";
        EXPECT_TRUE(Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.empty())
            << "the simulation ended in a message box: "
            << Json(qev::MessageBoxCmd::BOX_WINDOW_ID).body.substr(0, 400);
        ASSERT_TRUE(bStarted) << "File > Run simulation... started no " << player;
        std::error_code error;
        EXPECT_TRUE(std::filesystem::equivalent(started.folder, temp, error))
            << "the player runs in " << started.folder << ", not in the export " << temp;
        // The simulation's export holds what Resources > Export... wrote for
        // the same project: the player configuration and the dialog's files.
        const std::filesystem::path exported = m_Folder / "export";
        int iFiles = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(exported))
        {
            const std::string name = entry.path().filename().string();
            // The files of the player's own run there are not the export's.
            if (!entry.is_regular_file() || name == "player.bmp" || name == "player_output.txt" ||
                entry.path().extension() == ".log")
                continue;
            ++iFiles;
            const std::filesystem::path copy = temp / std::filesystem::relative(entry.path(), exported);
            EXPECT_TRUE(std::filesystem::is_regular_file(copy) &&
                        (std::filesystem::file_size(copy) > 0) == (entry.file_size() > 0))
                << "the simulation's export has no " << copy;
        }
        EXPECT_GT(iFiles, 1) << "Resources > Export... wrote nothing to compare the simulation's export with";
        EXPECT_TRUE(std::filesystem::is_regular_file(temp / (std::string(DIALOG_NAME) + ".xml")))
            << "the simulation's export holds no " << DIALOG_NAME;
        ASSERT_TRUE(EndChild(started.pid)) << "the started player did not end on SIGTERM or SIGKILL";
    }

    // File > Settings..., the export's target page: the font back end
    // "RuneSet" and the font format "RUNESET_A4" chosen; File > Run
    // simulation... exports the fonts as RuneSet files into the project's
    // "temp" folder and starts the player there, which the road ends. The
    // export played: the player's screenshot holds the text field's text.
    // The two choices are taken back afterwards.
    void RunSimulationWithRuneSetFonts()
    {
#if defined(RAVELRUN_PROGRAM)
        const std::string program = RAVELRUN_PROGRAM;
#else
        GTEST_SKIP() << "this build has no player to play the export";
        const std::string program;
#endif
        // The two combo boxes chosen; what they showed before, back end
        // first.
        const auto chooseFonts = [this](const std::string& backEnd, const std::string& format) {
            std::vector<std::string> before;
            ChooseMenu("File", "Settings...");
            if (HasFatalFailure())
                return before;
            Shown dialog = ShownWindowWith("Export Settings");
            if (dialog.body.empty())
                return before;
            ClickText(dialog, "Export Settings");
            if (!Eventually([&] { return FindText(Records(Json(dialog.id).body), "Target") >= 0; }))
            {
                ADD_FAILURE() << "the settings' export page shows no \"Target\" tab";
                return before;
            }
            ClickText(Json(dialog.id), "Target");
            std::vector<Record> records;
            int iBackEnd = -1;
            int iFormat = -1;
            const bool bShown = Eventually([&] {
                dialog = Json(dialog.id);
                records = Records(dialog.body);
                const int iBackEndLabel = FindText(records, "Fonts:");
                const int iFormatLabel = iBackEndLabel < 0 ? -1 : FindText(records, "Fonts:", iBackEndLabel);
                const auto combo = [](const Record& record) { return record.classID == COMBO_BOX_CLASS; };
                iBackEnd = iBackEndLabel < 0 ? -1 : FindRecord(records, combo, iBackEndLabel);
                iFormat = iFormatLabel < 0 ? -1 : FindRecord(records, combo, iFormatLabel);
                return iBackEnd >= 0 && iFormat >= 0;
            });
            if (!bShown)
            {
                ADD_FAILURE() << "the settings' target page shows no font back end and font format";
                return before;
            }
            for (const int iCombo : {iBackEnd, iFormat})
            {
                const int iShown = FindRecord(records, [&](const Record& record) {
                    return record.indent > records[static_cast<size_t>(iCombo)].indent && !record.text.empty();
                }, iCombo);
                before.push_back(iShown < 0 ? std::string() : records[static_cast<size_t>(iShown)].text);
            }
            ChooseInComboBox(dialog, iBackEnd, backEnd);
            if (HasFatalFailure())
                return before;
            ChooseInComboBox(Json(dialog.id), iFormat, format);
            if (HasFatalFailure())
                return before;
            // Return in a field of the page confirms the dialog as its OK
            // button does.
            dialog = Json(dialog.id);
            records = Records(dialog.body);
            const int iField = FieldAfter(records, "ROM (bytes):");
            if (iField < 0)
            {
                ADD_FAILURE() << "the settings' target page shows no ROM field";
                return before;
            }
            ClickOn(dialog, records[static_cast<size_t>(iField)]);
            PressKey(GK_ACTION);
            EXPECT_TRUE(Eventually([&] { return Json(dialog.id).bInvisible; })) << "the settings dialog stays open";
            return before;
        };
        const std::vector<std::string> before = chooseFonts("RuneSet", "RUNESET_A4");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(before.size(), 2u);

        const std::filesystem::path temp = ProjectFolder() / "temp";
        ChooseMenu("File", "Run simulation...");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(ShownWindowWith("Simulator:").body.empty()) << "File > Run simulation... shows no dialog";
        PressKey(GK_ACTION);
        const std::filesystem::path player =
            std::filesystem::path(QEV_PROGRAM).parent_path() / "Simulator" / "ravelrun";
        pid_t started = -1;
        ASSERT_TRUE(Eventually([&] {
            for (const ChildProcess& child : Children())
            {
                std::error_code notThere;
                if (!child.arguments.empty() && std::filesystem::equivalent(child.arguments.front(), player, notThere))
                    started = child.pid;
            }
            return started != -1;
        })) << "File > Run simulation... started no " << player;
        ASSERT_TRUE(EndChild(started)) << "the started player did not end on SIGTERM or SIGKILL";
        std::vector<std::string> fonts;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp / "fonts"))
        {
            if (entry.path().extension() == ".bm4")
                fonts.push_back(entry.path().filename().string());
        }
        EXPECT_FALSE(fonts.empty()) << "the simulation's export holds no RuneSet font (.bm4) below " << temp;

        std::string output;
        const dialog_pictures::Picture picture =
            dialog_pictures::PlayedPicture(program, temp, PLAYER_RUN_MS, output, HANG_LIMIT_MS);
        ASSERT_GT(picture.width, 0) << output;
        const std::string log = ReadFile(temp / "Ravelrun.log");
        EXPECT_EQ(log.find("CFntWrapRuneSet::LoadFont"), std::string::npos) << log;
        const Shown text = Json(m_iTextID);
        const dialog_pictures::Box letters = picture.Find(
            EDITED_COLOUR_VALUE & 0xFFFFFFu, static_cast<int>(text.x) - PLACE_TOLERANCE,
            static_cast<int>(text.y) - PLACE_TOLERANCE, static_cast<int>(text.x + text.width) + PLACE_TOLERANCE,
            static_cast<int>(text.y + text.height) + PLACE_TOLERANCE);
        EXPECT_FALSE(letters.Empty()) << "the player shows no text in " << EDITED_COLOUR
                                      << " in the text field with RuneSet fonts";

        chooseFonts(before[0], before[1]);
    }

    // The player run on the export: its screenshot shows the dialog with
    // the button and the text field where the editor placed them, and the
    // whole dialog as the editor's canvas shows it.
    void PlayExport()
    {
#if defined(RAVELRUN_PROGRAM)
        const std::string program = RAVELRUN_PROGRAM;
#else
        GTEST_SKIP() << "this build has no player to play the export";
        const std::string program;
#endif
        using dialog_pictures::Box;
        using dialog_pictures::Near;
        using dialog_pictures::Picture;
        const std::filesystem::path folder = m_Folder / "export";
        std::string output;
        const Picture picture = dialog_pictures::PlayedPicture(program, folder, PLAYER_RUN_MS, output, HANG_LIMIT_MS);
        ASSERT_GT(picture.width, 0) << output;
        // The start dialog fills the player's screen from its top left
        // corner; the dialog's background, in its bottom right corner where no
        // control was placed.
        const uint32_t background = picture.At(picture.width - OUTSIDE, picture.height - OUTSIDE);
        for (int id : {m_iButtonID, m_iTextID})
        {
            const Shown control = Json(id);
            const int iLeft = static_cast<int>(control.x);
            const int iTop = static_cast<int>(control.y);
            const int iRight = iLeft + static_cast<int>(control.width);
            const int iBottom = iTop + static_cast<int>(control.height);
            bool bShown = false;
            // Only what lies on the screen counts.
            for (int y = iTop; y < std::min(iBottom, picture.height) && !bShown; ++y)
            {
                for (int x = iLeft; x < std::min(iRight, picture.width) && !bShown; ++x)
                    bShown = !Near(picture.At(x, y), background);
            }
            EXPECT_TRUE(bShown) << "the player shows no " << control.className << " at " << iLeft << "," << iTop;
            // Around it the dialog's background shows.
            EXPECT_TRUE(Near(picture.At(iLeft - OUTSIDE, (iTop + iBottom) / 2), background))
                << "the player shows the " << control.className << " left of " << iLeft;
            EXPECT_TRUE(Near(picture.At((iLeft + iRight) / 2, iTop - OUTSIDE), background))
                << "the player shows the " << control.className << " above " << iTop;
        }
        // The text in the colour typed, inside its field; the image's colour
        // from the image control's corner on.
        const Shown text = Json(m_iTextID);
        const Box letters = picture.Find(EDITED_COLOUR_VALUE & 0xFFFFFFu, static_cast<int>(text.x) - PLACE_TOLERANCE,
                                         static_cast<int>(text.y) - PLACE_TOLERANCE,
                                         static_cast<int>(text.x + text.width) + PLACE_TOLERANCE,
                                         static_cast<int>(text.y + text.height) + PLACE_TOLERANCE);
        EXPECT_FALSE(letters.Empty()) << "the player shows no text in " << EDITED_COLOUR << " in the text field at "
                                      << text.x << "," << text.y << " (" << text.width << " x " << text.height << ")";
        // The copy's text, longer than the template's text area, drawn whole
        // in the area that grew with the copy.
        if (m_iPastedID != 0)
        {
            const Shown copy = Json(m_iPastedID);
            const Box whole = picture.Find(EDITED_COLOUR_VALUE & 0xFFFFFFu, static_cast<int>(copy.x),
                                           static_cast<int>(copy.y), static_cast<int>(copy.x + copy.width),
                                           static_cast<int>(copy.y + copy.height));
            EXPECT_FALSE(whole.Empty()) << "the player shows no text in the pasted text field";
            EXPECT_GT(whole.right, copy.x + TEMPLATE_TEXT_WIDTH + PLACE_TOLERANCE)
                << "the player cuts the pasted text field's text where the template's text area ends";
            EXPECT_LT(whole.right, copy.x + copy.width - PLACE_TOLERANCE)
                << "the pasted text field's text reaches its right edge: it does not show whole";
        }
        const Shown image = Json(m_iImageID);
        const Box shown = picture.Find(IMAGE_COLOUR, static_cast<int>(image.x) - OUTSIDE * 4,
                                       static_cast<int>(image.y) - OUTSIDE * 4,
                                       static_cast<int>(image.x + image.width) + OUTSIDE * 4,
                                       static_cast<int>(image.y + image.height) + OUTSIDE * 4);
        EXPECT_FALSE(shown.Empty()) << "the player shows no image of the colour of " << IMAGE_FILE
                                    << " at the image control's place " << image.x << "," << image.y;
        if (!shown.Empty())
        {
            EXPECT_NEAR(shown.left, image.x, PLACE_TOLERANCE) << "the player's image begins at x " << shown.left;
            EXPECT_NEAR(shown.top, image.y, PLACE_TOLERANCE) << "the player's image begins at y " << shown.top;
            EXPECT_LE(shown.right, image.x + image.width + PLACE_TOLERANCE)
                << "the player's image reaches x " << shown.right;
            EXPECT_LE(shown.bottom, image.y + image.height + PLACE_TOLERANCE)
                << "the player's image reaches y " << shown.bottom;
        }
        ComparePlayerWithCanvas(picture, background);
    }

    // The saved project's dialog on the editor's canvas, as the editor's
    // screenshot of the canvas shows it, against the player's picture: the
    // part of the dialog the player's screen shows agrees.
    void ComparePlayerWithCanvas(const dialog_pictures::Picture& player, uint32_t background)
    {
        std::vector<dialog_pictures::PlacedControl> controls;
        dialog_pictures::Picture canvas;
        std::vector<std::string> log;
        {
            CanvasSession session(ProjectFolder().string(), PROJECT_NAME);
            canvas = session.DialogPicture(DIALOG_NAME, &controls);
            log = session.LogLines();
            log.insert(log.end(), session.Boxes().begin(), session.Boxes().end());
        }
        ASSERT_GT(canvas.width, 0) << "the editor's canvas shows no " << DIALOG_NAME << ":\n"
                                   << ::testing::PrintToString(log);
        const dialog_pictures::Agreement agreement = dialog_pictures::Compare(canvas, player, controls, background);
        std::cout << "the road's dialog on the canvas and in the player: " << agreement.Text() << "\n";
        EXPECT_GE(agreement.Share(), dialog_pictures::AGREEING_SHARE) << agreement.Text();
        EXPECT_TRUE(agreement.boxFaults.empty()) << agreement.Text();
    }

    // ---- The image control animated ----

    // The animation window's place on the screen, from the root's reply, as
    // Start finds the tool windows' places.
    Shown ShowAnimationWindow()
    {
        ChooseMenu("Windows", "Animations");
        Shown window;
        EXPECT_TRUE(Eventually([&] {
            window = Json(ANIMATION_WINDOW_ID);
            return !window.body.empty() && !window.bInvisible;
        })) << "Windows > Animations does not show the animation window";
        const std::vector<Record> all = Records(Json(ROOT_ID).body);
        const int iAt = FindRecord(all, [&](const Record& record) {
            return record.id == ANIMATION_WINDOW_ID && record.width == window.width;
        });
        if (iAt >= 0)
            m_ToolPlaces[ANIMATION_WINDOW_ID] = {all[static_cast<size_t>(iAt)].left + all[static_cast<size_t>(iAt)].x,
                                                 all[static_cast<size_t>(iAt)].top + all[static_cast<size_t>(iAt)].y};
        return Json(ANIMATION_WINDOW_ID);
    }

    // A click on the animation window's object with the ID.
    void ClickInAnimationWindow(int iObjectID)
    {
        const Shown window = Json(ANIMATION_WINDOW_ID);
        const std::vector<Record> records = Records(window.body);
        const int iAt = FindRecord(records, [&](const Record& record) { return record.id == iObjectID; });
        ASSERT_GE(iAt, 0) << "the animation window shows no object " << iObjectID;
        ClickOn(window, records[static_cast<size_t>(iAt)]);
    }

    // The tool windows' places on the screen again, from the root's reply,
    // after an arrangement moved them.
    void FindToolPlaces()
    {
        const std::vector<Record> all = Records(Json(ROOT_ID).body);
        std::set<int> windows = m_ToolWindows;
        windows.insert(ANIMATION_WINDOW_ID);
        for (int id : windows)
        {
            const Shown window = Json(id);
            const int iAt = FindRecord(all, [&](const Record& record) {
                return record.id == id && record.width == window.width && record.height == window.height;
            });
            if (iAt >= 0)
                m_ToolPlaces[id] = {all[static_cast<size_t>(iAt)].left + all[static_cast<size_t>(iAt)].x,
                                    all[static_cast<size_t>(iAt)].top + all[static_cast<size_t>(iAt)].y};
        }
    }

    void Arrange(const std::string& arrangement)
    {
        ChooseSubmenu("Windows", "Arrange windows", arrangement);
        ASSERT_FALSE(HasFatalFailure());
        // The windows take their places over some turns: until their sizes
        // hold still.
        std::string sizes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(HANG_LIMIT_MS);
        for (int iStill = 0; iStill < SETTLE_ROUND_TRIPS && std::chrono::steady_clock::now() < deadline;)
        {
            std::string now;
            for (int id : m_ToolWindows)
            {
                const Shown window = Json(id);
                now += std::to_string(window.width) + "x" + std::to_string(window.height) + " ";
            }
            iStill = now == sizes ? iStill + 1 : 0;
            sizes = now;
        }
        FindToolPlaces();
    }

    // A click on the row of the animation with the place in the animation
    // window's list, beside its texts.
    void SelectAnimationRow(size_t uiRow)
    {
        const Shown window = Json(ANIMATION_WINDOW_ID);
        const std::vector<Record> records = Records(window.body);
        int iName = -1;
        for (size_t i = 0; i <= uiRow; ++i)
            iName = FindRecord(records, [](const Record& record) { return record.text == NEW_ANIMATION_NAME; }, iName);
        ASSERT_GE(iName, 0) << "the animation window lists no animation " << uiRow;
        const Record& row = records[static_cast<size_t>(records[static_cast<size_t>(iName)].parent)];
        const Point corner = At(window, row);
        ClickAt({corner.x + row.width - ROW_INSET, corner.y + row.height - ROW_INSET});
        ASSERT_TRUE(Eventually([&] { return !ToolWindowShowing("Attributes  (").body.empty() &&
                                            !AttributeShown("TargetAttribute").empty(); }))
            << "a click on animation " << uiRow << " does not show it in the attribute window";
    }

    // What the animation window's list shows of the animation with the
    // place: its name and its object's ID name.
    std::vector<std::string> AnimationRowTexts(size_t uiRow)
    {
        const std::vector<Record> records = Records(Json(ANIMATION_WINDOW_ID).body);
        int iName = -1;
        for (size_t i = 0; i <= uiRow; ++i)
            iName = FindRecord(records, [](const Record& record) { return record.text == NEW_ANIMATION_NAME; }, iName);
        std::vector<std::string> texts;
        if (iName < 0)
            return texts;
        // The object's name is the row's next text.
        const int iClass = records[static_cast<size_t>(iName)].classID;
        const auto next = [iClass](const Record& record) { return record.classID == iClass && !record.text.empty(); };
        for (int i = iName; i >= 0 && texts.size() < 2; i = FindRecord(records, next, i))
            texts.push_back(records[static_cast<size_t>(i)].text);
        return texts;
    }

    // What the attribute window shows in the attribute's row, found by its
    // place: the first text right of the label on the label's line (a combo
    // box that was opened is written after the other rows).
    std::string ValueInRow(const std::string& attribute)
    {
        const Shown window = ToolWindowShowing("Attributes  (");
        const std::vector<Record> records = Records(window.body);
        const int iLabel = FindText(records, attribute);
        if (iLabel < 0)
            return std::string();
        const Record& label = records[static_cast<size_t>(iLabel)];
        const float fLine = At(window, label, true).y;
        const float fRight = At(window, label).x + label.width;
        for (const Record& record : records)
        {
            const Point corner = At(window, record);
            if (!record.bHidden && !record.text.empty() && corner.x >= fRight && corner.y <= fLine &&
                corner.y + record.height >= fLine)
                return record.text;
        }
        return std::string();
    }

    // Each attribute's text typed into its field, Enter ends the edit. A
    // choice's combo box searches its list for the name typed and opens the
    // list, which Escape closes again. The row then shows what it holds.
    struct TypedAttribute
    {
        std::string attribute;
        std::string text;
        bool bChoice;
    };
    void TypeAttributes(const std::vector<TypedAttribute>& values)
    {
        for (const TypedAttribute& value : values)
        {
            SCOPED_TRACE(value.attribute);
            ASSERT_TRUE(ScrollToAttribute(value.attribute))
                << "the attribute window does not bring \"" << value.attribute << "\" into view";
            Shown window;
            Record field;
            std::string before;
            ASSERT_TRUE(AttributeField(value.attribute, window, field, before))
                << "the attribute window has no field for " << value.attribute;
            // The field's text selected whole: what is typed replaces it. The
            // keys are played one a turn: Enter waits until a field shows
            // them all. (A choice's list may open over the whole screen,
            // which takes its field out of the attribute window; what the
            // row shows after Enter tells whether the choice was made.)
            ClickOn(window, field);
            PressKey(GK_SELECT_ALL);
            Send("string:" + value.text);
            std::string typed;
            ASSERT_TRUE(value.bChoice || Eventually([&] {
                Shown now;
                Record nowField;
                return AttributeField(value.attribute, now, nowField, typed) && typed == value.text;
            })) << "typed \"" << value.text << "\" into " << value.attribute << ", the field shows \"" << typed
                << "\"";
            PressKey(GK_ACTION);
            if (value.bChoice)
            {
                PressKey(GK_ESCAPE);
                // A click beside the list shows the rows of a part of
                // another class.
                const Shown shown = Json(window.id);
                const std::vector<Record> records = Records(shown.body);
                ClickOn(shown, records[static_cast<size_t>(FindText(records, value.attribute))]);
            }
            // A number is shown as the attribute holds it.
            const bool bFloat = value.attribute == "StartValue" || value.attribute == "TargetValue";
            const std::string shown = bFloat ? value.text + ".000000" : value.text;
            ASSERT_TRUE(Eventually([&] { return ValueInRow(value.attribute) == shown; }))
                << "typed \"" << value.text << "\" into " << value.attribute << ", the attribute window shows \""
                << ValueInRow(value.attribute) << "\"";
        }
    }

    // The image control's place and alpha in the player's screenshot: the
    // columns where the image's colour shows over the dialog's background
    // in the image's rows, blended by the alpha.
    struct ShownImage
    {
        dialog_pictures::Box box;
        uint32_t colour = 0;
        uint32_t background = 0;
    };
    ShownImage PlayImageAt(const std::string& program, const std::filesystem::path& folder, int iMilliseconds)
    {
        ShownImage shown;
        std::string output;
        const dialog_pictures::Picture picture = dialog_pictures::PlayedPicture(
            program, folder, std::to_string(iMilliseconds), output, HANG_LIMIT_MS, {"--virtualtime"});
        if (picture.width == 0)
        {
            ADD_FAILURE() << "no screenshot of the player at " << iMilliseconds << " ms:\n" << output;
            return shown;
        }
        const Shown image = Json(m_iImageID);
        const int iTop = static_cast<int>(image.y);
        const int iBottom = iTop + static_cast<int>(image.height);
        shown.background = picture.At(picture.width - OUTSIDE, picture.height - OUTSIDE);
        // Any colour but the background's, in the image's rows.
        shown.box = picture.Around(shown.background, 0, iTop, picture.width, iBottom);
        if (!shown.box.Empty())
            shown.colour = picture.At((shown.box.left + shown.box.right) / 2, (shown.box.top + shown.box.bottom) / 2);
        return shown;
    }

    // The colour of the image over the background at the alpha, per channel.
    static uint32_t Blend(uint32_t colour, uint32_t background, int iAlpha)
    {
        uint32_t blended = 0;
        for (int shift = 0; shift < 24; shift += 8)
        {
            const int c = static_cast<int>((colour >> shift) & 0xFF);
            const int b = static_cast<int>((background >> shift) & 0xFF);
            blended |= static_cast<uint32_t>(b + (c - b) * iAlpha / 255) << shift;
        }
        return blended;
    }

    // The image control moves in from the dialog's left edge while
    // it fades in, by a chain of two animations made in the attribute window
    // and started by the image itself when the player creates it.
    void AnimateImage()
    {
        if (m_iImageID == 0)
            GTEST_SKIP() << "no image control to animate";
        const Shown image = Json(m_iImageID);
        const int iDesignX = static_cast<int>(image.x);
        const int iFromX = -static_cast<int>(image.width);
        const std::string imageName = m_Names[m_iImageID];
        ASSERT_FALSE(imageName.empty()) << "the image control has no ID name";

        ShowAnimationWindow();
        ASSERT_FALSE(HasFatalFailure());
        ClickInAnimationWindow(NEW_CHAIN_BUTTON_ID);
        ClickInAnimationWindow(APPEND_ANIMATION_BUTTON_ID);
        ClickInAnimationWindow(APPEND_ANIMATION_BUTTON_ID);
        // The animation window below the canvas and the attribute window.
        Arrange("Animation arrangement");
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<TypedAttribute> timing = {{"AnimatedObject", imageName, true},
                                                    {"Duration", std::to_string(ANIMATION_MS), false},
                                                    {"EasingType", "EASE_LINEAR", true}};
        SelectAnimationRow(0);
        ASSERT_FALSE(HasFatalFailure());
        TypeAttributes(timing);
        TypeAttributes({{"TargetAttribute", "X-Position", true},
                        {"StartValue", std::to_string(iFromX), false},
                        {"TargetValue", std::to_string(iDesignX), false}});
        ASSERT_FALSE(HasFatalFailure());
        SelectAnimationRow(1);
        ASSERT_FALSE(HasFatalFailure());
        TypeAttributes(timing);
        TypeAttributes({{"TargetAttribute", "Alpha", true}, {"StartValue", "0", false}, {"TargetValue", "255", false}});
        ASSERT_FALSE(HasFatalFailure());
        // Both rows name the image now.
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(AnimationRowTexts(i), (std::vector<std::string>{NEW_ANIMATION_NAME, imageName})) << i;
        const std::string chainName = AnimationChainName();

        // The image starts the chain when it is made.
        SelectOnCanvas(m_iImageID);
        ASSERT_FALSE(HasFatalFailure());
        TypeAttributes({{"BehaviourClassID", "BEHAVIOUR_SINGLE_CMD", true},
                        {"BehaviourType", "BT_ONCREATE", true},
                        {"CommandClassID", "CMD_START_ANIMATIONCHAIN", true},
                        {"AnimationChainID", chainName, true}});
        ASSERT_FALSE(HasFatalFailure());
        // The editor made the image anew, which ran the chain there too: it
        // ends where the image was designed.
        const auto designed = [&] {
            const Shown now = Json(m_iImageID);
            return now.x == image.x && Number(now.body, "Alpha") == 255.0f;
        };
        ASSERT_TRUE(Eventually(designed)) << "the image control does not come back to its place and alpha: " << Json(m_iImageID).x << " " << Number(Json(m_iImageID).body, "Alpha") << " design " << image.x;

        // Saved, and opened again, which empties the undo history.
        ChooseMenu("File", "Save project");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] { return !MenuEntryOffered("File", "Save project"); }))
            << "File > Save project stays offered after the save";
        const Shown dialogBefore = Json(m_iDialogID);
        const std::vector<std::pair<int*, Shown>> controls = ShownControls();
        const std::map<int, std::string> names = m_Names;
        ChooseSubmenu("File", "Recent projects", PROJECT_NAME);
        ASSERT_FALSE(HasFatalFailure());
        // The project's folder is not trusted yet: Escape leaves the question
        // for a later open to ask again (the project brings no code).
        ASSERT_TRUE(Eventually([&] {
            const Shown box = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            if (!box.body.empty() && !box.bInvisible)
                PressKey(GK_ESCAPE);
            return !MenuEntryOffered("Edit", "Undo") &&
                   !ToolWindowShowing(std::string(DIALOG_NAME) + " / ").body.empty();
        })) << "File > Recent projects > " << PROJECT_NAME << " does not open the project again";
        // Made anew, the image ran its chain in the editor once more: it ends
        // where the image was designed.
        ASSERT_TRUE(Eventually([&] {
            const std::vector<Record> canvas = Records(ToolWindowShowing(std::string(DIALOG_NAME) + " / ").body);
            return FindRecord(canvas, [&](const Record& record) {
                       return record.classID == IMAGE_CLASS && record.x == image.x && record.y == image.y;
                   }) >= 0;
        })) << "the reopened image control does not come to its place";
        FindControlsAgain(dialogBefore, controls, names);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(Eventually(designed)) << "the reopened image control does not come to its place and alpha";
        // The reopened chain lists both animations of the image (the
        // player shows what they hold).
        ShowAnimationWindow();
        ASSERT_FALSE(HasFatalFailure());
        Arrange("Animation arrangement");
        ASSERT_FALSE(HasFatalFailure());
        {
            const Shown window = Json(ANIMATION_WINDOW_ID);
            const std::vector<Record> records = Records(window.body);
            const int iChain = FindRecord(records, [&](const Record& record) { return record.text == chainName; });
            ASSERT_GE(iChain, 0) << "the reopened project lists no chain " << chainName;
            ClickOn(window, records[static_cast<size_t>(iChain)]);
        }
        for (size_t i = 0; i < 2; ++i)
            EXPECT_TRUE(Eventually([&] {
                return AnimationRowTexts(i) == std::vector<std::string>{NEW_ANIMATION_NAME, imageName};
            })) << "the reopened chain's animation " << i;

        // Exported; the player at two times of the chain, and after it.
#if defined(RAVELRUN_PROGRAM)
        const std::string program = RAVELRUN_PROGRAM;
#else
        GTEST_SKIP() << "this build has no player to play the export";
        const std::string program;
#endif
        const std::filesystem::path folder = m_Folder / "animated";
        ExportInto(folder);
        ASSERT_FALSE(HasFatalFailure());
        ReadWhereTheExportWentTo(folder);
        ASSERT_FALSE(HasFatalFailure());
        // After the chain the image is where it was designed, opaque.
        const ShownImage after = PlayImageAt(program, folder, ANIMATION_MS + ANIMATION_MS / 2);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(after.box.Empty()) << "the player shows no image after the chain";
        EXPECT_NEAR(after.box.left, image.x, PLACE_TOLERANCE) << "after the chain the image begins at x " << after.box.left;
        EXPECT_TRUE(dialog_pictures::Near(after.colour, IMAGE_COLOUR))
            << "after the chain the image shows " << std::hex << after.colour;
        const int iDrawnWidth = after.box.right - after.box.left;
        for (const int iAt : {ANIMATION_MS / 2, ANIMATION_MS * 3 / 4})
        {
            const ShownImage shown = PlayImageAt(program, folder, iAt);
            ASSERT_FALSE(HasFatalFailure());
            // The animations' linear ways at that time.
            const float fX = static_cast<float>(iFromX) +
                             static_cast<float>(iDesignX - iFromX) * static_cast<float>(iAt) / ANIMATION_MS;
            const int iAlpha = 255 * iAt / ANIMATION_MS;
            ASSERT_FALSE(shown.box.Empty()) << "the player shows no image at " << iAt << " ms";
            EXPECT_NEAR(shown.box.right, fX + static_cast<float>(iDrawnWidth), PLACE_TOLERANCE)
                << "at " << iAt << " ms the image ends at x " << shown.box.right;
            EXPECT_NEAR(shown.box.left, std::max(0.0f, fX), PLACE_TOLERANCE)
                << "at " << iAt << " ms the image begins at x " << shown.box.left;
            EXPECT_EQ(shown.box.top, after.box.top) << "at " << iAt << " ms";
            EXPECT_TRUE(dialog_pictures::Near(shown.colour, Blend(IMAGE_COLOUR, shown.background, iAlpha)))
                << "at " << iAt << " ms the image shows " << std::hex << shown.colour << ", not the alpha " << std::dec
                << iAlpha << " of its colour over " << std::hex << shown.background;
        }

        // The road goes on with an image that stays where it is. (The export
        // made it anew too, and its run in the editor ends first.)
        ASSERT_TRUE(Eventually(designed)) << "the exported image control does not come back to its place and alpha";
        SelectOnCanvas(m_iImageID);
        ASSERT_FALSE(HasFatalFailure());
        TypeAttributes({{"BehaviourClassID", "DUMMY_BEHAVIOUR", true}});
        ASSERT_FALSE(HasFatalFailure());
        Arrange("Standard arrangement");
    }

    // Step 7f: the chain of step 7d shown at a time of its timeline by a
    // click on the ruler, and started by the image control when the editor
    // makes it: the canvas shows the time and runs nothing of what its
    // objects start; saved, the files hold what the designer set.
    void ScrubAndStartOnCreate()
    {
        if (m_iImageID == 0)
            GTEST_SKIP() << "no image control to animate";
        const Shown image = Json(m_iImageID);
        const auto designed = [&] {
            const Shown now = Json(m_iImageID);
            return now.x == image.x && Number(now.body, "Alpha") == 255.0f;
        };
        ASSERT_TRUE(designed()) << "the image control is not where step 7d left it";
        ShowAnimationWindow();
        ASSERT_FALSE(HasFatalFailure());
        Arrange("Animation arrangement");
        ASSERT_FALSE(HasFatalFailure());
        const std::string chainName = AnimationChainName();
        ASSERT_FALSE(chainName.empty()) << "the animation window lists no chain";
        {
            const Shown window = Json(ANIMATION_WINDOW_ID);
            const std::vector<Record> records = Records(window.body);
            const int iChain = FindRecord(records, [&](const Record& record) { return record.text == chainName; });
            ASSERT_GE(iChain, 0) << "the animation window lists no chain " << chainName;
            ClickOn(window, records[static_cast<size_t>(iChain)]);
        }

        // The image starts the chain when it is made; each edit makes it
        // anew, and the canvas runs none of it.
        SelectOnCanvas(m_iImageID);
        ASSERT_FALSE(HasFatalFailure());
        TypeAttributes({{"BehaviourClassID", "BEHAVIOUR_SINGLE_CMD", true},
                        {"BehaviourType", "BT_ONCREATE", true},
                        {"CommandClassID", "CMD_START_ANIMATIONCHAIN", true},
                        {"AnimationChainID", chainName, true}});
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(designed()) << "the canvas runs the chain that the image control starts: it shows x "
                                    << Json(m_iImageID).x << ", alpha " << Number(Json(m_iImageID).body, "Alpha");

        // A click on the ruler amid the chain: the canvas shows the image as
        // the chain has it then. The ruler runs along the top of the
        // timeline, right of the column of the time text.
        const auto shownTime = [&](Point& rText) {
            const Shown window = Json(ANIMATION_WINDOW_ID);
            const std::vector<Record> records = Records(window.body);
            const std::regex time("([0-9]{2}):([0-9]{2}):([0-9]{3})");
            std::smatch parts;
            const int iText = FindRecord(records, [&](const Record& record) {
                return std::regex_match(record.text, parts, time);
            });
            if (iText < 0)
                return -1;
            rText = At(window, records[static_cast<size_t>(iText)]);
            return (std::stoi(parts[1].str()) * 60 + std::stoi(parts[2].str())) * 1000 + std::stoi(parts[3].str());
        };
        Point text;
        ASSERT_GE(shownTime(text), 0) << "the animation window shows no time";
        constexpr float CONTROL_COLUMN_WIDTH = 200.0f;
        constexpr float RULER_MIDDLE = 25.0f;
        const Point ruler{text.x + CONTROL_COLUMN_WIDTH, text.y + RULER_MIDDLE};
        // A first click tells how many milliseconds a pixel of the ruler
        // stands for.
        constexpr float PROBE = 40.0f;
        ClickAt({ruler.x + PROBE, ruler.y});
        int iTime = -1;
        ASSERT_TRUE(Eventually([&] { return (iTime = shownTime(text)) > 0; })) << "a click on the ruler sets no time";
        ClickAt({ruler.x + PROBE * static_cast<float>(ANIMATION_MS / 2) / static_cast<float>(iTime), ruler.y});
        ASSERT_TRUE(Eventually([&] {
            iTime = shownTime(text);
            return iTime > ANIMATION_MS / 4 && iTime < ANIMATION_MS * 3 / 4;
        })) << "a click on the ruler amid the chain shows the time " << iTime;
        ASSERT_TRUE(Eventually([&] { return !designed(); }))
            << "at " << iTime << " ms of the chain the canvas shows the image control as designed";

        // Saved through the menu: the canvas shows the design again, and the
        // files hold it.
        ChooseMenu("File", "Save project");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] { return !MenuEntryOffered("File", "Save project"); }))
            << "File > Save project stays offered after the save";
        EXPECT_TRUE(Eventually(designed)) << "after the save the canvas shows the image control at x "
                                          << Json(m_iImageID).x << ", alpha "
                                          << Number(Json(m_iImageID).body, "Alpha");
        const std::string saved = ReadFile(ProjectFolder() / (std::string(DIALOG_NAME) + ".xml"));
        const size_t at = saved.find("<ObjectID>" + m_Names[m_iImageID] + "</ObjectID>");
        ASSERT_NE(at, std::string::npos) << "the saved dialog lacks the image control";
        const size_t begin = saved.rfind("<UUID>", at);
        const std::string block = saved.substr(begin, saved.find("<OverriddenNeighbors>", at) - begin);
        EXPECT_NE(block.find("<XPos>" + std::to_string(image.x) + "</XPos>"), std::string::npos)
            << "the saved image control is not at its design x " << image.x << ": " << block;
        EXPECT_NE(block.find("<Alpha>255</Alpha>"), std::string::npos)
            << "the saved image control is not opaque: " << block;
        // The animations have no step time of their own: none was stored by
        // a start of theirs.
        const std::string animations = ReadFile(ProjectFolder() / "AnimationProperties.xml");
        size_t steps = 0;
        size_t unset = 0;
        for (size_t from = animations.find("<StepTime>"); from != std::string::npos;
             from = animations.find("<StepTime>", from + 1))
        {
            ++steps;
            unset += animations.compare(from, 22, "<StepTime>0</StepTime>") == 0 ? 1 : 0;
        }
        EXPECT_GT(steps, 0u) << "the saved animations hold no step time";
        EXPECT_EQ(unset, steps) << "a saved animation's step time is not 0";

        // The road goes on as step 7d left it.
        SelectOnCanvas(m_iImageID);
        ASSERT_FALSE(HasFatalFailure());
        TypeAttributes({{"BehaviourClassID", "DUMMY_BEHAVIOUR", true}});
        ASSERT_FALSE(HasFatalFailure());
        ChooseMenu("File", "Save project");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] { return !MenuEntryOffered("File", "Save project"); }))
            << "File > Save project stays offered after the save";
        Arrange("Standard arrangement");
    }

    // The name of the chain the animation window lists.
    std::string AnimationChainName()
    {
        const std::vector<Record> records = Records(Json(ANIMATION_WINDOW_ID).body);
        const int iChain = FindRecord(records, [](const Record& record) { return record.text.rfind("ANI_", 0) == 0; });
        return iChain < 0 ? std::string() : records[static_cast<size_t>(iChain)].text;
    }

    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The message box the program shows now, by the ID it gives every box,
    // once it holds the text.
    Shown MessageBoxWith(const std::string& text)
    {
        Shown box;
        const bool bShown = Eventually([&] {
            box = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            return !box.body.empty() && FindText(Records(box.body), text) >= 0;
        });
        if (!bShown)
            ADD_FAILURE() << "no message box says \"" << text << "\"";
        return bShown ? box : Shown();
    }

    // ---- The TouchGFX import ----

    static constexpr int RADIO_BUTTON_CLASS = -14;
    // The colours of the designer's project's back and of its scrollable
    // container's content.
    static constexpr uint32_t TOUCHGFX_BACK_COLOUR = 0x203050u;
    static constexpr uint32_t TOUCHGFX_ROWS_COLOUR = 0xC8A028u;

    // A project of the TouchGFX designer, written as the designer writes it
    // (Windows line ends, members at their defaults left out, an image named
    // in another case than its file), with its text database; the project
    // file's path.
    std::filesystem::path WriteTouchGfxProject() const
    {
        const std::filesystem::path folder = m_Folder / "tgfx";
        std::filesystem::create_directories(folder / "assets/images");
        std::filesystem::create_directories(folder / "assets/texts");
        std::filesystem::create_directories(folder / "assets/fonts");
        // Any TrueType font serves; Debian's DejaVu is at hand.
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder / "assets/fonts/Verdana.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        WriteColourPng(folder / "assets/images/Panel.png", 100, 60, 0x2060C0u);
        WriteColourPng(folder / "assets/images/window.png", 300, 170, 0xA0A0B0u);
        WriteColourPng(folder / "assets/images/radio_on.png", 40, 40, 0xF0F0F0u);
        WriteColourPng(folder / "assets/images/radio_off.png", 40, 40, 0x606060u);
        const std::string project =
            "{\r\n  \"Application\": {\r\n    \"Screens\": [{\r\n      \"Name\": \"Main\",\r\n"
            "      \"Components\": [\r\n"
            "        {\"Type\": \"Box\", \"Name\": \"back\", \"Width\": 480, \"Height\": 272, "
            "\"Color\": {\"Red\": 32, \"Green\": 48, \"Blue\": 80}},\r\n"
            "        {\"Type\": \"TextArea\", \"Name\": \"title\", \"X\": 10, \"Y\": 5, \"Width\": 460, "
            "\"Height\": 40, \"TextId\": \"TitleId\", \"Color\": {\"Red\": 255, \"Green\": 255, \"Blue\": 255}},\r\n"
            "        {\"Type\": \"Container\", \"Name\": \"panel\", \"X\": 20, \"Y\": 60, \"Width\": 200, "
            "\"Height\": 100, \"Visible\": false, \"Components\": [{\"Type\": \"Box\", \"Name\": \"panelBox\", "
            "\"Width\": 200, \"Height\": 100}]},\r\n"
            "        {\"Type\": \"CustomContainerInstance\", \"Name\": \"card1\", \"X\": 300, \"Y\": 100, "
            "\"Width\": 100, \"Height\": 60, \"CustomContainerDefinitionName\": \"Card\"},\r\n"
            // Left unselected: the designer writes no "Selected".
            "        {\"Type\": \"RadioButton\", \"Name\": \"choice\", \"X\": 240, \"Y\": 60, \"Width\": 40, "
            "\"Height\": 40, \"FileNameSelected\": \"radio_on.png\", \"FileNameUnselected\": \"radio_off.png\"},\r\n"
            // Scrolled up and down with its bars shown; sideways scrolling
            // is off, so the designer leaves it out.
            "        {\"Type\": \"ScrollableContainer\", \"Name\": \"list\", \"X\": 20, \"Y\": 170, \"Width\": 200, "
            "\"Height\": 90, \"VerticalScrollEnabled\": true, \"ScrollbarsVisible\": true, \"Components\": "
            "[{\"Type\": \"Box\", \"Name\": \"rows\", \"Width\": 200, \"Height\": 300, "
            "\"Color\": {\"Red\": 200, \"Green\": 160, \"Blue\": 40}}]},\r\n"
            "        {\"Type\": \"ModalWindow\", \"Name\": \"dialog\", \"Width\": 480, \"Height\": 272, "
            "\"Visible\": false, \"FileName\": \"window.png\", \"ModalX\": 90, \"ModalY\": 50, "
            "\"ModalWidth\": 300, \"ModalHeight\": 170, \"Components\": [{\"Type\": \"Button\", \"Name\": \"ok\", "
            "\"X\": 190, \"Y\": 170, \"Width\": 100, \"Height\": 40}]}\r\n"
            "      ],\r\n      \"Interactions\": [{\"InteractionName\": \"Interaction1\", "
            "\"Trigger\": {\"Type\": \"TriggerClicked\", \"TriggerComponent\": \"ok\"}, "
            "\"Action\": {\"Type\": \"ActionFade\", \"ActionComponent\": \"dialog\"}},\r\n"
            "        {\"InteractionName\": \"Interaction2\", \"Trigger\": {\"Type\": \"TriggerRadioButtonSelected\", "
            "\"TriggerComponent\": \"choice\"}, \"Action\": {\"Type\": \"ActionShow\", \"ActionComponent\": "
            "\"panel\"}}]\r\n    }],\r\n"
            "    \"CustomContainerDefinitions\": [{\"Name\": \"Card\", \"Width\": 100, \"Height\": 60, "
            "\"Components\": [{\"Type\": \"Image\", \"Name\": \"cardImage\", \"Width\": 100, \"Height\": 60, "
            "\"RelativeFilename\": \"panel.png\"}]}],\r\n"
            "    \"Name\": \"Designer\",\r\n    \"Resolution\": {\"Width\": 480, \"Height\": 272},\r\n"
            "    \"StartupScreenName\": \"Main\",\r\n    \"SelectedStartupLanguage\": \"GB\"\r\n  },\r\n"
            "  \"Version\": \"4.16.1\"\r\n}\r\n";
        const std::string texts =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TextDatabase Version=\"1.0\">\r\n  <Texts>\r\n"
            "    <TextGroup Id=\"Group1\">\r\n      <Text Id=\"TitleId\" TypographyId=\"Default\" "
            "Alignment=\"Center\">\r\n        <Translation Language=\"GB\">Welcome</Translation>\r\n      "
            "</Text>\r\n    </TextGroup>\r\n  </Texts>\r\n  <Typographies>\r\n    <Typography Id=\"Default\" "
            "Font=\"verdana.ttf\" Size=\"24\" Bpp=\"4\" />\r\n  </Typographies>\r\n</TextDatabase>\r\n";
        std::ofstream(folder / "app.touchgfx", std::ios::binary) << project;
        std::ofstream(folder / "assets/texts/texts.xml", std::ios::binary) << texts;
        return folder / "app.touchgfx";
    }

    // The file chooser is one of the work area's dialogs without an ID of
    // its own: the root's reply shows it, at places on the screen.
    std::vector<Record> Screen() { return Records(Json(ROOT_ID).body); }
    static Point CentreOf(const Record& record)
    {
        return {record.left + record.x + record.width / 2, record.top + record.y + record.height / 2};
    }
    int ShownAfter(const std::vector<Record>& records, const std::string& label, int iClass) const
    {
        const int iLabel = FindText(records, label);
        if (iLabel < 0)
            return -1;
        return FindRecord(records, [iClass](const Record& record) { return record.classID == iClass; }, iLabel);
    }

    // The entry chosen in the list box shown after the label: a click on the
    // box, then on the entry it drops down.
    bool ChooseOnScreen(const std::string& label, const std::string& entry)
    {
        std::vector<Record> screen = Screen();
        const int iBox = ShownAfter(screen, label, COMBO_BOX_CLASS);
        if (iBox < 0)
        {
            ADD_FAILURE() << "no list box after \"" << label << "\"";
            return false;
        }
        ClickAt(CentreOf(screen[static_cast<size_t>(iBox)]));
        int iEntry = -1;
        if (!Eventually([&] {
                screen = Screen();
                iEntry = FindText(screen, entry, iBox);
                return iEntry >= 0;
            }))
        {
            ADD_FAILURE() << "the list box after \"" << label << "\" does not offer \"" << entry << "\"";
            return false;
        }
        ClickAt(CentreOf(screen[static_cast<size_t>(iEntry)]));
        return true;
    }

    // The project file opened through File > Open project...: the file type
    // "TouchGFX Projects" chosen in the chooser (or the type left at "QEV
    // Projects"), the file's path typed, Open; the box that tells the
    // import's result.
    Shown OpenTouchGfxFile(const std::filesystem::path& file, bool bChooseType = true)
    {
        ChooseMenu("File", "Open project...");
        if (HasFatalFailure())
            return Shown();
        std::vector<Record> screen;
        const auto fail = [](const std::string& what) {
            ADD_FAILURE() << what;
            return Shown();
        };
        if (!Eventually([&] {
                screen = Screen();
                return FindText(screen, "File type:") >= 0;
            }))
            return fail("File > Open project... shows no file chooser");
        const int iTypes = ShownAfter(screen, "File type:", COMBO_BOX_CLASS);
        if (iTypes < 0)
            return fail("the file chooser has no file types");
        if (bChooseType)
        {
            if (!ChooseOnScreen("File type:", "TouchGFX Projects (*.touchgfx)"))
                return Shown();
        }
        else if (FindText(screen, "QEV Projects (*.qvp)", iTypes) < 0)
        {
            return fail("the file chooser does not start with the type \"QEV Projects (*.qvp)\"");
        }
        screen = Screen();
        const int iName = ShownAfter(screen, "File name:", INPUT_FIELD_CLASS);
        if (iName < 0)
            return fail("the file chooser has no file name field");
        ClickAt(CentreOf(screen[static_cast<size_t>(iName)]));
        Send("string:" + file.string());
        if (!Eventually([&] { return FieldText(Screen(), iName) == file.string(); }))
            return fail("the file name field does not show " + file.string());
        screen = Screen();
        const int iOpen = FindRecord(screen, [&](const Record& record) {
            return record.classID == BUTTON_CLASS && Says(record, "Open");
        });
        if (iOpen < 0)
            return fail("the file chooser has no Open button");
        ClickAt(CentreOf(screen[static_cast<size_t>(iOpen)]));
        return MessageBoxWith("Import Finished");
    }

    // A project of the designer imported through File > Open: the result box
    // names the new project's folder; the canvas shows the start screen with
    // its widgets where the designer has them, the hidden panel and modal
    // window hidden, the modal window's button inside it, and the custom
    // container's instance.
    void ImportTouchGfx()
    {
        const std::filesystem::path file = WriteTouchGfxProject();
        const Shown result = OpenTouchGfxFile(file);
        ASSERT_FALSE(result.body.empty());
        const std::string folder = (m_Folder / "home" / "workspace_import" / "Designer").string() + "/";
        EXPECT_NE(result.body.find(folder), std::string::npos) << "the result box does not name " << folder;
        // Every widget and interaction came over: the box counts nothing
        // lost.
        for (const char* pLoss : {"Not everything came over", "placeholders", "Interactions not imported"})
            EXPECT_EQ(result.body.find(pLoss), std::string::npos)
                << "the result box of a project that loses nothing says \"" << pLoss << "\"";
        ClickButton(result, "OK");
        ASSERT_TRUE(Eventually([&] {
            const Shown box = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            return box.body.empty() || box.bInvisible;
        })) << "the result box stays";
        EXPECT_TRUE(std::filesystem::is_regular_file(folder + "Designer.qvp")) << "the import saved no project";

        Shown canvas;
        ASSERT_TRUE(Eventually([&] {
            canvas = ToolWindowShowing("Main / ");
            return !canvas.body.empty();
        })) << "the canvas does not show the start screen Main";
        const std::vector<Record> records = Records(canvas.body);
        // The screen: the 480 x 272 composite that holds the widgets, within
        // the canvas's own holders of the same size.
        const int iDialog = FindRecord(records, [&](const Record& record) {
            if (record.classID != COMPOSITE_CLASS || record.id == 0 || record.width != 480 || record.height != 272)
                return false;
            const int iIndex = static_cast<int>(&record - records.data());
            return FindRecord(records, [&](const Record& child) {
                       return child.parent == iIndex && child.classID == TEXT_FIELD_CLASS;
                   }) >= 0;
        });
        ASSERT_GE(iDialog, 0) << "the canvas shows no 480 x 272 screen";
        // Each widget at its place in its holder, shown or hidden as the
        // designer has it.
        struct Widget
        {
            const char* what;
            int iClass;
            float x, y, width, height;
            bool bHidden;
            int iHolder; // index into this table, -1 for the screen
        };
        const Widget widgets[] = {
            {"the title", TEXT_FIELD_CLASS, 10, 5, 460, 40, false, -1},
            {"the hidden panel", COMPOSITE_CLASS, 20, 60, 200, 100, true, -1},
            {"the custom container's instance", FRAGMENT_CONTAINER_CLASS, 300, 100, 100, 60, false, -1},
            {"the hidden modal window", COMPOSITE_CLASS, 0, 0, 480, 272, true, -1},
            {"the modal window's button", BUTTON_CLASS, 190, 170, 100, 40, true, 3},
            {"the unselected radio button", RADIO_BUTTON_CLASS, 240, 60, 40, 40, false, -1},
            {"the scrollable container", SCROLL_VIEW_CLASS, 20, 170, 200, 90, false, -1},
        };
        std::vector<int> found;
        for (const Widget& widget : widgets)
        {
            const int iHolder = widget.iHolder < 0 ? iDialog : found[static_cast<size_t>(widget.iHolder)];
            int iAt = -1;
            for (size_t i = static_cast<size_t>(iHolder) + 1; i < records.size() && iAt < 0; ++i)
            {
                const Record& record = records[i];
                if (record.parent == iHolder && record.classID == widget.iClass && record.x == widget.x &&
                    record.y == widget.y && record.width == widget.width && record.height == widget.height &&
                    record.bHidden == widget.bHidden)
                    iAt = static_cast<int>(i);
            }
            EXPECT_GE(iAt, 0) << "the canvas does not show " << widget.what << " at " << widget.x << "," << widget.y
                              << " (" << widget.width << " x " << widget.height << ")"
                              << (widget.bHidden ? ", hidden" : "");
            found.push_back(iAt < 0 ? iHolder : iAt);
        }
        ASSERT_FALSE(HasFailure());
        SeeTheImportedScrollBarsOverTheContent(records, found.back());
    }

    // The imported scrollable container on the canvas: only its vertical
    // bar shows, and it lies over the content, which keeps the whole view;
    // the export played shows the content under the bar's round corners,
    // where a bar beside the content would leave the screen's back showing.
    void SeeTheImportedScrollBarsOverTheContent(const std::vector<Record>& records, int iView)
    {
        const Record& view = records[static_cast<size_t>(iView)];
        int iClipping = -1;
        std::vector<int> bars;
        for (size_t i = static_cast<size_t>(iView) + 1; i < records.size(); ++i)
        {
            if (records[i].parent != iView)
                continue;
            if (records[i].classID == SCROLL_BAR_CLASS)
                bars.push_back(static_cast<int>(i));
            else if (iClipping < 0)
                iClipping = static_cast<int>(i);
        }
        ASSERT_GE(iClipping, 0) << "the scrollable container shows no content";
        ASSERT_EQ(bars.size(), 2u) << "the scrollable container has not its two bars";
        const Record& clipping = records[static_cast<size_t>(iClipping)];
        const Record& horizontal = records[static_cast<size_t>(bars[0])];
        const Record& vertical = records[static_cast<size_t>(bars[1])];
        EXPECT_TRUE(clipping.x == 0 && clipping.y == 0 && clipping.width == view.width &&
                    clipping.height == view.height)
            << "the content shows in " << clipping.x << "," << clipping.y << " (" << clipping.width << " x "
            << clipping.height << ") of the " << view.width << " x " << view.height << " container";
        EXPECT_TRUE(horizontal.bHidden) << "the container shows a bar sideways, where it does not scroll";
        ASSERT_FALSE(vertical.bHidden) << "the container shows no bar up and down, where it scrolls";
        EXPECT_EQ(vertical.x + vertical.width, view.width) << "the vertical bar does not end at the right edge";
        EXPECT_LT(vertical.x, clipping.x + clipping.width) << "the vertical bar lies beside the content";

#if defined(RAVELRUN_PROGRAM)
        const std::filesystem::path exported = m_Folder / "export_touchgfx";
        ExportInto(exported);
        ASSERT_FALSE(HasFatalFailure());
        ReadWhereTheExportWentTo(exported);
        ASSERT_FALSE(HasFatalFailure());
        std::string output;
        const dialog_pictures::Picture picture =
            dialog_pictures::PlayedPicture(RAVELRUN_PROGRAM, exported, PLAYER_RUN_MS, output, HANG_LIMIT_MS);
        ASSERT_GT(picture.width, 0) << output;
        // The screen starts at the player's top left corner; the container
        // at its place in the screen.
        const int iLeft = static_cast<int>(view.x + vertical.x);
        const int iTop = static_cast<int>(view.y + vertical.y);
        int iContent = 0;
        int iBack = 0;
        for (int y = iTop; y < iTop + static_cast<int>(vertical.height); ++y)
        {
            for (int x = iLeft; x < iLeft + static_cast<int>(vertical.width); ++x)
            {
                iContent += dialog_pictures::Near(picture.At(x, y), TOUCHGFX_ROWS_COLOUR) ? 1 : 0;
                iBack += dialog_pictures::Near(picture.At(x, y), TOUCHGFX_BACK_COLOUR) ? 1 : 0;
            }
        }
        EXPECT_TRUE(iContent > 0 && iBack == 0)
            << "under the player's vertical bar at " << iLeft << "," << iTop << " the content shows in " << iContent
            << " pixels, the screen's back in " << iBack << ": the bar does not lie over the content";
        EXPECT_TRUE(dialog_pictures::Near(picture.At(iLeft - OUTSIDE, iTop + OUTSIDE), TOUCHGFX_ROWS_COLOUR))
            << "the player shows no content left of the vertical bar";
#endif
    }

    // The designer's project opened through File > Open with the file type
    // left at "QEV Projects": going by the file's extension, it is imported
    // as a TouchGFX project; the result box names the new project's folder.
    void OpenTouchGfxWithTheTypeLeftAtQevProjects()
    {
        const std::filesystem::path designer = WriteTouchGfxProject();
        const std::filesystem::path folder = m_Folder / "tgfx_typed";
        std::filesystem::create_directories(folder);
        std::filesystem::copy(designer.parent_path(), folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::string project;
        {
            std::ifstream in(folder / "app.touchgfx", std::ios::binary);
            project.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::string name = "\"Name\": \"Designer\"";
        const size_t at = project.find(name);
        ASSERT_NE(at, std::string::npos);
        project.replace(at, name.size(), "\"Name\": \"Typed\"");
        std::ofstream(folder / "app.touchgfx", std::ios::binary) << project;

        const Shown result = OpenTouchGfxFile(folder / "app.touchgfx", false);
        ASSERT_FALSE(result.body.empty());
        const std::string imported = (m_Folder / "home" / "workspace_import" / "Typed").string() + "/";
        EXPECT_NE(result.body.find(imported), std::string::npos) << "the result box does not name " << imported;
        ClickButton(result, "OK");
        ASSERT_TRUE(Eventually([&] {
            const Shown box = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            return box.body.empty() || box.bInvisible;
        })) << "the result box stays";
        EXPECT_TRUE(std::filesystem::is_regular_file(imported + "Typed.qvp")) << "the import saved no project";
    }

    // The chain IDs that the canvas's start and stop commands name.
    std::vector<int> ChainsOfTheCanvasCommands()
    {
        static const std::regex CHAIN_COMMAND("\"GUI(Start|Stop)AnimationChainCmd\": \\{[^}]*?\"AnimationChainID\": (-?[0-9]+)");
        const std::string body = Json(ROOT_ID).body;
        std::vector<int> chains;
        for (std::sregex_iterator it(body.begin(), body.end(), CHAIN_COMMAND), end; it != end; ++it)
            chains.push_back(std::stoi((*it)[2].str()));
        return chains;
    }
    // The names of the chains that the Animations window lists.
    std::set<std::string> ChainsListed()
    {
        std::set<std::string> names;
        for (const Record& record : Records(Json(ANIMATION_VIEW_ID).body))
        {
            if (record.text.rfind("ANI_", 0) == 0)
                names.insert(record.text);
        }
        return names;
    }

    // A dialog of another project's XML export, as the editor's exporter
    // writes it, whose buttons start and stop an animation chain, imported
    // through Resources > Import from another project...: the result box
    // names no object whose chain stayed out; the canvas shows the dialog,
    // both commands name one new chain of the project, which the Animations
    // window lists. Saved through the menu.
    void ImportADialogWithItsChain()
    {
        const std::filesystem::path source = m_Folder / "chain_export";
        std::filesystem::copy(std::filesystem::path(VELTRA_TEST_DATA_DIR) / "import/export_with_chains", source,
                              std::filesystem::copy_options::recursive);
        const std::set<std::string> listedBefore = ChainsListed();
        ChooseMenu("Resources", "Import from another project...");
        ASSERT_FALSE(HasFatalFailure());
        const Shown window = ShownWindowWith("Dialog name:");
        ASSERT_FALSE(window.body.empty());
        const std::vector<Record> records = Records(window.body);
        const int iPath = FieldAfter(records, "File:");
        ASSERT_GE(iPath, 0) << "the import window has no file field";
        ASSERT_TRUE(TypeIntoField(window, iPath, (source / "Anim.xml").string())) << "the import window's file field";
        ClickButton(window, "Add");
        ClickButton(window, "OK");
        // The export's root folder and its lists are found.
        const Shown prepare = ShownWindowWith("The root folder and all resource files were found.");
        ASSERT_FALSE(prepare.body.empty());
        ClickButton(prepare, "OK");
        const Shown result = MessageBoxWith("Import Finished");
        ASSERT_FALSE(result.body.empty());
        EXPECT_EQ(result.body.find("could not be imported"), std::string::npos)
            << "the result box names objects whose chain stayed out: " << result.body.substr(0, 2000);
        ClickButton(result, "OK");

        std::vector<int> chains;
        ASSERT_TRUE(Eventually([&] {
            chains = ChainsOfTheCanvasCommands();
            return chains.size() == 2;
        })) << "the canvas does not show the dialog's start and stop buttons";
        EXPECT_NE(chains[0], 0) << "the start button's command names no chain";
        EXPECT_EQ(chains[1], chains[0]) << "the stop button's command names another chain";
        EXPECT_EQ(ChainsListed().size(), listedBefore.size() + 1) << "the Animations window does not list the new chain";

        ChooseMenu("File", "Save project");
        ASSERT_FALSE(HasFatalFailure());
        const std::filesystem::path saved = m_Folder / "home" / "workspace_import" / "Typed" / "dialog01.xml";
        ASSERT_TRUE(Eventually([&] { return std::filesystem::is_regular_file(saved); })) << saved;
    }

    void QuitThroughTheMenu()
    {
        ChooseMenu("File", "Quit");
        ASSERT_FALSE(HasFatalFailure());
        // A saved project is left after the two-button question.
        const Shown question = MessageBoxWith("Do you really want to quit QEV?");
        ASSERT_FALSE(question.body.empty());
        // The program ends meanwhile: nothing is asked after the click.
        ClickButton(question, "OK", false);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end after File > Quit";
        EXPECT_EQ(m_iExitCode, 0) << Log();
    }

    // A second dialog of the saved project, nested 100,000 levels deep (as a
    // damaged or hostile file may be), listed in the project's dialog list:
    // started again, the editor opens the project through File > Recent
    // projects and shows its saved dialog, logs the refused one in one line,
    // and quits after the question of an unmodified project.
    void ReopenWithADialogNestedTooDeep()
    {
        const std::filesystem::path list = ProjectFolder() / (std::string(PROJECT_NAME) + "_dialogs.xml");
        std::string dialogs = ReadFile(list);
        const std::string entry = std::string("<Dialog>") + DIALOG_NAME + "</Dialog>\n";
        const size_t at = dialogs.find(entry);
        const std::string countTag = "<NumberOfDialogs>";
        const size_t countAt = dialogs.find(countTag);
        ASSERT_NE(at, std::string::npos) << dialogs;
        ASSERT_NE(countAt, std::string::npos) << dialogs;
        dialogs.insert(at + entry.size(), "<Dialog>Deep</Dialog>\n");
        const size_t countEnd = dialogs.find('<', countAt + countTag.size());
        const std::string count = dialogs.substr(countAt + countTag.size(), countEnd - countAt - countTag.size());
        dialogs.replace(countAt + countTag.size(), count.size(), std::to_string(std::stoi(count) + 1));
        std::ofstream(list, std::ios::binary | std::ios::trunc) << dialogs;
        std::ofstream(ProjectFolder() / "Deep.xml", std::ios::binary | std::ios::trunc)
            << NestedProjectDialog(ReadFile(ProjectFolder() / (std::string(DIALOG_NAME) + ".xml")), 100000);

        StartAgain();
        ASSERT_FALSE(HasFatalFailure());
        // Left floating by the arrangements of the animation's step.
        ExpectToolWindowSizes(m_SizesAtQuit);
        ChooseSubmenu("File", "Recent projects", PROJECT_NAME);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Eventually([&] { return !ToolWindowShowing(std::string(DIALOG_NAME) + " / ").body.empty(); }))
            << "the project with a dialog nested too deep does not open: " << Log();
        const std::string log = Log();
        EXPECT_NE(log.find("ERROR: CGUIFactoryManager::LoadDialogFromStream: The blocks nest deeper than 256 levels "
                           "at line "),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("Invalid control ID"), std::string::npos) << log;
        QuitThroughTheMenu();
    }

    // Control+C in the terminal while the project holds unsaved work and no
    // window can be seen to ask in: the program ends with exit code 1 and
    // names the project in its log; the project's files stay as saved.
    void InterruptWithUnsavedWork()
    {
        StartAgain();
        ASSERT_FALSE(HasFatalFailure());
        ChooseSubmenu("File", "Recent projects", PROJECT_NAME);
        ASSERT_FALSE(HasFatalFailure());
        const std::string canvasTitle = std::string(DIALOG_NAME) + " / ";
        ASSERT_TRUE(Eventually([&] {
            const Shown trust = Json(qev::MessageBoxCmd::BOX_WINDOW_ID);
            if (!trust.body.empty() && !trust.bInvisible && FindText(Records(trust.body), "Trust this project folder?") >= 0)
                ClickButton(trust, "Trust");
            return !ToolWindowShowing(canvasTitle).body.empty();
        })) << "File > Recent projects > " << PROJECT_NAME << " does not show " << DIALOG_NAME;
        m_Canvas = ToolWindowShowing(canvasTitle);
        const std::vector<Record> canvas = Records(m_Canvas.body);
        const int iButton =
            FindRecord(canvas, [](const Record& record) { return record.id != 0 && record.classID == BUTTON_CLASS; });
        ASSERT_GE(iButton, 0) << "the canvas shows no button";
        ClickOn(m_Canvas, canvas[static_cast<size_t>(iButton)]);
        PressKey(GK_DELETE);
        ASSERT_TRUE(Eventually([&] { return MenuEntryOffered("File", "Save project"); }))
            << "the button's removal leaves nothing to save";

        const auto filesOf = [](const std::filesystem::path& folder) {
            std::map<std::string, std::string> files;
            // The mark of the open project goes with the editor; it is no
            // file of the project.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                if (entry.is_regular_file() && entry.path().parent_path().filename() != "temp" &&
                    entry.path().filename() != qev::ProjectLock::FILE_NAME)
                    files[entry.path().string()] = ReadFile(entry.path());
            return files;
        };
        const std::map<std::string, std::string> saved = filesOf(ProjectFolder());
        // The open project is marked as this editor's, until it ends.
        const std::filesystem::path mark = ProjectFolder() / qev::ProjectLock::FILE_NAME;
        EXPECT_NE(ReadFile(mark).find("\nprocess " + std::to_string(m_Pid) + "\n"), std::string::npos)
            << ReadFile(mark);
        ASSERT_EQ(kill(m_Pid, SIGINT), 0);
        ASSERT_TRUE(WaitForExit(HANG_LIMIT_MS)) << "qev did not end after SIGINT";
        EXPECT_EQ(m_iExitCode, 1) << Log();
        EXPECT_NE(Log().find("the unsaved changes of the project '" + std::string(PROJECT_NAME) + "' in '"),
                  std::string::npos)
            << Log();
        EXPECT_NE(Log().find("' are not saved.\n"), std::string::npos) << Log();
        EXPECT_TRUE(filesOf(ProjectFolder()) == saved) << "the project's files changed at SIGINT";
        EXPECT_FALSE(std::filesystem::exists(mark)) << "the mark of the open project outlived its editor";
    }

    // ---- The states the parts start from, made through the program ----

    // Started, a new project through its dialog, a dialog added through its
    // dialog: the first steps of the road.
    void PrepareAProjectWithADialog()
    {
        Start();
        ASSERT_FALSE(HasFatalFailure());
        NewProject();
        ASSERT_FALSE(HasFatalFailure());
        AddDialog();
    }

    // The image added from a file and set on an image control taken from
    // the controls window, as the road's step 5 does.
    void PrepareAnImageControl()
    {
        PrepareAProjectWithADialog();
        ASSERT_FALSE(HasFatalFailure());
        FindControlsWindow();
        ASSERT_FALSE(HasFatalFailure());
        AddImage();
        ASSERT_FALSE(HasFatalFailure());
        SetImage();
    }

    // A button and a text field dragged onto the dialog, saved through the
    // menu; the tool windows left floating by the animation arrangement and
    // the standard one, as the road's design leaves them.
    void PrepareASavedProjectWithFloatingWindows()
    {
        PrepareAProjectWithADialog();
        ASSERT_FALSE(HasFatalFailure());
        PlaceControls();
        ASSERT_FALSE(HasFatalFailure());
        Save();
        ASSERT_FALSE(HasFatalFailure());
        ShowAnimationWindow();
        ASSERT_FALSE(HasFatalFailure());
        Arrange("Animation arrangement");
        ASSERT_FALSE(HasFatalFailure());
        Arrange("Standard arrangement");
    }

    std::vector<std::string> m_Language;
    int m_iNextID = 1;
    int m_iLargestID = 1;
    std::map<int, std::string> m_Found;
    int m_iMenuBarID = 0;
    Shown m_MenuBar;
    int m_iSettleID = 1;
    std::set<int> m_ToolWindows;
    std::map<int, Point> m_ToolPlaces;
    Point m_WorkArea;
    Point m_Screen;
    Shown m_Canvas;
    int m_iDialogID = 0;
    int m_iControlsID = 0;
    int m_iButtonID = 0;
    int m_iTextID = 0;
    int m_iImageID = 0;
    int m_iComboID = 0;
    // The copy of the text field pasted beside it.
    int m_iPastedID = 0;
    // When the last click was played.
    std::chrono::steady_clock::time_point m_LastClick;
    // The image's resource ID, as the canvas shows it.
    int m_iImageResource = 0;
    // The object ID names of the controls placed, by their IDs.
    std::map<int, std::string> m_Names;
    // The tool windows' sizes when the road quits before its restart with a deep dialog.
    std::map<int, Point> m_SizesAtQuit;
    // The tool window that showed a text prefix last, by the prefix.
    std::map<std::string, int> m_LastShowing;
    // The address the part's program serves on.
    std::string m_Host;
    // The text resource of the imported text field.
    int m_iImportedTextID = 0;
};

// The road's parts. A step added is a row of the part whose state it starts
// from; a part added is a test of its own here and a pair in the list of
// the parts in tests/CMakeLists.txt.

// From the start to the export: the project made, edited, saved, reopened,
// exported, played and simulated.
TEST_F(EditorRoadProgramTest, DesignSaveAndExport)
{
    RunPart({
        {"1. start: no ERROR line in QEV.log, every menu and tool-window title worded", [this] { Start(); }},
        {"2. new project through its dialog: its files written, its commands offered", [this] { NewProject(); }},
        {"3. a dialog added through its dialog; a button and a text dragged from the controls window land where "
         "dropped, selected",
         [this] {
             AddDialog();
             ASSERT_FALSE(HasFatalFailure());
             PlaceControls();
         }},
        {"4. in the attribute window the text field's x position, the button's text and the text field's colour "
         "typed; undo, redo: the canvas, the hierarchy window and the attribute window agree after each",
         [this] {
             EditAttribute();
             ASSERT_FALSE(HasFatalFailure());
             EditButtonText();
             ASSERT_FALSE(HasFatalFailure());
             EditTextColour();
         }},
        {"4a. the project's ID generation mode set to \"Generate a new ID\" in the settings dialog; the text field "
         "copied and pasted: the copy has an ID of its own",
         [this] {
             SetIDGenerationMode();
             ASSERT_FALSE(HasFatalFailure());
             CopyAndPasteText();
         }},
        {"4b. the copy's text, x position, width and height typed in the attribute window: its text area grows "
         "with it",
         [this] { EditTextSize(); }},
        {"4c. in the project history window, a click on an earlier entry takes the copy back to its former "
         "size, a click on the last one forward again",
         [this] { ClickHistory(); }},
        {"5. an image added from a file through Resources > Manage resources > Images... and set on an image "
         "control taken from the controls window",
         [this] {
             AddImage();
             ASSERT_FALSE(HasFatalFailure());
             SetImage();
         }},
        {"5a. the image manager's Manage Sets... button: the image-set window lists the project's set \"Default\"",
         [this] { ListTheImageSets(); }},
        {"5b. an image that no control shows, found by Find unused resources... with the kind Images: Remove All "
         "asks once and takes it out; Edit > Undo brings it back in one step, Edit > Redo takes it out again",
         [this] { RemoveAnUnusedImage(); }},
        {"6. save through the menu: the project's files hold the dialog and its controls; quit, start again: the "
         "tool windows are laid out as they were left; open it through File > Recent projects: the canvas shows "
         "the dialog, the button's text, the text field's colour and place, the image control's image",
         [this] {
             Save();
             ASSERT_FALSE(HasFatalFailure());
             CloseAndReopen();
         }},
        {"6a. Resources > Export... on a program window lower than the dialog: it lies inside the window, its "
         "content scrolls above its OK and Cancel buttons, which show whole; Escape ends it",
         [this] { SeeTheExportDialogWhole(); }},
        {"7. export through Resources > Export...: it writes the player's configuration and the export window "
         "closes",
         [this] { Export(); }},
        {"7a. the export's box names the folder it wrote, and OK ends it", [this] { ReadWhereTheExportWent(); }},
        {"7b. the player's screenshot of the export shows the dialog with the button, the text in its colour and "
         "the image in their places; File > Run simulation... starts the player on its export in the project's "
         "temp folder",
         [this] {
             PlayExport();
             ASSERT_FALSE(HasFatalFailure());
             RunSimulation();
         }},
        {"7c. the console holds the export's log line by line: each line stamped, its steps from the start to "
         "the finish in order, then the line that names the export's folder",
         [this] { ReadTheExportInTheConsole(); }},
        {"7e. the font back end \"RuneSet\" and the font format \"RUNESET_A4\" chosen in the settings' export "
         "target page: File > Run simulation... exports the fonts as RuneSet files and starts the player; that "
         "export played shows the text field's text; the choices taken back",
         [this] { RunSimulationWithRuneSetFonts(); }},
        {"7g. a combo box dragged from the controls window; the dialog selected, a click on the combo box's field "
         "selects the combo box and a drag from there moves it whole; the button renamed in the Rename Object ID "
         "window that its ObjectID row's list offers: the hierarchy window lists it by the new name at once",
         [this] { ClickDragAndRenameTheComboBox(); }},
    });
}

// The image control animated by hand in the attribute window.
TEST_F(EditorRoadProgramTest, AnimateAnImage)
{
    RunPart({
        {"prepared: started, a new project with a dialog, an image added from a file and set on an image control "
         "taken from the controls window, as in steps 1 to 5",
         [this] { PrepareAnImageControl(); }},
        {"7d. a chain of two animations of the image control, a move in and a fade, made by hand in the "
         "attribute window; saved, reopened and exported: the player's screenshots at two times of the chain show "
         "the image where and as opaque as the animations have it",
         [this] { AnimateImage(); }},
        {"7f. the chain shown at a time amid it by a click on the ruler, and started by the image control when "
         "the editor makes it anew: the canvas shows the time and runs nothing; saved through the menu, the canvas "
         "shows the image as designed and the dialog's file holds its design place and alpha",
         [this] { ScrubAndStartOnCreate(); }},
    });
}

// The designs of other programs imported: a Photoshop file into the open
// project, a TouchGFX project as a project of its own, another project's
// dialog with its chain.
TEST_F(EditorRoadProgramTest, ImportDesignsAndProjects)
{
    RunPart({
        {"prepared: started, a new project with a dialog, as in steps 1 to 3",
         [this] { PrepareAProjectWithADialog(); }},
        {"8. a Photoshop file of two groups, a text layer holding \"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC (OK)\" and a group of two tagged buttons imported through Resources > Import Photoshop file...: "
         "the new dialogs' objects at their places, the text whole; saved and reopened, the same",
         [this] { ImportPhotoshopFile(); }},
        {"9. a TouchGFX project imported through File > Open with its file type: the result box names the new "
         "project's folder and counts nothing lost; the canvas shows its start screen with the widgets in their "
         "places, hidden where the designer hides them, the custom container's instance, the radio button left "
         "unselected and the scrollable container with only its vertical bar, over the content; the export played "
         "shows the content under that bar",
         [this] { ImportTouchGfx(); }},
        {"9a. a TouchGFX project opened through File > Open with the file type left at \"QEV Projects\": going "
         "by the extension it is imported, the result box names the new project's folder",
         [this] { OpenTouchGfxWithTheTypeLeftAtQevProjects(); }},
        {"9b. a dialog whose buttons start and stop an animation chain imported through Resources > Import from "
         "another project...: no object named in the result box, both commands name one new chain, which the "
         "Animations window lists; saved through the menu",
         [this] { ImportADialogWithItsChain(); }},
    });
}

// The end of a session and the starts after it: the quit, a damaged dialog
// file, an interrupt with unsaved work.
TEST_F(EditorRoadProgramTest, QuitReopenAndInterrupt)
{
    RunPart({
        {"prepared: started, a new project with a dialog, a button and a text field dragged onto it, saved "
         "through the menu, the tool windows left floating by the animation and standard arrangements",
         [this] { PrepareASavedProjectWithFloatingWindows(); }},
        {"10. quit through the menu: the saved project is left after the one question, the program exits with 0",
         [this] {
             m_SizesAtQuit = ShownToolWindowSizes();
             QuitThroughTheMenu();
         }},
        {"11. a second dialog nested 100,000 deep added to the saved project's files: started again, the tool "
         "windows, floating since the animation's arrangements, have the sizes they were left with; the editor "
         "opens the project through File > Recent projects with its first dialog on the canvas, logs the refused "
         "one in one line, and quits after the one question of an unmodified project",
         [this] { ReopenWithADialogNestedTooDeep(); }},
        {"11a. start again, open the project through File > Recent projects, delete the button; Control+C in the "
         "terminal: no window can be seen to ask in, so the project's files stay as saved, the log names the "
         "unsaved project and the program exits with 1",
         [this] { InterruptWithUnsavedWork(); }},
    });
}

} // namespace

#endif
