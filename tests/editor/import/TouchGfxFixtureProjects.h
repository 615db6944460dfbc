/*
 * Builds two complete sample projects in memory as strings and name lists. Fragments of JSON
 * (widgets, interactions, a container definition, application members) go through
 * DesignerProject(), which sets them into one fixed frame and converts the line ends; Projects()
 * then joins each result with its text database, image names and fonts. The fragments refer to one
 * another by plain names: an interaction to a widget, a widget to a text id or an image, an
 * instance to its definition. Renaming something in one constant therefore means following the
 * name through the others of the same project.
 */
#ifndef TOUCHGFXFIXTUREPROJECTS_H
#define TOUCHGFXFIXTUREPROJECTS_H

// TouchGFX projects as the designer writes them, for the import's tests:
// members in the designer's own order, Windows line ends, every member at
// its default left out. Projects() lists every whole project the tests
// hold, with the files it names, for the runs that take each of them.

#include <string>
#include <utility>
#include <vector>

namespace touchgfx_fixtures
{

// The application's own members of the designer's project "Designer": a
// 480 x 272 screen that starts on "Main" in "GB".
inline const char* const DESIGNER_APPLICATION = "    \"Name\": \"Designer\",\n"
                                                "    \"Resolution\": {\n"
                                                "      \"Width\": 480,\n"
                                                "      \"Height\": 272\n"
                                                "    },\n"
                                                "    \"SelectedColorDepth\": 16,\n"
                                                "    \"StartupScreenName\": \"Main\",\n"
                                                "    \"SelectedStartupLanguage\": \"GB\",\n"
                                                "    \"UIPath\": \"TouchGFX\\\\gui\"\n";

// The designer's project file: members in its own order, Windows line ends,
// every member at its default left out.
inline std::string DesignerProject(const std::string& components, const std::string& interactions = std::string(),
                                   const std::string& containers = std::string(),
                                   const std::string& application = DESIGNER_APPLICATION)
{
    // The frame supplies the brackets and the commas between members, so an argument is only what
    // stands inside them: list elements parted by commas, with none after the last. An empty
    // argument leaves an empty list, which is still valid JSON. The application members come last
    // in their object, so they must end without a comma, and with a line feed to keep the closing
    // brace on its own line. There is a single screen and its name is fixed to "Main", which is
    // why both application constants start on "Main".
    std::string text = "{\n"
                       "  \"Application\": {\n"
                       "    \"Screens\": [\n"
                       "      {\n"
                       "        \"Components\": [\n" +
                       components +
                       "\n        ],\n"
                       "        \"Interactions\": [\n" +
                       interactions +
                       "\n        ],\n"
                       "        \"Name\": \"Main\"\n"
                       "      }\n"
                       "    ],\n"
                       "    \"CustomContainerDefinitions\": [\n" +
                       containers +
                       "\n    ],\n" +
                       application +
                       "  },\n"
                       "  \"Version\": \"4.16.1\"\n"
                       "}\n";
    // The conversion runs once over the joined text, so the frame and the fragments get the same
    // line ends, whichever of them a line came from.
    std::string windows;
    for (char c : text)
    {
        // A return goes in before each line feed: "{\n", two characters, becomes "{\r\n", three.
        // Existing returns are not looked for, so a fragment that already holds "\r\n" would come
        // out as "\r\r\n". Fragments must use bare line feeds, unlike the XML constants, which
        // spell out "\r\n" because they never pass through here.
        if (c == '\n')
            windows += '\r';
        windows += c;
    }
    return windows;
}

// The designer's text database of newer versions, with a byte-order mark.
inline const char* const TEXTS_XML =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<TextDatabase Version=\"1.0\">\r\n"
    "  <Languages>\r\n    <Language Id=\"GB\" />\r\n  </Languages>\r\n"
    "  <Texts>\r\n"
    "    <TextGroup Id=\"Group1\">\r\n"
    "      <Text Id=\"TitleId\" TypographyId=\"Large\" Alignment=\"Center\">\r\n"
    "        <Translation Language=\"GB\">Welcome</Translation>\r\n"
    "      </Text>\r\n"
    "      <Text Id=\"__SingleUse_W1\" TypographyId=\"Default\" Alignment=\"Right\">\r\n"
    "        <Translation Language=\"GB\">&lt;value&gt;</Translation>\r\n"
    "      </Text>\r\n"
    "      <Text Id=\"__SingleUse_B1\" TypographyId=\"Default\">\r\n"
    "        <Translation Language=\"GB\">Back</Translation>\r\n"
    "      </Text>\r\n"
    "      <Text Id=\"SpeedId\" TypographyId=\"Default\" Alignment=\"Left\">\r\n"
    "        <Translation Language=\"GB\">Speed: &lt;value&gt; km/h</Translation>\r\n"
    "      </Text>\r\n"
    "      <Text Id=\"__SingleUse_F1\" TypographyId=\"Default\">\r\n"
    "        <Translation Language=\"GB\">50</Translation>\r\n"
    "      </Text>\r\n"
    "    </TextGroup>\r\n"
    "  </Texts>\r\n"
    "  <Typographies>\r\n"
    "    <Typography Id=\"Default\" Font=\"verdana.ttf\" Size=\"20\" Bpp=\"4\" />\r\n"
    "    <Typography Id=\"Large\" Font=\"verdana.ttf\" Size=\"40\" Bpp=\"4\" />\r\n"
    "  </Typographies>\r\n"
    "</TextDatabase>\r\n";

// Needs TEXTS_XML, CARD and DESIGNER_IMAGES beside it for its names to resolve. Case differs on
// purpose in the data: "Icons/home.png" and "icons/home.png" both stand for the listed
// "icons/Home.png". A wildcard fills the <value> in its text, so speed reads "Speed: 50 km/h" and
// backLabel reads "Back". The box in list is 300 high inside 100, which gives it something to
// scroll. slider and slider2 share their images, but only the first states its direction and
// maximum. Members such as X or Y are missing wherever they are at their default.
inline const char* const COMPONENTS = R"(
  {"Type": "Image", "Name": "background", "Width": 480, "Height": 272, "RelativeFilename": "bg.png"},
  {"Type": "Container", "Name": "panel", "X": 20, "Y": 30, "Width": 200, "Height": 100, "Visible": false,
   "Components": [{"Type": "Box", "Name": "panelBox", "Width": 200, "Height": 100, "Color": {"Red": 255}}]},
  {"Type": "ScrollableContainer", "Name": "list", "X": 240, "Y": 30, "Width": 200, "Height": 100, "Alpha": 128,
   "Components": [{"Type": "Box", "Name": "listBox", "X": 5, "Width": 20, "Height": 300}]},
  {"Type": "TextArea", "Name": "title", "X": 10, "Y": 5, "Width": 460, "Height": 40, "TextId": "TitleId",
   "TextRotation": "0", "Color": {"Red": 255, "Green": 255, "Blue": 255}, "AutoSize": false},
  {"Type": "TextArea", "Name": "backLabel", "X": 10, "Y": 230, "Width": 80, "Height": 30,
   "TextId": "__SingleUse_W1", "Wildcard1": {"TextId": "__SingleUse_B1", "UseBuffer": true, "BufferSize": 10}},
  {"Type": "TextArea", "Name": "speed", "X": 100, "Y": 230, "Width": 150, "Height": 30, "TextId": "SpeedId",
   "Wildcard1": {"TextId": "__SingleUse_F1"}},
  {"Type": "FlexButton", "Name": "flex", "X": 300, "Y": 200, "Width": 120, "Height": 40,
   "ButtonStyles": [{"Type": "ImageButtonStyle", "ImagePressed": "btn_pressed.png", "ImageReleased": "buton2.png"},
                    {"Type": "IconButtonStyle", "X": 10, "IconPressed": "Icons/home.png",
                     "IconReleased": "icons/home.png"}]},
  {"Type": "Slider", "Name": "slider", "X": 20, "Y": 150, "Width": 200, "Height": 20,
   "BackgroundSelected": "slider_on.png", "BackgroundUnselected": "slider_off.png", "Indicator": "knob.png",
   "IsHorizontalSlider": true, "ValueMax": 100},
  {"Type": "Slider", "Name": "slider2", "X": 20, "Y": 180, "Width": 200, "Height": 20,
   "BackgroundSelected": "slider_on.png", "BackgroundUnselected": "slider_off.png", "Indicator": "knob.png"},
  {"Type": "ModalWindow", "Name": "dialog", "Width": 480, "Height": 272, "Visible": false,
   "Color": {"Red": 10, "Green": 20, "Blue": 30}, "FileName": "window.png", "ModalX": 90, "ModalY": 50,
   "ModalWidth": 300, "ModalHeight": 170,
   "Components": [{"Type": "Button", "Name": "ok", "X": 100, "Y": 120, "Width": 100, "Height": 40,
                   "Pressed": "btn_pressed.png", "Released": "buton2.png"}]},
  {"Type": "ScrollWheel", "Name": "wheel", "X": 400, "Y": 60, "Width": 60, "Height": 120, "NumberOfItems": 10},
  {"Type": "LineProgress", "Name": "line", "X": 20, "Y": 210, "Width": 100, "Height": 10},
  {"Type": "CircleProgress", "Name": "circle", "X": 130, "Y": 150, "Width": 50, "Height": 50},
  {"Type": "TextProgress", "Name": "percent", "X": 190, "Y": 150, "Width": 50, "Height": 20},
  {"Type": "DigitalClock", "Name": "clock", "X": 400, "Y": 5, "Width": 70, "Height": 20, "InitialHour": 10,
   "InitialMinute": 10},
  {"Type": "Shape", "Name": "triangle", "X": 250, "Y": 150, "Width": 40, "Height": 40,
   "Points": [{"X": 0.0, "Y": 40.0}, {"X": 20.0, "Y": 0.0}, {"X": 40.0, "Y": 40.0}]},
  {"Type": "TextureMapper", "Name": "mapper", "X": 1, "Y": 2, "Width": 3, "Height": 4},
  {"Type": "CustomContainerInstance", "Name": "card1", "X": 300, "Y": 100, "Width": 100, "Height": 60,
   "CustomContainerDefinitionName": "Card"})";

