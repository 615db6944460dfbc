#include "CPSDImporter.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "EditorTexts.h"
#include "PSDInputStream.h"
#include "CGUIStreamReader.h"
#include "Workspace.h"

#include <cfloat>
#include <cstdlib>

namespace
{

CPSDImporter* s_pImporterInstance = nullptr;

// Why a document could not be opened or read: the log line's words, and the
// editor's text that the import's failure box shows.
struct ReadFailure_t
{
    const char* pLogged;
    qev::EditorTextID shown;
};
const ReadFailure_t PSD_OPEN_FAILURE_NO_FILE = {"the file does not exist", qev::EditorTextID::PSD_READ_NO_FILE};
const ReadFailure_t PSD_OPEN_FAILURE_FOLDER = {"the path names a folder, not a file",
                                               qev::EditorTextID::PSD_READ_FOLDER};
const ReadFailure_t PSD_OPEN_FAILURE_UNREADABLE = {"the file cannot be opened for reading",
                                                   qev::EditorTextID::PSD_READ_UNREADABLE};
// Headers of documents the importer does not read: the whole log line.
const ReadFailure_t PSD_HEADER_INVALID = {"CPSDImporter::ReadFile: invalid header. aborting.\n",
                                          qev::EditorTextID::PSD_READ_INVALID_HEADER};
const ReadFailure_t PSD_HEADER_NOT_RGB = {"CPSDImporter::ReadFile: incorrect color-mode. need RGB.\n",
                                          qev::EditorTextID::PSD_READ_NOT_RGB};
const ReadFailure_t PSD_HEADER_CHANNEL_DEPTH = {
    "CPSDImporter::ReadFile: incorrect number of bpp. only 8bit/16bit supported.\n",
    qev::EditorTextID::PSD_READ_CHANNEL_DEPTH};
const ReadFailure_t PSD_HEADER_CHANNEL_COUNT = {"CPSDImporter::ReadFile: incorrect number of channels. maximum is 4.\n",
                                                qev::EditorTextID::PSD_READ_CHANNEL_COUNT};

} // namespace

const char* const CPSDImporter::TEMP_FOLDER_NAME = "tmp_import";
// A top-level group is a dialog, the first level of its stream; each group
// inside it one level more. The deepest group leaves room for the levels
// below a layer's object (a radio button in its group with its label, a
// field's edit with its text) and for the behaviour and command a re-import
// carries over, so that the dialog saved stays within the streams' depth.
const Qo_UInt32 CPSDImporter::MAX_GROUP_DEPTH = CGUIFactoryManager::MaxNestingDepth - 8;

CPSDImporter* CPSDImporter::GetInstance()
{
    if (s_pImporterInstance == nullptr)
        s_pImporterInstance = new CPSDImporter();
    return s_pImporterInstance;
}

void CPSDImporter::DeleteInstance()
{
    delete s_pImporterInstance;
    s_pImporterInstance = nullptr;
}

CPSDImporter::CPSDImporter()
    : m_pStream(nullptr), m_bImportImages(false), m_bOverwriteImages(false), m_bImportDialogs(false),
      m_bApplyTextCorrection(false), m_bCreateTextIDs(false), m_bCreateControls(false), m_bOverwriteDialogs(false),
      m_bFontsMissing(false), m_pCurrentParent(nullptr), m_uiObjectCursor(0), m_uiDialogCursor(0),
      m_uiImageCursor(0), m_bMadeTempFolder(false)
{
}

CPSDImporter::~CPSDImporter()
{
    Reset();
}

Qo_String CPSDImporter::FromUtf8(const std::string& text)
{
    return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8);
}

std::string CPSDImporter::ToUtf8Text(const Qo_String& text)
{
    char* pCopy = text.ToUTF8Copy();
    std::string result = pCopy != nullptr ? pCopy : "";
    delete[] pCopy;
    return result;
}

