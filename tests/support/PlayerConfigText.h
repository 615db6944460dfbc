/*
 * Turns a plain struct of settings into configuration XML, so a caller changes the few fields that
 * matter and leaves the rest at their defaults. PlayerConfigText appends the elements in one fixed
 * order, and the version field alone decides which group tags and version-dependent elements
 * appear. Nothing is validated on the way, so inconsistent settings reach the text as they stand.
 */
#ifndef PLAYERCONFIGTEXT_H
#define PLAYERCONFIGTEXT_H

#include <string>
#include <vector>

// The player's configuration file as the editor's export writes it: one XML
// element per line, each element only in the file versions that have it.
struct PlayerConfigLayer
{
    unsigned id = 1;
    unsigned width = 100;
    unsigned paddedWidth = 100;
    unsigned height = 50;
    // Written in decimal like the other numbers, so this default appears as 33554432.
    unsigned colorFormat = 0x2000000u;
    unsigned bufferCount = 1;
};

// As constructed it describes a version 6 file with no layers and profiling off.
struct PlayerConfig
{
    int version = 6;
    int screenWidth = 800;
    int screenHeight = 480;
    bool resizable = true;
    std::vector<PlayerConfigLayer> layers;
    std::string resourcePathPrefix = "res/";
    std::string animations = "anim";
    std::string images = "images";
    std::string fonts = "fonts";
    std::string sounds = "sounds";
    std::string generalResources = "general";
    std::string dataPool = "datapool";
    std::string properties = "props";
    std::string language = "English";
    bool backgroundEnabled = true;
    // Kept as text and copied unchanged, so the hexadecimal spelling survives into the file.
    std::string backgroundColor = "0xFF000000";
    std::string dialog = "Start.xml";
    int streamingMode = 1;
    bool profilingActive = false;
    // The three memory values are written only from version 5 on and only while profilingActive is
    // set; profilerFont needs version 6 as well.
    unsigned memoryAvailable = 1000000;
    unsigned memoryUsageWarning = 700000;
    unsigned memoryUsageAlert = 900000;
    int profilerFont = -2;
    unsigned gfxWrap = 1;
    unsigned fntWrap = 0;
    unsigned ftCacheSize = 20000;
    unsigned ftMaxFaces = 7;
};

// The value goes in unescaped, so it must already be valid XML content. An empty value still
// yields its tag pair, as in "<Images></Images>".
inline std::string Element(const std::string& tag, const std::string& value)
{
    return "<" + tag + ">" + value + "</" + tag + ">\n";
}

inline std::string Flag(bool value)
{
    return value ? "true" : "false";
}

inline std::string PlayerConfigText(const PlayerConfig& c)
{
    // Version 5 brings the group tags, the layers and the profiling and wrapper settings together.
    // Version 4 therefore differs from version 3 only in its FileVersion number.
    const bool groups = c.version >= 5;
    std::string t = "<Configuration>\n" + Element("FileVersion", std::to_string(c.version));
    if (groups)
        t += "<Display>\n";
    t += Element("ScreenWidth", std::to_string(c.screenWidth)) + Element("ScreenHeight", std::to_string(c.screenHeight));
    if (c.version >= 2)
        t += Element("Resizable", Flag(c.resizable));
    if (groups)
    {
        // The count comes from the vector itself, so it matches the Layer elements that follow;
        // without layers it is 0 and the Layers group stays empty.
        t += "</Display>\n<Layers>\n" + Element("LayerCount", std::to_string(c.layers.size()));
        for (const PlayerConfigLayer& layer : c.layers)
            t += "<Layer>\n" + Element("ID", std::to_string(layer.id)) + Element("Width", std::to_string(layer.width)) +
                 Element("PaddedWidth", std::to_string(layer.paddedWidth)) +
                 Element("Height", std::to_string(layer.height)) +
                 Element("ColorFormat", std::to_string(layer.colorFormat)) +
                 Element("BufferCount", std::to_string(layer.bufferCount)) + "</Layer>\n";
        t += "</Layers>\n";
    }
    // The prefix stands before the Resources group in grouped versions, not inside it.
    t += Element("ResourcePathPrefix", c.resourcePathPrefix);
    if (groups)
        t += "<Resources>\n";
    if (c.version >= 3)
        t += Element("Animations", c.animations);
    t += Element("Images", c.images) + Element("Fonts", c.fonts) + Element("Sounds", c.sounds) +
         Element("GeneralResources", c.generalResources) + Element("DataPool", c.dataPool) +
         Element("Properties", c.properties) + Element("Language", c.language);
    if (groups)
        t += "</Resources>\n";
    t += Element("BackgroundEnabled", Flag(c.backgroundEnabled)) + Element("BackgroundColor", c.backgroundColor) +
         Element("Dialog", c.dialog) + Element("StreamingMode", std::to_string(c.streamingMode));
    if (groups)
    {
        t += Element("ProfilingActive", Flag(c.profilingActive));
        // With profiling off the whole Profiling group is missing, while ProfilingActive is still
        // written as "false".
        if (c.profilingActive)
        {
            t += "<Profiling>\n" + Element("MemoryAvailable", std::to_string(c.memoryAvailable)) +
                 Element("MemoryUsageWarning", std::to_string(c.memoryUsageWarning)) +
                 Element("MemoryUsageAlert", std::to_string(c.memoryUsageAlert));
            if (c.version >= 6)
                t += Element("Font", std::to_string(c.profilerFont));
            t += "</Profiling>\n";
        }
        t += Element("GfxWrap", std::to_string(c.gfxWrap)) + Element("FntWrap", std::to_string(c.fntWrap)) +
             Element("FTCacheSize", std::to_string(c.ftCacheSize)) +
             Element("FTMaxFaces", std::to_string(c.ftMaxFaces));
    }
    return t + "</Configuration>\n";
}

#endif
