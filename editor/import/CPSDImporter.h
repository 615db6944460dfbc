#ifndef CPSDIMPORTER_H
#define CPSDIMPORTER_H

#include "EditorTexts.h"
#include "PSDLayer_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CGUICompositeObject;
class CGUIDirectory;
class CGUIObject;
class CGUIPoint;
class CGUIText;
class PSDInputStream;

namespace qev
{
class Workspace;
}

// The header of a Photoshop document.
struct PSDHeader_t
{
    Qo_UInt16 version = 0;
    Qo_UInt16 channels = 0;
    // Columns.
    Qo_UInt32 width = 0;
    // Rows.
    Qo_UInt32 height = 0;
    // The depth divided by 8.
    Qo_UInt16 bytesPerChannel = 0;
    // 3 is RGB; 0xFFFFFFFF while no document is read.
    Qo_UInt32 colorMode = 0xFFFFFFFFu;
};

// The Photoshop importer, one object per process, made when first asked for.
// ReadPSD reads a document (version 1, RGB, 8 or 16 bits per channel, at
// most four channels) into a tree of layer records with their channel data
// and text data; the import's steps then turn the layers into images, texts
// and controls of the open project, and Reset frees the document again.
// Paths are kept as UTF-8 text, the form in which they reach the file system;
// names read from the document are 8-bit text.
class CPSDImporter
{
public:
    // The folder next to the document that takes the layer bitmaps.
    static const char* const TEMP_FOLDER_NAME;
    // The deepest group that becomes a container, a top-level group counted
    // as 1; the layers of groups below it go into the group at this depth.
    static const Qo_UInt32 MAX_GROUP_DEPTH;

    static CPSDImporter* GetInstance();
    // Deletes the importer when there is one.
    static void DeleteInstance();

    CPSDImporter(const CPSDImporter&) = delete;
    CPSDImporter& operator=(const CPSDImporter&) = delete;
    ~CPSDImporter();

    // Frees the document: records, root, options, paths, fonts, the root
    // composite, and the layer bitmaps in "tmp_import".
    void Reset();
    // Expects a reset importer. False when the file is not a document the
    // importer reads (the reason logged); throws CGUIException when the
    // document's folder cannot be listed.
    bool ReadPSD(const std::string& path);
    // Why the last ReadPSD failed (the file not there, a folder, a colour
    // mode that is not RGB, the file ending early ...), in the editor's own
    // texts for the user; the log line gives the details. Empty after a
    // read and after Reset.
    const Qo_String& GetReadFailure() const { return m_ReadFailure; }
    // Upper case, and '_' for the bytes from 0x80 and the characters that may
    // not stand in file and ID names.
    static std::string MakeNamePart(const std::string& name);
    // A layer's own name when no "luni" block names it.
    static std::string LegacyLayerName(const std::string& name);

    void SetImportImages(bool bOn) { m_bImportImages = bOn; }
    bool GetImportImages() const { return m_bImportImages; }
    void SetOverwriteImages(bool bOn) { m_bOverwriteImages = bOn; }
    void SetImportDialogs(bool bOn) { m_bImportDialogs = bOn; }
    bool GetImportDialogs() const { return m_bImportDialogs; }
    void SetApplyTextCorrection(bool bOn) { m_bApplyTextCorrection = bOn; }
    void SetCreateTextIDs(bool bOn) { m_bCreateTextIDs = bOn; }
    void SetCreateControls(bool bOn) { m_bCreateControls = bOn; }
    void SetOverwriteDialogs(bool bOn) { m_bOverwriteDialogs = bOn; }