qev::Workspace& CPSDImporter::OpenWorkspace()
{
    // Only the editor's application object has a project; the callers log the failure.
    qev::Workspace* pWorkspace = qev::Workspace::FindOpenWorkspace();
    if (pWorkspace == nullptr)
        throw CGUIException();
    return *pWorkspace;
}

void CPSDImporter::LogError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, Qo_String(), Qo_String());
}

void CPSDImporter::ReadFailed(const Qo_String& message, qev::EditorTextID reason)
{
    LogError(message);
    // The line as a reason: without the reader's name in front and the line end.
    std::string text = ToUtf8Text(message);
    if (text.rfind("CPSDImporter::", 0) == 0)
    {
        const size_t at = text.find(": ");
        if (at != std::string::npos)
            text = text.substr(at + 2);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    m_LoggedFailure = FromUtf8(text);
    m_ReadFailure = qev::EditorText(reason);
}

void CPSDImporter::Reset()
{
    m_ReadFailure = Qo_String();
    m_LoggedFailure = Qo_String();
    for (std::unique_ptr<PSDLayer_t>& pLayer : m_Layers)
        pLayer->Clear();
    m_Layers.clear();
    m_FileName.clear();
    if (m_pRoot != nullptr)
        m_pRoot->Clear();
    m_pRoot.reset();
    m_bImportImages = false;
    m_bOverwriteImages = false;
    m_bImportDialogs = false;
    m_bApplyTextCorrection = false;
    m_bCreateTextIDs = false;
    m_bCreateControls = false;
    m_bOverwriteDialogs = false;
    m_bFontsMissing = false;
    m_pRootComposite.reset();
    m_pCurrentParent = nullptr;
    m_uiObjectCursor = 0;
    m_uiDialogCursor = 0;
    m_uiImageCursor = 0;
    m_TempFolder = Qo_String();
    m_DocumentFolderWithSeparator = Qo_String();
    m_DocumentFolder = Qo_String();
    m_DocumentFileName = Qo_String();
    m_Header = PSDHeader_t();
    m_FontMap.clear();
    m_FontMetrics.clear();
    m_SkippedDialogs.clear();
    if (m_pFolderListing != nullptr)
    {
        // A folder of that name that was there before belongs to the user:
        // only the bitmaps of this import leave it.
        const Qo_String name(TEMP_FOLDER_NAME);
        m_pFolderListing->Refresh();
        if (m_bMadeTempFolder)
        {
            if (m_pFolderListing->FindEntry(name) != nullptr)
                m_pFolderListing->RemoveSubDir(name, true);
        }
        else
        {
            for (const Qo_String& path : m_WrittenBitmaps)
                CGUIFileSysWrapWin::GetInstance()->RemoveFile(path);
        }
        m_pFolderListing.reset();
    }
    m_WrittenBitmaps.clear();
    m_bMadeTempFolder = false;
}

bool CPSDImporter::ReadPSD(const std::string& path)
{
    m_pRoot = std::make_unique<PSDLayer_t>();
    CGUIFileSysWrap* pFileSys = CGUIFileSysWrapWin::GetInstance();
    // A bare file name lies in the working folder, not in the root.
    Qo_String absolutePath;
    if (!pFileSys->MakeAbsolutePath(FromUtf8(path), absolutePath))
        absolutePath = FromUtf8(path);
    m_DocumentFolder = pFileSys->GetDirectoryPart(absolutePath);
    m_DocumentFolderWithSeparator = pFileSys->AddTrailingSeparator(m_DocumentFolder);
    m_TempFolder = m_DocumentFolderWithSeparator + TEMP_FOLDER_NAME;

    // Before the file is read, so that the fonts are known even when reading fails.
    CollectFontNames();
    m_ReadFailure = Qo_String();
    m_LoggedFailure = Qo_String();
    if (!ReadFile(ToUtf8Text(absolutePath)))
    {
        const unsigned length = m_LoggedFailure.GetLength();
        const char16_t last = length > 0 ? m_LoggedFailure.GetBuffer()[length - 1] : u'\0';
        const bool bEndsSentence = last == u'.' || last == u'!';
        LogError("CPSDImporter::ReadPSD: '" + absolutePath + "' could not be read: " + m_LoggedFailure +
                 (bEndsSentence ? "\n" : ".\n"));
        return false;
    }

    m_pFolderListing.reset(pFileSys->NewDirectory(m_DocumentFolder, Qo_String()));
    if (m_pFolderListing == nullptr || !m_pFolderListing->Exists())
    {
        ReadFailed("CPSDImporter::ReadPSD: The folder '" + m_DocumentFolder + "' of the document does not exist.\n",
                   qev::EditorTextID::PSD_READ_NO_DOCUMENT_FOLDER);
        m_pFolderListing.reset();
        throw CGUIException();
    }
    const Qo_String tempName(TEMP_FOLDER_NAME);
    if (m_pFolderListing->FindEntry(tempName) == nullptr)
        m_bMadeTempFolder = m_pFolderListing->CreateSubDir(tempName);

    m_DocumentFileName = pFileSys->GetFileName(absolutePath);
    m_FileName = ToUtf8Text(m_DocumentFileName);
    m_SkippedDialogs.clear();
    m_uiObjectCursor = 0;
    m_uiImageCursor = 0;
    m_pRootComposite = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, static_cast<float>(m_Header.width),
                                                             static_cast<float>(m_Header.height), 0);
    m_pCurrentParent = m_pRootComposite.get();
    BuildLayerTree();
    return true;
}

