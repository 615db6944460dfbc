/*
 * Draws and measures text through the OpenGL font back end and compares the results with glyphs
 * that FreeType renders directly. The fixture opens a window with a context, puts a small
 * shader-based target behind the font back end and tears it all down in reverse. TextTarget
 * carries out the drawing and also keeps a journal of its calls, so the tests can check both the
 * pixels and the path by which they came about. The later tests look at atlas growth, texture
 * binding, and fonts or glyphs that fail to load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "CFntWrapFreeTypeGL.h"
#include "CFntWrapGLFontAtlas.h"
#include "CFntWrapGLTarget.h"
#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGUITrace.h"
#include "FreeTypeReference.h"
#include "LogCapture.h"
#include "Qo_String.h"
#include "Qo_Window.h"
#include "RecordingGfxWrap.h"
#include "TempResourceFolder.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace
{

// These tests need an OpenGL context: run them with SDL_VIDEODRIVER=offscreen.

const int SCREEN_WIDTH = 256;
const int SCREEN_HEIGHT = 128;

// Maps pixels to clip space: with a width of 256, x = 128 gives 128 / 256 * 2 - 1 = 0, the middle.
// y grows upwards, so y = 0 is the bottom row.
const char* const VERTEX_SHADER = R"(#version 120
attribute vec2 aPosition;
attribute vec2 aTexCoord;
uniform vec2 uOffset;
uniform vec2 uScreen;
varying vec2 vTexCoord;
void main()
{
    gl_Position = vec4((aPosition + uOffset) / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vTexCoord = aTexCoord;
})";

// uColor is set to white once by the target, so mixing leaves the texture's colour as it is, and
// untextured drawing is white.
const char* const FRAGMENT_SHADER = R"(#version 120
uniform sampler2D TexSampler;
uniform bool TextureActive;
uniform bool MixWithColor;
uniform vec4 uColor;
varying vec2 vTexCoord;
void main()
{
    vec4 colour = TextureActive ? texture2D(TexSampler, vTexCoord) : vec4(1.0);
    gl_FragColor = MixWithColor ? colour * uColor : colour;
})";

// The part of an OpenGL graphics back end the font back end draws through: a
// shader with the two switches, a vertex buffer and a translation stack. It
// draws white and records which of its operations were called.
class TextTarget : public RecordingGfxWrap, public CFntWrapGLTarget
{
public:
    // Makes OpenGL calls from its first line, so a context has to be current before the object is
    // built. A failed link is kept in ready, which SetUp asserts.
    TextTarget() : RecordingGfxWrap(SCREEN_WIDTH, SCREEN_HEIGHT)
    {
        m_Program = glCreateProgram();
        Attach(GL_VERTEX_SHADER, VERTEX_SHADER);
        Attach(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
        // Attribute locations take effect at linking, so they are bound before glLinkProgram;
        // Switch and the attribute arrays rely on 0 and 1.
        glBindAttribLocation(m_Program, 0, "aPosition");
        glBindAttribLocation(m_Program, 1, "aTexCoord");
        glLinkProgram(m_Program);
        GLint linked = 0;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
        ready = linked != 0;
        // glUniform calls act on the program in use, so this has to come before the uniforms are
        // set.
        glUseProgram(m_Program);
        glUniform1i(glGetUniformLocation(m_Program, "TexSampler"), 0);
        glUniform2f(glGetUniformLocation(m_Program, "uScreen"), SCREEN_WIDTH, SCREEN_HEIGHT);
        glUniform4f(glGetUniformLocation(m_Program, "uColor"), 1.0f, 1.0f, 1.0f, 1.0f);
        glGenBuffers(1, &m_Buffer);
        // The base entry of the translation stack. Translate and SetOffset read back(), which
        // needs at least one entry at all times.
        m_Offsets.push_back({0.0f, 0.0f});
        SetOffset();
    }
    // Needs the context still current, which is why TearDown resets the target before it destroys
    // the context.
    ~TextTarget() override
    {
        glDeleteBuffers(1, &m_Buffer);
        glDeleteProgram(m_Program);
    }

    void SetAttributeArrays(const bool& bPosition, const bool& bTexture) override
    {
        Switch(0, bPosition);
        Switch(1, bTexture);
        targetCalls.push_back("SetAttributeArrays");
    }
    void SetTextureActive(const bool& bActive) override
    {
        glUniform1i(glGetUniformLocation(m_Program, "TextureActive"), bActive);
        targetCalls.push_back("SetTextureActive");
    }
    void SetMixWithColor(const bool& bMix) override
    {
        glUniform1i(glGetUniformLocation(m_Program, "MixWithColor"), bMix);
        targetCalls.push_back("SetMixWithColor");
    }
    void BindVertexBuffer() override
    {
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        targetCalls.push_back("BindVertexBuffer");
    }
    void PushMatrix() override
    {
        // Copies the top entry, so the offset in force does not change and needs no upload.
        m_Offsets.push_back(m_Offsets.back());
        targetCalls.push_back("PushMatrix");
    }
    // Adds to the top entry only. After a push, Translate(10, 20) makes the top (10, 20) over a
    // base of (0, 0), and the pop brings (0, 0) back. The depth is ignored.
    void Translate(const float& fX, const float& fY, const float&) override
    {
        m_Offsets.back()[0] += fX;
        m_Offsets.back()[1] += fY;
        SetOffset();
        targetCalls.push_back("Translate");
    }
    void PopMatrix() override
    {
        m_Offsets.pop_back();
        // The shader still holds the offset of the removed entry, so the uncovered one has to be
        // uploaded.
        SetOffset();
        targetCalls.push_back("PopMatrix");
    }

    GLuint GenTexture() override
    {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        // Binds through the own method, so boundTexture follows and the journal shows the
        // BindTexture entry before the GenTexture one.
        BindTexture(texture);
        // The default minifying filter expects mipmaps; a texture without them would be incomplete
        // and not sample its image.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        textureCalls.push_back("GenTexture " + std::to_string(texture));
        return texture;
    }
    void BindTexture(GLuint texture) override
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture = texture;
        textureCalls.push_back("BindTexture " + std::to_string(texture));
    }
    void DeleteTexture(GLuint texture) override
    {
        glDeleteTextures(1, &texture);
        // OpenGL sets the current binding back to 0 when the bound texture is deleted, and the
        // record has to follow it.
        if (texture == boundTexture)
            boundTexture = 0;
        textureCalls.push_back("DeleteTexture " + std::to_string(texture));
    }

    bool ready = false;
    std::vector<std::string> targetCalls;
    // Texture calls apart: the atlas makes and fills its texture whenever a
    // text brings new glyphs, measured or drawn.
    std::vector<std::string> textureCalls;
    // The binding as the target knows it, as a caching back end would.
    GLuint boundTexture = 0;

private:
    void Attach(GLenum kind, const char* pSource)
    {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &pSource, nullptr);
        glCompileShader(shader);
        glAttachShader(m_Program, shader);
        // Only marks the shader for deletion: it lives on while it is attached and goes with the
        // program.
        glDeleteShader(shader);
    }
    static void Switch(GLuint attribute, bool bOn)
    {
        if (bOn)
            glEnableVertexAttribArray(attribute);
        else
            glDisableVertexAttribArray(attribute);
    }
    void SetOffset()
    {
        glUniform2f(glGetUniformLocation(m_Program, "uOffset"), m_Offsets.back()[0], m_Offsets.back()[1]);
    }

    GLuint m_Program = 0;
    GLuint m_Buffer = 0;
    // The translation stack, one x and y pair per level.
    std::vector<std::vector<float>> m_Offsets;
};

// A grey image, rows from the top.
struct Frame
{
    int width = SCREEN_WIDTH;
    int height = SCREEN_HEIGHT;
    std::vector<int> pixels = std::vector<int>(SCREEN_WIDTH * SCREEN_HEIGHT, 0);

    // Row by row without a bounds check, so the caller has to keep x and y inside the image.
    int& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

class FntWrapFreeTypeGLTest : public ::testing::Test
{
protected:
    // The order matters: the log observes first so that it also catches messages of the setup, the
    // context exists before the target makes OpenGL calls, and the target exists before the font
    // back end is created.
    void SetUp() override
    {
        m_pRegistry->GetTrace()->AddObserver(&m_Log);
        m_pWindow = std::make_unique<Qo_Window>(u"fonts", SCREEN_WIDTH, SCREEN_HEIGHT, false, true);
        ASSERT_TRUE(m_pWindow->IsOpen());
        ASSERT_EQ(m_pWindow->CreateGLContext(), Qo_Window::GL_OK);
        m_pTarget = std::make_unique<TextTarget>();
        ASSERT_TRUE(m_pTarget->ready);
        ASSERT_TRUE(CFntWrapFreeTypeGL::CreateInstance(0, 10, 10));
        m_pFont = static_cast<CFntWrapFreeTypeGL*>(m_pRegistry->GetFntWrap());
        glViewport(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        // Sets only the blend function. Blending itself stays off, so the font back end has to
        // switch it on for drawing, and a test checks that it is off again afterwards.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Fonts go first, because their atlases delete their textures through the target and in the
    // context. It also runs when an ASSERT stopped SetUp halfway, so later pieces may be missing.
    void TearDown() override
    {
        m_pRegistry->DeleteResourceManager();
        m_pRegistry->DeleteFntWrap();
        m_pTarget.reset();
        if (m_pWindow)
            m_pWindow->DestroyGLContext();
        m_pWindow.reset();
        // The trace holds a pointer to m_Log, which dies with the fixture, while the registry
        // lives on.
        m_pRegistry->GetTrace()->RemoveObserver(&m_Log);
    }

    // Registering only makes path, size and style known under the ID; LoadFont then builds the
    // atlas from them.
    void Register(FontResource_t id, const std::string& path, int size, int style = 0)
    {
        m_pRegistry->GetResourceManager()->RegisterFont(Qo_String(path.c_str()), id, size, style, false);
        m_pFont->LoadFont(id);
    }
    // Font 1 selected: a 16-pixel face whose box is 20 x 24 pixels (2560 x
    // 3072 of 2048 units), written into the folder as "Boxed.ttf"; its atlas.
    CFntWrapGLFontAtlas* SelectBoxedFont(const TempResourceFolder& folder)
    {
        // At 16 pixels the box comes to 2560 * 16 / 2048 = 20 by 3072 * 16 / 2048 = 24, round
        // numbers from which the tests can work out the atlas size by hand.
        folder.Write("Boxed.ttf", WithBoundingBox(ReadFileBytes(DEJAVU_SANS), 0, 0, 2560, 3072));
        Register(1, "Boxed.ttf", 16);
        m_pFont->SetFont(1);
        return m_pFont->GetAtlas(1);
    }
    // Counts the log lines that contain the text, so a test can demand that a message came exactly
    // once.
    unsigned LinesWith(const std::string& text) const
    {
        return unsigned(std::count_if(m_Log.lines.begin(), m_Log.lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    Frame ReadScreen() const
    {
        std::vector<unsigned char> rgba(SCREEN_WIDTH * SCREEN_HEIGHT * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        Frame frame;
        // glReadPixels delivers the bottom row first, so row y from the top is row 127 - y of the
        // buffer. The red byte is enough, as the image is grey.
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                frame.At(x, y) = rgba[(static_cast<size_t>(SCREEN_HEIGHT - 1 - y) * SCREEN_WIDTH + x) * 4];
        return frame;
    }
    // The texture's alpha channel, rows from the top.
    static std::vector<unsigned char> TextureAlpha(const CFntWrapGLFontAtlas& atlas)
    {
        std::vector<unsigned char> rgba(size_t(atlas.GetTextureWidth()) * atlas.GetTextureHeight() * 4);
        // Binds directly and not through the target, so boundTexture does not follow. The test
        // that compares the two bindings therefore does not use this helper.
        glBindTexture(GL_TEXTURE_2D, atlas.GetTexture());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<unsigned char> alpha(rgba.size() / 4);
        for (size_t i = 0; i < alpha.size(); ++i)
            alpha[i] = rgba[i * 4 + 3];
        return alpha;
    }
    // Texels of the glyph's place in the texture that differ from FreeType's
    // coverage.
    static int WrongTexels(const CFntWrapGLFontAtlas& atlas, const CFntWrapGLFontAtlas::GlyphEntry& entry,
                           const ReferenceGlyph& glyph)
    {
        // Reads the whole texture back for one glyph, then compares only the glyph's rectangle,
        // starting at iTextureX and iTextureY.
        const std::vector<unsigned char> alpha = TextureAlpha(atlas);
        int wrong = 0;
        for (int j = 0; j < glyph.height; ++j)
            for (int k = 0; k < glyph.width; ++k)
                wrong += alpha[size_t(entry.iTextureY + j) * atlas.GetTextureWidth() + entry.iTextureX + k] !=
                         glyph.At(j, k);
        return wrong;
    }
    // Differences of up to 2 grey levels pass, so that rounding in the shader and in blending does
    // not count as wrong.
    static int WrongPixels(const Frame& actual, const Frame& expected)
    {
        int wrong = 0;
        for (size_t i = 0; i < actual.pixels.size(); ++i)
            wrong += std::abs(actual.pixels[i] - expected.pixels[i]) > 2;
        return wrong;
    }

    CGUIComponentRegistry* m_pRegistry = CGUIComponentRegistry::GetInstance();
    LogCapture m_Log;
    std::unique_ptr<Qo_Window> m_pWindow;
    std::unique_ptr<TextTarget> m_pTarget;
    // Not owned here: the registry deletes the font back end in TearDown.
    CFntWrapFreeTypeGL* m_pFont = nullptr;
};

TEST_F(FntWrapFreeTypeGLTest, EachFontIdGetsItsOwnAtlasWithTheFacesStyleAndMetrics)
{
    Register(1, DEJAVU_SANS, 12);
    Register(2, DEJAVU_SANS, 20);
    Register(3, DEJAVU_SANS_BOLD, 20);
    // A font back end already exists from SetUp, so a second one is refused.
    EXPECT_FALSE(CFntWrapFreeTypeGL::CreateInstance(0, 10, 10));

    struct Case
    {
        FontResource_t id;
        const char* path;
        int size;
        int style;
    };
    // The fonts were all registered with style 0, so the 4 expected for the bold face can only
    // come from the face itself.
    const Case cases[] = {{1, DEJAVU_SANS, 12, 0}, {2, DEJAVU_SANS, 20, 0}, {3, DEJAVU_SANS_BOLD, 20, 4}};
    for (const Case& c : cases)
    {
        const CFntWrapGLFontAtlas* pAtlas = m_pFont->GetAtlas(c.id);
        ASSERT_NE(pAtlas, nullptr) << "font " << c.id;
        ASSERT_NE(m_pFont->GetAtlas(c.id)->GetFace(), nullptr) << "font " << c.id;
        // The atlas writes the face's own style back.
        EXPECT_EQ(m_pRegistry->GetResourceManager()->GetFontStyle(c.id), c.style) << "font " << c.id;
        const FreeTypeReference reference(c.path, c.size);
        m_pFont->SetFont(c.id);
        EXPECT_EQ(m_pFont->GetFontAscent(), reference.Ascent()) << "font " << c.id;
        EXPECT_EQ(m_pFont->GetFontDescent(), reference.Descent()) << "font " << c.id;
        // The line gap is what the line height exceeds the em by. The descent is negative, so
        // subtracting it adds the part below the baseline.
        EXPECT_EQ(m_pFont->GetFontLineGap(), reference.Ascent() - reference.Descent() - reference.Em())
            << "font " << c.id;
        EXPECT_EQ(pAtlas->GetMaxGlyphWidth(), reference.BoxWidth()) << "font " << c.id;
        EXPECT_EQ(pAtlas->GetRowHeight(), reference.BoxHeight()) << "font " << c.id;
        EXPECT_EQ(pAtlas->GetInitialRows(), 2u) << "font " << c.id;
    }
    // Both IDs use the same file, but the pixel size belongs to the FreeType face, so sizes 12 and
    // 20 cannot share one.
    EXPECT_NE(m_pFont->GetAtlas(1)->GetFace(), m_pFont->GetAtlas(2)->GetFace());

    m_pFont->UnloadFont(2);
    EXPECT_EQ(m_pFont->GetAtlas(2), nullptr);
    // Returns whether the count changed: true for the new count, false when the same one is set
    // again.
    EXPECT_TRUE(m_pFont->SetFontCount(12));
    EXPECT_FALSE(m_pFont->SetFontCount(12));
    EXPECT_EQ(m_pFont->GetAtlas(9), nullptr);

    // Nothing was registered for ID 4, so this has to log one error and leave the ID without an
    // atlas.
    m_pFont->LoadFont(4);
    EXPECT_EQ(LinesWith("ERROR: CFntWrapFreeTypeGL::LoadFont: Could not load font. No font registered for ID 4\n"),
              1u);
    EXPECT_EQ(m_pFont->GetAtlas(4), nullptr);
}

TEST_F(FntWrapFreeTypeGLTest, TheTextureGrowsDownwardsAndKeepsItsGlyphs)
{
    TempResourceFolder folder;
    CFntWrapGLFontAtlas* pAtlas = SelectBoxedFont(folder);
    ASSERT_NE(pAtlas, nullptr);
    EXPECT_EQ(pAtlas->GetMaxGlyphWidth(), 20);
    EXPECT_EQ(pAtlas->GetRowHeight(), 24);
    // 8 x 20 = 160 rounds up to 256, 2 x 24 = 48 to 64.
    EXPECT_EQ(pAtlas->GetTextureWidth(), 256u);
    EXPECT_EQ(pAtlas->GetTextureHeight(), 64u);
    EXPECT_EQ(pAtlas->GetFreeWidth(), 256);

    const FreeTypeReference reference(folder.PathOf("Boxed.ttf"), 16);
    const CFntWrapGLFontAtlas::GlyphEntry first = pAtlas->GetChar(u'A');
    const ReferenceGlyph a = reference.Glyph(u'A');
    // The glyph starts one texel in from the edge, and the row is charged its width plus 2, a free
    // column on either side, which keeps neighbours apart under linear filtering.
    EXPECT_EQ(first.iTextureX, 1);
    EXPECT_EQ(first.iTextureY, 0);
    EXPECT_EQ(first.iWidth, a.width);
    EXPECT_EQ(first.iHeight, a.height);
    EXPECT_EQ(first.iLeft, a.left);
    EXPECT_EQ(first.iTop, a.top);
    EXPECT_EQ(first.iAdvance, a.advance);
    EXPECT_EQ(pAtlas->GetFreeWidth(), 256 - (a.width + 2));

    // Glyphs in code order until one would reach the bottom of the third row.
    char16_t grower = 0;
    for (char16_t c = u'B'; c < 0x300 && grower == 0; ++c)
    {
        // Taken before the glyph is added. It is 1 if the growing glyph itself opens the third row
        // and 2 if a lower glyph had opened it already.
        const unsigned row = pAtlas->GetCurrentRow();
        const CFntWrapGLFontAtlas::GlyphEntry entry = pAtlas->GetChar(c);
        // Glyphs without a bitmap take no place in a row, so their position says nothing about the
        // current row.
        if (entry.iWidth != 0)
        {
            EXPECT_EQ(entry.iTextureY, int(pAtlas->GetCurrentRow()) * 24) << "glyph " << int(c);
        }
        // The third row starts at 2 * 24 = 48, so a glyph at least 16 texels high reaches the
        // bottom of the 64-texel texture and makes it grow.
        if (pAtlas->GetTextureHeight() != 64)
        {
            grower = c;
            EXPECT_EQ(pAtlas->GetCurrentRow(), 2u);
            EXPECT_GE(row, 1u);
            EXPECT_GE(48 + entry.iHeight, 64);
        }
    }
    ASSERT_NE(grower, 0) << "no glyph filled the texture";
    // 24 + 64 rounds up to 128; the width never changes.
    EXPECT_EQ(pAtlas->GetTextureHeight(), 128u);
    EXPECT_EQ(pAtlas->GetTextureWidth(), 256u);
    // The entry was taken before the growth and still has to fit: old glyphs keep both their
    // position and their texels in the larger texture.
    EXPECT_EQ(WrongTexels(*pAtlas, first, a), 0);
    EXPECT_EQ(WrongTexels(*pAtlas, pAtlas->GetChar(grower), reference.Glyph(grower)), 0);
    // Found again, not rendered again.
    const unsigned count = pAtlas->GetGlyphCount();
    EXPECT_EQ(pAtlas->GetChar(u'A').iTextureY, 0);
    EXPECT_EQ(pAtlas->GetGlyphCount(), count);
}

TEST_F(FntWrapFreeTypeGLTest, TheSpaceTakesNoRoomAndMeasuringTouchesNoDrawingState)
{
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    const CFntWrapGLFontAtlas::GlyphEntry space = m_pFont->GetAtlas(1)->GetChar(u' ');
    EXPECT_EQ(space.iWidth, 0);
    EXPECT_EQ(space.iHeight, 0);
    EXPECT_EQ(space.iAdvance, reference.Glyph(u' ').advance);
    EXPECT_EQ(space.iTextureX, 1);
    EXPECT_EQ(space.iTextureY, 0);
    // The row still has its full width: a glyph without a bitmap gets a nominal position but is
    // not charged the two spare columns.
    EXPECT_EQ(m_pFont->GetAtlas(1)->GetFreeWidth(), int(m_pFont->GetAtlas(1)->GetTextureWidth()));

    m_pFont->SetFontSpacing(2.0f);
    float width = 0, height = 0;
    m_pFont->GetTextSize(Qo_String("AV"), width, height);
    // The spacing of 2 follows each glyph, the last one included, so two letters add 4. Kerning
    // counts once, between A and V.
    EXPECT_EQ(width, float(reference.Glyph(u'A').advance + reference.Kerning(u'A', u'V') +
                           reference.Glyph(u'V').advance + 4));
    EXPECT_EQ(height, float(reference.Ascent() - reference.Descent()));
    float size[2] = {0, 0};
    m_pFont->GetCharMetrics('g', size);
    EXPECT_EQ(size[0], float(reference.Glyph(u'g').width));
    EXPECT_EQ(size[1], float(reference.Glyph(u'g').height));
    // Only targetCalls has to be empty. Measuring may still store new glyphs, which shows up in
    // textureCalls.
    EXPECT_TRUE(m_pTarget->targetCalls.empty());
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    m_pFont->Text(0, 0, Qo_String("AV"));
    // One sequence serves both letters, so the text is drawn as a whole and not glyph by glyph.
    // The states are set before the push, and the pop restores the translation.
    const std::vector<std::string> drawing = {"SetAttributeArrays", "SetTextureActive", "SetMixWithColor",
                                              "BindVertexBuffer",   "PushMatrix",       "Translate",
                                              "PopMatrix"};
    EXPECT_EQ(m_pTarget->targetCalls, drawing);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(FntWrapFreeTypeGLTest, WhiteTextOnBlackShowsTheCoverageFreeTypeRenders)
{
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    // The distance from the top of the line to the baseline; Text takes the top, whereas a glyph's
    // top is measured from the baseline.
    const int A = reference.Ascent();
    const std::u16string text = u"Ta g";

    struct Case
    {
        int rotation;
        float x;
        float y;
    };
    // At a fractional place the glyphs land on the whole pixels the player's
    // renderer puts them on.
    const Case cases[] = {{0, 10, 20}, {1, 120, 4}, {0, 10.7f, 20.6f}, {1, 120.5f, 4.5f}};
    // The fractional cases give the same expected image as cutting the fraction off: 10.7 and 20.6
    // become 10 and 20. Rounding to the nearest pixel would shift the text by one.
    for (const Case& c : cases)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        Frame expected;
        int pen = 0;
        for (size_t i = 0; i < text.size(); ++i)
        {
            // Kerning belongs to a pair, so the first glyph has none.
            if (i > 0)
                pen += reference.Kerning(text[i - 1], text[i]);
            const ReferenceGlyph glyph = reference.Glyph(text[i]);
            for (int j = 0; j < glyph.height; ++j)
                for (int k = 0; k < glyph.width; ++k)
                {
                    // Rotation 1 turns the glyph a quarter clockwise and runs
                    // downwards from (x, y).
                    const int x = c.rotation == 0 ? int(c.x) + pen + glyph.left + k
                                                  : int(c.x) - (A - glyph.top) - 1 - j;
                    const int y = c.rotation == 0 ? int(c.y) + A - glyph.top + j : int(c.y) + pen + k;
                    // White blended over black by the coverage leaves the coverage itself as the
                    // grey value, so it can be compared with the screen directly. At x = 120 the
                    // rotated line begins at column 119 and extends to the left.
                    expected.At(x, y) = glyph.At(j, k);
                }
            pen += glyph.advance;
        }

        m_pFont->m_iTextRotation = c.rotation;
        m_pFont->Text(c.x, c.y, Qo_String(text.c_str()));
        // The rotation stays in the font back end after a call, so it is put back for whatever is
        // drawn next.
        m_pFont->m_iTextRotation = 0;
        const Frame actual = ReadScreen();
        EXPECT_EQ(WrongPixels(actual, expected), 0) << "rotation " << c.rotation << " at " << c.x << "," << c.y;
        // Two black images would match as well; this makes sure that text was really drawn.
        int lit = 0;
        for (int value : actual.pixels)
            lit += value > 0;
        EXPECT_GT(lit, 50) << "rotation " << c.rotation;
    }
}

TEST_F(FntWrapFreeTypeGLTest, EveryTextureOfTheAtlasIsMadeBoundAndDeletedThroughTheGraphicsBackEnd)
{
    // A caching back end skips a binding it believes is there: the binding
    // OpenGL holds must always be the one the target was told of.
    auto bound = [] {
        // Asks OpenGL itself, while boundTexture holds what the target was told. A binding made
        // past the target makes the two differ.
        GLint texture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        return GLuint(texture);
    };
    auto called = [this](const std::string& call) {
        return std::find(m_pTarget->textureCalls.begin(), m_pTarget->textureCalls.end(), call) !=
               m_pTarget->textureCalls.end();
    };
    // A 256 x 64 texture that the glyphs of a few rows outgrow.
    TempResourceFolder folder;
    CFntWrapGLFontAtlas* pAtlas = SelectBoxedFont(folder);
    ASSERT_NE(pAtlas, nullptr);
    const GLuint first = pAtlas->GetTexture();
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(called("GenTexture " + std::to_string(first)));
    EXPECT_EQ(bound(), m_pTarget->boundTexture) << "after the atlas was made";

    // A text with new glyphs, drawn after another texture was bound through
    // the target: the glyphs are stored and the atlas drawn through it.
    GLuint other = 0;
    glGenTextures(1, &other);
    m_pTarget->BindTexture(other);
    m_pTarget->textureCalls.clear();
    m_pFont->Text(0, 0, Qo_String("Tag"));
    EXPECT_EQ(bound(), m_pTarget->boundTexture) << "after drawing";
    ASSERT_FALSE(m_pTarget->textureCalls.empty());
    // Storing the new glyphs may bind textures too, but the last binding before the drawing has to
    // be the atlas texture.
    EXPECT_EQ(m_pTarget->textureCalls.back(), "BindTexture " + std::to_string(pAtlas->GetTexture()));

    // Growing replaces the texture: the old one goes through the target.
    for (char16_t c = u'A'; c < 0x300 && pAtlas->GetTextureHeight() == 64; ++c)
        pAtlas->GetChar(c);
    // Makes sure the loop ended because the texture grew and not because the characters ran out;
    // otherwise the checks below would prove nothing.
    ASSERT_NE(pAtlas->GetTextureHeight(), 64u) << "no glyph filled the texture";
    const GLuint grown = pAtlas->GetTexture();
    EXPECT_NE(grown, first);
    EXPECT_TRUE(called("DeleteTexture " + std::to_string(first)));
    EXPECT_EQ(bound(), m_pTarget->boundTexture) << "after growing";

    m_pFont->UnloadFont(1);
    // The unload has to delete the texture the atlas grew into, not the one it started with.
    EXPECT_TRUE(called("DeleteTexture " + std::to_string(grown)));
    EXPECT_EQ(bound(), m_pTarget->boundTexture) << "after unloading";
    // Generated directly and so deleted directly, after the last comparison of the bindings, since
    // deleting can change the binding.
    glDeleteTextures(1, &other);
}

TEST_F(FntWrapFreeTypeGLTest, AGlyphThatCannotBeRenderedIsKeptEmptyAndLoggedOnce)
{
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    TempResourceFolder folder;
    folder.Write("Broken.ttf", WithBrokenGlyph(ReadFileBytes(DEJAVU_SANS), FT_Get_Char_Index(reference.Face(), u'B')));
    Register(1, "Broken.ttf", 20);
    m_pFont->SetFont(1);
    float width = 0, height = 0;
    // Three rounds of drawing and measuring ask for B six times. A single error line shows that
    // the failed glyph is remembered and not tried again.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NO_THROW(m_pFont->Text(0, 0, Qo_String("HBI")));
        EXPECT_NO_THROW(m_pFont->GetTextSize(Qo_String("HBI"), width, height));
    }
    EXPECT_EQ(LinesWith("ERROR: CFntWrapFreeTypeGLFontAtlas::AddChar: FT_Load_Char failed!\n"), 1u);
    const CFntWrapGLFontAtlas::GlyphEntry broken = m_pFont->GetAtlas(1)->GetChar(u'B');
    EXPECT_EQ(broken.iCode, int(u'B'));
    EXPECT_EQ(broken.iWidth, 0);
    EXPECT_EQ(broken.iAdvance, 0);
    EXPECT_EQ(width, float(reference.Glyph(u'H').advance + reference.Glyph(u'I').advance));
}

TEST_F(FntWrapFreeTypeGLTest, AFontFileThatCannotBeOpenedLeavesAnAtlasWithoutFace)
{
    Register(1, "/nonexistent/Missing.ttf", 20);
    // An atlas object exists although the file does not, but without a face or texture, so code
    // that uses an atlas has to check its face as well.
    ASSERT_NE(m_pFont->GetAtlas(1), nullptr);
    EXPECT_EQ(m_pFont->GetAtlas(1)->GetFace(), nullptr);
    EXPECT_EQ(m_pFont->GetAtlas(1)->GetTexture(), 0u);
    m_pFont->SetFont(1);
    // Starting from -1 shows that GetTextSize writes zeros and does not just leave its arguments
    // alone.
    float width = -1, height = -1;
    m_pFont->GetTextSize(Qo_String("Text"), width, height);
    EXPECT_EQ(width, 0.0f);
    EXPECT_EQ(height, 0.0f);
    EXPECT_EQ(m_pFont->GetFontAscent(), 0);
    m_pFont->Text(0, 0, Qo_String("Text"));
    // Without a face the text is given up before any drawing state is touched.
    EXPECT_TRUE(m_pTarget->targetCalls.empty());
}

} // namespace
