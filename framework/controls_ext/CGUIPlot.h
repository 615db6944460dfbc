#ifndef CGUIPLOT_H
#define CGUIPLOT_H

#include "CGUIAxisLabels.h"
#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"
#include "CGUIRequestedFont.h"

#include <vector>

// A strip chart: up to ten data sources, each a ring buffer of samples. A
// refresh timer moves every buffer on by one sample per tick; the newest
// samples are drawn as lines from left to right over a zero line, beside a
// value axis with labels. When interactive, a drag shifts the zero line up
// or down and a double-click puts it back.
class CGUIPlot : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        AXIS_COLOR = 0,
        // Source i at the first plus i.
        FIRST_LINE_COLOR = 10
    };
    static constexpr unsigned MAX_SOURCES = 10;
    // The largest buffer a stream may ask for, in samples per source.
    static constexpr Qo_UInt32 MAX_STREAMED_BUFFER_SIZE = 1u << 20;

    // For streaming.
    CGUIPlot();
    CGUIPlot(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
             const float& fHeight, const ObjectHandle_t& objectID);
    // Leaves the timer, frees the font and clears the line colours.
    ~CGUIPlot() override;

    // Version 1.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Puts the zero line back when interactive.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // Shifts the zero line when interactive.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    bool DoDraw() override;
    // One tick: every source moves on to its next sample, which starts as a
    // copy of the one before or as 0.
    void DoAnimate(const float& fFactor) override;

    // Samples per source, 0 taken as 1; a change zeroes every buffer and
    // starts writing at sample 0 again.
    void SetBufferSize(Qo_UInt32 uiSize);
    Qo_UInt32 GetBufferSize() const { return m_uiBufferSize; }
    // Writes the sample at the write index of the source; other sources are
    // ignored.
    void SetCurrentSample(unsigned uiSource, float fValue);
    float GetSample(unsigned uiSource, Qo_UInt32 uiIndex) const;
    Qo_UInt32 GetWriteIndex() const { return m_uiWriteIndex; }
    Qo_UInt32 GetVisibleCount() const { return m_uiVisibleCount; }
    unsigned GetSourceCount() const { return static_cast<unsigned>(m_Sources.size()); }
    // Pixels per sample (at least 1) and data units per pixel.
    void SetScaling(float fScalingX, float fScalingY);
    void SetPadding(float fPaddingX, float fPaddingY);
    void SetLabelSpacing(Qo_UInt32 uiSpacing);
    void SetRetainValues(bool bRetain) { m_bRetainValues = bRetain; }
    void SetInteractive(bool bInteractive) { m_bInteractive = bInteractive; }
    void SetFont(FontResource_t id);
    float GetOffset() const { return m_fOffset; }
    bool GetAutomaticRefresh() const { return m_bAutomaticRefresh; }
    Qo_UInt32 GetRefreshInterval() const { return m_uiRefreshInterval; }

private:
    void InitPlot();
    void ResizeSources(unsigned uiCount);
    void UpdateVisibleCount();
    void DeriveLabels();
    void StartRefresh();
    void DrawAxes();
    void DrawSamples(unsigned uiSource);

    std::vector<std::vector<float>> m_Sources;
    Qo_UInt32 m_uiBufferSize;
    Qo_UInt32 m_uiVisibleCount;
    Qo_UInt32 m_uiWriteIndex;
    bool m_bAutomaticRefresh;
    Qo_UInt32 m_uiRefreshInterval;
    bool m_bRetainValues;
    float m_fScalingX;
    float m_fScalingY;
    float m_fOffset;
    float m_fPaddingX;
    float m_fPaddingY;
    Qo_UInt32 m_uiLabelSpacing;
    CGUIRequestedFont m_Font;
    float m_fAxisLineWidth;
    float m_fDrawLineWidth;
    Qo_UInt32 m_uiLineColors;
    bool m_bInteractive;
    CGUIAxisLabels m_Labels;
};

#endif // CGUIPLOT_H
