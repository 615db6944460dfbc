// The import driver: the project file's walk, the new project at the
// project file's "Application" object and its finishing settings.
#include "CTouchGfxImporter.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDirectory.h"
#include "CGUIEasing.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUITrace.h"
#include "EditedDialogList.h"
#include "EditorTexts.h"
#include "ExportConfiguration.h"
#include "InvalidArgumentException.h"
#include "MemFile.h"
#include "MessageBoxCmd.h"
#include "QEVDialogManager.h"
#include "Qo_File.h"
#include "TerminationRequestedException.h"
#include "TextIDManager.h"
#include "TouchGfxTextWorkbook.h"
#include "ModelUserSettings.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <tinyxml2.h>

#include <exception>
#include <memory>
#include <sstream>
#include <utility>

namespace touchgfx_importer
{

// Text IDs and images of the two boxes.
constexpr Qo_Int32 SUCCESS_TITLE_TEXT = 719;
constexpr Qo_Int32 SUCCESS_TEXT = 471;
constexpr Qo_Int32 ERROR_TITLE_TEXT = 750;
constexpr Qo_Int32 ERROR_TEXT = 472;
// "Cannot load the file ", followed by the text workbook that could not be
// read, below the success text.
constexpr Qo_Int32 UNREAD_FILE_TEXT = 756;

// Deeper JSON is refused before it is parsed: the parser and the walk take
// a stack frame or more for each level, and real projects nest a few.
constexpr unsigned MAX_JSON_DEPTH = 100;

const char* const IMPORT_FOLDER_NAME = "workspace_import";

CGUIFileSysWrapWin* Files()
{
    return CGUIFileSysWrapWin::GetInstance();
}

Qo_String FromUtf8(const std::string& text)
{
    return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8);
}

qev::EditedDialogList& DialogList()
{
    qev::EditedDialogList* pDialogs = qev::EditedDialogList::Find();
    if (pDialogs == nullptr)
        throw CGUIException();
    return *pDialogs;
}

void Queue(qev::MessageBoxCmd* pBox)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pBox));
}

// The whole file, or false when it cannot be opened for reading or is
// larger than the editor reads a file of its projects (logged).
bool ReadFile(const Qo_String& path, std::string& bytes)
{
    const std::unique_ptr<Qo_File> pFile(Files()->OpenPlatformFile(path, Qo_File::MODE_READ));
    if (pFile == nullptr || !pFile->IsOpen())
        return false;
    if (pFile->GetFileSize() > qev::MemFile::MaxDiskFileSize)
    {
        LogError(Qo_String("CTouchGfxImporter::Import: The file '") + path + "' is larger than " +
                 Qo_String(static_cast<unsigned>(qev::MemFile::MaxDiskFileSize)) + " bytes: it is not read.\n");
        return false;
    }
    bytes.resize(pFile->GetFileSize());
    bytes.resize(bytes.empty() ? 0 : pFile->Read(bytes.data(), static_cast<unsigned>(bytes.size())));
    return true;
}

// The lines of the text joined without their line ends.
std::string JoinLines(const std::string& text)
{
    std::string joined;
    joined.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\n')
            continue;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        joined += text[i];
    }
    return joined;
}

// What an object ID name adds to the name it is made from (its prefix and
// number): a string of the project file is held to the value limit less this.
constexpr unsigned long long ID_NAME_MARGIN = 64;

// The bytes a string of the project file may take in the editor's project
// files at most: its escapes there (the XML entities) counted in full.
unsigned StoredBytes(char c)
{
    switch (c)
    {
    case '&':
        return 5;
    case '<':
    case '>':
        return 4;
    case '\'':
    case '"':
        return 6;
    default:
        return 1;
    }
}

