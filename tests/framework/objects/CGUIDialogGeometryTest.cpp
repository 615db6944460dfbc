#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CGUICompositeObject.h"
#include "CGUIFactoryManagerTestSupport.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterReposition.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"

namespace
{

// Marker values the dialogs are written with; a case replaces some of them
// in the stream with values that are not finite.
constexpr float ROOT_WIDTH = 300.0f;
constexpr float CHILD_WIDTH = 111.0f;
constexpr float GAP = 7.0f;
constexpr float BORDER = 5.0f;
// The stacked group's width before any layout.
constexpr float WRITTEN_WIDTH = 50.0f;

// Replaces the one text "<tag>marker</tag>" that the XML writer wrote.
void PatchXml(std::string& text, const char* tag, float marker, const char* value)
{
    const std::string written = std::string("<") + tag + ">" + std::to_string(marker) + "</" + tag + ">";
    const size_t at = text.find(written);
    ASSERT_NE(at, std::string::npos) << written;
    ASSERT_EQ(text.find(written, at + 1), std::string::npos) << written;
    text.replace(at, written.size(), std::string("<") + tag + ">" + value + "</" + tag + ">");
}

// Replaces the marker's big-endian bytes, which the binary writer wrote once.
void PatchBinary(std::string& bytes, float marker, float value)
{
    const auto bigEndian = [](float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof(bits));
        return std::string{static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                           static_cast<char>(bits)};
    };
    const std::string written = bigEndian(marker);
    const size_t at = bytes.find(written);
    ASSERT_NE(at, std::string::npos) << marker;
    ASSERT_EQ(bytes.find(written, at + 1), std::string::npos) << marker;
    bytes.replace(at, written.size(), bigEndian(value));
}

// Dialog streams written by the project's writers, patched, then read back
// through the factory manager with the standard factory.
class DialogGeometryTest : public FactoryManagerTestBase
{
protected:
    DialogGeometryTest() { m_pManager->AddFactory(new CGUIStandardFactory(), true); }

    template <class TWriter>
    static std::string Write(CGUIObject& dialog)
    {
        return WriteDialogFile<TWriter>(dialog);
    }

    template <class TReader>
    std::unique_ptr<CGUIObject> Read(const std::string& bytes)
    {
        return ReadDialogFile<TReader>(*m_pManager, bytes);
    }

    // A marker value of a dialog and what replaces it: the float in the
    // binary form, the text of its tag in the XML form.
    struct Patch_t
    {
        const char* tag;
        float marker;
        float value;
        const char* text;
    };

    // The dialog written in the binary or the XML form, patched and read back.
    std::unique_ptr<CGUIObject> ReadPatched(CGUIObject& dialog, bool binary, const std::vector<Patch_t>& patches)
    {
        if (binary)
        {
            std::string bytes = Write<CGUIStreamWriterBinary>(dialog);
            for (const Patch_t& patch : patches)
                PatchBinary(bytes, patch.marker, patch.value);
            return Read<CGUIStreamReaderBinary>(bytes);
        }
        std::string text = Write<CGUIStreamWriterXML>(dialog);
        for (const Patch_t& patch : patches)
            PatchXml(text, patch.tag, patch.marker, patch.text);
        return Read<CGUIStreamReaderXML>(text);
    }

    // A dialog whose one child is centred in it by the align-to-parent
    // layouter.
    static std::unique_ptr<CGUICompositeObject> AlignedDialog()
    {
        auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, ROOT_WIDTH, 200.0f, 1);
        auto* pChild = new CGUIObject(pDialog.get(), 10.0f, 20.0f, CHILD_WIDTH, 50.0f, 2);
        auto* pLayouter = new CGUILayouterAlignToParent(pChild);
        pLayouter->SetHorizontalAlignment(CGUILayouterAlignToParent::ALIGN_H_CENTER);
        pLayouter->SetVerticalAlignment(CGUILayouterAlignToParent::ALIGN_V_CENTER);
        pLayouter->DoLayout(CGUILayouter::REASON_ALL);
        return pDialog;
    }

    // A dialog whose group the reposition layouter resizes to its stacked
    // children when it is read. It is written before any layout, so that no
    // position equals the marker values.
    static std::unique_ptr<CGUICompositeObject> StackedDialog()
    {
        auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, ROOT_WIDTH, 200.0f, 1);
        auto* pGroup = new CGUICompositeObject(pDialog.get(), 0.0f, 0.0f, WRITTEN_WIDTH, 50.0f, 2);
        new CGUIObject(pGroup, 0.0f, 0.0f, CHILD_WIDTH, 10.0f, 3);
        new CGUIObject(pGroup, 0.0f, 0.0f, 20.0f, 10.0f, 4);
        auto* pLayouter = new CGUILayouterReposition(nullptr, CGUILayoutUtils::REPOSITION_ALIGN_LEFT, GAP, false);
        pLayouter->SetBorderSpace(BORDER);
        pLayouter->SetResizeObject(true);
        pLayouter->SetAssociatedObject(pGroup);
        return pDialog;
    }
};

