#ifndef PSDFILEBUILDER_H
#define PSDFILEBUILDER_H

// Photoshop documents written by the tests themselves, byte by byte as the
// format lays them out (all numbers big-endian): header, colour-mode data,
// image resources, and the layer section with its records, their additional
// information blocks and their channel data, in the ordinary layout or in
// the one of 16-bit documents. Every length can be given wrong on purpose.

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using PsdBytes_t = std::vector<std::uint8_t>;

inline void PsdPut8(PsdBytes_t& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
}
inline void PsdPut16(PsdBytes_t& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}
inline void PsdPut32(PsdBytes_t& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}
inline void PsdPutText(PsdBytes_t& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}
inline void PsdPutBytes(PsdBytes_t& out, const PsdBytes_t& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}
inline void PsdPutDouble(PsdBytes_t& out, double value)
{
    std::uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    PsdPut32(out, static_cast<std::uint32_t>(bits >> 32));
    PsdPut32(out, static_cast<std::uint32_t>(bits));
}
// A length byte, the text and pad bytes up to a multiple of the alignment.
inline void PsdPutPrefixed(PsdBytes_t& out, const std::string& text, std::size_t alignment)
{
    PsdPut8(out, static_cast<std::uint32_t>(text.size()));
    PsdPutText(out, text);
    for (std::size_t used = 1 + text.size(); used % alignment != 0; ++used)
        out.push_back(0);
}

// One additional-information block of a layer record: "8BIM", the key, the
// length (the data's size unless given) and the data.
inline PsdBytes_t PsdInfoBlock(const std::string& key, const PsdBytes_t& data,
                               std::optional<std::uint32_t> length = std::nullopt,
                               const std::string& signature = "8BIM")
{
    PsdBytes_t out;
    PsdPutText(out, signature);
    PsdPutText(out, key);
    PsdPut32(out, length.value_or(static_cast<std::uint32_t>(data.size())));
    PsdPutBytes(out, data);
    return out;
}
// "lsct": the section type, as the 4-byte form or with the signature and the
// blend key after it.
inline PsdBytes_t PsdSectionBlock(std::uint32_t type, bool bLong = true)
{
    PsdBytes_t data;
    PsdPut32(data, type);
    if (bLong)
    {
        PsdPutText(data, "8BIM");
        PsdPutText(data, "pass");
    }
    return PsdInfoBlock("lsct", data);
}
// "luni": the count of UTF-16 units and the units.
inline PsdBytes_t PsdUnicodeNameBlock(const std::u16string& name)
{
    PsdBytes_t data;
    PsdPut32(data, static_cast<std::uint32_t>(name.size()));
    // Filled in place: the tests also write names of millions of units.
    data.resize(4 + 2 * name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        data[4 + 2 * i] = static_cast<std::uint8_t>(name[i] >> 8);
        data[5 + 2 * i] = static_cast<std::uint8_t>(name[i]);
    }
    return PsdInfoBlock("luni", data);
}
// Text as UTF-16 big-endian units, as engine data holds it in parentheses.
inline std::string PsdUtf16Text(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text)
    {
        out.push_back(static_cast<char>(unit >> 8));
        out.push_back(static_cast<char>(unit & 0xFF));
    }
    return out;
}

// UTF-16 text as the writers of engine data put it into a string: big-endian
// units with a backslash before every "(", ")" and "\\" byte, whichever byte
// of its unit it is.
inline std::string PsdEscapedUtf16Text(const std::u16string& text)
{
    std::string out;
    for (const char byte : PsdUtf16Text(text))
    {
        if (byte == '(' || byte == ')' || byte == '\\')
            out.push_back('\\');
        out.push_back(byte);
    }
    return out;
}