    // The document as read: the root record (null before ReadPSD and after
    // Reset), the records in file order (bottom-most layer first) and the
    // header.
    PSDLayer_t* GetRootLayer() const { return m_pRoot.get(); }
    const std::vector<std::unique_ptr<PSDLayer_t>>& GetLayers() const { return m_Layers; }
    const PSDHeader_t& GetHeader() const { return m_Header; }
    // The document's file name after ReadPSD.
    const std::string& GetFileName() const { return m_FileName; }
    const Qo_String& GetTempFolder() const { return m_TempFolder; }
    // The composite standing for the document, made by ReadPSD.
    CGUICompositeObject* GetRootComposite() const { return m_pRootComposite.get(); }
    // Font name to the file name of the font next to the document.
    const std::map<std::string, std::string>& GetFontMap() const { return m_FontMap; }

    // Writes the layer bitmap of the record at the image cursor into
    // "tmp_import" and registers it as an image of the open project, when
    // the record is eligible, then moves the cursor to the next eligible
    // record. Whether one remains.
    bool WriteNextLayerImage();
    // An ordinary pixel layer that can be read, and selected when dialogs
    // are imported: the records that get a bitmap.
    bool IsEligibleLayer(const PSDLayer_t* pRecord) const;
    // The record's pixels as red, green, blue and alpha bytes, row by row.
    std::vector<Qo_UByte> InterleaveChannels(const PSDLayer_t& record) const;
    // The record's pixels as an RGBA PNG file (a file there is replaced).
    bool WriteLayerPNG(const std::string& path, const PSDLayer_t* pRecord) const;
    // The project's image ID of the file, copied into the project unless the
    // name is known and images are not overwritten; the placeholder image
    // when that fails.
    Qo_Int32 RegisterLayerImage(const std::string& path);
    Qo_UInt32 GetImageCursor() const { return m_uiImageCursor; }
    void SetImageCursor(Qo_UInt32 cursor) { m_uiImageCursor = cursor; }

    // Resolves the font ID and, with text IDs created, the text ID of a text
    // layer's style, each only while it is 0.
    void ReadTextLayer(PSDLayer_t& layer);
    // The font ID of the font file next to the document in that size, made
    // when the project has no FNTI_ ID of that name yet, with its ascent and
    // the height of its "A" measured for the text correction.
    Qo_Int32 ImportFont(const std::string& fileName, Qo_UInt16 size, const std::string& fontName);
    // Sets the text up from the group's first text layer and gives that
    // layer's text rectangle (the empty one without a text); a group without
    // text layers leaves the rectangle as it is.
    void SetUpGroupText(PSDLayer_t* pGroup, CGUIText* pText, CGUIRect& rect);
    // Sets the text up from the text layer and gives its text rectangle; the
    // empty rectangle when either is missing.
    void SetUpLayerText(CGUIRect& rect, PSDLayer_t* pLayer, CGUIText* pText);
    // Places the text area at the rectangle, relative to its object.
    static void SetTextGeometry(CGUIText* pText, const CGUIRect& rect);
    // A button's images (normal, highlighted, pressed, grayed out, focused)
    // from the group's tagged children, or the layer's own image in each,
    // and its label from the group's text child.
    void SetUpButtonFaces(PSDLayer_t* pRecord, CGUIText* pLabel, Qo_Int32 (&images)[5]);
    // Whether a text layer named a font that does not lie next to the document.
    bool HasMissingFonts() const { return m_bFontsMissing; }

