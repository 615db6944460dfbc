/*
 * Tests how the automatic converter picks a format and how the run-length dispatcher picks an
 * encoder. ImageConverterAuto derives a format from target, quality, the ROM preference and the
 * image's alpha, then hands the input to the converter registered for it. ImageConverterRLE
 * chooses between two encoders by its mode. Both give back the input path when there is nothing to
 * delegate to, so an unchanged path means that no conversion took place. Real converters show
 * which file is written, while a recording stub shows which calls are forwarded.
 */
#include "ImageConverterTestSupport.h"

#include "CGUIValue.h"
#include "ImageConverterAuto.h"
#include "ImageConverterRAW.h"
#include "ImageConverterRAW4444.h"
#include "ImageConverterRAW565.h"
#include "ImageConverterRLE.h"
#include "ImageConverterRLEPexl.h"
#include "ImageConverterRLEQUOR.h"
#include "ImageConverterZBM.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Auto = qev::ImageConverterAuto;

// Records what reaches it and returns a path of its own.
class RecordingConverter : public qev::ResourceConverter
{
public:
    explicit RecordingConverter(const char* pOutput) : m_Output(pOutput) {}

    // Writes no file. The fixed text returned tells the test which instance was asked, and result
    // gets the same text, as with the real converters.
    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override
    {
        inputs.push_back(ToUtf8(inputPath));
        result = m_Output;
        return m_Output;
    }
    void SetParameter(Qo_UInt32 uiCode, const CGUIValue& value) override
    {
        // Stored as code and value text, so code 4 with the value 1 becomes "4=1".
        parameters.push_back(std::to_string(uiCode) + "=" + ToUtf8(value.ToString()));
    }

    std::vector<std::string> inputs;
    std::vector<std::string> parameters;

private:
    Qo_String m_Output;
};

class ImageConverterAutoTest : public ImageConverterTest
{
protected:
    // The converters of the export, registered as the exporter does.
    void RegisterAll(Auto& converter)
    {
        // Plain pointers to fixture members are registered, so ownership stays with the fixture
        // and these objects must outlive the Auto object, which is a local of the test.
        converter.RegisterConverter(Auto::FORMAT_ZBM, &m_Zbm);
        converter.RegisterConverter(Auto::FORMAT_RLE, &m_Rle);
        converter.RegisterConverter(Auto::FORMAT_RAW, &m_Raw);
        converter.RegisterConverter(Auto::FORMAT_RAW565, &m_Raw565);
        converter.RegisterConverter(Auto::FORMAT_RAW4444, &m_Raw4444);
    }

    qev::ImageConverterZBM m_Zbm;
    // Has no encoders attached, so it would only pass the input path through. The cases here do
    // not lead to it.
    qev::ImageConverterRLE m_Rle{1};
    qev::ImageConverterRAW m_Raw{"raw"};
    qev::ImageConverterRAW565 m_Raw565;
    qev::ImageConverterRAW4444 m_Raw4444;
};

