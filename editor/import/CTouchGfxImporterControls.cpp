// The control factory of the TouchGFX import: one framework control per
// widget record, and the readers of the records' values.

#include "CTouchGfxImporter.h"

#include "CGUIAnimatedImage.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseSlider.h"
#include "CGUIButton.h"
#include "CGUIChart.h"
#include "CGUICheckBox.h"
#include "CGUIClock.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIFragmentContainer.h"
#include "CGUIGauge.h"
#include "CGUIGeometryObject.h"
#include "CGUIGraph.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouterList.h"
#include "CGUIPoint.h"
#include "CGUIProgressBar.h"
#include "CGUIRadioButton.h"
#include "CGUIRange.h"
#include "CGUIShape.h"
#include "CGUISlider.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CGUIVideo.h"
#include "CGUIWheel.h"
#include "ObjectIDManager.h"
#include "Qo_TArray.h"
#include "Workspace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The alpha is ORed into the top byte, so it must lie within 0 to 255 and the colour's own top
// byte should be 0: 0x00112233 with alpha 0x80 gives 0x80112233. Bits the colour already has up
// there stay set, so 0xFF112233 stays as it is.
Qo_UInt32 WithAlpha(Qo_UInt32 uiColor, Qo_UInt32 uiAlpha)
{
    return uiColor | (uiAlpha << 24);
}

// Agrees with WithAlpha as long as the colour's top byte is 0. The two are not interchangeable
// otherwise, since the sum wraps in 32 bits: 0xFF112233 with alpha 0xFF gives 0xFE112233.
Qo_UInt32 PlusAlpha(Qo_UInt32 uiColor, Qo_UInt32 uiAlpha)
{
    return uiColor + (uiAlpha << 24);
}

// Expects a colour whose top byte is 0: 0x00112233 becomes 0xFF112233.
Qo_UInt32 Opaque(Qo_UInt32 uiColor)
{
    return uiColor + 0xFF000000u;
}

// A text's alignment as the text database or the workbook writes it ("Center",
// "RIGHT"), as the text's horizontal alignment; -1 for none.
int HorizontalAlignmentOf(const std::string& alignment)
{
    // Compared in lower case, because the sources of the word differ in their spelling of it.
    const std::string lower = CTouchGfxImporter::LowerAscii(alignment);
    if (lower == "left")
        return CGUIText::H_LEFT;
    if (lower == "center" || lower == "centre")
        return CGUIText::H_CENTERED;
    if (lower == "right")
        return CGUIText::H_RIGHT;
    // An empty word ends here too. SetLabelAlignment tells this result from an alignment by its
    // sign.
    return -1;
}

// An alignment that is empty or unknown leaves the label with the one it was constructed with.
void SetLabelAlignment(CGUIText& label, const std::string& alignment)
{
    const int iAlignment = HorizontalAlignmentOf(alignment);
    if (iAlignment >= 0)
        label.SetHorizontalAlignment(iAlignment);
}

// Both arguments must already be in lower case, as the comparison is exact. The name must be
// longer than the extension: this keeps the subtraction from wrapping below 0, and a name that is
// nothing but ".png" does not count.
bool EndsWith(const std::string& lower, const char* pExtension)
{
    const size_t length = std::char_traits<char>::length(pExtension);
    return lower.size() > length && lower.compare(lower.size() - length, length, pExtension) == 0;
}

// Whether the member's value names an image file.
bool IsImageFileName(const nlohmann::json& value)
{
    // Checked first because reading a number or an object as a string would throw, and the callers
    // run this over all members of a record, whatever their type.
    if (!value.is_string())
        return false;
    const std::string name = CTouchGfxImporter::LowerAscii(value.get<std::string>());
    // Extensions are matched at the end of the lower-cased name, so "Logo.PNG" counts and
    // "logo.png.txt" does not.
    for (const char* pExtension : {".png", ".bmp", ".jpg", ".jpeg", ".gif", ".svg", ".webp"})
    {
        if (EndsWith(name, pExtension))
            return true;
    }
    return false;
}

// The positions of the wildcards ("<>" or "<name>") of a text.
std::vector<std::pair<size_t, size_t>> Wildcards(const std::u16string& text)
{
    // Each pair is a start and a length that includes both brackets: "Temp <v> C" gives (5, 3).
    // The pairs come in ascending order and do not overlap, which WildcardTextID needs when it
    // replaces them from the end.
    std::vector<std::pair<size_t, size_t>> found;
    size_t start = 0;
    while ((start = text.find(u'<', start)) != std::u16string::npos)
    {
        const size_t end = text.find_first_of(u"<>", start + 1);
        // An opening bracket with no further bracket behind it is plain text, and nothing after it
        // can be a wildcard.
        if (end == std::u16string::npos)
            break;
        // A second "<" before any ">" makes the first one plain text, and the search goes on from
        // the second: "a < b <c>" gives only (6, 3).
        if (text[end] == u'<')
        {
            start = end;
            continue;
        }
        found.emplace_back(start, end + 1 - start);
        start = end + 1;
    }
    return found;
}

// Copies the text as UTF-16 code units by its length, so the positions Wildcards finds and the
// sizes compared with them count the same units.
std::u16string Units(const Qo_String& text)
{
    return std::u16string(text.GetBuffer(), text.GetLength());
}

// The record's "Points": objects of "X" and "Y", each left out at 0; other
// elements are none.
std::vector<CGUIPoint> PointsOf(const nlohmann::json& record)
{
    // A missing or unsuitable member gives an empty list rather than an error; MakeShape and
    // MakeStaticGraph each have their own way to go on without points.
    std::vector<CGUIPoint> points;
    if (!record.contains("Points") || !record.at("Points").is_array())
        return points;
    for (const nlohmann::json& point : record.at("Points"))
    {
        if (!point.is_object())
            continue;
        // A coordinate that is present but is no number, such as a text, throws the JSON library's
        // type error. CreateControl catches it, and the whole widget is given up rather than one
        // point.
        const auto coordinate = [&](const char* pKey) {
            return point.contains(pKey) ? static_cast<float>(point.at(pKey).get<double>()) : 0.0f;
        };
        points.emplace_back(coordinate("X"), coordinate("Y"));
    }
    return points;
}

} // namespace

// Picks the path by how the JSON library stored the number: as a float, as an unsigned or as a
// signed integer. The limits are checked in the wide type before narrowing, so the final cast
// cannot lose the value.
template <typename T>
T CTouchGfxImporter::ToInteger(const nlohmann::json& value)
{
    // A number outside the type means its nearest limit, never a wrapped
    // value: a width of 1e300 stays wide and -1 stays no larger than 0.
    constexpr T kMin = std::numeric_limits<T>::min();
    constexpr T kMax = std::numeric_limits<T>::max();
    if (value.is_number_float())
    {
        // Truncated toward zero; NaN names no value and counts as 0.
        const double dValue = value.get<double>();
        if (std::isnan(dValue))
            return T(0);
        // The limits must be tested before the cast, because converting a double outside the
        // target's range is undefined in C++. 3.9 becomes 3, -0.5 read as unsigned becomes 0, and
        // 5e9 read as Qo_Int32 becomes 2147483647.
        if (dValue <= static_cast<double>(kMin))
            return kMin;
        if (dValue >= static_cast<double>(kMax))
            return kMax;
        return static_cast<T>(dValue);
    }
    // Must come before the signed test: the library's is_number_integer() is true for unsigned
    // values as well, and one above the signed 64-bit range would then be read as a negative
    // number.
    if (value.is_number_unsigned())
    {
        // Compared in 64 bits, so 4294967296 read as Qo_UInt32 gives 4294967295 and not 0.
        const std::uint64_t uiValue = value.get<std::uint64_t>();
        return uiValue > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<T>(uiValue);
    }
    if (value.is_number_integer())
    {
        // For the unsigned target the lower limit is 0, so -5 comes out as 0 instead of a huge
        // number.
        const std::int64_t iValue = value.get<std::int64_t>();
        if (iValue < static_cast<std::int64_t>(kMin))
            return kMin;
        if (iValue > static_cast<std::int64_t>(kMax))
            return kMax;
        return static_cast<T>(iValue);
    }
    // Booleans are 0 or 1; anything else raises the library's type error.
    return value.get<T>();
}