bool CPSDImporter::ReadFile(const std::string& path)
{
    m_FileName = path;
    PSDInputStream stream(path);
    if (!stream.IsOpen())
    {
        LogError(Qo_String("failed to open file\n"));
        const CGUIFileSysWrap* pFileSys = CGUIFileSysWrapWin::GetInstance();
        const Qo_String file = FromUtf8(path);
        const ReadFailure_t& failure = !pFileSys->Exists(file)       ? PSD_OPEN_FAILURE_NO_FILE
                                       : pFileSys->IsDirectory(file) ? PSD_OPEN_FAILURE_FOLDER
                                                                     : PSD_OPEN_FAILURE_UNREADABLE;
        m_LoggedFailure = Qo_String(failure.pLogged);
        m_ReadFailure = qev::EditorText(failure.shown);
        return false;
    }
    m_pStream = &stream;
    bool bRead = false;
    try
    {
        const ReadFailure_t* pError = nullptr;
        if (!ReadHeader())
            pError = &PSD_HEADER_INVALID;
        else if (m_Header.colorMode != 3)
            pError = &PSD_HEADER_NOT_RGB;
        else if (m_Header.bytesPerChannel > 2)
            pError = &PSD_HEADER_CHANNEL_DEPTH;
        else if (m_Header.channels > 4)
            pError = &PSD_HEADER_CHANNEL_COUNT;
        if (pError != nullptr)
        {
            ReadFailed(Qo_String(pError->pLogged), pError->shown);
        }
        else
        {
            // Colour-mode data.
            stream.Skip(stream.ReadU32());

            const Qo_UInt32 resourcesLength = stream.ReadU32();
            {
                const PSDInputStream::Block resources(stream, resourcesLength);
                Qo_UInt64 consumed = 0;
                while (consumed < resourcesLength)
                {
                    const Qo_UInt32 start = stream.GetPosition();
                    consumed += ReadImageResource();
                    // A resource of another signature leaves the position
                    // where it was: every later step would do the same.
                    if (stream.GetPosition() == start)
                        break;
                }
            }

            const Qo_UInt32 layersLength = stream.ReadU32();
            const Qo_UInt32 layersStart = stream.GetPosition();
            {
                const PSDInputStream::Block layers(stream, layersLength);
                if (layersLength > 0)
                    ReadLayerSection();
            }
            stream.SeekTo(layersStart + layersLength);
            bRead = true;
        }
    }
    catch (const PSDFormatError& error)
    {
        ReadFailed(error.GetMessage(), error.GetReason());
    }
    catch (...)
    {
        // The system's request to end the editor among them: the stream goes.
        m_pStream = nullptr;
        throw;
    }
    m_pStream = nullptr;
    return bRead;
}