// ChooseFormat is asked directly, without registered converters or an image, so this covers the
// decision alone.
TEST_F(ImageConverterAutoTest, TheFormatFollowsTargetQualityAndAlphaWhenRomIsPreferred)
{
    struct Case
    {
        int target;
        int quality;
        bool preferROM;
        std::uint32_t withAlpha;
        std::uint32_t opaque;
    };
    // Read together with the next test, 7 leads to a .rw4 file, 6 to .rw5, 4 to .zbm and 2 to
    // .raw, while 0 means no conversion. For targets 0 to 2, opaque images get 6 whatever the
    // quality, even at 3 or 7, where images with alpha get 0. Target 2 differs from 0 and 1 at
    // quality 1, giving 2 instead of 4. Other targets, or ROM not preferred, give 0 for both
    // kinds.
    const Case cases[] = {
        {0, 0, true, 7, 6},  {0, 1, true, 4, 6},  {0, 2, true, 2, 6},  {0, 3, true, 0, 6},
        {1, 0, true, 7, 6},  {1, 1, true, 4, 6},  {1, 2, true, 2, 6},  {1, 7, true, 0, 6},
        {2, 0, true, 7, 6},  {2, 1, true, 2, 6},  {2, 2, true, 2, 6},  {3, 1, true, 0, 0},
        {4, 2, true, 0, 0},  {-1, 1, true, 0, 0}, {1, 1, false, 0, 0}, {2, 0, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        const Auto converter(c.target, c.quality, c.preferROM);
        const std::string name = "target " + std::to_string(c.target) + ", quality " + std::to_string(c.quality) +
                                 (c.preferROM ? ", ROM" : "");
        EXPECT_EQ(converter.ChooseFormat(true), c.withAlpha) << name;
        EXPECT_EQ(converter.ChooseFormat(false), c.opaque) << name;
    }
}

// Follows the choice through to the output. For instance, target 1 at quality 1 with alpha chooses
// 4, so logo.zbm has to come back and contain data.
TEST_F(ImageConverterAutoTest, TheChosenConverterWritesTheFile)
{
    struct Case
    {
        const char* name;
        int target;
        int quality;
        bool preferROM;
        bool alpha;
        // Empty: the input path comes back.
        std::string extension;
    };
    const Case cases[] = {
        {"opaque, Pexl, low", 1, 0, true, false, ".rw5"},
        {"opaque, Pexl, high", 1, 2, true, false, ".rw5"},
        {"opaque, Pexl, ROM not preferred", 1, 1, false, false, ""},
        {"alpha, QUOR, mid", 2, 1, true, true, ".raw"},
        {"alpha, Pexl, mid", 1, 1, true, true, ".zbm"},
        {"alpha, ZBM, low", 0, 0, true, true, ".rw4"},
        {"alpha, OpenGL", 3, 1, true, true, ""},
    };
    for (const Case& c : cases)
    {
        // The pixel's alpha of 100 stays the same in all cases; whether the PNG has an alpha
        // channel is what separates opaque from alpha here.
        const Qo_String input = WritePng("logo.png", 1, 1, {Argb(100, 1, 2, 3)}, c.alpha);
        Auto converter(c.target, c.quality, c.preferROM);
        RegisterAll(converter);
        const Qo_String expected = c.extension.empty() ? input : OutputPath("logo", c.extension);
        Qo_String result;
        // The path is reported twice, as return value and through result, and both have to agree
        // even when nothing was converted.
        EXPECT_EQ(ToUtf8(converter.Convert(result, input)), ToUtf8(expected)) << c.name;
        EXPECT_EQ(ToUtf8(result), ToUtf8(expected)) << c.name;
        if (!c.extension.empty())
        {
            EXPECT_FALSE(ReadFile(expected).empty()) << c.name;
        }
    }
}

TEST_F(ImageConverterAutoTest, AChoiceWithoutConverterKeepsTheInput)
{
    const Qo_String input = WritePng("logo.png", 1, 1, {Argb(100, 1, 2, 3)}, true);
    // Target 1 at quality 0 wants RAW4444 for an image with alpha.
    Auto converter(1, 0, true);
    // Only RAW565: the image's RAW4444 has no converter.
    converter.RegisterConverter(Auto::FORMAT_RAW565, &m_Raw565);
    Qo_String result;
    EXPECT_EQ(ToUtf8(converter.Convert(result, input)), ToUtf8(input));
    // The registered RAW565 converter must not step in as a substitute, since it would lose the
    // alpha.
    EXPECT_FALSE(std::filesystem::exists(ToUtf8(OutputPath("logo", ".rw5"))));
}

// With ROM not preferred the input path would normally come back untouched. The failure shows that
// the image is read before that shortcut is taken.
TEST_F(ImageConverterAutoTest, AnUnreadableInputFailsEvenWithoutPreferringRom)
{
    const Qo_String broken = Text((m_Dir / "sources" / "broken.png").string());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the converter opens it.
    std::ofstream(ToUtf8(broken), std::ios::binary) << "not an image";
    Auto converter(1, 1, false);
    ExpectFailure("PreferROM off", converter, broken,
                  "ImageConverterAuto::ConvertImage: Conversion of " + ToUtf8(broken) +
                      " failed: Could not convert input file.\n");
}

TEST_F(ImageConverterAutoTest, ParametersReachEveryHeldConverterAndTheFirstRegistrationStays)
{
    RecordingConverter first("first");
    RecordingConverter second("second");
    RecordingConverter other("other");
    Auto converter(1, 1, true);
    converter.RegisterConverter(Auto::FORMAT_RAW565, &first);
    // A second registration for the same format is ignored and does not replace the first, so this
    // converter should receive neither parameters nor images.
    converter.RegisterConverter(Auto::FORMAT_RAW565, &second);
    converter.RegisterConverter(Auto::FORMAT_ZBM, &other);
    // Parameters go only to converters already registered at this point and are passed to them
    // whatever format is chosen later.
    converter.SetParameter(4, CGUIValue(1));
    EXPECT_EQ(first.parameters, std::vector<std::string>{"4=1"});
    EXPECT_TRUE(second.parameters.empty());
    EXPECT_EQ(other.parameters, std::vector<std::string>{"4=1"});

    // Without an alpha channel, target 1 chooses RAW565, the format that was registered twice, so
    // the returned path reveals which registration won.
    const Qo_String input = WritePng("plain.png", 1, 1, {Argb(255, 1, 2, 3)}, false);
    Qo_String result;
    EXPECT_EQ(ToUtf8(converter.Convert(result, input)), "first");
    EXPECT_EQ(first.inputs, std::vector<std::string>{ToUtf8(input)});
    EXPECT_TRUE(second.inputs.empty());
}

// Mode 1 selects the Pexl encoder and mode 2 the QUOR one. Other modes, or a missing encoder,
// return the input and leave no .rle file.
TEST_F(ImageConverterAutoTest, TheRunLengthDispatcherPicksTheEncoderByTheGraphicsTarget)
{
    struct Case
    {
        int mode;
        bool converters;
        // Empty: the input path comes back.
        const char* signature;
    };
    const Case cases[] = {{1, true, "Pexl_RLE"}, {2, true, "QUOR_RLE"}, {0, true, ""},
                          {3, true, ""},         {1, false, ""},        {2, false, ""}};
    const Qo_String input = WritePng("runs.png", 2, 1, {Argb(255, 9, 9, 9), Argb(255, 9, 9, 9)}, false);
    for (const Case& c : cases)
    {
        // All cases share one output name, so a file left by an earlier case would break the check
        // that nothing was written.
        std::filesystem::remove(ToUtf8(OutputPath("runs", ".rle")));
        qev::ImageConverterRLE converter(c.mode);
        if (c.converters)
        {
            // The encoders are handed over as unique_ptr, so the dispatcher owns them, unlike the
            // converters registered with ImageConverterAuto.
            converter.SetPexlConverter(std::make_unique<qev::ImageConverterRLEPexl>());
            converter.SetQuorConverter(std::make_unique<qev::ImageConverterRLEQUOR>());
        }
        // Called in the cases without encoders too, so forwarding a parameter has to tolerate
        // their absence.
        converter.SetParameter(4, CGUIValue(true));
        const std::string name = "mode " + std::to_string(c.mode) + (c.converters ? "" : " without encoders");
        Qo_String result;
        const Qo_String output = converter.Convert(result, input);
        EXPECT_EQ(ToUtf8(result), ToUtf8(output)) << name;
        if (std::string(c.signature).empty())
        {
            EXPECT_EQ(ToUtf8(output), ToUtf8(input)) << name;
            EXPECT_FALSE(std::filesystem::exists(ToUtf8(OutputPath("runs", ".rle")))) << name;
            continue;
        }
        EXPECT_EQ(ToUtf8(output), ToUtf8(OutputPath("runs", ".rle"))) << name;
        const std::vector<std::uint8_t> bytes = ReadFile(output);
        // Both signatures are eight characters long, and these first bytes tell which encoder
        // wrote the file, as the extension is the same for both.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), c.signature) << name;
    }
}

} // namespace