    // Makes the object of the selected record at the object cursor (counted
    // from the end of the layer list, so from the top of the document
    // down), each new object behind what was made before, then moves the
    // cursor to the next selected record. Whether one remains; false at
    // once while dialogs are not imported.
    bool CreateLayerObjects();
    // The control a layer's tag asks for, in the parent; becomes-parent is
    // set when the group's layers are to go into it. None for a group
    // without children, an empty nested group and an end-of-group marker.
    CGUIObject* CreateLayerControl(PSDLayer_t* pRecord, CGUICompositeObject* pParent, bool& bBecomesParent);
    // An image for a pixel layer, a text field for a text layer, in the
    // current composite.
    CGUIObject* CreateDefaultLayerObject(PSDLayer_t* pRecord);
    // The name before and the tag after the last underscore (both the whole
    // name without one), each through MakeNamePart.
    static void SplitLayerName(const std::string& name, std::string& namePart, std::string& tag);
    // The image of the group's first ordinary pixel layer carrying the tag,
    // with its left and top where asked, and that layer marked used; false,
    // changing nothing, when there is none. Children that are no ordinary
    // layers are marked made.
    static bool FindTaggedChildImage(PSDLayer_t* pGroup, const std::string& tag, Qo_Int32& image, float* pX = nullptr,
                                     float* pY = nullptr);
    // The group's first ordinary pixel layer carrying the tag, or none;
    // children that are no ordinary layers are marked made.
    static PSDLayer_t* FindTaggedChild(PSDLayer_t* pGroup, const std::string& tag);
    // Logs each layer the import handled that gave nothing: while dialogs
    // are imported, one without an object of its own whose picture or text
    // no control of its group took; else one without an image.
    void ReportLayersWithoutResult() const;
    // Marks every direct child of the group made, so that no object of its
    // own is made for it.
    static void ConsumeChildren(PSDLayer_t* pGroup);
    // What the record's bounds are moved by in the current composite: the
    // corners of the nested groups above it that made no container of
    // their own (a CONT group, a group inside a tagged group), whose layers
    // lie relative to them.
    CGUIPoint OffsetInCurrentParent(const PSDLayer_t* pRecord) const;
    Qo_UInt32 GetObjectCursor() const { return m_uiObjectCursor; }
    CGUICompositeObject* GetCurrentParent() const { return m_pCurrentParent; }

    // Makes the dialog of the selected top-level entry at the dialog cursor
    // and moves the cursor to the next selected entry; whether one remains.
    // Once none remains the dialogs are written into their memory files and
    // a screen width or height of 0 takes the document's.
    bool CreateNextDialog();
    // A composite made for the selected entry fills the project dialog of
    // the entry's name; the name is kept as skipped when that fails.
    void CreateDialogFromEntry(Qo_UInt32 uiIndex);
    // Adds the dialog, or with overwrite dialogs off lets the existing one
    // pass its settings to the container's objects, then moves the
    // container's children into the dialog, which stays shown. False when
    // no dialog could be shown.
    bool FillDialog(const Qo_String& dialogName, const Qo_String& idName, CGUICompositeObject* pContainer);
    bool HasSkippedDialogs() const { return !m_SkippedDialogs.empty(); }
    const std::vector<Qo_String>& GetSkippedDialogs() const { return m_SkippedDialogs; }
    Qo_UInt32 GetDialogCursor() const { return m_uiDialogCursor; }

    // The root record's children, the top-most first: 0 and empty names
    // without a document or for an index out of range.
    Qo_UInt32 GetTopLevelEntryCount() const;
    std::string GetTopLevelEntryName(Qo_UInt32 uiIndex) const;
    // Selects the entry with everything below it, then puts the dialog,
    // object and image cursors on the first records the steps handle.
    void SelectTopLevelEntry(Qo_UInt32 uiIndex, bool bSelected);
    // The image cursor on the first record that gets a bitmap.
    void RewindImageCursor();
    // The records that get a bitmap; the records (the selected ones while
    // dialogs are imported) that the object steps visit; the selected
    // top-level entries while dialogs are imported.
    Qo_UInt32 GetImageCount() const;
    Qo_UInt32 GetObjectCount() const;
    Qo_UInt32 GetDialogCount() const;

private:
    CPSDImporter();