// "TySh": the version, the transform (its translation tx, ty), the text
// version and a descriptor whose one item is the engine data, then the warp.
inline PsdBytes_t PsdTypeToolBlock(const std::string& engineData, double tx, double ty, std::uint16_t version = 1)
{
    PsdBytes_t data;
    PsdPut16(data, version);
    for (double value : {1.0, 0.0, 0.0, 1.0, tx, ty})
        PsdPutDouble(data, value);
    PsdPut16(data, 50);
    PsdPut32(data, 16);
    // The descriptor's name (one zero unit), its class and its one item.
    PsdPut32(data, 1);
    PsdPut16(data, 0);
    PsdPut32(data, 0);
    PsdPutText(data, "TxLr");
    PsdPut32(data, 1);
    PsdPut32(data, 10);
    PsdPutText(data, "EngineData");
    PsdPutText(data, "tdta");
    PsdPut32(data, static_cast<std::uint32_t>(engineData.size()));
    PsdPutText(data, engineData);
    // The warp: its version and an empty descriptor.
    PsdPut16(data, 1);
    PsdPut32(data, 16);
    data.insert(data.end(), 12, 0);
    return PsdInfoBlock("TySh", data);
}

// One channel's image data: the compression field and what follows it.
struct PsdFileChannel_t
{
    std::int16_t id = 0;
    std::uint16_t compression = 0;
    PsdBytes_t data;
    // The stated length, when not 2 + the data's size.
    std::optional<std::uint32_t> length;
};

inline PsdFileChannel_t PsdRawChannel(std::int16_t id, const PsdBytes_t& samples)
{
    return PsdFileChannel_t{id, 0, samples, std::nullopt};
}

// PackBits of one row: literal runs and repeats as a writer makes them.
inline PsdBytes_t PsdPackBits(const PsdBytes_t& row)
{
    PsdBytes_t out;
    std::size_t i = 0;
    while (i < row.size())
    {
        std::size_t run = 1;
        while (i + run < row.size() && row[i + run] == row[i] && run < 128)
            ++run;
        if (run >= 2)
        {
            out.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(1 - static_cast<int>(run))));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        std::size_t literal = 1;
        while (i + literal < row.size() && literal < 128 &&
               !(i + literal + 1 < row.size() && row[i + literal] == row[i + literal + 1]))
            ++literal;
        out.push_back(static_cast<std::uint8_t>(literal - 1));
        out.insert(out.end(), row.begin() + static_cast<long>(i), row.begin() + static_cast<long>(i + literal));
        i += literal;
    }
    return out;
}
// The rows' byte counts, then the rows, each given as its PackBits bytes.
inline PsdFileChannel_t PsdRleChannelOfRuns(std::int16_t id, const std::vector<PsdBytes_t>& encodedRows)
{
    PsdFileChannel_t channel{id, 1, {}, std::nullopt};
    for (const PsdBytes_t& row : encodedRows)
        PsdPut16(channel.data, static_cast<std::uint32_t>(row.size()));
    for (const PsdBytes_t& row : encodedRows)
        PsdPutBytes(channel.data, row);
    return channel;
}
inline PsdFileChannel_t PsdRleChannel(std::int16_t id, const PsdBytes_t& samples, std::size_t rowBytes)
{
    std::vector<PsdBytes_t> rows;
    for (std::size_t at = 0; at < samples.size(); at += rowBytes)
        rows.push_back(PsdPackBits(PsdBytes_t(samples.begin() + static_cast<long>(at),
                                              samples.begin() + static_cast<long>(at + rowBytes))));
    return PsdRleChannelOfRuns(id, rows);
}
// Deflated samples; with prediction each row's 16-bit samples (or bytes)
// are stored as differences to the one before.
inline PsdFileChannel_t PsdZipChannel(std::int16_t id, PsdBytes_t samples, std::size_t width, std::size_t bytesPerSample,
                                  bool bPrediction)
{
    if (bPrediction)
    {
        const std::size_t rowBytes = width * bytesPerSample;
        for (std::size_t row = 0; row + rowBytes <= samples.size(); row += rowBytes)
        {
            for (std::size_t x = width - 1; x >= 1; --x)
            {
                const std::size_t at = row + x * bytesPerSample;
                if (bytesPerSample == 2)
                {
                    const unsigned value = (samples[at] << 8) | samples[at + 1];
                    const unsigned before = (samples[at - 2] << 8) | samples[at - 1];
                    const unsigned difference = (value - before) & 0xFFFF;
                    samples[at] = static_cast<std::uint8_t>(difference >> 8);
                    samples[at + 1] = static_cast<std::uint8_t>(difference);
                }
                else
                {
                    samples[at] = static_cast<std::uint8_t>(samples[at] - samples[at - 1]);
                }
            }
        }
    }
    uLongf size = compressBound(static_cast<uLong>(samples.size()));
    PsdBytes_t packed(size);
    compress(packed.data(), &size, samples.data(), static_cast<uLong>(samples.size()));
    packed.resize(size);
    return PsdFileChannel_t{id, static_cast<std::uint16_t>(bPrediction ? 3 : 2), packed, std::nullopt};
}

