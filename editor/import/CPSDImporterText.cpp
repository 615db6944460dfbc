// The importer's text layers: the type-tool block read into a text style,
// and the style turned into a font, a text and the set-up of a text object.

#include "CPSDImporter.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamTextHelpers.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "CommonHelpers.h"
#include "FontIDManager.h"
#include "PSDInputStream.h"
#include "ParseTextData.h"
#include "QEVFixedNames.h"
#include "TextIDManager.h"
#include "TypeToolElement.h"
#include "Workspace.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

using qev::TypeToolElement;

namespace
{

// The block's version and the six numbers of its transform, before the text
// data.
const Qo_UInt32 TYPE_TOOL_HEADER = 50;

// Down a key path from the element, the first child of each name.
const TypeToolElement* Find(const TypeToolElement* pElement, std::initializer_list<const char*> path)
{
    for (const char* pName : path)
    {
        if (pElement == nullptr)
            return nullptr;
        pElement = pElement->GetChild(pName);
    }
    return pElement;
}

// A key counts only with a value: its first one.
const std::string* ValueOf(const TypeToolElement* pElement)
{
    if (pElement == nullptr || pElement->GetValues().empty())
        return nullptr;
    return &pElement->GetValues()[0];
}

// The length of the decimal number that begins the text: an optional sign,
// digits with an optional point, an optional exponent.
size_t LeadingNumberLength(const std::string& text, bool bFloat)
{
    size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    const size_t digitsFrom = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    size_t digits = at - digitsFrom;
    if (bFloat && at < text.size() && text[at] == '.')
    {
        const size_t fractionFrom = ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        digits += at - fractionFrom;
    }
    if (digits == 0)
        return 0;
    if (bFloat && at < text.size() && (text[at] == 'e' || text[at] == 'E'))
    {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;
        const size_t exponentDigits = exponent;
        while (exponent < text.size() && text[exponent] >= '0' && text[exponent] <= '9')
            ++exponent;
        if (exponent > exponentDigits)
            at = exponent;
    }
    return at;
}

// The leading number of a value (0 when it begins with none); false when it
// is too large to be held, so that its field keeps its default. Read
// without the locale, as the data is written.
bool ReadFloat(const std::string& text, double& value)
{
    value = 0.0;
    const size_t length = LeadingNumberLength(text, true);
    if (length == 0)
        return true;
    const char* pFirst = text.data() + (text[0] == '+' ? 1 : 0);
    const std::from_chars_result result = std::from_chars(pFirst, text.data() + length, value);
    return result.ec == std::errc() && std::isfinite(value);
}

bool ReadInteger(const std::string& text, Qo_Int64& value)
{
    value = 0;
    const size_t length = LeadingNumberLength(text, false);
    if (length == 0)
        return true;
    const char* pFirst = text.data() + (text[0] == '+' ? 1 : 0);
    return std::from_chars(pFirst, text.data() + length, value).ec == std::errc();
}

// A component of a colour from 0.0 to 1.0: times 255, cut toward zero, its
// low byte.
bool ReadComponent(const std::string& text, Qo_UInt32& component)
{
    double value = 0.0;
    if (!ReadFloat(text, value))
        return false;
    const double scaled = std::trunc(value * 255.0);
    if (!(std::fabs(scaled) < 2147483648.0))
        return false;
    component = static_cast<Qo_UInt32>(static_cast<Qo_Int32>(scaled)) & 0xFFu;
    return true;
}

// The style run's colour: a number, or the A, R, G, B of "Values".
void ReadFillColor(const TypeToolElement* pColor, Qo_UInt32& color)
{
    if (pColor == nullptr)
        return;
    if (const std::string* pValue = ValueOf(pColor))
    {
        Qo_Int64 value = 0;
        if (ReadInteger(*pValue, value) && value >= std::numeric_limits<Qo_Int32>::min() &&
            value <= std::numeric_limits<Qo_UInt32>::max())
            color = static_cast<Qo_UInt32>(value);
        return;
    }
    const TypeToolElement* pValues = pColor->GetChild("Values");
    if (pValues == nullptr || pValues->GetValues().size() < 4)
        return;
    Qo_UInt32 components[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
    {
        if (!ReadComponent(pValues->GetValues()[i], components[i]))
            return;
    }
    color = (components[0] << 24) | (components[1] << 16) | (components[2] << 8) | components[3];
}

// The first name of the font set that lies next to the document; else the
// last name read.
std::string ChooseFont(const TypeToolElement* pSet, const std::map<std::string, std::string>& fonts)
{
    std::string name;
    const unsigned count = pSet->GetChildCount("FontSet");
    for (unsigned i = 0; i < count; ++i)
    {
        const std::string* pName = ValueOf(pSet->GetChild("FontSet", i)->GetChild("Name"));
        if (pName == nullptr)
            continue;
        name = *pName;
        if (fonts.count(name) != 0)
            break;
    }
    return name;
}

} // namespace

Qo_UInt32 CPSDImporter::ReadTypeToolInfo(PSDLayer_t& record, Qo_UInt32 length)
{
    PSDInputStream& stream = *m_pStream;
    const PSDInputStream::Context context(stream, "ReadTypeToolInfo");
    // A block of another version or too short for its header is not read:
    // the layer stays a pixel layer.
    if (length < TYPE_TOOL_HEADER)
        return length;
    if (stream.ReadU16() != 1)
        return length - 2;
    double transform[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (double& value : transform)
        value = stream.ReadDouble();
    const double tx = transform[4];
    const double ty = transform[5];
    // The descriptor around the engine data is not decoded: the parser
    // starts at the first "<".
    std::vector<Qo_UByte> data(length - TYPE_TOOL_HEADER);
    stream.ReadBytes(data.data(), static_cast<Qo_UInt32>(data.size()));
    record.pTextData = qev::ParseTextData(data.data(), static_cast<Qo_UInt32>(data.size()));
    record.bTextLayer = true;
    data.clear();

    PSDTextStyle_t style;
    const TypeToolElement* pRoot = record.pTextData.get();
    const TypeToolElement* pTextKey = Find(pRoot, {"EngineDict", "Editor", "Text"});
    const std::string* pText = ValueOf(pTextKey);
    // The text goes into the project's files as one value: one longer than
    // they take is refused, and the layer becomes a text layer without text.
    if (pText != nullptr &&
        !IsReadableStreamValue(pTextKey->GetText().empty() ? Qo_String(pText->c_str())
                                                           : Qo_String(pTextKey->GetText().c_str())))
    {
        LogError("CPSDImporter::ReadTypeToolInfo: The text of the layer '" + Qo_String(record.name.c_str()) +
                 "' is longer than " + Qo_String(static_cast<unsigned>(CGUIStreamReader::MaxValueSize - 1)) +
                 " bytes as stored: the layer gets no text.\n");
        pText = nullptr;
    }
    if (pText != nullptr)
    {
        style.text = *pText;
        style.unicodeText = pTextKey->GetText();
        const TypeToolElement* pCharacter =
            Find(pRoot, {"EngineDict", "StyleRun", "RunArray", "StyleSheet", "StyleSheetData"});
        if (pCharacter != nullptr)
        {
            double size = 0.0;
            if (const std::string* pSize = ValueOf(pCharacter->GetChild("FontSize")))
            {
                if (ReadFloat(*pSize, size) && std::floor(size) >= 0.0 && std::floor(size) <= 65535.0)
                    style.fontSize = static_cast<Qo_UInt16>(std::floor(size));
            }
            ReadFillColor(pCharacter->GetChild("FillColor"), style.color);
            double leading = 0.0;
            if (const std::string* pLeading = ValueOf(pCharacter->GetChild("Leading")))
            {
                if (style.fontSize != 0 && ReadFloat(*pLeading, leading))
                {
                    const double spacing = leading / style.fontSize;
                    if (std::fabs(spacing) <= std::numeric_limits<float>::max())
                        style.lineSpacing = static_cast<float>(spacing);
                }
            }
        }
        const std::string* pJustification = ValueOf(Find(
            pRoot, {"EngineDict", "ParagraphRun", "RunArray", "ParagraphSheet", "Properties", "Justification"}));
        Qo_Int64 justification = 0;
        if (pJustification != nullptr && ReadInteger(*pJustification, justification))
        {
            // Photoshop's 1 is right and 2 centred; the framework has them the other way round.
            const Qo_UByte alignment = static_cast<Qo_UByte>(justification & 0xFF);
            style.horizontalAlignment = alignment == 1 ? 2 : alignment == 2 ? 1 : alignment;
        }
    }

    const TypeToolElement* pResources = pRoot->GetChild("ResourceDict");
    if (pResources != nullptr && pResources->HasChild("FontSet") &&
        pResources->GetChild("FontSet")->HasChild("Name"))
        style.fontName = ChooseFont(pResources, m_FontMap);
    else if (pRoot->HasChild("FontSet"))
        style.fontName = ChooseFont(pRoot, m_FontMap);

    const TypeToolElement* pBox =
        Find(pRoot, {"EngineDict", "Rendered", "Shapes", "Children", "Cookie", "Photoshop", "BoxBounds"});
    if (pBox != nullptr && pBox->GetValues().size() >= 4)
    {
        double box[4] = {0.0, 0.0, 0.0, 0.0};
        bool bUsable = std::isfinite(tx) && std::isfinite(ty);
        for (int i = 0; i < 4; ++i)
            bUsable = ReadFloat(pBox->GetValues()[i], box[i]) && bUsable;
        // Whole pixels that a float holds.
        const double corner[4] = {std::floor(tx), std::floor(ty), std::floor(box[2] - box[0]),
                                  std::floor(box[3] - box[1])};
        for (double value : corner)
            bUsable = bUsable && std::fabs(value) < 16777216.0;
        if (bUsable)
        {
            CGUIRect bounds(static_cast<float>(corner[0]), static_cast<float>(corner[1]),
                            static_cast<float>(corner[0] + corner[2]), static_cast<float>(corner[1] + corner[3]));
            bounds.valid = box[0] < box[2] && box[1] < box[3];
            record.bounds = bounds;
        }
    }

    if (style.lineSpacing < 1.0f)
        style.lineSpacing = 1.0f;
    record.SetTextStyle(style);
    return 0;
}

void CPSDImporter::ReadTextLayer(PSDLayer_t& layer)
{
    PSDTextStyle_t& style = layer.textStyle;
    if (style.fontID == 0)
    {
        const auto font = m_FontMap.find(style.fontName);
        if (style.fontName.empty() || style.fontSize == 0)
        {
            style.fontID = -1;
        }
        else if (font != m_FontMap.end())
        {
            style.fontID = ImportFont(font->second, style.fontSize, style.fontName);
        }
        else
        {
            LogError("CPSDImporter::ReadTextLayer: Referenced font '" + Qo_String(style.fontName.c_str()) +
                     "' not found. Using FNT_DEFAULT.\n");
            m_bFontsMissing = true;
            style.fontID = -1;
        }
    }
    if (style.textID == 0 && m_bCreateTextIDs)
    {
        qev::TextIDManager* pTexts = OpenWorkspace().GetTextIDM();
        const Qo_String name = CommonHelpers::CreateValidIDName(Qo_String("TXTI_"), Qo_String(layer.name.c_str()));
        const Qo_String text = style.GetShownText();
        if (pTexts->HasName(name))
        {
            style.textID = pTexts->GetID(name, true);
            pTexts->SetText(name, text);
        }
        else
        {
            style.textID = static_cast<Qo_Int32>(pTexts->AddText(text, name));
        }
    }
}

Qo_Int32 CPSDImporter::ImportFont(const std::string& fileName, Qo_UInt16 size, const std::string& fontName)
{
    Qo_Int32 result = -1;
    try
    {
        if (!fileName.empty())
        {
            qev::Workspace& workspace = OpenWorkspace();
            const Qo_String name = CommonHelpers::CreateValidIDName(
                Qo_String("FNTI_"), Qo_String(fontName.c_str()) + "_" + Qo_String(static_cast<unsigned>(size)));
            qev::FontIDManager* pFonts = workspace.GetFontIDM();
            if (pFonts->HasName(name))
            {
                result = pFonts->GetID(name, true);
            }
            else
            {
                // One file serves every size: a copy of the same file in the
                // project may be replaced, a different file of its name not.
                Qo_String fontsFolder;
                workspace.GetPath(fontsFolder, qev::WORKSPACE_FONTS_FOLDER, true);
                const Qo_String file = FromUtf8(fileName);
                const bool bOverwrite =
                    CommonHelpers::IsFileAbsentOrEqual(m_DocumentFolderWithSeparator + file, fontsFolder);
                result = workspace.AddFontFromFile(name, m_DocumentFolderWithSeparator, file, size, 0, true, true, 1,
                                                   bOverwrite);
            }
        }
        if (result == 0)
            return 0;
        if (m_FontMetrics.count(result) == 0)
        {
            CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
            pGfx->SetFont(result);
            const float ascent = static_cast<float>(pGfx->GetFontAscent());
            float glyph[2] = {0.0f, 0.0f};
            pGfx->GetCharSize('A', glyph);
            m_FontMetrics[result] = std::make_pair(ascent, glyph[1]);
        }
    }
    catch (...)
    {
        LogError("exception thrown during font-import of '" + FromUtf8(fileName) + "'\n");
    }
    return result;
}

CGUIRect CPSDImporter::SetUpText(PSDLayer_t& layer, CGUIText& text)
{
    ReadTextLayer(layer);
    const PSDTextStyle_t& style = layer.textStyle;
    CGUIRect rect = layer.bounds;
    text.SetSingleLine(false);
    text.SetTextColors(style.color, style.color, style.color, style.color);
    if (style.textID == 0)
        text.SetText(style.GetShownText());
    else
        text.SetTextID(style.textID);
    text.SetAlignment(0, style.horizontalAlignment);
    text.SetFont(style.fontID);
    if (m_bApplyTextCorrection)
    {
        text.SetLineSpacing(style.lineSpacing);
        // The area reaches up by the gap between the font's ascent and its capitals.
        const auto metrics = m_FontMetrics.find(style.fontID);
        const float correction = metrics != m_FontMetrics.end() ? metrics->second.first - metrics->second.second : 0.0f;
        rect.y1 -= correction;
    }
    return rect;
}

void CPSDImporter::SetUpGroupText(PSDLayer_t* pGroup, CGUIText* pText, CGUIRect& rect)
{
    if (pGroup == nullptr)
        return;
    for (PSDLayer_t* pChild : pGroup->children)
    {
        if (!pChild->bTextLayer)
            continue;
        rect = pText != nullptr ? SetUpText(*pChild, *pText) : CGUIRect();
        pChild->bContentUsed = pChild->bContentUsed || pText != nullptr;
        return;
    }
}

void CPSDImporter::SetUpLayerText(CGUIRect& rect, PSDLayer_t* pLayer, CGUIText* pText)
{
    rect = CGUIRect();
    if (pLayer != nullptr && pText != nullptr)
        rect = SetUpText(*pLayer, *pText);
}

void CPSDImporter::SetTextGeometry(CGUIText* pText, const CGUIRect& rect)
{
    if (pText == nullptr)
        return;
    const float width = rect.x2 - rect.x1;
    const float height = rect.y2 - rect.y1;
    if (pText->GetTextXPos() != rect.x1)
        pText->SetTextXPos(rect.x1);
    if (pText->GetTextYPos() != rect.y1)
        pText->SetTextYPos(rect.y1);
    if (pText->GetTextWidth() != width)
        pText->SetTextWidth(width);
    if (pText->GetTextHeight() != height)
        pText->SetTextHeight(height);
}