bool CPSDImporter::ReadHeader()
{
    const PSDInputStream::Context context(*m_pStream, "ReadHeader");
    const std::string signature = m_pStream->ReadSignature();
    const Qo_UInt16 version = m_pStream->ReadU16();
    if (signature != "8BPS" || version != 1)
        return false;
    m_pStream->Skip(6);
    m_Header.channels = m_pStream->ReadU16();
    m_Header.height = m_pStream->ReadU32();
    m_Header.width = m_pStream->ReadU32();
    m_Header.bytesPerChannel = static_cast<Qo_UInt16>(m_pStream->ReadU16() >> 3);
    m_Header.colorMode = m_pStream->ReadU16();
    m_Header.version = 1;
    return true;
}

Qo_UInt64 CPSDImporter::ReadImageResource()
{
    const PSDInputStream::Context context(*m_pStream, "ReadImageResource");
    const std::string signature = m_pStream->ReadSignature();
    if (signature != "8BIM")
    {
        m_pStream->SeekTo(m_pStream->GetPosition() - 4);
        return 4;
    }
    m_pStream->ReadU16();
    std::string name;
    const Qo_UInt32 nameBytes = ReadPrefixedString(name, 2);
    const Qo_UInt32 size = m_pStream->ReadU32();
    // The data is padded to an even length.
    const Qo_UInt64 padded = static_cast<Qo_UInt64>(size) + (size % 2);
    if (padded > m_pStream->GetBytesLeft())
    {
        m_pStream->Fail(m_pStream->GetOverrunReason(), "a resource of " + std::to_string(size) + " bytes at offset " +
                                                           std::to_string(m_pStream->GetPosition()) +
                                                           " passes the end of the image resources.\n");
    }
    m_pStream->Skip(static_cast<Qo_UInt32>(padded));
    return 4 + 2 + nameBytes + 4 + padded;
}

Qo_UInt32 CPSDImporter::ReadPrefixedString(std::string& text, Qo_UInt32 alignment)
{
    const Qo_UInt32 length = m_pStream->ReadU8();
    std::string bytes(length, '\0');
    m_pStream->ReadBytes(bytes.data(), length);
    text += bytes;
    const Qo_UInt32 used = 1 + length;
    const Qo_UInt32 padding = (alignment - used % alignment) % alignment;
    m_pStream->Skip(padding);
    return used + padding;
}

void CPSDImporter::ReadLayerSection()
{
    PSDInputStream& stream = *m_pStream;
    const PSDInputStream::Context context(stream, "ReadLayerSection");
    const Qo_UInt32 infoLength = stream.ReadU32();
    // The records and the channel data lie in the layer info, or, in the
    // layout of 16-bit documents, in the first additional-information
    // block after an empty layer info and an empty global layer mask.
    std::unique_ptr<PSDInputStream::Block> pInfo;
    if (infoLength > 0)
        pInfo = std::make_unique<PSDInputStream::Block>(stream, infoLength);
    Qo_Int32 count = stream.ReadI16();
    if (infoLength == 0 && count == 0)
    {
        stream.Skip(2);
        Qo_UInt32 position = stream.GetPosition();
        bool bFound = false;
        Qo_UInt32 blockLength = 0;
        while (stream.HasBytes(12))
        {
            position = stream.GetPosition();
            if (stream.ReadSignature() != "8BIM")
                break;
            stream.ReadSignature();
            blockLength = stream.ReadU32();
            bFound = true;
            position = stream.GetPosition();
        }
        stream.SeekTo(position);
        if (bFound)
            pInfo = std::make_unique<PSDInputStream::Block>(stream, blockLength);
        count = stream.ReadI16();
    }
    count = std::abs(count);
    for (Qo_Int32 i = 0; i < count; ++i)
        ReadLayerRecord();
    ReadLayerChannels();
}