// How deeply the first JSON value of the text nests its objects and arrays,
// and whether one of its strings would be longer in the project's files
// than their reader takes; the scan stops at either limit.
unsigned NestingDepth(const std::string& text, unsigned uiLimit, bool& bLongString)
{
    unsigned uiDepth = 0;
    unsigned uiDeepest = 0;
    bool bInString = false;
    unsigned long long stringBytes = 0;
    bLongString = false;
    for (size_t i = 0; i < text.size() && uiDeepest <= uiLimit && !bLongString; ++i)
    {
        const char c = text[i];
        if (bInString)
        {
            if (c == '\\')
            {
                ++i;
                stringBytes += i < text.size() ? StoredBytes(text[i]) : 1;
            }
            else if (c == '"')
                bInString = false;
            else
                stringBytes += StoredBytes(c);
            bLongString = stringBytes + ID_NAME_MARGIN >= CGUIStreamReader::MaxValueSize;
        }
        else if (c == '"')
        {
            bInString = true;
            stringBytes = 0;
        }
        else if (c == '{' || c == '[')
        {
            ++uiDepth;
            if (uiDepth > uiDeepest)
                uiDeepest = uiDepth;
        }
        else if ((c == '}' || c == ']') && uiDepth > 0)
        {
            --uiDepth;
            if (uiDepth == 0)
                break;
        }
    }
    return uiDeepest;
}

// A name that names exactly one folder inside the import folder.
bool IsFolderName(const Qo_String& name)
{
    return name.Find(Qo_String("/")) == 0xFFFFFFFFu && name.Find(Qo_String("\\")) == 0xFFFFFFFFu &&
           name != Qo_String(".") && name != Qo_String("..");
}

} // namespace touchgfx_importer

CTouchGfxImporter::CTouchGfxImporter()
    : m_EasingTable{
          {"SineIn", CGUIEasing::EASE_IN_SINE},           {"SineOut", CGUIEasing::EASE_OUT_SINE},
          {"SineInOut", CGUIEasing::EASE_IN_OUT_SINE},    {"QuadIn", CGUIEasing::EASE_IN_QUAD},
          {"QuadOut", CGUIEasing::EASE_OUT_QUAD},         {"QuadInOut", CGUIEasing::EASE_IN_OUT_QUAD},
          {"CubicIn", CGUIEasing::EASE_IN_CUBIC},         {"CubicOut", CGUIEasing::EASE_OUT_CUBIC},
          {"CubicInOut", CGUIEasing::EASE_IN_OUT_CUBIC},  {"QuartIn", CGUIEasing::EASE_IN_QUART},
          {"QuartOut", CGUIEasing::EASE_OUT_QUART},       {"QuartInOut", CGUIEasing::EASE_IN_OUT_QUART},
          {"ExpoIn", CGUIEasing::EASE_IN_EXPO},           {"ExpoOut", CGUIEasing::EASE_OUT_EXPO},
          {"ExpoInOut", CGUIEasing::EASE_IN_OUT_EXPO},    {"QuintIn", CGUIEasing::EASE_IN_QUINT},
          {"QuintOut", CGUIEasing::EASE_OUT_QUINT},       {"QuintInOut", CGUIEasing::EASE_IN_OUT_QUINT},
          {"CircIn", CGUIEasing::EASE_IN_CIRC},           {"CircOut", CGUIEasing::EASE_OUT_CIRC},
          {"CircInOut", CGUIEasing::EASE_IN_OUT_CIRC},    {"ElasticIn", CGUIEasing::EASE_IN_ELASTIC},
          {"ElasticOut", CGUIEasing::EASE_OUT_ELASTIC},   {"ElasticInOut", CGUIEasing::EASE_IN_OUT_ELASTIC},
          {"BackIn", CGUIEasing::EASE_IN_BACK},           {"BackOut", CGUIEasing::EASE_OUT_BACK},
          {"BackInOut", CGUIEasing::EASE_IN_OUT_BACK},    {"BounceIn", CGUIEasing::EASE_IN_BOUNCE},
          {"BounceOut", CGUIEasing::EASE_OUT_BOUNCE},     {"BounceInOut", CGUIEasing::EASE_IN_OUT_BOUNCE}}
{
}