bool IsFinite(const CGUIObject& object)
{
    return std::isfinite(object.GetXPos()) && std::isfinite(object.GetYPos()) && std::isfinite(object.GetWidth()) &&
           std::isfinite(object.GetHeight());
}

CGUIObject* Child(CGUIObject& parent, unsigned index)
{
    auto* pNode = static_cast<CGUICompositeObject&>(parent).GetChildList().GetFirstNode();
    for (unsigned i = 0; i < index && pNode != nullptr; ++i)
        pNode = pNode->m_pNext;
    return pNode != nullptr ? pNode->m_Element : nullptr;
}

// An infinite parent and child width once made the centring produce NaN;
// every NaN counted as a change, so layouter and setter called each other
// until the stack ran out. A value that is not finite now keeps the object's
// value before the read, and the layout ends.
TEST_F(DialogGeometryTest, TheAlignToParentLayouterEndsOnNonFiniteGeometry)
{
    // Binary cases patch the float values, XML cases the texts.
    struct Case
    {
        const char* name;
        bool binary;
        float rootWidth;
        float childWidth;
        const char* rootText;
        const char* childText;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"binary, NaN child width", true, ROOT_WIDTH, nan, nullptr, nullptr},
        {"binary, infinite widths", true, inf, inf, nullptr, nullptr},
        {"binary, NaN parent width", true, nan, CHILD_WIDTH, nullptr, nullptr},
        {"XML, widths beyond the float range", false, 0, 0, "1e39", "1e39"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUICompositeObject> pSource = AlignedDialog();
        std::unique_ptr<CGUIObject> pDialog = ReadPatched(
            *pSource, c.binary,
            {{"Width", ROOT_WIDTH, c.rootWidth, c.rootText}, {"Width", CHILD_WIDTH, c.childWidth, c.childText}});
        ASSERT_NE(pDialog, nullptr) << c.name;
        CGUIObject* pChild = Child(*pDialog, 0);
        ASSERT_NE(pChild, nullptr) << c.name;
        EXPECT_TRUE(IsFinite(*pDialog)) << c.name;
        EXPECT_TRUE(IsFinite(*pChild)) << c.name;
        // Centred by the layouter's formula over the widths that were kept.
        EXPECT_EQ(pChild->GetXPos(), pDialog->GetWidth() * 0.5f - pChild->GetWidth() * 0.5f) << c.name;
        EXPECT_EQ(pChild->GetYPos(), 200.0f * 0.5f - 50.0f * 0.5f) << c.name;
    }
}

// A gap or border that is not finite once gave the resized group a NaN width,
// which restarted the layout at every setting.
TEST_F(DialogGeometryTest, TheResizingRepositionLayouterEndsOnNonFiniteSpacing)
{
    // Binary cases patch the float values, XML cases the texts. The group is
    // laid out as each child joins it; it keeps the last width that was
    // finite, or else the one it was written with.
    struct Case
    {
        const char* name;
        bool binary;
        float gap;
        float border;
        const char* gapText;
        const char* borderText;
        float expectedWidth;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        // The first child alone needs no gap: 2 x border + its width.
        {"binary, NaN gap", true, nan, BORDER, nullptr, nullptr, 2 * BORDER + CHILD_WIDTH},
        {"binary, NaN border", true, GAP, nan, nullptr, nullptr, WRITTEN_WIDTH},
        {"binary, gap and border of opposite infinities", true, inf, -inf, nullptr, nullptr, WRITTEN_WIDTH},
        {"XML, gap and border beyond the float range", false, 0, 0, "1e39", "-1e39", WRITTEN_WIDTH},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUICompositeObject> pSource = StackedDialog();
        std::unique_ptr<CGUIObject> pDialog = ReadPatched(
            *pSource, c.binary,
            {{"GapBetweenChildren", GAP, c.gap, c.gapText}, {"BorderSpace", BORDER, c.border, c.borderText}});
        ASSERT_NE(pDialog, nullptr) << c.name;
        CGUIObject* pGroup = Child(*pDialog, 0);
        ASSERT_NE(pGroup, nullptr) << c.name;
        EXPECT_TRUE(IsFinite(*pGroup)) << c.name;
        EXPECT_EQ(pGroup->GetWidth(), c.expectedWidth) << c.name;
        for (unsigned i = 0; i < 2; ++i)
        {
            ASSERT_NE(Child(*pGroup, i), nullptr) << c.name;
            EXPECT_TRUE(IsFinite(*Child(*pGroup, i))) << c.name << " child " << i;
        }
    }
}

} // namespace