// The template's body stands in this source file, so other source files can link only against the
// types instantiated here. Use with a further integer type needs a line of its own.
template Qo_Int32 CTouchGfxImporter::ToInteger<Qo_Int32>(const nlohmann::json&);
template Qo_UInt32 CTouchGfxImporter::ToInteger<Qo_UInt32>(const nlohmann::json&);

// The returning form of GetStringValue, with the same rules: the default stands for a missing
// member, and a member that is no string throws.
std::string CTouchGfxImporter::StringValue(const nlohmann::json& object, const std::string& key,
                                           const std::string& defaultValue)
{
    std::string value;
    GetStringValue(object, key, defaultValue, value);
    return value;
}

// The JSON library holds its strings in UTF-8, so names and messages must be decoded as such and
// not in the platform's code page.
Qo_String CTouchGfxImporter::ToText(const std::string& text)
{
    return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8);
}

// Changes A to Z only and does not depend on the locale. The bytes of multi-byte UTF-8 characters
// lie outside that range and pass through untouched, and the length stays the same.
std::string CTouchGfxImporter::LowerAscii(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The default stands for a missing member only. One that is present must be a JSON boolean: a
// number, a text or null throws, which ends the import of that widget in CreateControl. The other
// readers below treat wrong types in the same way, apart from numbers and booleans, which
// ToInteger converts.
bool CTouchGfxImporter::GetBoolValue(const nlohmann::json& object, const std::string& key, bool bDefault)
{
    return object.contains(key) ? object.at(key).get<bool>() : bDefault;
}

Qo_Int32 CTouchGfxImporter::GetIntValue(const nlohmann::json& object, const std::string& key, Qo_Int32 iDefault)
{
    return object.contains(key) ? ToInteger<Qo_Int32>(object.at(key)) : iDefault;
}

// A negative number reads as 0, so a width of -20 gives an empty widget rather than an enormous
// one.
Qo_UInt32 CTouchGfxImporter::GetUnsignedValue(const nlohmann::json& object, const std::string& key,
                                              Qo_UInt32 uiDefault)
{
    return object.contains(key) ? ToInteger<Qo_UInt32>(object.at(key)) : uiDefault;
}

// The result is assigned only after the member was read. If the read throws, the result keeps what
// it held, and CreateControl relies on this to have a name and a type for its message.
void CTouchGfxImporter::GetStringValue(const nlohmann::json& object, const std::string& key,
                                       const std::string& defaultValue, std::string& result)
{
    result = object.contains(key) ? object.at(key).get<std::string>() : defaultValue;
}

// Turns one record into a finished control: it reads the members all types share, has MakeWidget
// build the control, reports images nobody used and then sets alpha, visibility and ID. The caller
// takes ownership of the result. Null means either that the record failed to parse, which is
// logged, or that its type is a container, which needs no control from here.
CGUIObject* CTouchGfxImporter::CreateControl(const nlohmann::json& record)
{
    // Declared outside the try block so that the handler can name the widget, even when reading
    // one of these two members is what failed.
    std::string name = "no name";
    std::string type = "no type";
    try
    {
        GetStringValue(record, "Name", "no name", name);
        GetStringValue(record, "Type", "no type", type);
        // The order follows the aggregate's fields: x, y, width, height. The place is signed,
        // since a widget may start left of or above its parent, while the size cannot go below 0.
        const Geometry_t geometry = {static_cast<float>(GetIntValue(record, "X", 0)),
                                     static_cast<float>(GetIntValue(record, "Y", 0)),
                                     static_cast<float>(GetUnsignedValue(record, "Width", 0)),
                                     static_cast<float>(GetUnsignedValue(record, "Height", 0))};
        const bool bVisible = GetBoolValue(record, "Visible", true);
        // Only the low byte counts, so 256 gives 0 and 300 gives 44. The mask also keeps the value
        // within the one byte that WithAlpha and PlusAlpha shift into the colour.
        const Qo_UInt32 uiAlpha = GetUnsignedValue(record, "Alpha", 255) & 0xFFu;

        // The set belongs to a single record. ReportUnusedImages reads it after the widget is
        // made, and keys left from the record before would hide images that this one loses.
        m_UsedImageKeys.clear();
        std::unique_ptr<CGUIObject> pControl = MakeWidget(record, type, name, geometry, uiAlpha);
        // Runs before the null check, so that containers, for which MakeWidget returns nothing,
        // have their unused images reported as well.
        ReportUnusedImages(record, type, name);
        if (pControl == nullptr)
            return nullptr;
        // The ID is generated only once a control exists, so a record that fails or is a container
        // takes none.
        const Qo_Int32 objectID =
            ImportWorkspace().GetObjectIDM()->GenerateObjectID(ToText(name), false, true, false);
        // The modal window's alpha lies in its background.
        if (type != "ModalWindow")
            pControl->SetAlpha(static_cast<Qo_UByte>(uiAlpha));
        // The record says visible, the control says invisible, hence the negation. A record
        // without the member is visible.
        pControl->SetInvisible(!bVisible);
        pControl->SetObjectID(objectID);
        // Up to here the unique_ptr frees the control if a step throws; from here on the caller
        // must.
        return pControl.release();
    }
    catch (const nlohmann::json::exception& error)
    {
        // Only errors of the JSON library end here; other exceptions go on to the caller. Name and
        // type hold whatever was read before the failure, so a "Width" that is a text is logged
        // with the widget's real name and type.
        LogImportError(Qo_String("CTouchGfxImporter::CreateControl: name: ") + ToText(name) + " type: " + ToText(type) +
                 " parsing exception: " + ToText(error.what()) + "\n");
        // A container stands, built by the walker; what it shows beside its
        // components is what it lacks.
        if (m_pBuiltContainer == nullptr)
            ++m_Losses.lostWidgets;
        // The null alone does not tell a failure from a container; the log and the loss counter
        // do.
        return nullptr;
    }
}

// Collects what a control needs to show a text: its ID, its alignment and its font. An unknown
// text Id gives a default-constructed reference and no message, which is why LookUpShownText
// exists for the callers that must report it.
CTouchGfxImporter::TextRef_t CTouchGfxImporter::LookUpText(const std::string& textId) const
{
    TextRef_t result;
    const auto text = m_TextTable.find(textId);
    if (text == m_TextTable.end())
        return result;
    result.iTextID = static_cast<int>(text->second.textID);
    result.alignment = text->second.alignment;
    // A typography set for the language being imported goes before the text's general one.
    const auto own = text->second.languageTypographies.find(m_ImportLanguage);
    result.fontID = FontOf(own != text->second.languageTypographies.end() ? own->second : text->second.typographyId);
    return result;
}

// As LookUpText, but a text that is named and cannot be shown is logged and counted. An ID of 0
// means there is nothing to show.
CTouchGfxImporter::TextRef_t CTouchGfxImporter::LookUpShownText(const std::string& textId,
                                                                const std::string& objectName)
{
    const TextRef_t result = LookUpText(textId);
    // A widget without a text Id shows no text: nothing is missing.
    if (textId.empty() || result.iTextID != 0)
        return result;
    // Counted for each widget that asks, so one missing text used by three widgets adds three.
    ++m_Losses.missingTexts;
    // Two causes lead to an ID of 0, and the message keeps them apart: the text is in the table
    // without a translation, or it is not in the table at all.
    const bool bKnown = m_TextTable.count(textId) != 0;
    LogImportError(Qo_String("CTouchGfxImporter::CreateControl: The text '") + ToText(textId) + "' of object '" +
                   ToText(objectName) +
                   (bKnown ? "' has no translation: the object shows no text.\n"
                           : "' is not in the text database: the object shows no text.\n"));
    return result;
}

// An unknown typography, an empty Id included, gives font 0 instead of an error, and nothing is
// logged.
Qo_Int32 CTouchGfxImporter::FontOf(const std::string& typographyId) const
{
    const auto font = m_FontTable.find(typographyId);
    return font != m_FontTable.end() ? static_cast<FontResource_t>(font->second) : 0;
}

// Maps the record's type to a framework control through a chain of exact, case-sensitive
// comparisons. The controls are made without a parent, and CreateControl adds ID, visibility and
// overall alpha afterwards. Null comes back only for the container types; an unknown type gives an
// empty placeholder. Errors in the record leave as JSON exceptions, and the unique_ptr frees a
// control that is half set up.
std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeWidget(const nlohmann::json& record, const std::string& type,
                                                          const std::string& name, const Geometry_t& geometry,
                                                          Qo_UInt32 uiAlpha)
{
    const float fX = geometry.fX;
    const float fY = geometry.fY;
    const float fWidth = geometry.fWidth;
    const float fHeight = geometry.fHeight;
    const NSmartPtr::SharedPtr<CGUICommand> noCommand;

    if (type == "Box" || type == "BoxWithBorder")
    {
        const Qo_UInt32 uiColor = GetUnsignedValue(record, "Color", 0);
        float fThickness = 0.0f;
        // A plain box keeps thickness 0 and gets no border colour.
        if (type == "BoxWithBorder")
            fThickness = static_cast<float>(GetUnsignedValue(record, "BorderSize", 0));
        auto pBox = std::make_unique<CGUIGeometryObject>(nullptr, fX, fY, fWidth, fHeight, WithAlpha(uiColor, uiAlpha),
                                                         CGUIGeometryObject::RECTANGLE, fThickness, true, 0);
        if (type == "BoxWithBorder")
            pBox->SetBorderColor(WithAlpha(GetUnsignedValue(record, "BorderColor", 0), uiAlpha));
        return pBox;
    }
    if (type == "Line")
    {
        // The line becomes the diagonal of the widget's rectangle, so its course follows from the
        // geometry alone; the record adds its colour and width.
        const Qo_UInt32 uiColor = GetUnsignedValue(record, "Color", 0);
        const float fLineWidth = static_cast<float>(GetUnsignedValue(record, "LineWidth", 0));
        return std::make_unique<CGUIGeometryObject>(nullptr, fX, fY, fWidth, fHeight, WithAlpha(uiColor, uiAlpha),
                                                    CGUIGeometryObject::DIAGONAL_LINE_1, fLineWidth, false, 0);
    }
    if (type == "Circle")
    {
        // The record gives a centre relative to the widget, while the ellipse needs its bounding
        // box. With X 10, CenterX 50 and Radius 40 the left edge is 10 + 50 - 40 = 20 and the
        // diameter 80.
        const Qo_UInt32 uiCenterX = GetUnsignedValue(record, "CenterX", 0);
        const Qo_UInt32 uiCenterY = GetUnsignedValue(record, "CenterY", 0);
        const Qo_UInt32 uiRadius = GetUnsignedValue(record, "Radius", 0);
        const Qo_UInt32 uiLineWidth = GetUnsignedValue(record, "LineWidth", 0);
        const Qo_UInt32 uiColor = GetUnsignedValue(record, "Color", 0);
        // In 32 bits, wrapping as the widget's own arithmetic does.
        const auto iLeft = static_cast<Qo_Int32>(static_cast<Qo_UInt32>(static_cast<Qo_Int32>(fX)) + uiCenterX - uiRadius);
        // The sum may wrap below 0 as unsigned, and the cast to signed brings the negative edge
        // back: Y 0, CenterY 30 and Radius 40 give -10.
        const auto iTop = static_cast<Qo_Int32>(static_cast<Qo_UInt32>(static_cast<Qo_Int32>(fY)) + uiCenterY - uiRadius);
        const float fDiameter = static_cast<float>(2u * uiRadius);
        return std::make_unique<CGUIGeometryObject>(nullptr, static_cast<float>(iLeft), static_cast<float>(iTop),
                                                    fDiameter, fDiameter, WithAlpha(uiColor, uiAlpha),
                                                    CGUIGeometryObject::ELLIPSE, static_cast<float>(uiLineWidth), false,
                                                    0);
    }
    if (type == "Slider")
    {
        const Qo_UInt32 uiMin = GetUnsignedValue(record, "ValueMin", 0);
        const Qo_UInt32 uiMax = GetUnsignedValue(record, "ValueMax", 0);
        const Qo_UInt32 uiInit = GetUnsignedValue(record, "InitValue", 0);
        // Read as a number although the designer may write a boolean: ToInteger turns true into 1
        // and false into 0. Left out, it is 0 and the slider is vertical.
        const Qo_UInt32 uiHorizontal = GetUnsignedValue(record, "IsHorizontalSlider", 0);
        const ImageResource_t background = ImportImage(record, "BackgroundUnselected");
        const ImageResource_t indicator = ImportImage(record, "Indicator");
        auto pSlider = std::make_unique<CGUISlider>(
            nullptr, fX, fY, fWidth, fHeight, static_cast<int>(uiInit), static_cast<int>(uiMin),
            static_cast<int>(uiMax), 1, 0, uiHorizontal == 0 ? CGUIBaseSlider::VERTICAL : CGUIBaseSlider::HORIZONTAL,
            0);
        // The record has one indicator image, so it fills all four places after the background and
        // the knob looks the same in every state.
        pSlider->SetImages(background, indicator, indicator, indicator, indicator);
        return pSlider;
    }
    // Both kinds take the same path. Whether there is a wildcard to fill is decided by the
    // record's members in WildcardTextID and not by the type.
    if (type == "TextArea" || type == "TextAreaWithOneWildcard")
        return MakeTextArea(record, geometry, uiAlpha);
    if (type == "Image" || type == "ScalableImage")
    {
        // The member with the file is spelled differently from type to type ("RelativeFilename",
        // "Filename" and, for the tiled image, "FileName"). JSON keys are case-sensitive, so the
        // spellings cannot be merged.
        const ImageResource_t image = ImportImage(record, type == "Image" ? "RelativeFilename" : "Filename");
        return std::make_unique<CGUIImage>(nullptr, fX, fY, fWidth, fHeight, image, true, 0);
    }
    // A texture mapper shows its image, which the framework's image draws
    // neither turned nor scaled; an SVG image shows its file, which the
    // image loader rasterises.
    if (type == "TextureMapper" || type == "SvgImage")
    {
        // The member is found by its value and not by a fixed key. For an SVG widget only a file
        // ending in ".svg" will do, so other image files in the record are passed over.
        const ImageResource_t image = ImportImage(record, FirstImageKey(record, type == "SvgImage" ? ".svg" : nullptr));
        return std::make_unique<CGUIImage>(nullptr, fX, fY, fWidth, fHeight, image, true, 0);
    }
    if (type == "StaticGraph")
        return MakeStaticGraph(record, geometry, uiAlpha);
    if (type == "AnimatedImage")
    {
        const ImageResource_t first = ImportImage(record, "FileNameFirst");
        const ImageResource_t last = ImportImage(record, "FileNameLast");
        const bool bStartOnLoad = GetBoolValue(record, "StartOnLoad", false);
        const bool bLoop = GetBoolValue(record, "LoopEnabled", false);
        const bool bReverse = GetBoolValue(record, "ReverseEnabled", false);
        const Qo_UInt32 uiInterval = GetUnsignedValue(record, "UpdateTicksInterval", 0);
        auto pAnimation = std::make_unique<CGUIAnimatedImage>(nullptr, fX, fY, fWidth, fHeight, true, 100, 0);
        pAnimation->SetAutoStart(bStartOnLoad);
        pAnimation->SetRepeat(bLoop);
        pAnimation->SetToggle(bReverse);
        pAnimation->SetFrameDelay(static_cast<int>(uiInterval));
        // The record names the two ends of the sequence, and the list holds just these: the first
        // image at index 0, the last at index 1.
        Qo_TArray<ImageResource_t> frames;
        frames.SetSize(2, false);
        frames[0] = first;
        frames[1] = last;
        pAnimation->SetImages(frames);
        pAnimation->StartAnimation();
        return pAnimation;
    }
    if (type == "TiledImage")
    {
        const ImageResource_t image = ImportImage(record, "FileName");
        auto pImage = std::make_unique<CGUIImage>(nullptr, fX, fY, fWidth, fHeight, image, false, 0);
        pImage->SetBlitType(CGUIImage::TILED);
        return pImage;
    }
    if (type == "Video")
    {
        // A record without a file keeps video ID 0 and still gives a video control, so that its
        // place in the layout is not lost.
        Qo_Int32 videoID = 0;
        if (record.contains("VideoFileName"))
            videoID = ImportResource(record.at("VideoFileName").get<std::string>());
        const bool bAutoPlay = GetBoolValue(record, "AutoPlay", false);
        const bool bLoop = GetBoolValue(record, "Loop", false);
        auto pVideo = std::make_unique<CGUIVideo>(nullptr, fX, fY, fWidth, fHeight);
        pVideo->SetVideoID(videoID);
        pVideo->SetAutoStart(bAutoPlay);
        pVideo->SetLoop(bLoop);
        return pVideo;
    }
    if (type == "Button" || type == "RepeatButton")
    {
        // Both button types become the same control; beyond the shared members only these two
        // images are read.
        const ImageResource_t pressed = ImportImage(record, "Pressed");
        const ImageResource_t released = ImportImage(record, "Released");
        auto pButton = std::make_unique<CGUIButton>(nullptr, fX, fY, fWidth, fHeight, Qo_String(), noCommand, 0);
        // The pressed image belongs in the second place. The record has no images for the other
        // states, so they all show the released one.
        pButton->SetImages(released, pressed, released, released, released);
        return pButton;
    }
    if (type == "ButtonWithLabel")
    {
        const ImageResource_t pressed = ImportImage(record, "Pressed");
        const ImageResource_t released = ImportImage(record, "Released");
        const Qo_UInt32 uiPressedColor = WithAlpha(GetUnsignedValue(record, "PressedColor", 0), uiAlpha);
        const Qo_UInt32 uiReleasedColor = WithAlpha(GetUnsignedValue(record, "ReleasedColor", 0), uiAlpha);
        const TextRef_t text = LookUpShownText(StringValue(record, "TextId"), name);
        auto pButton = std::make_unique<CGUIButton>(nullptr, fX, fY, fWidth, fHeight, text.iTextID, noCommand, 0);
        pButton->SetImages(released, pressed, released, released, released);
        // The label is asked for and checked, since the colours and the font can be set only where
        // there is one.
        if (CGUIText* pLabel = pButton->GetLabel())
        {
            // Here the pressed colour comes last, whereas SetImages takes the pressed image
            // second. The two orders must not be mixed up.
            pLabel->SetTextColors(uiReleasedColor, uiReleasedColor, uiReleasedColor, uiPressedColor);
            pLabel->SetFont(text.fontID);
        }
        return pButton;
    }
    if (type == "ButtonWithIcon")
    {
        const ImageResource_t pressed = ImportImage(record, "Pressed");
        const ImageResource_t released = ImportImage(record, "Released");
        const ImageResource_t iconPressed = ImportImage(record, "IconPressed");
        const ImageResource_t iconReleased = ImportImage(record, "IconReleased");
        // The icon's place is signed, so it may also lie partly outside the button.
        const float fIconX = static_cast<float>(GetIntValue(record, "IconX", 0));
        const float fIconY = static_cast<float>(GetIntValue(record, "IconY", 0));
        auto pButton = std::make_unique<CGUIIconButton>(nullptr, fX, fY, fWidth, fHeight, fIconX, fIconY, Qo_String(),
                                                        noCommand, 0);
        // Icons and images follow the same order of states, with the pressed one second, so the
        // two change together.
        pButton->SetIcons(iconReleased, iconPressed, iconReleased, iconReleased, iconReleased);
        pButton->SetImages(released, pressed, released, released, released);
        return pButton;
    }
    if (type == "ToggleButton")
    {
        const ImageResource_t pressed = ImportImage(record, "Pressed");
        const ImageResource_t released = ImportImage(record, "Released");
        const bool bPressed = GetBoolValue(record, "InitialStatePressed", false);
        // The toggle's pressed state becomes the check box's checked state.
        auto pToggle = std::make_unique<CGUICheckBox>(nullptr, fX, fY, fWidth, fHeight, bPressed, 0);
        pToggle->SetCheckBoxLayout(CGUIBaseCheckBox::ICON_FILL_OBJECT);
        // The first five images are for the checked state, the last five for the unchecked one.
        // The record has a single image for each, which is repeated.
        pToggle->SetImages(pressed, pressed, pressed, pressed, pressed, released, released, released, released,
                           released);
        return pToggle;
    }
    if (type == "RadioButton")
    {
        // An unselected button is written without the member.
        const bool bSelected = GetBoolValue(record, "Selected", false);
        const ImageResource_t selectedPressed = ImportImage(record, "FileNameSelectedPressed");
        const ImageResource_t selected = ImportImage(record, "FileNameSelected");
        const ImageResource_t unselectedPressed = ImportImage(record, "FileNameUnselectedPressed");
        const ImageResource_t unselected = ImportImage(record, "FileNameUnselected");
        auto pRadio = std::make_unique<CGUIRadioButton>(nullptr, fX, fY, fWidth, fHeight, true, 0);
        // Again five images for the selected state and then five for the unselected one. Within
        // each five the pressed image is the third, not the second as for CGUIButton.
        pRadio->SetImages(selected, selected, selectedPressed, selected, selected, unselected, unselected,
                          unselectedPressed, unselected, unselected);
        pRadio->SetSelected(bSelected);
        return pRadio;
    }
    // The record itself is not handed on: what the button shows comes from the styles collected in
    // m_ButtonStyles.
    if (type == "FlexButton")
        return MakeFlexButton(geometry, name);
    if (type == "BoxProgress" || type == "ImageProgress" || type == "LineProgress" || type == "CircleProgress" ||
        type == "TextProgress")
        return MakeProgressBar(record, type, geometry);
    if (type == "ScrollWheel")
        return MakeScrollWheel(record, geometry);
    if (type == "DigitalClock")
        return MakeDigitalClock(record, geometry, uiAlpha);
    if (type == "Shape")
        return MakeShape(record, geometry, uiAlpha);
    if (type == "Gauge")
    {
        const ImageResource_t background = ImportImage(record, "FileNameBackground");
        const ImageResource_t needle = ImportImage(record, "FileNameNeedle");
        // Range, value and angles are read as signed, so a gauge from -50 to 50 keeps its lower
        // half; the unsigned reader would cut -50 to 0.
        const Qo_Int32 iMin = GetIntValue(record, "RangeMin", 0);
        const Qo_Int32 iMax = GetIntValue(record, "RangeMax", 0);
        const Qo_Int32 iInitial = GetIntValue(record, "InitialValue", 0);
        const Qo_Int32 iStartAngle = GetIntValue(record, "StartAngle", 0);
        const Qo_Int32 iEndAngle = GetIntValue(record, "EndAngle", 0);
        auto pGauge = std::make_unique<CGUIGauge>(nullptr, fX, fY, fWidth, fHeight, iMin, iMax,
                                                  static_cast<float>(iStartAngle), static_cast<float>(iEndAngle),
                                                  background, needle, 0);
        pGauge->SetValue(CGUIValue(static_cast<int>(iInitial)));
        return pGauge;
    }
    // Only the geometry is carried over: a dynamic graph gets its points while the application
    // runs, so the chart starts empty.
    if (type == "DynamicGraph")
        return std::make_unique<CGUIChart>(nullptr, fX, fY, fWidth, fHeight, 0);
    if (type == "CustomContainerInstance")
    {
        // The instance refers to its definition by name only. The definition's own content is not
        // read here.
        const std::string definition = StringValue(record, "CustomContainerDefinitionName");
        auto pFragment = std::make_unique<CGUIFragmentContainer>(nullptr, fX, fY, fWidth, fHeight, 0);
        pFragment->SetFragmentFileName(ToText(definition));
        return pFragment;
    }
    if (type == "Container" || type == "SlideMenu" || type == "ScrollableContainer" || type == "SwipeContainer")
    {
        // Containers have no control made here. The slide menu is the exception in that its record
        // also names images, which go into the container already built; without such a container
        // there is nothing to add them to.
        if (type == "SlideMenu" && m_pBuiltContainer != nullptr)
            AddSlideMenuImages(*m_pBuiltContainer, record);
        return nullptr;
    }
    if (type == "ListLayout")
    {
        std::string direction;
        GetStringValue(record, "Direction", "South", direction);
        auto pList = std::make_unique<CGUICompositeObject>(nullptr, fX, fY, fWidth, fHeight, 0);
        // Only these two directions have a matching layouter: "South" stacks downwards, "East"
        // runs to the right. With any other direction the list becomes a composite without a
        // layouter.
        if (direction == "South" || direction == "East")
        {
            const int iBasePoint =
                direction == "South" ? CGUILayoutUtils::LIST_ALIGN_VERTICAL : CGUILayoutUtils::LIST_ALIGN_HORIZONTAL;
            // The layouter is created for this list and handed over to it as a raw pointer;
            // nothing here deletes it.
            pList->SetLayouter(new CGUILayouterList(pList.get(), iBasePoint, false));
        }
        return pList;
    }
    if (type == "ModalWindow")
    {
        auto pWindow = std::make_unique<CGUICompositeObject>(nullptr, fX, fY, fWidth, fHeight, 0);
        const Qo_UInt32 uiColor = GetUnsignedValue(record, "Color", 0);
        // Created with the window as its parent, so it is placed relative to the window's corner
        // and covers it wholly. The colour is made opaque because the alpha is set separately on
        // the next line; putting it in both would apply it twice.
        auto* pBackground = new CGUIGeometryObject(pWindow.get(), 0.0f, 0.0f, fWidth, fHeight, Opaque(uiColor),
                                                   CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
        pBackground->SetAlpha(static_cast<Qo_UByte>(uiAlpha));
        const ImageResource_t image = ImportImage(record, "FileName");
        // Without an image the window is just its background, and the place and size of the image
        // are not read.
        if (image != 0)
        {
            const Qo_Int32 iModalX = GetIntValue(record, "ModalX", 0);
            const Qo_Int32 iModalY = GetIntValue(record, "ModalY", 0);
            const auto uiModalWidth = static_cast<Qo_UInt32>(GetIntValue(record, "ModalWidth", 0));
            const auto uiModalHeight = static_cast<Qo_UInt32>(GetIntValue(record, "ModalHeight", 0));
            // The pointer is not kept, because the window passed as parent takes the image in.
            new CGUIImage(pWindow.get(), static_cast<float>(iModalX), static_cast<float>(iModalY),
                          static_cast<float>(uiModalWidth), static_cast<float>(uiModalHeight), image, false, 0);
        }
        return pWindow;
    }
    if (type == "AnalogClock")
    {
        const ImageResource_t background = ImportImage(record, "FileNameBackground");
        auto pClock = std::make_unique<CGUIClock>(nullptr, fX, fY, fWidth, fHeight, 0);
        // Only the background is taken from the record; the other three images stay 0. Image files
        // under other keys are left for ReportUnusedImages to name.
        pClock->SetImages(background, 0, 0, 0);
        return pClock;
    }
    LogImportError(Qo_String("CTouchGfxImporter::CreateControl: Unsupported Control-Type: '") + ToText(type) +
             "'. object '" + ToText(name) + "' imported as a placeholder.\n");
    // The placeholder keeps the widget's place and size and later gets an ID, so it counts apart
    // from the widgets lost for good.
    ++m_Losses.placeholders;
    return std::make_unique<CGUICompositeObject>(nullptr, fX, fY, fWidth, fHeight, 0);
}

// Goes through the collected styles once and gathers their values, then builds one button from
// them. Styles of different types add up; of two with the same type the later one wins. The button
// can only be created after the loop, because the icon's place and the text ID are constructor
// arguments.
std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeFlexButton(const Geometry_t& geometry, const std::string& name)
{
    // The styles are this button's whatever happens below: one that cannot
    // be read must not reach the next flex button.
    std::vector<nlohmann::json> styles;
    styles.swap(m_ButtonStyles);

    float fIconX = 0.0f;
    float fIconY = 0.0f;
    TextRef_t text;
    ImageResource_t pressed = 0;
    ImageResource_t released = 0;
    ImageResource_t iconPressed = 0;
    ImageResource_t iconReleased = 0;
    bool bTextStyle = false;
    bool bImageStyle = false;
    bool bIconStyle = false;
    for (const nlohmann::json& style : styles)
    {
        // Without a type a style is none the button knows.
        const std::string styleType = StringValue(style, "Type");
        // The text is looked up with the button's name, so that a missing one is reported for this
        // widget.
        if (styleType == "TextButtonStyle")
        {
            text = LookUpShownText(StringValue(style, "TextId"), name);
            bTextStyle = true;
        }
        else if (styleType == "ImageButtonStyle")
        {
            pressed = ImportImage(style, "ImagePressed");
            released = ImportImage(style, "ImageReleased");
            bImageStyle = true;
        }
        else if (styleType == "IconButtonStyle")
        {
            // The designer leaves out a place of 0, and names the icons
            // "IconPressed" and "IconReleased".
            fIconX = static_cast<float>(GetIntValue(style, "X", 0));
            fIconY = static_cast<float>(GetIntValue(style, "Y", 0));
            // The icon's own key goes first; the key shared with the image style serves when it is
            // absent.
            iconPressed = ImportImage(style, style.contains("IconPressed") ? "IconPressed" : "ImagePressed");
            iconReleased = ImportImage(style, style.contains("IconReleased") ? "IconReleased" : "ImageReleased");
            bIconStyle = true;
        }
    }
    auto pButton = std::make_unique<CGUIIconButton>(nullptr, geometry.fX, geometry.fY, geometry.fWidth,
                                                    geometry.fHeight, fIconX, fIconY, text.iTextID,
                                                    NSmartPtr::SharedPtr<CGUICommand>(), 0);
    // The flags tell a style that was absent from one whose images came out as 0. Without the
    // style the button keeps what its constructor gave it.
    if (bIconStyle)
        pButton->SetIcons(iconReleased, iconPressed, iconReleased, iconReleased, iconReleased);
    if (bImageStyle)
        pButton->SetImages(released, pressed, released, released, released);
    // The style names no text colours: the label keeps its own, which show.
    if (bTextStyle)
    {
        if (CGUIText* pLabel = pButton->GetLabel())
            pLabel->SetFont(text.fontID);
    }
    return pButton;
}

// Serves all progress types with one bar control. It reads the whole record first and creates the
// bar afterwards, so a member that cannot be read throws before anything was built.
std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeProgressBar(const nlohmann::json& record, const std::string& type,
                                                               const Geometry_t& geometry)
{
    // An indicator that names a progress image (the image bar, a circle
    // drawn with one) fills with it; the others fill in their colour. The
    // designer leaves out the direction to the right.
    const bool bImage = type == "ImageProgress" || record.contains("FileNameProgress");
    const ImageResource_t background = ImportImage(record, "FileNameBackground");
    const ImageResource_t progress = bImage ? ImportImage(record, "FileNameProgress") : 0;
    // The colour has no use beside a progress image and is then left at 0, which Opaque below
    // turns into solid black.
    const Qo_UInt32 uiColor = bImage ? 0 : GetUnsignedValue(record, "Color", 0);
    const std::string direction = StringValue(record, "Direction", "Right");
    // An indicator that names no place of its bar (a line, a circle, a
    // text) fills the whole widget.
    const bool bPlaced = record.contains("IndicatorPositionWidth") || record.contains("IndicatorPositionHeight");
    // The default for both sizes depends on whether either is given. In a widget of 200 by 20 that
    // names neither, the bar is 200 by 20; with only a width of 180 the height left out counts as
    // 0.
    const Qo_UInt32 uiBarWidth =
        GetUnsignedValue(record, "IndicatorPositionWidth", bPlaced ? 0 : static_cast<Qo_UInt32>(geometry.fWidth));
    const Qo_UInt32 uiBarHeight =
        GetUnsignedValue(record, "IndicatorPositionHeight", bPlaced ? 0 : static_cast<Qo_UInt32>(geometry.fHeight));
    const Qo_Int32 iBarX = GetIntValue(record, "IndicatorPositionX", 0);
    const Qo_Int32 iBarY = GetIntValue(record, "IndicatorPositionY", 0);
    // The range is read as unsigned, so a negative limit becomes 0.
    const Qo_UInt32 uiMin = GetUnsignedValue(record, "ProgressRangeMin", 0);
    const Qo_UInt32 uiMax = GetUnsignedValue(record, "ProgressRangeMax", 0);
    const Qo_UInt32 uiSteps = GetUnsignedValue(record, "ProgressRangeSteps", 0);
    const Qo_UInt32 uiStepsMin = GetUnsignedValue(record, "ProgressRangeStepsMin", 0);
    const Qo_UInt32 uiInitial = GetUnsignedValue(record, "ProgressInitialValue", 0);

    auto pBar = std::make_unique<CGUIProgressBar>(nullptr, geometry.fX, geometry.fY, geometry.fWidth,
                                                  geometry.fHeight, background, progress, 0);
    pBar->SetForegroundColor(Opaque(uiColor));
    pBar->SetBarWidth(static_cast<float>(uiBarWidth));
    pBar->SetBarHeight(static_cast<float>(uiBarHeight));
    pBar->SetBarX(static_cast<float>(iBarX));
    pBar->SetBarY(static_cast<float>(iBarY));
    // The range goes in before the step size and the value, which refer to it.
    pBar->SetMinMax(static_cast<int>(uiMin), static_cast<int>(uiMax));
    // The widget's steps counted from its first one; unsigned, as it does.
    const Qo_UInt32 uiStepSize =
        uiSteps != 0 && uiSteps > uiStepsMin ? (uiMax - uiMin) / (uiSteps - uiStepsMin) : 1u;
    // The test before the division rules out a divisor of 0 or one that has wrapped, and falls
    // back to 1. The division drops the remainder: 0 to 100 in 10 steps gives 10, in 30 steps 3.
    pBar->SetStepSize(static_cast<int>(uiStepSize));
    pBar->SetValue(CGUIValue(static_cast<unsigned int>(uiInitial)));
    // Two settings express the four directions. "Up" and "Down" turn the bar upright; "Left" and
    // "Up" start it from the end of its maximum. "Right" needs neither, and so does any unknown
    // word.
    if (direction == "Up" || direction == "Down")
        pBar->SetOrientation(CGUIProgressBar::VERTICAL);
    if (direction == "Left" || direction == "Up")
        pBar->SetBase(CGUIRange::BASE_AT_MAXIMUM);
    pBar->SetLoopMode(CGUIProgressBar::LM_FILL_UP_TILE);
    return pBar;
}

// Builds a text field whose ID may differ from the record's text: WildcardTextID can exchange it
// for one with the wildcards filled in. Font and alignment still come from the record's own text.
std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeTextArea(const nlohmann::json& record, const Geometry_t& geometry,
                                                            Qo_UInt32 uiAlpha)
{
    const Qo_UInt32 uiColor = PlusAlpha(GetUnsignedValue(record, "Color", 0), uiAlpha);
    const std::string textId = StringValue(record, "TextId");
    const TextRef_t text = LookUpShownText(textId, StringValue(record, "Name", "no name"));
    const int iTextID = WildcardTextID(record, textId, text.iTextID);
    auto pField = std::make_unique<CGUITextField>(nullptr, geometry.fX, geometry.fY, geometry.fWidth,
                                                  geometry.fHeight, iTextID, 0, 0);
    if (CGUIText* pLabel = pField->GetLabel())
    {
        pLabel->SetTextColors(uiColor, uiColor, uiColor, uiColor);
        pLabel->SetFont(text.fontID);
        // A text area breaks its text over several lines, so the label must not be held to one.
        pLabel->SetSingleLine(false);
        SetLabelAlignment(*pLabel, text.alignment);
    }
    return pField;
}

// Searches from the back, so of several entries with the same Id the last one counts. The pointer
// leads into m_Texts and is valid only while that list does not change.
const CTouchGfxImporter::Text_t* CTouchGfxImporter::FindText(const std::string& textId) const
{
    for (auto text = m_Texts.rbegin(); text != m_Texts.rend(); ++text)
    {
        if (text->id == textId)
            return &*text;
    }
    return nullptr;
}

// Returns the ID of the text to show once the initial texts have taken the wildcards' places. It
// is the given ID when there is nothing to fill, the initial text's ID when the text is one bare
// wildcard, and otherwise the ID of a combined text made here. The pointers from FindText are held
// across the calls of ImportTranslation, so those must not alter m_Texts.
int CTouchGfxImporter::WildcardTextID(const nlohmann::json& record, const std::string& textId, int iTextID)
{
    // The initial texts of the wildcards, in their order.
    std::vector<const Text_t*> fills;
    std::string combinedId = textId;
    for (const char* pKey : {"Wildcard1", "Wildcard2"})
    {
        // Stops at the first gap, because the fills match the wildcards by position: a second one
        // without a first would land in the wrong place.
        if (!record.contains(pKey) || !record.at(pKey).is_object())
            break;
        std::string fillId;
        GetStringValue(record.at(pKey), "TextId", std::string(), fillId);
        const Text_t* pFill = fillId.empty() ? nullptr : FindText(fillId);
        if (pFill == nullptr)
            break;
        fills.push_back(pFill);
        // The key names the text and its fills in order: "T1" filled with "A" and "B" gives
        // "T1_A_B".
        combinedId += "_" + fillId;
    }
    const Text_t* pText = FindText(textId);
    // An ID of 0 means the text has no translation to fill; LookUpShownText has already dealt with
    // that.
    if (fills.empty() || pText == nullptr || iTextID == 0)
        return iTextID;

    // A text that is one wildcard and nothing else shows the initial text's
    // own ID.
    bool bWildcards = false;
    bool bOnlyOne = fills.size() == 1;
    // One language with a wildcard is enough for bWildcards, but bOnlyOne must hold in all of
    // them. "<value>" has the single wildcard (0, 7) and 7 units, so it qualifies; "<value> km" in
    // another language rules the shortcut out.
    for (const Translation_t& translation : pText->translations)
    {
        const std::u16string units = Units(translation.text);
        const auto wildcards = Wildcards(units);
        bWildcards = bWildcards || !wildcards.empty();
        bOnlyOne = bOnlyOne && wildcards.size() == 1 && wildcards.front().second == units.size();
    }
    if (!bWildcards)
        return iTextID;
    // Reusing the initial text's ID avoids a copy of the same words. If that text has no ID of its
    // own, the combined text is made after all.
    if (bOnlyOne)
    {
        const auto fill = m_TextTable.find(fills.front()->id);
        if (fill != m_TextTable.end() && fill->second.textID != 0)
            return static_cast<int>(fill->second.textID);
    }
    // Text areas with the same text and the same fills share one combined text, so it is imported
    // only once.
    const auto made = m_WildcardTextIDs.find(combinedId);
    if (made != m_WildcardTextIDs.end())
        return made->second;

    // Otherwise a text of its own, in every language the text has.
    Qo_UInt32 uiCombined = 0;
    for (const Translation_t& translation : pText->translations)
    {
        // A language whose text has no wildcard runs through unchanged, so the combined text still
        // covers it.
        std::u16string units = Units(translation.text);
        // With "<a> / <b>" and the fills "20" and "100" the wildcards are (0, 3) and (6, 3). The
        // second is replaced first, giving "<a> / 100", and then the first, giving "20 / 100". The
        // other order would shift the second position. Wildcards beyond the number of fills stay
        // as written.
        const auto wildcards = Wildcards(units);
        // Filled from the end, so that the earlier positions hold.
        for (size_t k = std::min(wildcards.size(), fills.size()); k-- > 0;)
        {
            const Translation_t* pFillText = nullptr;
            // The loop does not stop at a match, so the last translation for the language counts,
            // in line with FindText.
            for (const Translation_t& candidate : fills[k]->translations)
            {
                if (candidate.language == translation.language)
                    pFillText = &candidate;
            }
            // A fill without this language lends its first translation; one without any
            // translation leaves the wildcard standing.
            if (pFillText == nullptr && !fills[k]->translations.empty())
                pFillText = &fills[k]->translations.front();
            if (pFillText != nullptr)
                units.replace(wildcards[k].first, wildcards[k].second, Units(pFillText->text));
        }
        // Each call is given the ID the previous one returned, starting from 0, so that the
        // languages come together under one text.
        uiCombined = ImportTranslation(translation.language, Qo_String(units.c_str()), combinedId, uiCombined);
    }
    // Without an ID the original text is shown. This outcome is not stored, so the next widget
    // with the same key tries again.
    if (uiCombined == 0)
        return iTextID;
    m_WildcardTextIDs[combinedId] = static_cast<int>(uiCombined);
    return static_cast<int>(uiCombined);
}

// The clock becomes a text field with a fixed text, the initial time. For 9:05:07 it reads "9:05"
// by default and "09:05:07" with both switches on.
std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeDigitalClock(const nlohmann::json& record,
                                                                const Geometry_t& geometry, Qo_UInt32 uiAlpha)
{
    // The time it starts at, as the clock shows it.
    const Qo_Int32 iHour = GetIntValue(record, "InitialHour", 0);
    const Qo_Int32 iMinute = GetIntValue(record, "InitialMinute", 0);
    const Qo_Int32 iSecond = GetIntValue(record, "InitialSecond", 0);
    // Left out, the switches are off: no seconds, no leading zero.
    const bool bSeconds = GetBoolValue(record, "DisplaySeconds", false);
    const bool bLeadingZero = GetBoolValue(record, "DisplayLeadingZeroForHour", false);
    const Qo_UInt32 uiColor = PlusAlpha(GetUnsignedValue(record, "Color", 0), uiAlpha);
    // Its typography, or that of the text it shows the time in.
    const std::string typography = StringValue(record, "TypographyId");
    const std::string textId = StringValue(record, "TextId");
    // The text serves only as a source for the font. LookUpText is used because LookUpShownText
    // would count a missing text that the clock does not show anyway.
    const Qo_Int32 fontID = !typography.empty() ? FontOf(typography) : LookUpText(textId).fontID;
    const std::string alignment = StringValue(record, "Alignment", "Center");
    // Large enough for any values: two 32-bit numbers of up to 11 characters, the colon and the
    // terminator need 24.
    char time[48];
    std::snprintf(time, sizeof(time), bLeadingZero ? "%02d:%02d" : "%d:%02d", static_cast<int>(iHour),
                  static_cast<int>(iMinute));
    std::string shown = time;
    if (bSeconds)
    {
        std::snprintf(time, sizeof(time), ":%02d", static_cast<int>(iSecond));
        shown += time;
    }
    auto pClock = std::make_unique<CGUITextField>(nullptr, geometry.fX, geometry.fY, geometry.fWidth,
                                                  geometry.fHeight, Qo_String(shown.c_str()), 0, 0);
    if (CGUIText* pLabel = pClock->GetLabel())
    {
        pLabel->SetTextColors(uiColor, uiColor, uiColor, uiColor);
        pLabel->SetFont(fontID);
        SetLabelAlignment(*pLabel, alignment);
    }
    return pClock;
}

std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeScrollWheel(const nlohmann::json& record,
                                                               const Geometry_t& geometry)
{
    const Qo_UInt32 uiItems = GetUnsignedValue(record, "NumberOfItems", 0);
    const bool bHorizontal = GetBoolValue(record, "IsHorizontal", false);
    const bool bCircular = GetBoolValue(record, "IsCircular", false);
    const Qo_UInt32 uiSelected = GetUnsignedValue(record, "InitialSelectedItem", 0);
    std::string itemTemplate;
    GetStringValue(record, "ItemTemplateName", std::string(), itemTemplate);
    auto pWheel = std::make_unique<CGUIWheel>(nullptr, geometry.fX, geometry.fY, geometry.fWidth, geometry.fHeight, 0);
    pWheel->SetOrientation(bHorizontal ? CGUIWheel::HORIZONTAL : CGUIWheel::VERTICAL);
    pWheel->SetCyclic(bCircular);
    // The items are numbered; each takes the size of the item's container.
    pWheel->SetUseRange(uiItems > 0);
    // The values run from 0, so 5 items give 0 to 4. The test for items keeps the subtraction from
    // wrapping, and the cap keeps the last value within a signed int.
    if (uiItems > 0)
        pWheel->SetRange(0, static_cast<int>(std::min<Qo_UInt32>(uiItems - 1, 0x7FFFFFFFu)), 1);
    // A template that is empty or not in the table leaves the wheel with its own entry size. The
    // container sizes must therefore be known before the wheel is made.
    const auto size = m_ContainerSizes.find(itemTemplate);
    if (size != m_ContainerSizes.end())
        pWheel->SetEntrySize(size->second.first, size->second.second);
    // The stored value is a text, so the selected item's number is written out: item 2 becomes
    // "2".
    pWheel->SetStoredFocussedValue(Qo_String(std::to_string(uiSelected).c_str()));
    // Comes last, once orientation, range, entry size and selection are all set.
    pWheel->UpdateWheel();
    return pWheel;
}

std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeShape(const nlohmann::json& record, const Geometry_t& geometry,
                                                         Qo_UInt32 uiAlpha)
{
    // The corners relative to the widget; without them its rectangle.
    std::vector<CGUIPoint> points = PointsOf(record);
    // Fewer than three corners enclose no area. The list is then replaced as a whole, and one or
    // two given points are dropped.
    if (points.size() < 3)
        points = {CGUIPoint(0.0f, 0.0f), CGUIPoint(geometry.fWidth, 0.0f), CGUIPoint(geometry.fWidth, geometry.fHeight),
                  CGUIPoint(0.0f, geometry.fHeight)};
    // Fill and border share the colour, and the line width of 0 adds no outline to the area.
    const Qo_UInt32 uiColor = WithAlpha(GetUnsignedValue(record, "Color", 0), uiAlpha);
    auto pShape = std::make_unique<CGUIShape>(nullptr, geometry.fX, geometry.fY, geometry.fWidth, geometry.fHeight, 0);
    pShape->SetPoints(points);
    pShape->SetFilled(true);
    pShape->SetColorEntry(CGUIShape::FILL_COLOR, false, uiColor, 0);
    pShape->SetColorEntry(CGUIShape::BORDER_COLOR, false, uiColor, 0);
    pShape->SetLineWidth(0.0f);
    return pShape;
}

// Names each image file in the record that no control took up, so that the loss shows in the log
// and in the counter. Only the record's direct members are looked at; a file inside a nested
// object or array is not found.
void CTouchGfxImporter::ReportUnusedImages(const nlohmann::json& record, const std::string& type,
                                           const std::string& name)
{
    for (const auto& [key, value] : record.items())
    {
        // The key is checked first: a member already used is no loss, whatever its value.
        if (m_UsedImageKeys.count(key) != 0 || !IsImageFileName(value))
            continue;
        ++m_Losses.hiddenImages;
        LogImportError(Qo_String("CTouchGfxImporter::CreateControl: The image member '") + ToText(key) +
                       "' of the type '" + ToText(type) + "' is not imported (object '" + ToText(name) + "', file '" +
                       ToText(value.get<std::string>()) + "'): the control made for it shows no such image.\n");
    }
}

// The JSON library's standard object sorts its members by key, so "first" means first by key and
// not by place in the file. A null extension accepts any image file. The result is empty if no
// member fits.
std::string CTouchGfxImporter::FirstImageKey(const nlohmann::json& record, const char* pExtension)
{
    for (const auto& [key, value] : record.items())
    {
        if (IsImageFileName(value) && (pExtension == nullptr || EndsWith(LowerAscii(value.get<std::string>()), pExtension)))
            return key;
    }
    return std::string();
}

void CTouchGfxImporter::AddSlideMenuImages(CGUICompositeObject& menu, const nlohmann::json& record)
{
    // The background fills the menu from its corner, behind its components.
    if (record.contains("FileNameBackground"))
        menu.InsertObjectAt(0, new CGUIImage(nullptr, 0.0f, 0.0f, menu.GetWidth(), menu.GetHeight(),
                                             ImportImage(record, "FileNameBackground"), false, 0));
    // The button that slides the menu: its images are the members that name
    // a button, the pressed one by that word; it lies where the members of
    // the button's place ("...X", "...Y") put it, at its image's size.
    std::string pressedKey;
    // Both keys start empty, and emptiness later tells which of the two images the record lacks.
    std::string releasedKey;
    float fButtonX = 0.0f;
    float fButtonY = 0.0f;
    for (const auto& [key, value] : record.items())
    {
        // Skips the members of the menu itself, its background among them.
        if (key.find("Button") == std::string::npos)
            continue;
        if (IsImageFileName(value))
            (key.find("Pressed") != std::string::npos ? pressedKey : releasedKey) = key;
        else if (value.is_number() && !key.empty() && (key.back() == 'X' || key.back() == 'Y'))
            (key.back() == 'X' ? fButtonX : fButtonY) = static_cast<float>(GetIntValue(record, key, 0));
    }
    // A menu without button images gets no button, even if the record gives a place for one.
    if (pressedKey.empty() && releasedKey.empty())
        return;
    // One image is enough: the one that exists stands in for the missing one, so the button shows
    // in both states.
    const ImageResource_t released = ImportImage(record, releasedKey.empty() ? pressedKey : releasedKey);
    const ImageResource_t pressed = pressedKey.empty() ? released : ImportImage(record, pressedKey);
    // A temporary image, created without a size, serves only to learn how large the released image
    // is. It goes out of scope with the function and never joins the menu.
    const CGUIImage measure(nullptr, 0.0f, 0.0f, released, 0);
    auto* pButton = new CGUIButton(nullptr, fButtonX, fButtonY, measure.GetWidth(), measure.GetHeight(), Qo_String(),
                                   NSmartPtr::SharedPtr<CGUICommand>(), 0);
    pButton->SetImages(released, pressed, released, released, released);
    // The button is made without a parent and joined to the menu once its images are set. Its
    // place is then relative to the menu.
    pButton->SetParent(&menu);
}

// Works out the scale and the offset from the extent of the points, so that the curve spans the
// widget exactly. Without points the extent is 0 and the graph stays empty, but valid.
std::unique_ptr<CGUIObject> CTouchGfxImporter::MakeStaticGraph(const nlohmann::json& record,
                                                               const Geometry_t& geometry, Qo_UInt32 uiAlpha)
{
    // The graph's points, its line through them filling the widget: the
    // smallest x at its left, the largest y at its top. It draws neither
    // axes nor ticks, and it does not pan.
    const std::vector<CGUIPoint> points = PointsOf(record);
    auto pGraph = std::make_unique<CGUIGraph>(nullptr, geometry.fX, geometry.fY, geometry.fWidth, geometry.fHeight, 0);
    pGraph->SetColorEntry(CGUIGraph::FIRST_CURVE_COLOR, false, WithAlpha(GetUnsignedValue(record, "Color", 0), uiAlpha),
                          0);
    // Colour 0 has alpha 0, which makes the axes transparent.
    pGraph->SetColorEntry(CGUIGraph::AXIS_COLOR, false, 0, 0);
    pGraph->SetAxisAlignment(0);
    pGraph->SetInteractive(false);
    float fMinX = 0.0f;
    float fMaxX = 0.0f;
    float fMinY = 0.0f;
    float fMaxY = 0.0f;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // The first point sets all four limits; otherwise the initial 0 would count as a point,
        // and values from 5 to 9 would span 0 to 9. As the first point seeds them, the later ones
        // only widen the range.
        fMinX = i == 0 ? points[i].x : std::min(fMinX, points[i].x);
        fMaxX = i == 0 ? points[i].x : std::max(fMaxX, points[i].x);
        fMinY = i == 0 ? points[i].y : std::min(fMinY, points[i].y);
        fMaxY = i == 0 ? points[i].y : std::max(fMaxY, points[i].y);
    }
    // Data units per pixel; a range or a widget of no extent keeps one.
    const auto scaling = [](float fRange, float fPixels) {
        // A width of 0 would divide by zero, and a single point or a flat line has no range. Both
        // end at 1, which matters because the offset below divides by the scaling.
        const float fScaling = fPixels > 0.0f ? fRange / fPixels : 0.0f;
        return std::isfinite(fScaling) && fScaling > 0.0f ? fScaling : 1.0f;
    };
    const float fScalingX = scaling(fMaxX - fMinX, geometry.fWidth);
    const float fScalingY = scaling(fMaxY - fMinY, geometry.fHeight);
    pGraph->SetAxis(CGUIGraph::X_AXIS, CGUIGraph::AXIS_LINEAR, fScalingX, 0, 10);
    pGraph->SetAxis(CGUIGraph::Y_AXIS, CGUIGraph::AXIS_LINEAR, fScalingY, 0, 10);
    // The offset is in pixels, hence the limits divided by the scaling, and is counted from the
    // widget's middle. For a width of 200 and x from 50 to 150 the scaling is 0.5 and the offset
    // -100 - 100 = -200. For a height of 100 and y from 0 to 50 it is 0.5 and 100 - 50 = 50.
    pGraph->SetOffset(-geometry.fWidth / 2 - fMinX / fScalingX, fMaxY / fScalingY - geometry.fHeight / 2);
    pGraph->SetPoints(points);
    return pGraph;
}