namespace
{

// The code points of valid UTF-8 that is not plain ASCII; none otherwise
// (a byte that starts no sequence, a sequence cut off, an overlong form, a
// surrogate or a value beyond U+10FFFF).
bool DecodeNonAsciiUtf8(const std::string& bytes, std::vector<char32_t>& points)
{
    bool bNonAscii = false;
    for (size_t i = 0; i < bytes.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
        {
            points.push_back(lead);
            ++i;
            continue;
        }
        bNonAscii = true;
        // The bytes that follow the lead, and the least code point that
        // needs that many (a smaller one is an overlong form).
        const size_t count = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        const char32_t least = count == 3 ? 0x10000 : count == 2 ? 0x800 : 0x80;
        if (lead < 0xC2 || lead > 0xF4)
            return false;
        char32_t point = lead & (0x7F >> (count + 1));
        if (i + count >= bytes.size())
            return false;
        for (size_t k = 1; k <= count; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        points.push_back(point);
        i += count + 1;
    }
    return bNonAscii;
}

} // namespace

// A layer's name as its writer meant it: writers that add no "luni" block
// write the name as UTF-8, which then reads as a "luni" name does (code
// points up to U+00FF one byte each, others '_'); any other name is 8-bit
// text as it stands.
std::string CPSDImporter::LegacyLayerName(const std::string& name)
{
    std::vector<char32_t> points;
    if (!DecodeNonAsciiUtf8(name, points))
        return name;
    std::string text;
    for (const char32_t point : points)
        text.push_back(point <= 0xFF ? static_cast<char>(point) : '_');
    return text;
}

void CPSDImporter::ReadLayerRecord()
{
    PSDInputStream& stream = *m_pStream;
    const PSDInputStream::Context context(stream, "ReadLayerRecord");
    m_Layers.push_back(std::make_unique<PSDLayer_t>());
    PSDLayer_t& record = *m_Layers.back();
    const Qo_Int32 top = stream.ReadI32();
    const Qo_Int32 left = stream.ReadI32();
    const Qo_Int32 bottom = stream.ReadI32();
    const Qo_Int32 right = stream.ReadI32();
    record.bounds = CGUIRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                             static_cast<float>(bottom));
    record.channelCount = stream.ReadU16();
    for (Qo_UInt32 i = 0; i < record.channelCount; ++i)
    {
        record.channelIDs.push_back(stream.ReadI16());
        record.channelLengths.push_back(stream.ReadU32());
    }
    // Blend-mode signature and key.
    stream.Skip(8);
    record.opacity = stream.ReadU8();
    stream.ReadU8();
    record.flags = stream.ReadU8();
    stream.ReadU8();

    const PSDInputStream::Block extra(stream, stream.ReadU32());
    stream.Skip(stream.ReadU32());
    stream.Skip(stream.ReadU32());
    record.name.clear();
    ReadPrefixedString(record.name, 4);
    while (stream.GetBytesLeft() != 0)
    {
        if (ReadLayerInfo(record) == 0)
            break;
    }
    if (!record.bUnicodeName)
        record.name = LegacyLayerName(record.name);
    // A block that would pass the extra data ends it: the record's end is
    // where the next one begins.
    stream.SeekTo(extra.GetEnd());
}

