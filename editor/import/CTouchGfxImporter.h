#ifndef CTOUCHGFXIMPORTER_H
#define CTOUCHGFXIMPORTER_H

#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CGUICommand;
class CGUICompositeObject;
class CGUIObject;

namespace qev
{
class Workspace;
}

namespace tinyxml2
{
class XMLNode;
}

// Turns a TouchGFX project (the JSON project file with its "assets" folder)
// into a new, saved project of the editor in "workspace_import" of the home
// folder: one dialog per screen and per custom container, the widgets as
// controls, the interactions as commands and behaviours, the typographies and
// translations as font IDs, text IDs and language sets.
// An importer lives for one import. Names and paths read from the files are
// kept as the 8-bit (UTF-8) text the JSON and XML readers deliver. JSON
// objects keep their members sorted by key, so every walk visits them in
// byte order of the keys, not in file order.
class CTouchGfxImporter
{
public:
    // A text of the text database with its translations in document order.
    struct Translation_t
    {
        std::string language;
        Qo_String text;
        // The typography this language shows the text in instead of the
        // text's own; empty for the text's own.
        std::string typographyId;
    };
    struct Text_t
    {
        std::string id;
        std::string typographyId;
        // "Left", "Center" or "Right" as the database writes it; empty for
        // none.
        std::string alignment;
        std::vector<Translation_t> translations;
    };
    // A text style: font file (relative to "assets/fonts") and size.
    struct Typography_t
    {
        std::string id;
        std::string fontFileName;
        Qo_Int32 size = 0;
    };
    // What a text Id of the project file stands for in the new project.
    struct TextInfo_t
    {
        std::string typographyId;
        // 0 when no text ID was made.
        Qo_UInt32 textID = 0;
        std::string alignment;
        // The languages that show the text in a typography of their own.
        std::map<std::string, std::string> languageTypographies;
    };
    // An entry of the language table.
    struct Language_t
    {
        std::string name;
    };
    // One element of an "Interactions" array.
    struct Interaction_t
    {
        std::string name;
        bool bCompletedTrigger = false;
        // An unknown trigger or action type: no longer waited for.
        bool bSkipped = false;
        nlohmann::json trigger = nlohmann::json::object();
        nlohmann::json action = nlohmann::json::object();
    };
    // One screen or custom container definition; the last of the screen list
    // is the one being read.
    struct Screen_t
    {
        // Empty until the screen has been read completely.
        std::string name;
        Qo_Int32 dialogObjectID = 0;
        // Not owning: the controls belong to their parents.
        std::map<std::string, CGUIObject*> components;
        // Not owning: a command belongs to what it is attached to.
        std::map<std::string, CGUICommand*> commands;
        std::vector<Interaction_t> interactions;
    };

    CTouchGfxImporter();
    ~CTouchGfxImporter();
    CTouchGfxImporter(const CTouchGfxImporter&) = delete;
    CTouchGfxImporter& operator=(const CTouchGfxImporter&) = delete;

    // The whole import of the ".touchgfx" project file at the path (8-bit
    // text). Reports through the log and message boxes; exceptions of the
    // framework and the editor (CGUIException, the workspace's) leave it.
    void Import(const std::string& projectFilePath);

    // The object walker: every array met, at any depth, goes to ParseArray
    // with its key and pParent; objects whose key contains "Color" are not
    // walked; "Application" creates the project first.
    void ParseObject(const nlohmann::json& object, CGUICompositeObject* pParent);

    // The text database.
    void ParseTextNode(const tinyxml2::XMLNode* pNode);
    static bool GetStringAttribute(const tinyxml2::XMLNode* pNode, const char* pName, std::string& value);
    static bool GetIntAttribute(const tinyxml2::XMLNode* pNode, const char* pName, Qo_Int32& value);
    // The font ID, 0 on failure.
    Qo_UInt32 ImportFont(const std::string& fontFileName, Qo_Int32 size, const std::string& typographyId);
    void ImportTexts();
    // The text ID made so far for the text (0 for none) in, the text ID out.
    Qo_UInt32 ImportTranslation(const std::string& language, const Qo_String& text, const std::string& textId,
                                Qo_UInt32 textID);
    void AddLanguage(const std::string& language);

    // Screens, custom containers, colours and button styles.
    void ParseArray(const std::string& key, const nlohmann::json& array, CGUICompositeObject* pParent);
    void ParseScreen(const nlohmann::json& object, CGUICompositeObject* pHolder);
    // 0x00RRGGBB.
    Qo_UInt32 ParseColor(const nlohmann::json& object);
    void ParseButtonStyle(const nlohmann::json& object);