CTouchGfxImporter::~CTouchGfxImporter() = default;

void CTouchGfxImporter::Import(const std::string& projectFilePath)
{
    using namespace touchgfx_importer;
    try
    {
        CGUIFileSysWrapWin* pFiles = Files();
        const Qo_String assets =
            pFiles->AddTrailingSeparator(pFiles->GetDirectoryPart(FromUtf8(projectFilePath)));
        m_ImagesFolder = assets + "assets/images";
        m_FontsFolder = assets + "assets/fonts";
        m_TextsFolder = assets + "assets/texts";
        m_VideosFolder = assets + "assets/videos";

        // The designer's text database: "texts.xml", or the workbook older
        // designers wrote.
        std::string bytes;
        const Qo_String separator = pFiles->GetPathSeparator();
        const Qo_String database = MatchFileCase(m_TextsFolder, m_TextsFolder + separator + "texts.xml");
        const Qo_String workbook = MatchFileCase(m_TextsFolder, m_TextsFolder + separator + "texts.xlsx");
        if (ReadFile(database, bytes))
        {
            tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
            if (document.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS)
                ParseTextNode(&document);
            else
            {
                // Named as a workbook that cannot be read is.
                LogError(Qo_String("CTouchGfxImporter::Import: The text database '") + database +
                         "' cannot be read: " + FromUtf8(document.ErrorStr()) + ".\n");
                m_UnreadWorkbook = database;
            }
        }
        else if (ReadFile(workbook, bytes))
        {
            if (!ReadTextWorkbook(workbook, bytes))
                m_UnreadWorkbook = workbook;
        }
        else
        {
            // Every text of the project would be left out without a word:
            // the result names the folder.
            m_NoTextDatabase = m_TextsFolder;
        }

        if (!ReadFile(FromUtf8(projectFilePath), bytes))
            return;
        const std::string text = JoinLines(bytes);
        bytes.clear();
        bool bLongString = false;
        if (NestingDepth(text, MAX_JSON_DEPTH, bLongString) > MAX_JSON_DEPTH)
            throw nlohmann::json::out_of_range::create(
                406, "the project file nests deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels", nullptr);
        // A name or text of the project file becomes a value of the new
        // project's files: one longer than they take is refused before the
        // file is parsed, which for such a string would take long.
        if (bLongString)
            throw nlohmann::json::out_of_range::create(
                406,
                "the project file holds a string longer than " +
                    std::to_string(CGUIStreamReader::MaxValueSize - 1 - ID_NAME_MARGIN) +
                    " bytes as the project stores it",
                nullptr);
        nlohmann::json project;
        {
            // Stream extraction: the first JSON value, whatever follows it.
            std::istringstream in(text);
            in >> project;
        }
        // Without the application nothing would make the project that the
        // walk fills and the finishing step saves.
        const auto application = project.is_object() ? project.find("Application") : project.end();
        if (application == project.end() || !application->is_object())
        {
            LogError(Qo_String("CTouchGfxImporter::Import: '") + FromUtf8(projectFilePath) +
                     "' holds no \"Application\" object.\n");
            Queue(new qev::MessageBoxCmd(qev::MessageBoxCmd::ERROR_ICON, ERROR_TITLE_TEXT, ERROR_TEXT,
                                         qev::MessageBoxCmd::OK_TEXT_ID, qev::MessageBoxCmd::Command_t()));
            return;
        }
        ParseObject(project, nullptr);
        if (m_WorkspaceBaseFolder.IsEmpty())
            return;
        FinishProject();
        m_bProjectUnfinished = false;
        Qo_String message =
            qev::MessageBoxCmd::Text(SUCCESS_TEXT) + qev::Workspace::GetOpenWorkspace()->GetWorkspaceDirectory();
        if (!m_UnreadWorkbook.IsEmpty())
            message += Qo_String("\n") + qev::MessageBoxCmd::Text(UNREAD_FILE_TEXT) + m_UnreadWorkbook;
        if (!m_NoTextDatabase.IsEmpty())
        {
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                "WARNING: ",
                Qo_String("CTouchGfxImporter::Import: No text database in '") + m_NoTextDatabase +
                    "': neither texts.xml nor texts.xlsx can be read; the project is made without texts.\n",
                "", "");
            message += Qo_String("\n") + qev::EditorText(qev::EditorTextID::TOUCHGFX_NO_TEXT_DATABASE) + " " +
                       m_NoTextDatabase;
        }
        message += LossesText();
        Queue(new qev::MessageBoxCmd(qev::MessageBoxCmd::WARNING_ICON, SUCCESS_TITLE_TEXT, message,
                                     qev::MessageBoxCmd::OK_TEXT_ID, qev::MessageBoxCmd::Command_t()));
    }
    catch (const TerminationRequestedException&)
    {
        // No box: the editor's quit follows, and it asks about no project
        // left half made; it ends with a failure.
        DropUnfinishedProject();
        TerminationRequestedException::NoteWorkStopped();
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "INFO: ", Qo_String("CTouchGfxImporter::Import: The import stops: the system asked the editor to end.\n"),
            "", "");
    }
    catch (const nlohmann::json::exception& e)
    {
        LogError(Qo_String("parsing exception: ") + FromUtf8(e.what()) + "\n");
        DropUnfinishedProject();
        Queue(new qev::MessageBoxCmd(qev::MessageBoxCmd::ERROR_ICON, ERROR_TITLE_TEXT, ERROR_TEXT,
                                     qev::MessageBoxCmd::OK_TEXT_ID, qev::MessageBoxCmd::Command_t()));
    }
    catch (const std::exception& e)
    {
        LogError(Qo_String("exception: ") + FromUtf8(e.what()) + "\n");
        DropUnfinishedProject();
    }
    catch (...)
    {
        // The framework's and the editor's failures leave the import, but
        // not with a half-made project that the next step would offer to
        // save.
        DropUnfinishedProject();
        throw;
    }
}