Qo_UInt64 CPSDImporter::ReadLayerInfo(PSDLayer_t& record)
{
    PSDInputStream& stream = *m_pStream;
    const PSDInputStream::Context context(stream, "ReadLayerInfo");
    if (!stream.HasBytes(4))
        return 0;
    if (stream.ReadSignature() != "8BIM")
    {
        LogError(Qo_String("CPSDImporter::ReadLayerInfo: invalid info type!!\n"));
        return 4;
    }
    if (!stream.HasBytes(8))
        return 0;
    const std::string key = stream.ReadSignature();
    const Qo_UInt32 length = stream.ReadU32();
    if (length > stream.GetBytesLeft())
        return 0;
    const PSDInputStream::Block block(stream, length);
    if (key == "TySh")
    {
        ReadTypeToolInfo(record, length);
    }
    else if (key == "lsct")
    {
        record.sectionType = stream.ReadU32();
        if (length >= 12)
            stream.Skip(8);
        if (length >= 16)
            stream.Skip(4 + (length - 16));
    }
    else if (key == "luni")
    {
        record.bUnicodeName = true;
        const Qo_UInt32 count = stream.ReadU32();
        if (count > stream.GetBytesLeft() / 2)
        {
            stream.Fail(stream.GetOverrunReason(), "a name of " + std::to_string(count) + " characters at offset " +
                                                       std::to_string(stream.GetPosition()) +
                                                       " passes the end of its block at " +
                                                       std::to_string(block.GetEnd()) + ".\n");
        }
        // A name becomes an object ID and a dialog name of the project: one
        // longer than its files take is not read (one byte a unit).
        if (count >= CGUIStreamReader::MaxValueSize)
        {
            LogError(Qo_String("CPSDImporter::ReadLayerInfo: The name of ") + Qo_String(static_cast<unsigned>(count)) +
                     " characters of the layer '" + Qo_String((record.name).c_str()) + "' is longer than " +
                     Qo_String(static_cast<unsigned>(CGUIStreamReader::MaxValueSize - 1)) +
                     " bytes: the layer keeps its short name.\n");
            stream.SeekTo(block.GetEnd());
            return static_cast<Qo_UInt64>(length) + 12;
        }
        std::string name;
        for (Qo_UInt32 i = 0; i < count; ++i)
        {
            const Qo_UInt16 unit = stream.ReadU16();
            name.push_back(unit <= 0x00FF ? static_cast<char>(unit) : '_');
        }
        if (count > 0)
        {
            if (name.back() == ' ')
                name.back() = '\0';
            record.name = name;
        }
    }
    else if (key == "lyid")
    {
        stream.ReadU32();
    }
    // The block ends where its length says, whatever its reader took.
    stream.SeekTo(block.GetEnd());
    return static_cast<Qo_UInt64>(length) + 12;
}