// The targets are names from COMPONENTS, and "ok" is found only among the children of dialog, not
// at the top level. Interaction2 follows Interaction1 through InteractionToTriggerOn, so a click
// on flex first fades panel and then moves it; HasCompletedTrigger is false even on Interaction1
// and doesn't show that chain. Interaction3 and Interaction4 share one trigger, the click on ok.
// The fade and the delay give no duration.
inline const char* const INTERACTIONS = R"(
  {"InteractionName": "Interaction1", "HasCompletedTrigger": false,
   "Trigger": {"Type": "TriggerClicked", "TriggerComponent": "flex"},
   "Action": {"Type": "ActionFade", "ActionComponent": "panel"}},
  {"InteractionName": "Interaction2", "HasCompletedTrigger": false,
   "Trigger": {"Type": "TriggerInteractionCompleted", "InteractionToTriggerOn": "Interaction1"},
   "Action": {"Type": "ActionMove", "ActionComponent": "panel", "Duration": 300, "Easing": "Cubic"}},
  {"InteractionName": "Interaction3", "HasCompletedTrigger": false,
   "Trigger": {"Type": "TriggerClicked", "TriggerComponent": "ok"},
   "Action": {"Type": "ActionHide", "ActionComponent": "dialog"}},
  {"InteractionName": "Interaction4", "HasCompletedTrigger": false,
   "Trigger": {"Type": "TriggerClicked", "TriggerComponent": "ok"},
   "Action": {"Type": "ActionDelay"}})";