Qo_String CTouchGfxImporter::LossesText() const
{
    using qev::EditorTextID;
    const std::pair<unsigned, EditorTextID> lines[] = {
        {m_Losses.placeholders, EditorTextID::TOUCHGFX_PLACEHOLDERS},
        {m_Losses.lostWidgets, EditorTextID::TOUCHGFX_LOST_WIDGETS},
        {m_Losses.skippedInteractions, EditorTextID::TOUCHGFX_SKIPPED_INTERACTIONS},
        {m_Losses.missingTexts, EditorTextID::TOUCHGFX_MISSING_TEXTS},
        {m_Losses.hiddenImages, EditorTextID::TOUCHGFX_HIDDEN_IMAGES},
    };
    Qo_String text;
    for (const auto& [uiCount, id] : lines)
    {
        if (uiCount != 0)
            text += Qo_String("\n") + qev::EditorText(id, uiCount);
    }
    if (text.IsEmpty())
        return text;
    return Qo_String("\n\n") + qev::EditorText(EditorTextID::TOUCHGFX_LOSSES) + text + "\n" +
           qev::EditorText(EditorTextID::TOUCHGFX_LOSSES_IN_CONSOLE);
}

void CTouchGfxImporter::DropUnfinishedProject()
{
    if (!m_bProjectUnfinished)
        return;
    m_bProjectUnfinished = false;
    qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized())
        return;
    LogError(Qo_String("CTouchGfxImporter::Import: The import into '") + pWorkspace->GetWorkspaceDirectory() +
             "' was not completed; the new project is closed without being saved.\n");
    pWorkspace->Close(false);
}

bool CTouchGfxImporter::ReadTextWorkbook(const Qo_String& path, const std::string& bytes)
{
    std::string error;
    if (TouchGfxTextWorkbook::Read(bytes, m_Typographies, m_Texts, error))
        return true;
    LogError(Qo_String("CTouchGfxImporter::Import: The text workbook '") + path + "' cannot be read: " +
             touchgfx_importer::FromUtf8(error) + ".\n");
    return false;
}