CPSDImporter::GroupBounds_t CPSDImporter::EmptyGroupBounds()
{
    return GroupBounds_t{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
}

namespace
{

void TakeIn(float& left, float& top, float& right, float& bottom, float otherLeft, float otherTop, float otherRight,
            float otherBottom)
{
    left = otherLeft < left ? otherLeft : left;
    top = otherTop < top ? otherTop : top;
    right = otherRight > right ? otherRight : right;
    bottom = otherBottom > bottom ? otherBottom : bottom;
}

} // namespace

void CPSDImporter::BuildLayerTree()
{
    PSDLayer_t* pNode = m_pRoot.get();
    Qo_UInt32 depth = 0;
    // Groups deeper than MAX_GROUP_DEPTH stay outside the tree with their end
    // markers: their layers go into the deepest group that is kept.
    Qo_UInt32 flattened = 0;
    for (auto it = m_Layers.rbegin(); it != m_Layers.rend(); ++it)
    {
        PSDLayer_t* pLayer = it->get();
        switch (pLayer->sectionType)
        {
        case PSDLayer_t::SECTION_LAYER:
            pLayer->pParent = pNode;
            pNode->children.push_back(pLayer);
            break;
        case PSDLayer_t::SECTION_OPEN_GROUP:
        case PSDLayer_t::SECTION_CLOSED_GROUP:
            if (depth >= MAX_GROUP_DEPTH)
            {
                if (flattened++ == 0)
                    LogError("CPSDImporter::BuildLayerTree: The group '" + Qo_String((pLayer->name).c_str()) +
                             "' nests deeper than " + Qo_String(static_cast<unsigned>(MAX_GROUP_DEPTH)) +
                             " levels: its layers and those of the groups in it are placed in the group '" +
                             Qo_String((pNode->name).c_str()) + "'.\n");
                break;
            }
            pLayer->pParent = pNode;
            pNode->children.push_back(pLayer);
            pNode = pLayer;
            ++depth;
            break;
        case PSDLayer_t::SECTION_END_OF_GROUP:
            if (flattened > 0)
            {
                --flattened;
                break;
            }
            pLayer->pParent = pNode;
            pNode->children.push_back(pLayer);
            // An end marker without its group leaves the layers after it at the top level.
            if (pNode->pParent != nullptr)
            {
                pNode = pNode->pParent;
                --depth;
            }
            break;
        default:
            break;
        }
    }
    for (PSDLayer_t* pChild : m_pRoot->children)
    {
        Qo_UInt32 depth = 0;
        GroupBounds_t accumulator = EmptyGroupBounds();
        ComputeGroupBounds(pChild, depth, accumulator);
    }
}

void CPSDImporter::ComputeGroupBounds(PSDLayer_t* pRecord, Qo_UInt32& depth, GroupBounds_t& accumulator)
{
    ++depth;
    if (pRecord->sectionType == PSDLayer_t::SECTION_LAYER)
    {
        const CGUIRect& b = pRecord->bounds;
        TakeIn(accumulator.left, accumulator.top, accumulator.right, accumulator.bottom, b.x1, b.y1, b.x2, b.y2);
    }
    else if (pRecord->IsGroup())
    {
        // The groups open on the way down, each with the union of its
        // children so far; a loop, since documents may nest deeply.
        struct Frame_t
        {
            PSDLayer_t* pGroup;
            size_t next;
            GroupBounds_t bounds;
            Qo_UInt32 depth;
        };
        std::vector<Frame_t> open{Frame_t{pRecord, 0, accumulator, depth}};
        while (!open.empty())
        {
            Frame_t& frame = open.back();
            if (frame.next < frame.pGroup->children.size())
            {
                PSDLayer_t* pChild = frame.pGroup->children[frame.next++];
                if (pChild->sectionType == PSDLayer_t::SECTION_END_OF_GROUP)
                    continue;
                if (pChild->IsGroup())
                {
                    const Qo_UInt32 childDepth = frame.depth + 1;
                    open.push_back(Frame_t{pChild, 0, EmptyGroupBounds(), childDepth});
                    continue;
                }
                GroupBounds_t fresh = EmptyGroupBounds();
                if (pChild->sectionType == PSDLayer_t::SECTION_LAYER)
                {
                    const CGUIRect& b = pChild->bounds;
                    TakeIn(fresh.left, fresh.top, fresh.right, fresh.bottom, b.x1, b.y1, b.x2, b.y2);
                }
                TakeIn(frame.bounds.left, frame.bounds.top, frame.bounds.right, frame.bounds.bottom, fresh.left,
                       fresh.top, fresh.right, fresh.bottom);
                continue;
            }
            // A group inside a group takes the union of its children, which
            // become relative to its top-left corner.
            const Frame_t done = frame;
            if (done.depth != 1)
            {
                done.pGroup->bounds = CGUIRect(done.bounds.left, done.bounds.top, done.bounds.right, done.bounds.bottom);
                for (PSDLayer_t* pChild : done.pGroup->children)
                {
                    if (pChild->sectionType == PSDLayer_t::SECTION_END_OF_GROUP)
                        continue;
                    pChild->bounds.MoveTo(pChild->bounds.x1 - done.bounds.left, pChild->bounds.y1 - done.bounds.top);
                }
            }
            open.pop_back();
            if (open.empty())
            {
                accumulator = done.bounds;
            }
            else
            {
                GroupBounds_t& outer = open.back().bounds;
                TakeIn(outer.left, outer.top, outer.right, outer.bottom, done.bounds.left, done.bounds.top,
                       done.bounds.right, done.bounds.bottom);
            }
        }
    }
    --depth;
}

std::string CPSDImporter::MakeNamePart(const std::string& name)
{
    static const std::string s_Replaced = " !\"%&'*,/:;<=>?\\|";
    std::string part = name;
    for (char& c : part)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || s_Replaced.find(c) != std::string::npos)
            c = '_';
    }
    return part;
}
