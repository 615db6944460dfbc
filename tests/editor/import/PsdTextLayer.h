#ifndef PSDTEXTLAYER_H
#define PSDTEXTLAYER_H

// Text layers of the tests' Photoshop documents: the engine data of a
// type-tool block, built from its parts, and a layer carrying it.

#include "PsdFileBuilder.h"

#include <string>
#include <vector>

// The parts of a text layer's engine data, each left out when empty.
struct EngineText_t
{
    std::u16string text = u"Hello\rWorld\r";
    std::string fontSize = "12.7";
    std::string leading = "15.0";
    std::string fillColor = "<< /Type 1 /Values [ 1.0 0.5 0.0 1.0 ] >>";
    std::string justification = "1";
    std::vector<std::u16string> fonts = {u"DejaVuSans"};
    std::string box = "[ 0.0 0.0 100.5 40.0 ]";
    // The font set directly in the outer dictionary, not in "ResourceDict".
    bool bFontSetOutside = false;
};

// A string of engine data as Photoshop writes it: a byte-order mark, then
// the units, escaped.
inline std::string Utf16String(const std::u16string& text)
{
    return "(\xFE\xFF" + PsdEscapedUtf16Text(text) + ")";
}

inline std::string EngineDataOf(const EngineText_t& e)
{
    std::string style;
    if (!e.fontSize.empty())
        style += " /FontSize " + e.fontSize;
    if (!e.leading.empty())
        style += " /Leading " + e.leading;
    if (!e.fillColor.empty())
        style += " /FillColor " + e.fillColor;
    std::string fontSet = "/FontSet [";
    for (const std::u16string& font : e.fonts)
        fontSet += " << /Name " + Utf16String(font) + " /Script 0 >>";
    fontSet += " ]";
    std::string data = "\n\n<<\n\t/EngineDict\n\t<<\n\t\t/Editor\n\t\t<<\n\t\t\t/Text " + Utf16String(e.text) +
                       "\n\t\t>>\n\t\t/ParagraphRun << /RunArray [ << /ParagraphSheet << /Properties << " +
                       (e.justification.empty() ? "" : "/Justification " + e.justification) +
                       " >> >> >> ] >>\n\t\t/StyleRun << /RunArray [ << /StyleSheet << /StyleSheetData << /Font 0" +
                       style + " >> >> >> ] >>\n";
    if (!e.box.empty())
        data += "\t\t/Rendered << /Shapes << /Children [ << /Cookie << /Photoshop << /BoxBounds " + e.box +
                " >> >> >> ] >> >>\n";
    data += "\t>>\n";
    if (e.bFontSetOutside)
        data += "\t" + fontSet + "\n";
    else
        data += "\t/ResourceDict << " + fontSet + " >>\n";
    return data + ">>\n";
}

// A text layer whose type-tool block holds the engine data; its box starts
// at the translation (tx, ty).
inline PsdFileLayer_t TextLayer(const std::string& name, const EngineText_t& engine, double tx = 10.7,
                                double ty = 20.2)
{
    PsdFileLayer_t layer = PsdPixelLayer(name, 3, 4, 53, 24);
    layer.blocks.push_back(PsdTypeToolBlock(EngineDataOf(engine), tx, ty));
    return layer;
}

#endif