void CTouchGfxImporter::ParseObject(const nlohmann::json& object, CGUICompositeObject* pParent)
{
    if (object.is_null())
        return;
    if (!object.is_object())
        object.get<nlohmann::json::object_t>(); // the library's type error
    for (const auto& member : object.items())
    {
        const std::string& key = member.key();
        const nlohmann::json& value = member.value();
        if (value.is_object())
        {
            if (key == "Application")
            {
                ReadApplication(value);
                ParseObject(value, pParent);
            }
            else if (key.find("Color") == std::string::npos)
                ParseObject(value, pParent);
        }
        else if (value.is_array())
            ParseArray(key, value, pParent);
    }
}

void CTouchGfxImporter::ReadApplication(const nlohmann::json& application)
{
    using namespace touchgfx_importer;
    // Everything is read before the open project is touched: a member of the
    // wrong kind ends the import with the project still open.
    const std::string name = application.value("Name", std::string("name not set"));
    Qo_UInt32 uiWidth = m_uiScreenWidth;
    Qo_UInt32 uiHeight = m_uiScreenHeight;
    if (application.contains("Width") && application.contains("Height"))
    {
        uiWidth = static_cast<Qo_UInt32>(GetIntValue(application, "Width", 0));
        uiHeight = static_cast<Qo_UInt32>(GetIntValue(application, "Height", 0));
    }
    else if (application.contains("Resolution"))
    {
        const nlohmann::json& resolution = application.at("Resolution");
        uiWidth = static_cast<Qo_UInt32>(GetIntValue(resolution, "Width", 0));
        uiHeight = static_cast<Qo_UInt32>(GetIntValue(resolution, "Height", 0));
    }
    // The size is the display's; the orientation tells which way it is held:
    // a landscape screen is wider than high, a portrait one higher than wide.
    const std::string orientation = StringValue(application, "DisplayOrientation");
    if ((orientation == "Landscape" && uiWidth < uiHeight) || (orientation == "Portrait" && uiWidth > uiHeight))
        std::swap(uiWidth, uiHeight);
    const std::string startScreen = application.value("StartupScreenName", std::string());
    const std::string startLanguage = application.value("SelectedStartupLanguage", std::string());
    const std::string uiPath = application.value("UIPath", std::string());
    m_ApplicationName = name;
    m_uiScreenWidth = uiWidth;
    m_uiScreenHeight = uiHeight;
    m_StartScreenName = startScreen;
    m_StartLanguage = startLanguage;
    m_UIPath = uiPath;

    // The project that was open goes, unsaved changes and all.
    qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    if (!pWorkspace->IsUninitialized())
        pWorkspace->Close(false);

    const Qo_String home = qev::ModelUserSettings::GetInstance()->GetHomeDirectory();
    const std::unique_ptr<CGUIDirectory> pDirectory(Files()->NewDirectory(home, Qo_String("")));
    if (pDirectory == nullptr || !pDirectory->Exists())
    {
        LogError(Qo_String("CTouchGfxImporter::Import: The user's home directory '") + home +
                 "' does not exist.\n");
        throw CGUIException();
    }
    if (pDirectory->FindEntry(Qo_String(IMPORT_FOLDER_NAME)) == nullptr)
        pDirectory->CreateSubDir(Qo_String(IMPORT_FOLDER_NAME));
    const Qo_String importFolder = home + "/" + IMPORT_FOLDER_NAME;
    if (!pDirectory->ChangeDir(importFolder))
    {
        LogError(Qo_String("CTouchGfxImporter::Import: The folder '") + importFolder + "' cannot be entered.\n");
        throw CGUIException();
    }
    m_WorkspaceBaseFolder = pDirectory->GetAbsolutePath();

    // The name becomes a folder of the import folder: it must not lead out.
    const Qo_String projectName = FromUtf8(m_ApplicationName);
    if (!projectName.IsEmpty() && !IsFolderName(projectName))
    {
        LogError(Qo_String("CTouchGfxImporter::Import: The application name '") + projectName +
                 "' is no folder name.\n");
        throw InvalidArgumentException(Qo_String("Invalid project name."));
    }
    // A folder of that name may hold an earlier import with the user's
    // edits, or anything else: the project goes into a folder of a new name
    // beside it ("<name>_2", "_3", ...), which names the project too.
    Qo_String folderName = projectName;
    const Qo_String base = Files()->AddTrailingSeparator(m_WorkspaceBaseFolder);
    for (unsigned n = 2; !projectName.IsEmpty() && Files()->Exists(base + folderName); ++n)
        folderName = projectName + "_" + Qo_String(n);
    if (folderName != projectName)
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "INFO: ",
            Qo_String("CTouchGfxImporter::Import: '") + base + projectName + "' exists: the project is imported into '" +
                base + folderName + "'.\n",
            "", "");
    // Unfinished from the start: a creation cut short is closed as well.
    m_bProjectUnfinished = true;
    pWorkspace->Create(m_WorkspaceBaseFolder, folderName);

    for (const Typography_t& typography : m_Typographies)
    {
        TerminationRequestedException::ThrowIfRequested();
        if (!typography.fontFileName.empty())
            m_FontTable[typography.id] = ImportFont(typography.fontFileName, typography.size, typography.id);
    }
    ImportTexts();
    // The controls show their texts in it.
    m_ImportLanguage = ImportLanguage();
}

