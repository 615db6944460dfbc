#ifndef PSDLAYER_T_H
#define PSDLAYER_T_H

#include "CGUIRect.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "TypeToolElement.h"

#include <memory>
#include <string>
#include <vector>

class CGUIObject;

// The text style of a text layer: its first style run and first paragraph
// run reduced to one font, size, colour, alignment and line spacing.
struct PSDTextStyle_t
{
    PSDTextStyle_t() = default;
    // Text ID and font ID 0.
    PSDTextStyle_t(const std::string& text, Qo_UInt16 size, Qo_UInt32 color, const std::string& font,
                   Qo_UByte alignment);
    PSDTextStyle_t(const PSDTextStyle_t&) = default;
    PSDTextStyle_t& operator=(const PSDTextStyle_t&) = default;
    // Empties the strings.
    void Clear();
    // The text the layer shows and a text ID holds: every character the
    // engine data gave, up to a zero unit; the 8-bit text, up to its zero
    // byte, for a style made without them.
    Qo_String GetShownText() const;

    // Characters up to U+00FF, line feeds for carriage returns, possibly
    // ending in a zero byte.
    std::string text;
    // The same text with every character, as UTF-16 (a final line feed or
    // space left out); empty when the style was made from 8-bit text.
    std::u16string unicodeText;
    // 0 while the text is shown as a literal.
    Qo_Int32 textID = 0;
    // 0 while not resolved, -1 (the default font) when none could be used.
    Qo_Int32 fontID = 0;
    Qo_UInt16 fontSize = 0;
    // ARGB.
    Qo_UInt32 color = 0xFF000000u;
    std::string fontName;
    // The framework's horizontal alignment: 0 left, 1 centred, 2 right.
    Qo_UByte horizontalAlignment = 0;
    float lineSpacing = 1.0f;
};

// One layer of a Photoshop document, or the document itself as the root of
// the layer tree. The importer owns the records; a record owns its channel
// data and its engine-data tree.
struct PSDLayer_t
{
    PSDLayer_t();
    ~PSDLayer_t();
    PSDLayer_t(const PSDLayer_t&) = delete;
    PSDLayer_t& operator=(const PSDLayer_t&) = delete;

    // Frees the channel data and the engine-data tree and empties the lists
    // and strings.
    void Clear();
    // The flag of this record and of every record below it in the tree.
    void SetSelected(bool bSelected);
    void SetTextStyle(const PSDTextStyle_t& style);

    // The name up to its first zero byte, as the name is used as text.
    std::string GetNameText() const;
    // The size in pixels that the bounds give (right - left, bottom - top,
    // truncated); 0 when not positive.
    Qo_Int64 GetPixelWidth() const;
    Qo_Int64 GetPixelHeight() const;

    // Section types of the "lsct" block.
    enum SectionType_t
    {
        SECTION_LAYER = 0,
        SECTION_OPEN_GROUP = 1,
        SECTION_CLOSED_GROUP = 2,
        SECTION_END_OF_GROUP = 3
    };
    bool IsGroup() const { return sectionType == SECTION_OPEN_GROUP || sectionType == SECTION_CLOSED_GROUP; }

    // None for the root and for records outside the tree.
    PSDLayer_t* pParent = nullptr;
    // Top-most first; not owned.
    std::vector<PSDLayer_t*> children;
    // Document pixels.
    CGUIRect bounds;
    Qo_UByte opacity = 0;
    // Bit 1: hidden.
    Qo_UByte flags = 0;
    Qo_UInt16 channelCount = 0;
    Qo_UInt32 sectionType = SECTION_LAYER;
    std::string name;
    // Whether a "luni" block named the record, whose name then stands.
    bool bUnicodeName = false;
    // 0 red, 1 green, 2 blue, -1 transparency; others are kept, not used.
    std::vector<Qo_Int32> channelIDs;
    // Including each channel's compression field.
    std::vector<Qo_UInt32> channelLengths;
    // Per channel, the bytes decoded, planar, rows top to bottom, 2-byte
    // samples big-endian. A buffer may end before width x height x bytes per
    // channel: the rest of the channel is zero (rows that the data did not
    // reach), so that no buffer is larger than what the file filled.
    std::vector<std::vector<Qo_UByte>> channelBuffers;
    std::unique_ptr<qev::TypeToolElement> pTextData;
    PSDTextStyle_t textStyle;
    bool bSelected = false;
    bool bObjectCreated = false;
    // The layer's picture or text went into the control its group made.
    bool bContentUsed = false;
    bool bTextLayer = false;
    Qo_Int32 imageID = 0;
    // Some channel's data could not be decoded.
    bool bUnreadable = false;
    // Not owned.
    CGUIObject* pCreatedObject = nullptr;
};

#endif