// A definition, not a widget: it belongs in the containers argument and appears on screen only
// through an instance that names "Card". card1 in COMPONENTS does so, at the same 100 x 60; the
// Panels project carries the definition without any instance. cardStripe ends exactly at the lower
// edge, 50 + 10 = 60.
inline const char* const CARD = R"(
  {"Name": "Card", "Width": 100, "Height": 60,
   "Components": [{"Type": "Box", "Name": "cardBox", "Width": 100, "Height": 60, "Color": {"Blue": 255}},
                  {"Type": "Box", "Name": "cardStripe", "Y": 50, "Width": 100, "Height": 10}]})";

// The files the designer's project names, some in another case than it
// names them.
inline const std::vector<std::string> DESIGNER_IMAGES = {"BG.png",        "Buton2.png",    "btn_pressed.png",
                                                          "icons/Home.png", "slider_on.png", "slider_off.png",
                                                          "knob.png",       "window.png"};

// --- "Panels": the widgets, containers and interactions the designer's
// newer projects hold --------------------------------------------------------

// A display of 480 x 800 held in landscape, in two languages, that starts
// in "GB".
inline const char* const PANELS_APPLICATION = "    \"DisplayOrientation\": \"Landscape\",\n"
                                              "    \"Name\": \"Panels\",\n"
                                              "    \"Resolution\": {\n"
                                              "      \"Width\": 480,\n"
                                              "      \"Height\": 800\n"
                                              "    },\n"
                                              "    \"StartupScreenName\": \"Main\",\n"
                                              "    \"SelectedStartupLanguage\": \"GB\"\n";