    // Components and the controls made from them.
    void ParseComponent(const nlohmann::json& component, CGUICompositeObject* pParent);
    // The new control without a parent, or null.
    CGUIObject* CreateControl(const nlohmann::json& record);
    // The image ID of the file named by the member key of the object.
    Qo_Int32 ImportImage(const nlohmann::json& object, const std::string& key);
    // The general-resource ID of a file of the videos folder, 0 for none.
    Qo_Int32 ImportResource(const std::string& fileName);
    // The member of the key converted by the JSON library, or the default
    // when the object has no such member.
    static bool GetBoolValue(const nlohmann::json& object, const std::string& key, bool bDefault);
    static Qo_Int32 GetIntValue(const nlohmann::json& object, const std::string& key, Qo_Int32 iDefault);
    static Qo_UInt32 GetUnsignedValue(const nlohmann::json& object, const std::string& key, Qo_UInt32 uiDefault);
    static void GetStringValue(const nlohmann::json& object, const std::string& key, const std::string& defaultValue,
                               std::string& result);

    // Interactions.
    void ParseInteraction(const nlohmann::json& object, CGUICompositeObject* pParent);
    void CreateInteractions();
    // The framework's easing type for a TouchGFX easing and option.
    int GetEasingType(const std::string& easing, const std::string& option) const;

private:
    // Reads the application's settings, replaces the open project by a new
    // one in the import folder and brings in the fonts and texts.
    void ReadApplication(const nlohmann::json& application);
    // Writes the settings into the new project, shows its start screen and
    // saves it.
    void FinishProject();

    Qo_UInt32 m_uiScreenWidth = 0;
    Qo_UInt32 m_uiScreenHeight = 0;
    Qo_String m_ImagesFolder;
    Qo_String m_FontsFolder;
    Qo_String m_TextsFolder;
    Qo_String m_VideosFolder;
    std::string m_ApplicationName;
    std::string m_StartScreenName;
    std::string m_StartLanguage;
    std::string m_UIPath;
    Qo_String m_WorkspaceBaseFolder;
    std::vector<Screen_t> m_Screens;
    std::map<std::string, Qo_Int32> m_EasingTable;
    std::vector<nlohmann::json> m_ButtonStyles;
    std::map<std::string, Qo_UInt32> m_FontTable;
    std::map<std::string, TextInfo_t> m_TextTable;
    std::map<std::string, Language_t> m_Languages;
    std::vector<Text_t> m_Texts;
    std::vector<Typography_t> m_Typographies;
    // The Text element read last (the back of m_Texts); null before the first.
    Text_t* m_pCurrentText = nullptr;

    // --- the building of screens, controls and interactions ---------------
public:
    // A JSON number or boolean as an integer of the type: a floating number
    // truncated toward zero, a number beyond the type its nearest limit, NaN
    // 0; any other value raises the library's type error.
    template <typename T>
    static T ToInteger(const nlohmann::json& value);
    // The member as text, or the default when it is missing; a member of
    // another kind raises the library's type error.
    static std::string StringValue(const nlohmann::json& object, const std::string& key,
                                   const std::string& defaultValue = std::string());
    // Names and paths of the project file are UTF-8.
    static Qo_String ToText(const std::string& text);
    // ASCII letters in lower case, every other byte as it is.
    static std::string LowerAscii(const std::string& text);
    // The path of a file below the folder: the path itself when it names a
    // file; otherwise each of its names after the folder is matched without
    // regard to case, as the Windows file systems the projects come from
    // match them; the path itself again when nothing matches.
    static Qo_String MatchFileCase(const Qo_String& folder, const Qo_String& path);
    // The open project; CGUIException without the editor's application.
    static qev::Workspace& ImportWorkspace();
    // "ERROR: " and the message, without file and line.
    static void LogImportError(const Qo_String& message);

private:
    struct Geometry_t
    {
        float fX;
        float fY;
        float fWidth;
        float fHeight;
    };
    // The text ID, font ID and alignment of a TouchGFX text Id.
    struct TextRef_t
    {
        int iTextID = 0;
        Qo_Int32 fontID = 0;
        std::string alignment;
    };
    struct Unattached_t;
    struct UnattachedRelease
    {
        void operator()(Unattached_t* pUnattached) const;
    };