    bool ReadFile(const std::string& path);
    bool ReadHeader();
    // The bytes the resource took.
    Qo_UInt64 ReadImageResource();
    void ReadLayerSection();
    void ReadLayerRecord();
    // The bytes of the record's extra data that the block took; 0 when the
    // next block would pass the end of the extra data.
    Qo_UInt64 ReadLayerInfo(PSDLayer_t& record);
    Qo_UInt32 ReadPrefixedString(std::string& text, Qo_UInt32 alignment);
    // The bytes of the block that are left to skip.
    Qo_UInt32 ReadTypeToolInfo(PSDLayer_t& record, Qo_UInt32 length);
    // Decodes the channels of every record.
    void ReadLayerChannels();
    // One channel of the given size (0 when not positive) from the current
    // position into the buffer, which may be absent; false when its data
    // cannot be decoded.
    bool ReadImageData(Qo_UInt32 width, Qo_UInt32 height, Qo_UInt32 length, std::vector<Qo_UByte>* pBuffer);
    bool ReadRunLengthData(Qo_UInt32 height, Qo_UInt32 length, Qo_UInt64 capacity, std::vector<Qo_UByte>* pBuffer);
    bool ReadZipData(Qo_UInt32 width, Qo_UInt32 height, Qo_UInt32 length, bool bPrediction,
                     std::vector<Qo_UByte>* pBuffer);
    // The fonts in the document's folder by their names.
    void CollectFontNames();
    // The common part of the two text set-ups: the text layer's rectangle.
    CGUIRect SetUpText(PSDLayer_t& layer, CGUIText& text);
    // The open project; throws CGUIException without one.
    static qev::Workspace& OpenWorkspace();

    // The smallest left and top and the largest right and bottom met so far.
    struct GroupBounds_t
    {
        float left;
        float top;
        float right;
        float bottom;
    };
    static GroupBounds_t EmptyGroupBounds();
    void BuildLayerTree();
    static void ComputeGroupBounds(PSDLayer_t* pRecord, Qo_UInt32& depth, GroupBounds_t& accumulator);

    static void LogError(const Qo_String& message);
    // Logs the error that ends the reading and keeps it as its reason for
    // the log's summary line, and the reason's text for the user.
    void ReadFailed(const Qo_String& message, qev::EditorTextID reason);
    // Paths reach the file system as UTF-8.
    static Qo_String FromUtf8(const std::string& text);
    static std::string ToUtf8Text(const Qo_String& text);

    std::string m_FileName;
    // Open only inside ReadFile.
    PSDInputStream* m_pStream;
    PSDHeader_t m_Header;
    std::vector<std::unique_ptr<PSDLayer_t>> m_Layers;
    std::vector<Qo_String> m_SkippedDialogs;
    std::unique_ptr<PSDLayer_t> m_pRoot;
    bool m_bImportImages;
    bool m_bOverwriteImages;
    bool m_bImportDialogs;
    bool m_bApplyTextCorrection;
    bool m_bCreateTextIDs;
    bool m_bCreateControls;
    bool m_bOverwriteDialogs;
    // The document's folder + separator + "tmp_import".
    Qo_String m_TempFolder;
    Qo_String m_DocumentFolderWithSeparator;
    Qo_String m_DocumentFolder;
    Qo_String m_DocumentFileName;
    bool m_bFontsMissing;
    std::unique_ptr<CGUICompositeObject> m_pRootComposite;
    CGUICompositeObject* m_pCurrentParent;
    Qo_UInt32 m_uiObjectCursor;
    Qo_UInt32 m_uiDialogCursor;
    Qo_UInt32 m_uiImageCursor;
    std::unique_ptr<CGUIDirectory> m_pFolderListing;
    std::map<std::string, std::string> m_FontMap;
    // Font ID to its ascent and the height of its "A".
    std::map<Qo_Int32, std::pair<float, float>> m_FontMetrics;
    // Whether this reading made "tmp_import", which Reset then removes whole;
    // otherwise only the bitmaps written into it go.
    bool m_bMadeTempFolder;
    std::vector<Qo_String> m_WrittenBitmaps;
    Qo_String m_ReadFailure;
    Qo_String m_LoggedFailure;
};

#endif