std::string CTouchGfxImporter::ImportLanguage() const
{
    if (m_Languages.empty())
        return "Default";
    // A start language that no translation has is none to start in.
    if (!m_StartLanguage.empty() && m_Languages.count(m_StartLanguage) != 0)
        return m_StartLanguage;
    return m_Languages.begin()->first;
}

void CTouchGfxImporter::FinishProject()
{
    using namespace touchgfx_importer;
    qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    qev::ExportConfiguration& configuration = pWorkspace->GetSettings()->GetActiveExportConfiguration();
    configuration.SetScreenWidth(static_cast<Qo_Int32>(m_uiScreenWidth));
    configuration.SetScreenHeight(static_cast<Qo_Int32>(m_uiScreenHeight));
    configuration.SetStartDialog(FromUtf8(m_StartScreenName));
    configuration.SetResourcePathPrefix(FromUtf8(m_UIPath));
    const Qo_String defaultSet("Default");
    configuration.SetImageSet(defaultSet);
    configuration.SetFontSet(defaultSet);
    configuration.SetSoundSet(defaultSet);
    configuration.SetGeneralResourceSet(defaultSet);
    configuration.SetPropertySet(defaultSet);
    m_StartLanguage = ImportLanguage();
    const Qo_String language = FromUtf8(m_StartLanguage);
    configuration.SetLanguageSet(language);
    qev::TextIDManager* pTexts = pWorkspace->GetTextIDM();
    pTexts->SetReferenceLanguage(language);
    // The project opens showing its texts in that language.
    if (pTexts->HasSet(language))
        pTexts->SelectSet(language);
    pTexts->SetActiveFont(1, Qo_String("FNT_DEFAULT"));
    configuration.SynchronizeSets(true, Qo_String(), Qo_String());

    qev::EditedDialogList& dialogs = DialogList();
    // A start screen that the project has no dialog of leaves the first
    // dialog the start, as the export configuration does.
    if (pWorkspace->GetDialogManager()->HasDialog(FromUtf8(m_StartScreenName)))
        dialogs.SetStartDialog(FromUtf8(m_StartScreenName));
    dialogs.CloseCurrentDialog();
    // A project without screens has no start dialog to show.
    if (!dialogs.GetStartDialogName().IsEmpty())
        dialogs.ShowDialog(dialogs.GetStartDialogName());
    pWorkspace->Save(m_WorkspaceBaseFolder, pWorkspace->GetSettings()->GetWorkspaceName());
}