// Positions are those of the turned display, 800 wide and 480 high, although the application gives
// 480 x 800: backdrop fills it, and drawer ends at 600 + 200 = 800. The scrolling cases differ:
// rows is 1000 high in a list of 400, cell is just as large as strip, and page is twice as wide as
// pages. The boxes in column have no position, since a list layout places its children itself. Of
// the two radio buttons only optionB starts selected.
inline const char* const PANELS_COMPONENTS = R"(
  {"Type": "Image", "Name": "backdrop", "Width": 800, "Height": 480, "RelativeFilename": "backdrop.png"},
  {"Type": "TextArea", "Name": "title", "X": 20, "Y": 5, "Width": 300, "Height": 30, "TextId": "TitleId",
   "Color": {"Red": 255, "Green": 255, "Blue": 255}},
  {"Type": "ScrollableContainer", "Name": "list", "X": 20, "Y": 40, "Width": 300, "Height": 400,
   "VerticalScrollEnabled": true, "ScrollbarsVisible": true,
   "Components": [{"Type": "Box", "Name": "rows", "Width": 300, "Height": 1000, "Color": {"Green": 128}}]},
  {"Type": "ScrollableContainer", "Name": "strip", "X": 340, "Y": 40, "Width": 200, "Height": 100,
   "Components": [{"Type": "Box", "Name": "cell", "Width": 200, "Height": 100, "Color": {"Blue": 200}}]},
  {"Type": "SwipeContainer", "Name": "pages", "X": 20, "Y": 440, "Width": 300, "Height": 40,
   "Components": [{"Type": "Box", "Name": "page", "Width": 600, "Height": 40, "Color": {"Red": 60}}]},
  {"Type": "RadioButton", "Name": "optionA", "X": 560, "Y": 40, "Width": 40, "Height": 40,
   "FileNameSelected": "radio_on.png", "FileNameUnselected": "radio_off.png"},
  {"Type": "RadioButton", "Name": "optionB", "X": 560, "Y": 90, "Width": 40, "Height": 40, "Selected": true,
   "FileNameSelected": "radio_on.png", "FileNameUnselected": "radio_off.png"},
  {"Type": "CircleProgress", "Name": "ring", "X": 340, "Y": 160, "Width": 100, "Height": 100,
   "FileNameBackground": "ring_bg.png", "FileNameProgress": "ring.png", "ProgressRangeMax": 100,
   "ProgressInitialValue": 40},
  {"Type": "TextureMapper", "Name": "logo", "X": 460, "Y": 160, "Width": 64, "Height": 64,
   "FileNameImage": "logo.png", "ZAngle": 0.5, "Scale": 1.5},
  {"Type": "SvgImage", "Name": "badge", "X": 540, "Y": 160, "Width": 48, "Height": 48, "FileName": "badge.svg"},
  {"Type": "StaticGraph", "Name": "graph", "X": 340, "Y": 280, "Width": 200, "Height": 100,
   "Color": {"Red": 200}, "Points": [{"X": 0, "Y": 10}, {"X": 50, "Y": 80}, {"X": 100, "Y": 30}]},
  {"Type": "ListLayout", "Name": "column", "X": 560, "Y": 280, "Width": 40, "Height": 120,
   "Components": [{"Type": "Box", "Name": "first", "Width": 40, "Height": 30, "Color": {"Red": 90}},
                  {"Type": "Box", "Name": "second", "Width": 40, "Height": 30, "Color": {"Blue": 90}}]},
  {"Type": "DigitalClock", "Name": "clock", "X": 340, "Y": 400, "Width": 120, "Height": 40,
   "TypographyId": "Large", "InitialHour": 9, "InitialMinute": 5, "Color": {"Red": 255}},
  {"Type": "ScrollList", "Name": "choices", "X": 460, "Y": 400, "Width": 100, "Height": 60},
  {"Type": "SlideMenu", "Name": "drawer", "X": 600, "Width": 200, "Height": 480,
   "FileNameBackground": "drawer.png", "ButtonPressed": "handle_pressed.png", "ButtonReleased": "handle.png",
   "ButtonX": 0, "ButtonY": 200,
   "Components": [{"Type": "TextArea", "Name": "drawerTitle", "X": 40, "Y": 10, "Width": 150, "Height": 30,
                   "TextId": "MenuId"}]})";