struct PsdFileLayer_t
{
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    std::vector<PsdFileChannel_t> channels;
    std::uint8_t opacity = 255;
    std::uint8_t flags = 0;
    std::string name;
    PsdBytes_t layerMask;
    PsdBytes_t blendingRanges;
    // Encoded blocks (PsdInfoBlock ...), in order.
    std::vector<PsdBytes_t> blocks;
    // The stated extra-data length, when not what the parts add up to.
    std::optional<std::uint32_t> extraLength;
};

// A layer of the given bounds whose channels are given.
inline PsdFileLayer_t PsdPixelLayer(const std::string& name, std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom, std::vector<PsdFileChannel_t> channels = {})
{
    PsdFileLayer_t layer;
    layer.name = name;
    layer.left = left;
    layer.top = top;
    layer.right = right;
    layer.bottom = bottom;
    layer.channels = std::move(channels);
    return layer;
}
inline PsdFileLayer_t PsdGroupLayer(const std::string& name, std::uint32_t sectionType, std::int32_t left = 0,
                                std::int32_t top = 0, std::int32_t right = 0, std::int32_t bottom = 0)
{
    PsdFileLayer_t layer = PsdPixelLayer(name, left, top, right, bottom);
    layer.blocks.push_back(PsdSectionBlock(sectionType));
    return layer;
}
inline PsdFileLayer_t PsdEndOfGroup()
{
    return PsdGroupLayer("</Layer group>", 3);
}

struct PsdFileDocument_t
{
    std::string signature = "8BPS";
    std::uint16_t version = 1;
    std::uint16_t channels = 3;
    std::uint32_t width = 16;
    std::uint32_t height = 16;
    std::uint16_t depth = 8;
    std::uint16_t colorMode = 3;
    PsdBytes_t colorModeData;
    // Encoded resources ("8BIM", ID, name, size, data).
    PsdBytes_t imageResources;
    // Bottom-most layer first, as the file lists them.
    std::vector<PsdFileLayer_t> layers;
    // The count written negative, as documents with a merged transparency do.
    bool bNegativeCount = false;
    // The layers in an "Lr16" block after an empty layer info, as 16-bit
    // documents keep them.
    bool bSixteenBitLayout = false;
    // The layer-and-mask section left out (its length 0).
    bool bNoLayerSection = false;
    // The composite image after the layer section.
    PsdBytes_t composite;
};

inline PsdBytes_t PsdImageResource(std::uint16_t id, const std::string& name, const PsdBytes_t& data)
{
    PsdBytes_t out;
    PsdPutText(out, "8BIM");
    PsdPut16(out, id);
    PsdPutPrefixed(out, name, 2);
    PsdPut32(out, static_cast<std::uint32_t>(data.size()));
    PsdPutBytes(out, data);
    if (data.size() % 2 != 0)
        out.push_back(0);
    return out;
}