    // The scalar members of the object, and with bColors its colours; its
    // other objects and its arrays are walked with the parent.
    nlohmann::json CollectMembers(const nlohmann::json& object, CGUICompositeObject* pParent, bool bColors);
    // The screen being read; null outside every screen.
    Screen_t* CurrentScreen();
    // The current screen's table forgets the object and all inside it.
    void ForgetComponents(const CGUIObject* pRoot);
    // The text in the import language: its text ID, its alignment and the
    // font of its typography (the language's own where it has one).
    TextRef_t LookUpText(const std::string& textId) const;
    // The same for a text that the object shows; a text Id that names no
    // text, or one without a translation, is counted and logged.
    TextRef_t LookUpShownText(const std::string& textId, const std::string& objectName);
    // The font ID of a typography, 0 for none.
    Qo_Int32 FontOf(const std::string& typographyId) const;
    std::unique_ptr<CGUIObject> MakeWidget(const nlohmann::json& record, const std::string& type,
                                           const std::string& name, const Geometry_t& geometry, Qo_UInt32 uiAlpha);
    std::unique_ptr<CGUIObject> MakeFlexButton(const Geometry_t& geometry, const std::string& name);
    std::unique_ptr<CGUIObject> MakeTextArea(const nlohmann::json& record, const Geometry_t& geometry,
                                             Qo_UInt32 uiAlpha);
    std::unique_ptr<CGUIObject> MakeDigitalClock(const nlohmann::json& record, const Geometry_t& geometry,
                                                 Qo_UInt32 uiAlpha);
    std::unique_ptr<CGUIObject> MakeScrollWheel(const nlohmann::json& record, const Geometry_t& geometry);
    std::unique_ptr<CGUIObject> MakeShape(const nlohmann::json& record, const Geometry_t& geometry,
                                          Qo_UInt32 uiAlpha);
    // The text ID a text area shows: its own, or, where its text holds
    // wildcards ("<value>") and the record names their initial texts, one
    // whose texts have the wildcards filled in.
    int WildcardTextID(const nlohmann::json& record, const std::string& textId, int iTextID);
    // The text of the database read last under the Id; null for none.
    const Text_t* FindText(const std::string& textId) const;
    // The image members of the record (file names of images) that the
    // control made for it did not take, each counted and logged.
    void ReportUnusedImages(const nlohmann::json& record, const std::string& type, const std::string& name);
    // Reads the text workbook of older designers; false, after its log
    // line, when it cannot be read.
    bool ReadTextWorkbook(const Qo_String& path, const std::string& bytes);
    // Closes the project the import made, when it is not complete.
    void DropUnfinishedProject();
    std::unique_ptr<CGUIObject> MakeProgressBar(const nlohmann::json& record, const std::string& type,
                                                const Geometry_t& geometry);
    // The dialog of the screen being read, once it is made; null before.
    CGUIObject* ScreenDialog() const;
    // The command of the action, or none; bSkip when the action cannot be
    // built (its type or its component unknown).
    NSmartPtr::SharedPtr<CGUICommand> BuildCommand(const nlohmann::json& action, bool& bSkip);

    // What did not come over, counted for the result box; the log names
    // each of them.
    struct Losses_t
    {
        // Widgets of types that no control stands for.
        unsigned placeholders = 0;
        // Widgets a member of the wrong kind cost.
        unsigned lostWidgets = 0;
        unsigned skippedInteractions = 0;
        unsigned missingTexts = 0;
        // Image files a widget names that the project does not show.
        unsigned hiddenImages = 0;
    };
    // The result box's lines on what did not come over; empty when all did.
    Qo_String LossesText() const;
    // The language the project opens in: the start language where it was
    // imported, else the first in byte order; "Default" without languages.
    std::string ImportLanguage() const;
    // The first member (in key order) whose value names an image file, or,
    // with an extension, a file of that extension; empty for none.
    static std::string FirstImageKey(const nlohmann::json& record, const char* pExtension = nullptr);
    // The holder's children go to the target in their order; without a
    // target the current screen forgets them, and they go with the holder.
    void MoveChildren(CGUICompositeObject& holder, CGUICompositeObject* pTarget);
    // The scroll bars of a scrollable or swipe container as the widget
    // shows them, over its content.
    static void SetScrollBars(CGUICompositeObject& container, const std::string& type,
                              const nlohmann::json& component);
    // A slide menu's background and the button that slides it.
    void AddSlideMenuImages(CGUICompositeObject& menu, const nlohmann::json& record);
    std::unique_ptr<CGUIObject> MakeStaticGraph(const nlohmann::json& record, const Geometry_t& geometry,
                                                Qo_UInt32 uiAlpha);

    Losses_t m_Losses;
    // The container that the walker built for the record the factory is
    // making a control of; null for other widgets.
    CGUICompositeObject* m_pBuiltContainer = nullptr;
    // Worked out once the texts are in.
    std::string m_ImportLanguage;
    // Released with the importer.
    std::unique_ptr<Unattached_t, UnattachedRelease> m_pUnattached;
    // The project of this import exists and is not yet saved.
    bool m_bProjectUnfinished = false;
    // The text database (workbook or texts.xml) that could not be read, for
    // the result box; empty when none.
    Qo_String m_UnreadWorkbook;
    // The texts folder, when it held neither text database.
    Qo_String m_NoTextDatabase;
    // The image members the control being made took.
    std::set<std::string> m_UsedImageKeys;
    // The text IDs made for text areas with wildcards, by their ID names.
    std::map<std::string, int> m_WildcardTextIDs;
    // The size of each custom container definition read, by its name.
    std::map<std::string, std::pair<float, float>> m_ContainerSizes;
};

#endif