// Interaction2 starts with the screen and Interaction3 waits for it, so drawerTitle is shown after
// the delay of 100. That target lies inside drawer, so a search through the top-level widgets
// alone would miss it. HasCompletedTrigger is left out here, where INTERACTIONS writes it as
// false, and the new text for title isn't given either.
inline const char* const PANELS_INTERACTIONS = R"(
  {"InteractionName": "Interaction1",
   "Trigger": {"Type": "TriggerRadioButtonSelected", "TriggerComponent": "optionA"},
   "Action": {"Type": "ActionHide", "ActionComponent": "graph"}},
  {"InteractionName": "Interaction2", "Trigger": {"Type": "TriggerScreenEntered"},
   "Action": {"Type": "ActionDelay", "Duration": 100}},
  {"InteractionName": "Interaction3",
   "Trigger": {"Type": "TriggerInteractionCompleted", "InteractionToTriggerOn": "Interaction2"},
   "Action": {"Type": "ActionShow", "ActionComponent": "drawerTitle"}},
  {"InteractionName": "Interaction4", "Trigger": {"Type": "TriggerClicked", "TriggerComponent": "optionB"},
   "Action": {"Type": "ActionSetText", "ActionComponent": "title"}})";

// There is no Languages element here, unlike in TEXTS_XML, so GB and DE can be learned only from
// the translations. The two escapes in the German menu text are the UTF-8 bytes of one letter. A
// hex escape takes in every hex digit that follows, so it matters that "<" comes next; a letter
// from a to f there would have to start a new literal.
inline const char* const PANELS_TEXTS_XML =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<TextDatabase Version=\"1.0\">\r\n"
    "  <Texts>\r\n"
    "    <TextGroup Id=\"Group1\">\r\n"
    "      <Text Id=\"TitleId\" TypographyId=\"Large\" Alignment=\"Center\">\r\n"
    "        <Translation Language=\"GB\">Settings</Translation>\r\n"
    "        <Translation Language=\"DE\">Einstellungen</Translation>\r\n"
    "      </Text>\r\n"
    "      <Text Id=\"MenuId\" TypographyId=\"Default\">\r\n"
    "        <Translation Language=\"GB\">Menu</Translation>\r\n"
    "        <Translation Language=\"DE\">Men\xC3\xBC</Translation>\r\n"
    "      </Text>\r\n"
    "    </TextGroup>\r\n"
    "  </Texts>\r\n"
    "  <Typographies>\r\n"
    "    <Typography Id=\"Default\" Font=\"verdana.ttf\" Size=\"20\" Bpp=\"4\" />\r\n"
    "    <Typography Id=\"Large\" Font=\"verdana.ttf\" Size=\"40\" Bpp=\"4\" />\r\n"
    "  </Typographies>\r\n"
    "</TextDatabase>\r\n";

// Spelled exactly as PANELS_COMPONENTS names them. badge.svg is absent because these become
// one-colour PNG files, while the vector image needs its real content and goes into
// Project_t::files.
inline const std::vector<std::string> PANELS_IMAGES = {
    "backdrop.png", "radio_on.png", "radio_off.png", "ring_bg.png",        "ring.png",
    "logo.png",     "drawer.png",   "handle.png",    "handle_pressed.png"};

// A vector image of the tests' own: a disc on a square.
inline const char* const BADGE_SVG =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\r\n"
    "  <rect width=\"48\" height=\"48\" fill=\"#204080\"/>\r\n"
    "  <circle cx=\"24\" cy=\"24\" r=\"16\" fill=\"#f0c020\"/>\r\n"
    "</svg>\r\n";

inline std::string PanelsProject()
{
    return DesignerProject(PANELS_COMPONENTS, PANELS_INTERACTIONS, CARD, PANELS_APPLICATION);
}

// --- every whole project -------------------------------------------------------

struct Project_t
{
    // Not owned: it must point to text that outlives the project, as the literals in Projects()
    // do.
    const char* name;
    // Already has Windows line ends, as has textsXml; writing either through a text-mode stream on
    // Windows would double the returns.
    std::string json;
    std::string textsXml;
    // Below "assets/images"; PNG files of one colour.
    std::vector<std::string> images;
    // Below "assets/images", with their content.
    std::vector<std::pair<std::string, std::string>> files;
    // Below "assets/fonts".
    std::vector<std::string> fonts;
};

// Builds new copies on each call, so a caller may change its list without affecting another.
inline std::vector<Project_t> Projects()
{
    // The values follow the member order of Project_t. Designer's font is "Verdana.TTF" where its
    // text database says "verdana.ttf", so the font lookup meets a difference in case too; in
    // Panels the two agree.
    return {
        {"Designer", DesignerProject(COMPONENTS, INTERACTIONS, CARD), TEXTS_XML, DESIGNER_IMAGES, {}, {"Verdana.TTF"}},
        {"Panels", PanelsProject(), PANELS_TEXTS_XML, PANELS_IMAGES, {{"badge.svg", BADGE_SVG}}, {"verdana.ttf"}},
    };
}

} // namespace touchgfx_fixtures

#endif