inline PsdBytes_t PsdLayerRecord(const PsdFileLayer_t& layer)
{
    PsdBytes_t out;
    PsdPut32(out, static_cast<std::uint32_t>(layer.top));
    PsdPut32(out, static_cast<std::uint32_t>(layer.left));
    PsdPut32(out, static_cast<std::uint32_t>(layer.bottom));
    PsdPut32(out, static_cast<std::uint32_t>(layer.right));
    PsdPut16(out, static_cast<std::uint32_t>(layer.channels.size()));
    for (const PsdFileChannel_t& channel : layer.channels)
    {
        PsdPut16(out, static_cast<std::uint16_t>(channel.id));
        PsdPut32(out, channel.length.value_or(static_cast<std::uint32_t>(2 + channel.data.size())));
    }
    PsdPutText(out, "8BIMnorm");
    PsdPut8(out, layer.opacity);
    PsdPut8(out, 0);
    PsdPut8(out, layer.flags);
    PsdPut8(out, 0);
    PsdBytes_t extra;
    PsdPut32(extra, static_cast<std::uint32_t>(layer.layerMask.size()));
    PsdPutBytes(extra, layer.layerMask);
    PsdPut32(extra, static_cast<std::uint32_t>(layer.blendingRanges.size()));
    PsdPutBytes(extra, layer.blendingRanges);
    PsdPutPrefixed(extra, layer.name, 4);
    for (const PsdBytes_t& block : layer.blocks)
        PsdPutBytes(extra, block);
    PsdPut32(out, layer.extraLength.value_or(static_cast<std::uint32_t>(extra.size())));
    PsdPutBytes(out, extra);
    return out;
}

// The layer count, the records and the channel data.
inline PsdBytes_t PsdLayerInfo(const PsdFileDocument_t& document)
{
    PsdBytes_t out;
    const int count = static_cast<int>(document.layers.size());
    PsdPut16(out, static_cast<std::uint16_t>(document.bNegativeCount ? -count : count));
    for (const PsdFileLayer_t& layer : document.layers)
        PsdPutBytes(out, PsdLayerRecord(layer));
    for (const PsdFileLayer_t& layer : document.layers)
    {
        for (const PsdFileChannel_t& channel : layer.channels)
        {
            PsdPut16(out, channel.compression);
            PsdPutBytes(out, channel.data);
        }
    }
    return out;
}

inline PsdBytes_t BuildPsdFile(const PsdFileDocument_t& document)
{
    PsdBytes_t out;
    PsdPutText(out, document.signature);
    PsdPut16(out, document.version);
    out.insert(out.end(), 6, 0);
    PsdPut16(out, document.channels);
    PsdPut32(out, document.height);
    PsdPut32(out, document.width);
    PsdPut16(out, document.depth);
    PsdPut16(out, document.colorMode);
    PsdPut32(out, static_cast<std::uint32_t>(document.colorModeData.size()));
    PsdPutBytes(out, document.colorModeData);
    PsdPut32(out, static_cast<std::uint32_t>(document.imageResources.size()));
    PsdPutBytes(out, document.imageResources);

    PsdBytes_t section;
    if (!document.bNoLayerSection)
    {
        PsdBytes_t info = PsdLayerInfo(document);
        if (info.size() % 2 != 0)
            info.push_back(0);
        if (document.bSixteenBitLayout)
        {
            // Empty layer info, empty global mask, then the layers' block.
            PsdPut32(section, 0);
            PsdPut32(section, 0);
            PsdPutBytes(section, PsdInfoBlock("Lr16", info));
        }
        else
        {
            PsdPut32(section, static_cast<std::uint32_t>(info.size()));
            PsdPutBytes(section, info);
            PsdPut32(section, 0);
        }
    }
    PsdPut32(out, static_cast<std::uint32_t>(section.size()));
    PsdPutBytes(out, section);
    PsdPut16(out, 0);
    PsdPutBytes(out, document.composite);
    return out;
}

#endif
