// Writes the seed corpora of the fuzz targets into the folder given (tests/fuzz/corpus, through
// scripts/fuzz.sh seeds): dialogs and resource lists with the project's stream writers, the renderer's
// and the framework's own image formats, sound and language files by their layouts, Photoshop
// documents with the tests' own writer, and copies of the small image and video files of the decoder
// tests. Every seed is small, so that replaying a corpus takes no time.

#include "CGUIBaseMessageBox.h"
#include "CGUICenterFocusContainer.h"
#include "CGUIChart.h"
#include "CGUIComponentRegistry.h"
#include "CGUIValue.h"
#include "CGUICompositeObject.h"
#include "CGUIFactoryManager.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUILayoutUtils.h"
#include "CGUILoadDialogCmd.h"
#include "CGUIFragmentContainer.h"
#include "CGUIGraph.h"
#include "CGUILayerContainer.h"
#include "CGUIObject.h"
#include "CGUIOnscreenKeyboardLayout.h"
#include "CGUIPlot.h"
#include "CGUIProgressBar.h"
#include "CGUIQuitCmd.h"
#include "CGUIResourceManager.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITouchScrollView.h"
#include "CGUIToggleBehaviour.h"
#include "CGUIVideo.h"
#include "CGUIWheel.h"
#include "CGUIWheelContainer.h"
#include "FontConverterRuneSet.h"
#include "NSmartPtrSharedPtr.h"
#include "NestedStreamText.h"
#include "NStartup.h"
#include "Qo_MemoryFile.h"
#include "Qo_String.h"

#include "ImageFileBuilder.h"
#include "PsdFileBuilder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// Replaces the file with exactly these bytes. Its folder has to be there already: the stream
// creates a file but no folder, which is why main makes the target folders before it writes a
// seed.
void WriteFile(const fs::path& path, const Bytes& bytes)
{
    // Binary mode keeps a line feed a single byte on platforms that would translate it, so seeds
    // that differ in their line ends stay different.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Hands the characters over as raw bytes through WriteFile, with no terminating null and no change
// of encoding, so a byte order mark or UTF-8 text in a literal arrives as it was spelled.
void WriteText(const fs::path& path, const std::string& text)
{
    WriteFile(path, Bytes(text.begin(), text.end()));
}

// Copies files named relative to the test data folder into the corpus folder under their bare file
// names: renderer/tga32.tga becomes tga32.tga. Two names for one folder must therefore not end in
// the same file name, or the later copy replaces the earlier one.
void CopyTestData(const fs::path& folder, std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        const fs::path source = fs::path(VELTRA_TEST_DATA_DIR) / name;
        // Overwriting lets the program run again over an existing corpus; without the option
        // copy_file throws when the target exists. It throws for a missing source either way, so a
        // lost test file stops the run instead of thinning out the corpus.
        fs::copy_file(source, folder / source.filename(), fs::copy_options::overwrite_existing);
    }
}

// --- streams through the project's writers ---------------------------------------------------------

// A memory file that remembers how far it was written: writing a dialog rewinds the file at its end.
class SeedFile : public Qo_MemoryFile
{
public:
    // The base class gets the bare address and size of the buffer, and m_Buffer refers to the same
    // vector. The vector therefore has to outlive the file and must not be resized while the file
    // is in use.
    explicit SeedFile(std::vector<char>& buffer)
        : Qo_MemoryFile(buffer.data(), static_cast<unsigned>(buffer.size()), Qo_File::MODE_WRITE), m_Buffer(buffer)
    {
    }
    // Like the two overrides below, lets the base class write first and then passes its result
    // through Note, so that the position Note reads already counts the new bytes.
    unsigned Write(const void* pBuffer, unsigned count) override { return Note(Qo_MemoryFile::Write(pBuffer, count)); }
    unsigned Write16(const Qo_UInt16* pValues, unsigned count) override
    {
        return Note(Qo_MemoryFile::Write16(pValues, count));
    }
    unsigned Write32(const Qo_UInt32* pValues, unsigned count) override
    {
        return Note(Qo_MemoryFile::Write32(pValues, count));
    }
    // Copies the bytes up to the furthest position only: the rest of the buffer is no part of the
    // seed.
    Bytes Written() const { return Bytes(m_Buffer.begin(), m_Buffer.begin() + m_uiEnd); }

private:
    // Raises the end to the position after a write but never lowers it. After 100 bytes, a rewind
    // and 4 more bytes at the start, the position is 4 and the end stays at 100. The result of the
    // write goes back to the caller unchanged.
    unsigned Note(unsigned result)
    {
        m_uiEnd = std::max(m_uiEnd, GetCurrentPos());
        return result;
    }

    std::vector<char>& m_Buffer;
    // Offset just past the furthest byte written, 0 while nothing has been written.
    unsigned m_uiEnd = 0;
};

// What a new writer of the class wrote into a memory file through the given function.
template <class TWriter, class TWrite>
Bytes WriteStream(TWrite write)
{
    // The file knows only an address and a size and cannot enlarge the vector, so a seed has to
    // fit into these 65536 bytes.
    std::vector<char> buffer(1 << 16);
    SeedFile file(buffer);
    // Has to exist before the function runs, even for a function that ignores its writer argument,
    // as the one in DialogFile does: the form of the stream then depends on which writer was
    // created here.
    TWriter writer;
    write(writer, file);
    // The copy is taken while the writer is still alive, so a seed holds what the function wrote
    // and nothing that might follow when the writer is destroyed.
    return file.Written();
}

// A dialog with every layouter, a behaviour with a command and nested composites.
std::unique_ptr<CGUICompositeObject> SampleDialog()
{
    // Only the root is held by a smart pointer. The objects, layouters and behaviours below it are
    // handed on as raw pointers and are not deleted here; the other dialog functions work the same
    // way.
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);

    auto* pCentred = new CGUIObject(pDialog.get(), 0.0f, 0.0f, 40.0f, 20.0f, 2);
    auto* pAlign = new CGUILayouterAlignToParent(pCentred);
    pAlign->SetHorizontalAlignment(CGUILayouterAlignToParent::ALIGN_H_CENTER);
    pAlign->SetVerticalAlignment(CGUILayouterAlignToParent::ALIGN_V_BOTTOM);
    auto* pClick = new CGUISingleCmdBehaviour();
    pClick->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CGUILoadDialogCmd(Qo_String("Next"), 1, 0)), BT_CLICK);
    pCentred->SetBehaviour(pClick);

    auto* pAnchored = new CGUIObject(pDialog.get(), 10.0f, 10.0f, 50.0f, 30.0f, 3);
    (new CGUILayouterAnchor(pAnchored))->SetAnchors(true, true, true, false);
    auto* pQuit = new CGUISingleCmdBehaviour();
    pQuit->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()), BT_LONG_CLICK);
    pAnchored->SetBehaviour(pQuit);

    auto* pScaled = new CGUIObject(pDialog.get(), 0.0f, 0.0f, 10.0f, 10.0f, 4);
    // The constructor is told which object to lay out, so the pointer need not be kept. The grid
    // below is made without an object and gets its own through SetAssociatedObject.
    new CGUILayouterPercentage(pScaled, 10.0f, 20.0f, 50.0f, 25.0f);
    pScaled->SetBehaviour(new CGUIToggleBehaviour());

    auto* pGrid = new CGUICompositeObject(pDialog.get(), 0.0f, 100.0f, 100.0f, 60.0f, 5);
    for (ObjectHandle_t id : {51, 52, 53})
        new CGUIObject(pGrid, 0.0f, 0.0f, 20.0f, 20.0f, id);
    // Configured first, then tied to its object, then laid out, so that DoLayout works with the
    // finished settings. Three children in 2 by 2 cells leave one cell empty.
    auto* pCells = new CGUILayouterGrid();
    pCells->SetRow(2);
    pCells->SetColumn(2);
    pCells->SetMakeSameSize(true);
    pCells->SetAssociatedObject(pGrid);
    pCells->DoLayout(CGUILayouter::REASON_ALL);

    auto* pList = new CGUICompositeObject(pDialog.get(), 120.0f, 100.0f, 100.0f, 60.0f, 6);
    // This layouter is attached before its children exist, while LayoutsDialog attaches its lists
    // after the children.
    new CGUILayouterList(pList, CGUILayoutUtils::REPOSITION_ALIGN_TOP, false);
    for (ObjectHandle_t id : {61, 62})
        new CGUIObject(pList, 0.0f, 0.0f, 30.0f, 12.0f, id);

    auto* pStack = new CGUICompositeObject(pDialog.get(), 0.0f, 180.0f, 200.0f, 40.0f, 7);
    // Made without an object, so that the border space is set before the stack is associated. The
    // explicit DoLayout stands behind the loop, because only then are all three children there to
    // be placed.
    auto* pReposition = new CGUILayouterReposition(nullptr, CGUILayoutUtils::REPOSITION_ALIGN_LEFT, 4.0f, false);
    pReposition->SetBorderSpace(2.0f);
    pReposition->SetAssociatedObject(pStack);
    for (ObjectHandle_t id : {71, 72, 73})
        new CGUIObject(pStack, 0.0f, 0.0f, 25.0f, 25.0f, id);
    pReposition->DoLayout(CGUILayouter::REASON_ALL);
    return pDialog;
}

// A dialog whose composites lay out their children in both ways as they read them: once after the last one
// (plain children of a resizing stack, a list of anchored rows), and after each one (a list behind a hidden
// first child that a larger child follows, a resizing stack whose children follow its size).
std::unique_ptr<CGUICompositeObject> LayoutsDialog()
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);

    auto* pRows = new CGUICompositeObject(pDialog.get(), 0.0f, 0.0f, 100.0f, 60.0f, 2);
    // Three rows of height 20 fill the composite's height of 60 exactly. The list layouter is
    // attached only after the loop and so meets all of them at once.
    for (ObjectHandle_t id : {21, 22, 23})
    {
        auto* pRow = new CGUIObject(pRows, 0.0f, 0.0f, 80.0f, 20.0f, id);
        (new CGUILayouterAnchor(pRow))->SetAnchors(true, false, true, true);
    }
    new CGUILayouterList(pRows, CGUILayoutUtils::LIST_ALIGN_VERTICAL, false);

    auto* pHidden = new CGUICompositeObject(pDialog.get(), 100.0f, 0.0f, 60.0f, 40.0f, 3);
    new CGUIObject(pHidden, 0.0f, 0.0f, 10.0f, 10.0f, 31);
    // Object 31 is child 0, being the first one added. It is hidden before the list layouter is
    // attached below.
    pHidden->GetChild(0)->SetInvisible(true);
    // At 80 by 50 this child is larger than the hidden one before it and larger than its parent,
    // which is 60 by 40.
    new CGUIObject(pHidden, 0.0f, 0.0f, 80.0f, 50.0f, 32);
    new CGUIObject(pHidden, 0.0f, 0.0f, 20.0f, 10.0f, 33);
    new CGUILayouterList(pHidden, CGUILayoutUtils::LIST_ALIGN_VERTICAL, false);

    // Both passes build the same stack; they differ in place, ids and anchors. The first gives
    // object 4 with the children 41 to 43, the second object 5 with the children 51 to 53, and
    // only those of the second get anchor layouters.
    for (bool bFollowing : {false, true})
    {
        auto* pStack = new CGUICompositeObject(pDialog.get(), bFollowing ? 200.0f : 0.0f, 100.0f, 100.0f, 40.0f,
                                               bFollowing ? 5 : 4);
        for (ObjectHandle_t id : {1, 2, 3})
        {
            auto* pChild = new CGUIObject(pStack, 0.0f, 0.0f, 20.0f, 15.0f, (bFollowing ? 50 : 40) + id);
            if (bFollowing)
                (new CGUILayouterAnchor(pChild))->SetAnchors(true, true, false, false);
        }
        auto* pReposition = new CGUILayouterReposition(nullptr, CGUILayoutUtils::REPOSITION_ALIGN_TOP, 2.0f, false);
        pReposition->SetBorderSpace(3.0f);
        pReposition->SetAssociatedObject(pStack);
        // Comes last, after the border space, the association and the third child, so that the
        // positions are worked out from the complete stack.
        pReposition->DoLayout(CGUILayouter::REASON_ALL);
    }
    return pDialog;
}

// A dialog of extended controls: an activity bar and a tab container with two pages.
std::unique_ptr<CGUICompositeObject> ExtendedControlsDialog()
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    auto* pBar = new CGUIProgressBar(pDialog.get(), 10.0f, 10.0f, 100.0f, 12.0f, 0, 0, 2);
    pBar->SetLoopMode(CGUIProgressBar::LM_REVERTLOOP_MODE);
    pBar->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
    auto* pTabs = new CGUITabContainer(pDialog.get(), 10.0f, 40.0f, 300.0f, 150.0f, 3);
    pTabs->AddTab(new CGUITabItem(0.0f, 0.0f, 10.0f, 10.0f, Qo_String("First"), 4));
    pTabs->AddTab(new CGUITabItem(0.0f, 0.0f, 10.0f, 10.0f, 0, 5));
    return pDialog;
}

// A dialog of the data controls: a bar chart, a graph on logarithmic axes and a plot of two sources.
std::unique_ptr<CGUICompositeObject> DataControlsDialog()
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    auto* pChart = new CGUIChart(pDialog.get(), 0.0f, 0.0f, 160.0f, 120.0f, 2);
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_BARS);
    pChart->SetRanges(0.0f, 8.0f, -10.0f, 10.0f);
    auto* pGraph = new CGUIGraph(pDialog.get(), 160.0f, 0.0f, 160.0f, 120.0f, 3);
    pGraph->SetAxis(CGUIGraph::Y_AXIS, CGUIGraph::AXIS_LOGARITHMIC, 0.01f, 20, 10);
    auto* pPlot = new CGUIPlot(pDialog.get(), 0.0f, 120.0f, 320.0f, 120.0f, 4);
    pPlot->SetBufferSize(20);
    pPlot->SetScaling(5.0f, 0.1f);
    return pDialog;
}

// A dialog of the containers: a snapping touch scroll view with two items, a
// centre-focus container, a layer container and a fragment container.
std::unique_ptr<CGUICompositeObject> ContainerControlsDialog()
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    auto* pView = new CGUITouchScrollView(pDialog.get(), 0.0f, 0.0f, 160.0f, 100.0f, 2);
    pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    pView->SetTargetPosition(80.0f);
    pView->SetKineticScrolling(true, false);
    pView->SetBounceBackFactor(0.5f);
    // The id also gives the place: (21 - 21) * 120 = 0 and (22 - 21) * 120 = 120. Together the
    // items are 240 wide in a view of 160, so there is something to scroll. They are made without
    // a parent and join the view through AddObject.
    for (ObjectHandle_t id : {21, 22})
        pView->AddObject(new CGUIObject(nullptr, (id - 21) * 120.0f, 0.0f, 120.0f, 50.0f, id));
    auto* pSheet = new CGUICenterFocusContainer(pDialog.get(), 160.0f, 0.0f, 300.0f, 100.0f, 80.0f, 50.0f, 3);
    new CGUIObject(pSheet, 0.0f, 0.0f, 40.0f, 40.0f, 31);
    auto* pLayer = new CGUILayerContainer(pDialog.get(), 0.0f, 120.0f, 100.0f, 100.0f, 4);
    pLayer->SetUserContent(true);
    pLayer->SetApplyClipping(true);
    auto* pFragment = new CGUIFragmentContainer(pDialog.get(), 160.0f, 120.0f, 100.0f, 100.0f, 5);
    pFragment->SetFragmentFileName(Qo_String("Fragment"));
    pFragment->SetAutoSize(true);
    return pDialog;
}

// A dialog of two wheels (a formatted range with ends and a vertical cyclic
// one), a wheel container with children of two sizes and a message box.
std::unique_ptr<CGUICompositeObject> WheelDialog()
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    auto* pRange = new CGUIWheel(pDialog.get(), 0.0f, 0.0f, 300.0f, 40.0f, 2);
    pRange->SetCyclic(false);
    pRange->SetRange(0, 59, 1);
    // Two digits filled up with "0" between "<" and ">" turn the value 7 into "<07>", the text
    // stored next as the focussed value. Format and stored text have to be changed together, or
    // the text matches no entry of the range 0 to 59. UpdateWheel follows once all of this is set.
    pRange->SetRangeFormat(2, Qo_String("0"), Qo_String("<"), Qo_String(">"));
    pRange->SetStoredFocussedValue(Qo_String("<07>"));
    pRange->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    pRange->UpdateWheel();
    auto* pVertical = new CGUIWheel(pDialog.get(), 0.0f, 60.0f, 100.0f, 100.0f, 3);
    pVertical->SetOrientation(CGUIWheel::VERTICAL);
    pVertical->SetAnimatedUpdate(true);
    auto* pContainer = new CGUIWheelContainer(pDialog.get(), 120.0f, 60.0f, 100.0f, 100.0f, 4);
    new CGUIObject(pContainer, 0.0f, 0.0f, 50.0f, 40.0f, 41);
    new CGUIObject(pContainer, 0.0f, 0.0f, 50.0f, 90.0f, 42);
    // Index 1 is the second child, object 42, so the call has to follow the creation of both. The
    // focussed child is the taller one, 90 against 40.
    pContainer->SetFocussedIndex(1);
    pDialog->AddObject(new CGUIBaseMessageBox());
    return pDialog;
}

// A dialog of two videos: one without a video that would play in a loop
// with its time bar, one naming a general resource that has no file.
std::unique_ptr<CGUICompositeObject> VideoDialog()
{
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1);
    auto* pLooping = new CGUIVideo(pDialog.get(), 0.0f, 0.0f, 160.0f, 120.0f);
    pLooping->SetStartFrame(3);
    pLooping->SetLoop(true);
    pLooping->SetShowTimeBar(true);
    pLooping->SetAutoStart(true);
    auto* pNamed = new CGUIVideo(pDialog.get(), 160.0f, 0.0f, 160.0f, 120.0f);
    pNamed->SetVideoID(5);
    return pDialog;
}

// Writes one dialog in the form of TWriter. The lambda does not pass the writer on, so the
// resource manager can learn the form only from the writer that WriteStream has just created. The
// dialog is borrowed and not used up: main writes the same one as XML and as binary.
template <class TWriter>
Bytes DialogFile(CGUIObject* pDialog)
{
    return WriteStream<TWriter>([pDialog](TWriter&, Qo_File& file) {
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->WriteDialogToStream(&file, pDialog);
    });
}

// Composites nested one level deeper than the factory manager reads: the whole dialog is refused.
template <class TWriter>
Bytes NestedTooDeepDialog()
{
    // One level more than the limit is the smallest depth that is refused. Taking it from
    // MaxNestingDepth keeps the seed right behind the edge when the limit is changed.
    const std::string text =
        NestedCompositesFile<TWriter, CGUICompositeObject>(CGUIFactoryManager::MaxNestingDepth + 1);
    return Bytes(text.begin(), text.end());
}

// A composite whose child count names three children where one follows.
template <class TWriter>
Bytes ChildCountBeyondTheChildren()
{
    CGUICompositeObject parent(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 5);
    auto* pChild = new CGUIObject(&parent, 0.0f, 0.0f, 10.0f, 10.0f, 6);
    // The child's bytes on their own serve as a search pattern for the binary form: where they
    // begin in the parent's block, the count has just ended.
    const std::string child = WrittenBlock<TWriter>(*pChild);
    std::string block = WrittenBlock<TWriter>(parent);
    const std::string xmlCount = "<ChildCount>1</";
    // The search runs from the front, so it meets the parent's own count before anything nested.
    // The binary form does not hold this text, and npos then leads to the other branch.
    const size_t at = block.find(xmlCount);
    // In the XML form the digit alone changes, so the block keeps its length. In the binary form
    // the byte before the child is overwritten, which turns 0, 0, 0, 1 into 0, 0, 0, 3; this
    // relies on the low byte of the count being stored last.
    if (at != std::string::npos)
        block.replace(at, xmlCount.size(), "<ChildCount>3</");
    else
        // The binary form: the count is the 32-bit word before the child's block.
        block[block.rfind(child) - 1] = 3;
    // The frame of the file is put around the block only now, so that the searches above saw
    // nothing but the composite itself.
    const std::string text = DialogFileAround<TWriter>(block);
    return Bytes(text.begin(), text.end());
}

// What varies between the entries of one list. The comment and, for fonts, the size and style are
// fixed in ResourceList and are the same for each entry.
struct ListEntry_t
{
    // Points at the caller's text and holds no copy, so the text has to last until ResourceList
    // returns. It is written as it stands, with slashes or backslashes, and no such file has to
    // exist.
    const char* path;
    bool bPermanent;
};

// A resource list as the export lays it out: group, file version, first ID, count, the entries.
template <class TWriter>
Bytes ResourceList(const char* kind, const char* entryTag, const char* firstTag, const char* countTag,
                   const char* pathTag, int32_t first, const std::vector<ListEntry_t>& entries)
{
    return WriteStream<TWriter>([&](TWriter& writer, Qo_File& file) {
        // The writer needs its file before the first tag. It is detached again at the end, after
        // the group's closing tag, so nothing may be written behind that call.
        writer.SetStreamingFile(&file);
        writer.WriteCommentTag(kind);
        writer.WriteStreamingFileHeader(1);
        writer.WriteInt(first, firstTag);
        // Taken from the vector, so that the count agrees with the entries that follow it.
        writer.WriteInt(static_cast<int32_t>(entries.size()), countTag);
        for (const ListEntry_t& entry : entries)
        {
            writer.WriteCommentTag(entryTag);
            writer.WriteString(Qo_String(entry.path), pathTag);
            // Only the font list has these two fields, and their place is between the path and the
            // permanent flag. The group's name decides, so a caller that spelled Fonts differently
            // would get a list without them.
            if (std::string(kind) == "Fonts")
            {
                writer.WriteInt(16, "FontSize");
                writer.WriteInt(1, "FontStyle");
            }
            writer.WriteBool(entry.bPermanent, "Permanent");
            writer.WriteString(Qo_String("a comment"), "Comment");
            // A closing tag is the opening one with a slash in front: Image is ended by /Image,
            // and the group Images below by /Images.
            writer.WriteCommentTag((std::string("/") + entryTag).c_str());
        }
        writer.WriteCommentTag((std::string("/") + kind).c_str());
        writer.SetStreamingFile(nullptr);
    });
}

// Writes four lists, for images, fonts, sounds and general resources, in the form of TWriter. The
// suffix only names the files and does not choose the form, so it has to fit the writer: ".xml"
// goes with CGUIStreamWriterXML and ".bin" with CGUIStreamWriterBinary.
template <class TWriter>
void WriteResourceLists(const fs::path& folder, const char* suffix)
{
    const std::string end = suffix;
    // The first ID is 766 and the count 2, so numbering does not start at 1 as it does for fonts
    // and sounds. The two entries differ in the direction of the slash and in the permanent flag.
    WriteFile(folder / ("images" + end),
              ResourceList<TWriter>("Images", "Image", "IDofFirstImage", "ImageCount", "ImagePath", 766,
                                    {{"images/a.png", false}, {"images\\b.bmp", true}}));
    WriteFile(folder / ("fonts" + end),
              ResourceList<TWriter>("Fonts", "Font", "IDofFirstFont", "FontCount", "FontPath", 1,
                                    {{"fonts/sans.ttf", true}}));
    WriteFile(folder / ("sounds" + end),
              ResourceList<TWriter>("Sounds", "Sound", "IDofFirstSound", "SoundCount", "SoundPath", 1,
                                    {{"sounds/click.wav", false}, {"sounds/beep.wav", false}}));
    WriteFile(folder / ("general_resources" + end),
              ResourceList<TWriter>("GeneralResources", "Resource", "IDofFirstResource", "ResourceCount",
                                    "ResourcePath", 14, {{"other/data.bin", false}}));
}

// --- files of fixed layouts --------------------------------------------------------------------

// The renderer's run-length file: header, colour table, run codes.
Bytes RendererRle(unsigned codeWidth, std::initializer_list<unsigned> codes)
{
    ImageFileBuilder file;
    // The text takes 8 bytes, the single bytes 8, the six words 24 and the two colours below 8: 8
    // + 8 + 24 + 8 = 48, the value of the last word and the offset at which the codes begin. A
    // change to one of these parts has to change the 48 too.
    file.Text("Pexl_RLE").U8({codeWidth, 1, 0, 0, 8, 8, 8, 8}).U32({3, 2, 2, 0, 0, 48});
    file.U32({0xFF112233u, 0x80445566u});
    for (unsigned code : codes)
    {
        // The width named in the header also sets the size of each code in the file: nine codes
        // take 18 bytes at width 16 and would take 9 at width 8.
        if (codeWidth == 16)
            file.U16({code});
        else
            file.U8({code});
    }
    return file.Bytes();
}

// The QUOR target's run-length file: header, colour table in palette mode, packets.
Bytes QuorRle(unsigned valueWidth, unsigned alpha, std::initializer_list<unsigned> colors,
              std::initializer_list<unsigned> packets)
{
    ImageFileBuilder file;
    // The last word is the length of the colour list, so an empty list gives 0 and no table, as
    // the seed with 32-bit values needs it.
    file.Text("QUOR_RLE").U8({1, valueWidth, alpha, 0}).U32({3, 2, static_cast<unsigned>(colors.size())});
    for (unsigned color : colors)
        file.U32({color});
    for (unsigned packet : packets)
        file.U8({packet});
    return file.Bytes();
}

// Builds a RIFF sound of 8000 frames a second. The body is put together first, because the RIFF
// chunk in front of it states its length. The samples come as finished bytes and should make up
// whole frames, which for stereo at 16 bits means a multiple of 4.
Bytes Wave(unsigned channels, unsigned bits, const Bytes& samples, bool extraChunk)
{
    // Bytes in one frame over all channels: 2 * 16 / 8 = 4 for stereo at 16 bits, which makes 8000
    // * 4 = 32000 bytes a second in the header, and 1 for mono at 8 bits.
    const unsigned blockAlign = channels * bits / 8;
    ImageFileBuilder body;
    body.Text("WAVE");
    // A chunk of odd length is followed by a filler byte that its size leaves out: the size says
    // 3, and the fourth byte, 0, is the filler. As the chunk stands before the format, a reader
    // has to step over it correctly to find the rest.
    if (extraChunk)
        body.Text("LIST").U32({3}).U8({1, 2, 3, 0});
    body.Text("fmt ").U32({16}).U16({1, channels}).U32({8000, 8000 * blockAlign}).U16({blockAlign, bits});
    body.Text("data").U32({static_cast<uint32_t>(samples.size())});
    Bytes bytes = body.Bytes();
    bytes.insert(bytes.end(), samples.begin(), samples.end());
    // The same filler for the samples. With the 3 bytes of mono8.wav the data chunk still says 3,
    // while the RIFF size counts the filler: 4 + 24 + 8 + 3 + 1 = 40.
    if (samples.size() % 2 != 0)
        bytes.push_back(0);
    ImageFileBuilder file;
    file.Text("RIFF").U32({static_cast<uint32_t>(bytes.size())});
    Bytes result = file.Bytes();
    result.insert(result.end(), bytes.begin(), bytes.end());
    return result;
}

// Fills the folder of the renderer's loader with images built value by value and with copies from
// the test data. In the built ones the pixel data has to match the size in the header, so the two
// are changed together: raw_grey_alpha.raw is 3 by 1 with two bytes a pixel and thus has 6 bytes.
void WriteRendererImages(const fs::path& folder)
{
    WriteFile(folder / "raw_argb32.raw",
              ImageFileBuilder().Text("RAW ").U32({2, 1, 0x4000003, 0}).U32({0xFF0000FF, 0x8000FF00}).Bytes());
    WriteFile(folder / "raw_grey_alpha.raw",
              ImageFileBuilder().Text("RAW ").U32({3, 1, 0x1000002, 0x1000000}).U8({255, 128, 0, 10, 20, 30}).Bytes());
    WriteFile(folder / "raw_4444.raw",
              ImageFileBuilder().Text("RAW ").U32({2, 1, 0x2000003, 0}).U16({0xF00F, 0x0FF0}).Bytes());
    WriteFile(folder / "zbm_alpha.zbm",
              ImageFileBuilder().Text("ZBM").U8({1}).U32({2, 1, 4, 2}).U16({0xF800, 0x001F}).U8({0x80, 0x40}).Bytes());
    // Pairs of a length and a colour index: 4 times index 1 and 2 times index 0 make the 3 * 2 = 6
    // pixels, and the first run goes over the end of the first row. The pair 0, 0 closes the data.
    WriteFile(folder / "rle8.rle", RendererRle(8, {4, 1, 2, 0, 0, 0}));
    // A length of 0 followed by a count announces single indices: 0, 3 brings 0, 1, 0 one by one,
    // and 3, 1 is a run of three times index 1. That makes 6 pixels again, before the closing 0,
    // 0.
    WriteFile(folder / "rle16_literal.rle", RendererRle(16, {0, 3, 0, 1, 0, 3, 1, 0, 0}));
    // The top bit of a packet's first byte marks a repeat, and the other bits hold the length less
    // one. So 0x82 repeats index 0 for 3 pixels, and 0x02 brings the 3 indices 1, 0, 1: one packet
    // for each row.
    WriteFile(folder / "quor_palette.rle", QuorRle(8, 1, {0xFF112233u, 0x80445566u}, {0x82, 0, 0x02, 1, 0, 1}));
    // 32-bit values: a repeat packet over the row's end, then a literal packet, each with its ARGB words.
    WriteFile(folder / "quor_argb.rle", QuorRle(32, 0, {}, {0x83, 0x33, 0x22, 0x11, 0xFF, 0x01, 0x66, 0x55, 0x44,
                                                             0xFF, 0x00, 0x00, 0x00, 0xFF}));
    CopyTestData(folder, {"renderer/png_rgba.png", "renderer/png_palette_trns.png", "renderer/png_grey1.png",
                          "renderer/png_interlaced.png", "renderer/jpeg_grey.jpg", "renderer/jpeg_truncated.jpg",
                          "renderer/bmp16.bmp", "renderer/bmp24_v5.bmp", "renderer/bmp32.bmp",
                          "renderer/tga8_mapped.tga", "renderer/tga24_top.tga", "renderer/tga32.tga"});
}

// The export's RuneSet fonts, written by its own converter: a small size and
// the printable ASCII codes, in both coverage depths.
void WriteRuneSetFonts(const fs::path& folder)
{
    // The output folder is static and not a setting of one converter. It has to be set before the
    // first Convert, and it is replaced after the loop so that it does not go on pointing into the
    // corpus.
    qev::ResourceConverter::SetOutputFolder(Qo_String(folder.string().c_str()));
    for (bool bA4 : {true, false})
    {
        qev::FontConverterRuneSet converter(bA4);
        converter.SetParameter(qev::ResourceConverter::PARAMETER_FONT_SIZE, CGUIValue(10));
        converter.SetParameter(qev::ResourceConverter::PARAMETER_CHARACTER_LIMIT, CGUIValue(128));
        Qo_String result;
        // The font is the one installed on the system under this path and no part of the test
        // data, so the seeds can differ between machines that have different versions of it.
        converter.Convert(result, Qo_String("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }
    qev::ResourceConverter::SetOutputFolder(Qo_String());
}

// Fills the folder of the framework's own loader. Its formats overlap with the renderer's, and
// zbm_alpha.zbm even has the same bytes in both folders, but the run-length files differ in their
// header bytes, so the seeds of one folder do not stand in for those of the other.
void WriteFrameworkImages(const fs::path& folder)
{
    WriteFile(folder / "zbm_alpha.zbm",
              ImageFileBuilder().Text("ZBM").U8({1}).U32({2, 1, 4, 2}).U16({0xF800, 0x001F}).U8({0x80, 0x40}).Bytes());
    WriteFile(folder / "raw_grey_alpha.raw",
              ImageFileBuilder().Text("RAW ").U32({2, 2, 0x1000002, 1}).U8({10, 20, 30, 40, 1, 2, 3, 4}).Bytes());
    // Two 16-bit pixels given as bytes with the low one first: 0x1F, 0xF8 is 0xF81F, and 0xE0,
    // 0x07 is 0x07E0.
    WriteFile(folder / "raw_565.raw",
              ImageFileBuilder().Text("RAW ").U32({2, 1, 0x2000000, 0}).U8({0x1F, 0xF8, 0xE0, 0x07}).Bytes());
    // Runs of 2 and 4 pixels fill the 3 by 2 image; the second run covers the last pixel of the
    // first row and the three of the next. Unlike the renderer's seeds, this one has no closing
    // pair of zeros, so the data ends with its last run.
    WriteFile(folder / "rle_pexl.rle", ImageFileBuilder()
                                           .Text("Pexl_RLE")
                                           .U8({8, 0, 1, 0, 8, 8, 8, 8})
                                           .U32({3, 2, 2, 0, 0, 0})
                                           .U32({0xFFFF0000u, 0x800000FFu})
                                           .U8({2, 0, 4, 1})
                                           .Bytes());
    // Five pixels in one row: 0x03 brings the four indices 0, 1, 1, 0, and 0x80 repeats index 1
    // once, the shortest repeat a packet can state.
    WriteFile(folder / "rle_quor_indices.rle", ImageFileBuilder()
                                                   .Text("QUOR_RLE")
                                                   .U8({0, 8, 0, 0})
                                                   .U32({5, 1, 2})
                                                   .U32({0xFFFF0000u, 0x800000FFu})
                                                   .U8({0x03, 0, 1, 1, 0, 0x80, 1})
                                                   .Bytes());
    // With 0 colours in the header there is no table, and the packets hold the colours themselves:
    // 0x83 repeats one word for 4 pixels, one more than a row has, and 0x01 brings 2 words of
    // their own, which completes the 6 pixels.
    WriteFile(folder / "rle_quor_words.rle", ImageFileBuilder()
                                                 .Text("QUOR_RLE")
                                                 .U8({0, 32, 0, 0})
                                                 .U32({3, 2, 0})
                                                 .U8({0x83})
                                                 .U32({0x800000FFu})
                                                 .U8({0x01})
                                                 .U32({0xFFFF0000u, 0x800000FFu})
                                                 .Bytes());
    // The view box of 16 by 8 shown at 8 by 4 halves each length, and the group's scale halves it
    // again, so the rectangle of 6 units comes out 1.5 pixels wide. The fill finds the gradient by
    // its id g, so both have to be renamed together. Colours appear as names, as short hex and as
    // rgb().
    WriteText(folder / "shapes.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\" viewBox=\"0 0 16 8\">"
              "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
              "<stop offset=\"1\" stop-color=\"#00f\" stop-opacity=\"0.5\"/></linearGradient></defs>"
              "<g transform=\"translate(1,1) scale(0.5)\"><rect width=\"6\" height=\"6\" fill=\"url(#g)\"/>"
              "<circle cx=\"12\" cy=\"4\" r=\"3\" stroke=\"green\" stroke-width=\"1\" fill=\"none\"/>"
              "<path d=\"M0 0 L4 4 Q6 0 8 4 C9 5 10 6 12 2 Z\" fill=\"rgb(10,20,30)\" opacity=\".7\"/>"
              "<polygon points=\"0,8 4,6 8,8\"/><ellipse cx=\"3\" cy=\"3\" rx=\"2\" ry=\"1\"/></g></svg>");
    CopyTestData(folder, {"graphics/bmp1_10x2.bmp", "graphics/bmp4_3x2.bmp", "graphics/bmp24_3x2.bmp",
                          "graphics/bmp32_3x2.bmp", "graphics/jpg_baseline_3x2.jpg", "graphics/jpg_progressive_3x2.jpg",
                          "graphics/png_interlaced_3x2.png", "graphics/png_palette_trns_3x2.png",
                          "graphics/png_grey_3x2.png", "graphics/webp_alpha_3x2.webp",
                          "graphics/webp_lossless_3x2.webp", "graphics/webp_lossy_3x2.webp"});
}

// The two sounds take opposite branches in Wave. Three bytes of mono need the filler but have no
// extra chunk; eight bytes of stereo at 16 bits, which are 2 frames of 4 bytes, need no filler but
// follow an extra chunk.
void WriteSounds(const fs::path& folder)
{
    WriteFile(folder / "mono8.wav", Wave(1, 8, {0x80, 0x90, 0xA0}, false));
    WriteFile(folder / "stereo16_list.wav", Wave(2, 16, {0, 1, 2, 3, 4, 5, 6, 7}, true));
}

// Writes one text a line in both styles of line end: CR LF behind a UTF-8 byte order mark and with
// an empty line at the end, and plain LF with the last text ended only by the end of the file.
void WriteLanguageFiles(const fs::path& folder)
{
    // The backslash and the n in the fourth text are two characters in the file and no line end.
    // The literal is split before the e because e is a hex digit: joined, it would be read as part
    // of the escape for 9F.
    WriteText(folder / "texts.lng", "\xEF\xBB\xBFOK\r\nCancel\r\nFile {1} of {2}\r\nLine\\nbreak\r\n"
                                     "gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\r\n\r\n");
    WriteText(folder / "no_last_line_end.lng", "first\nsecond\nthird");
}

// Keyboard layouts: one of every key type with sub-keys in both forms, and one of the older XML form.
void WriteKeyboardLayouts(const fs::path& folder)
{
    CGUIOnscreenKeyboardLayout layout;
    CGUIOnscreenKeyboardLayout::Page_t* pPage = layout.AddPage();
    pPage->type = CGUIOnscreenKeyboardLayout::PAGE_LOWER_CASE;
    CGUIOnscreenKeyboardLayout::Row_t* pRow = layout.AddRow(pPage);
    // Each key gets its type as its weight too. The codes run from 0x61 for type 1 to 0x67 for
    // type 7, except that type 2 gets 8.
    for (Qo_UInt32 type = 1; type <= 7; ++type)
    {
        CGUIOnscreenKeyboardLayout::Key_t* pKey = layout.AddKey(pRow);
        pKey->type = type;
        pKey->code = type == 2 ? 8 : 0x60 + type;
        pKey->weight = static_cast<Qo_UByte>(type);
    }
    // The row still belongs to the first page here, so the sub-keys hang on the key of type 1.
    // Their six codes run from 0xE0 to 0xE5. The pointer is only borrowed, as the row's list owns
    // its keys.
    CGUIOnscreenKeyboardLayout::Key_t* pKey = pRow->keys.front().get();
    for (Qo_UInt32 i = 0; i < 6; ++i)
        layout.AddSubKey(pKey)->code = 0xE0 + i;
    pPage = layout.AddPage();
    pPage->type = CGUIOnscreenKeyboardLayout::PAGE_UPPER_CASE;
    layout.AddKey(layout.AddRow(pPage))->code = 'A';
    // Generic, because the same lambda serves two writer classes. WriteToStream is given no
    // writer, so the one that WriteStream has just created needs its file before the call.
    const auto write = [&](auto& writer, Qo_File& file) {
        writer.SetStreamingFile(&file);
        layout.WriteToStream();
    };
    WriteFile(folder / "layout_version2.xml", WriteStream<CGUIStreamWriterXML>(write));
    WriteFile(folder / "layout_version2.bin", WriteStream<CGUIStreamWriterBinary>(write));
    std::string version1 = "<KeyboardLayout>\n<Version>1</Version>\n";
    // Each of the four passes adds a group of one row with two keys, a single character and a
    // named key such as Q and BACK. The count of 2 stands in the fixed text, so each string in
    // this list has to hold exactly two keys.
    for (const char* keys : {"<Char>Q</Char>\n<Char>BACK</Char>\n", "<Char>q</Char>\n<Char>ABC</Char>\n",
                             "<Char>1</Char>\n<Char>SPACE</Char>\n", "<Char>!</Char>\n<Char>ENTER</Char>\n"})
        version1 += std::string("<Group>\n<RowCount>1</RowCount>\n<Row>\n<RowWidth>0.8</RowWidth>\n"
                                "<CharCount>2</CharCount>\n") + keys + "</Row>\n</Group>\n";
    WriteText(folder / "layout_version1.xml", version1 + "</KeyboardLayout>\n");
}

} // namespace

// Photoshop documents of the tests' own writer: groups with Unicode names, the 16-bit layout.
void WritePsdDocuments(const fs::path& folder)
{
    PsdFileDocument_t groups;
    groups.width = 8;
    groups.height = 6;
    groups.imageResources = PsdImageResource(1005, "", PsdBytes_t(16, 0));
    PsdFileLayer_t group = PsdGroupLayer("Group", 1, 1, 1, 7, 5);
    // The length of 7 is given because the text ends in a null that belongs to the name block: six
    // characters and the null. Without the length the string would stop before the null.
    group.blocks.push_back(PsdUnicodeNameBlock(std::u16string(u"Caf\u00E9 \u20AC\0", 7)));
    PsdFileLayer_t hidden = PsdPixelLayer("hidden layer", 2, 1, 4, 3);
    // The layer is changed before the list below takes its copy; a change after that would not
    // reach the document.
    hidden.flags = 2;
    hidden.opacity = 128;
    hidden.blocks.push_back(PsdInfoBlock("lyid", {0, 0, 0, 5}));
    // Layers are listed from the bottom up, so a group's end comes before its content and the
    // group's own entry after it. The first end belongs to "Group" and the second to "nested".
    // Thus nested holds inner, Group holds nested and the hidden layer, and top lies above them
    // all.
    groups.layers = {PsdEndOfGroup(), PsdEndOfGroup(), PsdPixelLayer("inner", 3, 2, 5, 4), PsdGroupLayer("nested", 2),
                     hidden, group, PsdPixelLayer("top", 0, 0, 8, 6)};
    groups.bNegativeCount = true;
    WriteFile(folder / "writer_groups.psd", BuildPsdFile(groups));

    // Two top-level groups over a background layer, the document whose import made two dialogs that
    // a switch to the other one left unsaved work without a save.
    const auto small = [](const std::string& name, std::int32_t x, std::int32_t y) {
        // The layer spans 3 by 2 pixels, so each of its three channels needs 3 * 2 = 6 bytes.
        return PsdPixelLayer(name, x, y, x + 3, y + 2,
                             {PsdRawChannel(0, PsdBytes_t(6, 0x10)), PsdRawChannel(1, PsdBytes_t(6, 0x20)),
                              PsdRawChannel(2, PsdBytes_t(6, 0x30))});
    };
    PsdFileDocument_t dialogs;
    dialogs.width = 320;
    dialogs.height = 240;
    // Read from the bottom up, bg stands outside the groups, Main holds back and ok_BTN, and Menu
    // holds item. Each end has to be matched by a group entry further on.
    dialogs.layers = {small("bg", 1, 1),        PsdEndOfGroup(),     small("back", 5, 6), small("ok_BTN", 40, 6),
                      PsdGroupLayer("Main", 1), PsdEndOfGroup(),     small("item", 7, 8), PsdGroupLayer("Menu", 1)};
    WriteFile(folder / "writer_two_dialogs.psd", BuildPsdFile(dialogs));

    PsdFileDocument_t sixteen;
    sixteen.depth = 16;
    sixteen.bSixteenBitLayout = true;
    sixteen.layers = {PsdPixelLayer("one", 0, 0, 2, 2), PsdPixelLayer("two", 1, 1, 3, 2)};
    WriteFile(folder / "writer_16bit_layout.psd", BuildPsdFile(sixteen));

    // Channels of every compression, at 8 and at 16 bits.
    for (const std::uint16_t depth : {8, 16})
    {
        // Bytes in one sample, 1 or 2. The four layers below are each 3 by 2 pixels, so the same 6
        // samples serve them all, as 6 or as 12 bytes.
        const std::size_t bytes = depth / 8;
        PsdBytes_t samples;
        // Steps of 37 make neighbouring bytes differ, so the channels are not just one repeated
        // value. The cast keeps the low byte: at 16 bits the eighth value, 7 * 37 + 5 = 264,
        // becomes 8.
        for (std::size_t i = 0; i < 6 * bytes; ++i)
            samples.push_back(static_cast<std::uint8_t>(i * 37 + 5));
        PsdFileDocument_t channels;
        channels.depth = depth;
        channels.channels = 4;
        // The row lengths given to the packed channels have to agree with the rectangles: from 1
        // to 4 is 3 pixels, which is 3 bytes at 8 bits and 6 at 16. Only the last layer turns on
        // the prediction, and its channel -2 has no samples at all.
        channels.layers = {PsdPixelLayer("raw", 0, 0, 3, 2, {PsdRawChannel(0, samples), PsdRawChannel(-1, samples)}),
                           PsdPixelLayer("rle", 1, 1, 4, 3, {PsdRleChannel(1, samples, 3 * bytes)}),
                           PsdPixelLayer("zip", 2, 0, 5, 2, {PsdZipChannel(2, samples, 3, bytes, false)}),
                           PsdPixelLayer("predicted", 0, 2, 3, 4,
                                         {PsdZipChannel(0, samples, 3, bytes, true), PsdRawChannel(-2, {})})};
        WriteFile(folder / ("writer_channels_" + std::to_string(depth) + "bit.psd"), BuildPsdFile(channels));
    }

    // A text layer whose engine data has a text, its style, its font set and its text box.
    const auto utf16 = [](const std::u16string& text) { return "(\xFE\xFF" + PsdEscapedUtf16Text(text) + ")"; };
    // The font is named by its place in the list: /Font 0 in the style run is the first entry of
    // /FontSet at the end, here the only one, so a change to one needs a look at the other. The
    // whole string is used again below, with its text replaced, for the seeds with unusual
    // characters.
    const std::string engineData =
        "\n\n<<\n\t/EngineDict\n\t<<\n\t\t/Editor << /Text " + utf16(u"Hello\rWorld\r") +
        " >>\n\t\t/ParagraphRun << /RunArray [ << /ParagraphSheet << /Properties << /Justification 2 >> >> >> ] >>"
        "\n\t\t/StyleRun << /RunArray [ << /StyleSheet << /StyleSheetData << /Font 0 /FontSize 12.5 /Leading 15.0"
        " /FillColor << /Type 1 /Values [ 1.0 0.5 0.0 1.0 ] >> >> >> >> ] >>"
        "\n\t\t/Rendered << /Shapes << /Children [ << /Cookie << /Photoshop << /BoxBounds [ 0.0 0.0 60.0 20.0 ]"
        " >> >> >> ] >> >>\n\t>>\n\t/ResourceDict << /FontSet [ << /Name " +
        utf16(u"DejaVuSans") + " /Script 0 >> ] >>\n>>\n";
    PsdFileDocument_t text;
    PsdFileLayer_t textLayer = PsdPixelLayer("Title", 2, 3, 10, 6);
    textLayer.blocks.push_back(PsdTypeToolBlock(engineData, 2.4, 3.6));
    text.layers = {PsdPixelLayer("background", 0, 0, 8, 6), textLayer};
    WriteFile(folder / "writer_text_layer.psd", BuildPsdFile(text));

    // Characters beyond U+00FF: a pair of surrogates, one left alone, a line end.
    std::string surrogates = engineData;
    // Built by the same function from the same text as in engineData, so that find meets exactly
    // these bytes. If the two texts drift apart, find returns npos and replace throws
    // std::out_of_range.
    const std::string hello = utf16(u"Hello\rWorld\r");
    surrogates.replace(surrogates.find(hello), hello.size(),
                       utf16(std::u16string(u"Gr\u00FC\u00DFe \u20AC \u65E5\u672C \U0001F600 ") + char16_t(0xD83D) +
                             u"\r"));
    PsdFileDocument_t wide;
    // The plain name has one byte a character, 0xFC and 0xDF among them, and the Unicode block
    // below repeats it with a euro sign added, so the two names differ. The literal is split
    // because the e would otherwise be read as part of the escape.
    PsdFileLayer_t wideLayer = PsdPixelLayer("Gr\xFC\xDF" "e", 1, 1, 9, 5);
    wideLayer.blocks.push_back(PsdTypeToolBlock(surrogates, 1.0, 1.0));
    wideLayer.blocks.push_back(PsdUnicodeNameBlock(u"Gr\u00FC\u00DFe \u20AC"));
    wide.layers = {wideLayer};
    WriteFile(folder / "writer_text_surrogates.psd", BuildPsdFile(wide));

    // Parentheses and a backslash, escaped as the writers do, in the low byte of a unit and in the
    // high one (U+2829, U+5C00).
    std::string escapes = engineData;
    // The string is a fresh copy of engineData, not of the one with surrogates, so hello is found
    // here again. As bytes, U+2829 is 0x28, 0x29, the two parentheses, and U+5C00 is 0x5C, 0x00,
    // so escaping has to look at bytes and not at whole characters.
    escapes.replace(escapes.find(hello), hello.size(), utf16(u"Press (OK) C:\\temp \u2829\u5C00\r"));
    PsdFileDocument_t escaped;
    PsdFileLayer_t escapedLayer = PsdPixelLayer("Press", 1, 1, 9, 5);
    escapedLayer.blocks.push_back(PsdTypeToolBlock(escapes, 1.0, 1.0));
    escaped.layers = {escapedLayer};
    WriteFile(folder / "writer_text_escapes.psd", BuildPsdFile(escaped));

    // A dialog whose CONT group holds two tagged buttons, one with a label drawn as pixels, and a
    // CONT group inside it.
    const auto endOfGroup = [] { return PsdEndOfGroup(); };
    PsdFileDocument_t cont;
    cont.width = 16;
    cont.height = 12;
    PsdFileLayer_t title = PsdPixelLayer("title", 1, 1, 9, 3);
    title.blocks.push_back(PsdTypeToolBlock(engineData, 1.0, 1.0));
    // The three ends at the start belong, from the outside in, to Main, bar_CONT and back_BTN.
    // Read upwards, back_BTN holds back_IMG, ok_BTN holds caption and ok_IMG, and inner_CONT holds
    // dot; bar_CONT takes these three groups, and Main takes bar_CONT and title. Five ends stand
    // against five groups, and moving one of them changes which layers a group holds.
    cont.layers = {endOfGroup(),
                   endOfGroup(),
                   endOfGroup(),
                   PsdPixelLayer("back_IMG", 9, 8, 13, 10),
                   PsdGroupLayer("back_BTN", 1),
                   endOfGroup(),
                   PsdPixelLayer("caption", 3, 8, 5, 9),
                   PsdPixelLayer("ok_IMG", 2, 8, 6, 10),
                   PsdGroupLayer("ok_BTN", 1),
                   endOfGroup(),
                   PsdPixelLayer("dot", 7, 9, 8, 10),
                   PsdGroupLayer("inner_CONT", 2),
                   PsdGroupLayer("bar_CONT", 1),
                   title,
                   PsdGroupLayer("Main", 1, 0, 0, 16, 12)};
    WriteFile(folder / "writer_cont_groups.psd", BuildPsdFile(cont));

    // Groups nested deeper than a dialog's stream takes: the import flattens the deepest.
    PsdFileDocument_t deep;
    deep.width = 8;
    deep.height = 6;
    deep.layers = {PsdPixelLayer("deepest", 1, 1, 3, 2)};
    // Wraps the list from the inside out: each pass puts an end in front and a group behind. With
    // a limit of 2 the result would be three ends, deepest, G3, G2, G1, so G1 is the outermost
    // group and the number is the depth. The counter is unsigned, and the test against 1 stops it
    // at 0, before it could wrap around.
    for (Qo_UInt32 level = CGUIFactoryManager::MaxNestingDepth + 1; level >= 1; --level)
    {
        deep.layers.insert(deep.layers.begin(), PsdEndOfGroup());
        deep.layers.push_back(PsdGroupLayer("G" + std::to_string(level), 1));
    }
    WriteFile(folder / "writer_groups_nested_too_deep.psd", BuildPsdFile(deep));
}

// Fills the corpus folder named by the only argument. The folders are made first, then the
// framework is started, then the seeds are written, and the framework is taken down last. A second
// run replaces the files of the same names and leaves other files in the folders alone. A wrong
// number of arguments returns 2.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    // One folder for each name in the list. create_directories also makes missing parents and
    // accepts folders that are already there.
    for (const char* target : {"Pexl_ImageLoader", "CGUIImageLoader", "CGUIStreamReaderXML", "CGUIStreamReaderBinary",
                               "CGUIWavLoader", "CGUILocalisationTable", "CGUIResourceManager",
                               "CGUIOnscreenKeyboardLayout", "CGUIVideoDecoderMJPEG", "CPSDImporter", "CRuneSetFont",
                               "DialogImporter"})
        fs::create_directories(root / target);

    // Has to come before the first dialog: DialogFile reaches the resource manager through the
    // registry.
    NStartup::InitConsole();
    std::unique_ptr<CGUICompositeObject> pDialog = SampleDialog();
    WriteFile(root / "CGUIStreamReaderXML" / "sample_dialog.xml", DialogFile<CGUIStreamWriterXML>(pDialog.get()));
    WriteFile(root / "CGUIStreamReaderBinary" / "sample_dialog.bin", DialogFile<CGUIStreamWriterBinary>(pDialog.get()));
    // The assignment destroys the previous dialog once the new one is complete. Both forms of a
    // dialog are therefore written before pDialog moves on to the next.
    pDialog = ExtendedControlsDialog();
    WriteFile(root / "CGUIStreamReaderXML" / "extended_controls.xml", DialogFile<CGUIStreamWriterXML>(pDialog.get()));
    WriteFile(root / "CGUIStreamReaderBinary" / "extended_controls.bin",
              DialogFile<CGUIStreamWriterBinary>(pDialog.get()));
    pDialog = DataControlsDialog();
    WriteFile(root / "CGUIStreamReaderXML" / "data_controls.xml", DialogFile<CGUIStreamWriterXML>(pDialog.get()));
    WriteFile(root / "CGUIStreamReaderBinary" / "data_controls.bin", DialogFile<CGUIStreamWriterBinary>(pDialog.get()));
    pDialog = ContainerControlsDialog();
    WriteFile(root / "CGUIStreamReaderXML" / "container_controls.xml", DialogFile<CGUIStreamWriterXML>(pDialog.get()));
    WriteFile(root / "CGUIStreamReaderBinary" / "container_controls.bin",
              DialogFile<CGUIStreamWriterBinary>(pDialog.get()));
    pDialog = WheelDialog();
    WriteFile(root / "CGUIStreamReaderXML" / "wheels.xml", DialogFile<CGUIStreamWriterXML>(pDialog.get()));
    WriteFile(root / "CGUIStreamReaderBinary" / "wheels.bin", DialogFile<CGUIStreamWriterBinary>(pDialog.get()));
    pDialog = VideoDialog();
    WriteFile(root / "CGUIStreamReaderXML" / "videos.xml", DialogFile<CGUIStreamWriterXML>(pDialog.get()));
    WriteFile(root / "CGUIStreamReaderBinary" / "videos.bin", DialogFile<CGUIStreamWriterBinary>(pDialog.get()));
    pDialog = LayoutsDialog();
    WriteFile(root / "CGUIStreamReaderXML" / "layouts.xml", DialogFile<CGUIStreamWriterXML>(pDialog.get()));
    WriteFile(root / "CGUIStreamReaderBinary" / "layouts.bin", DialogFile<CGUIStreamWriterBinary>(pDialog.get()));
    // The last tag ends the data: the reader meets the end of the file with its last byte.
    Bytes unterminated = DialogFile<CGUIStreamWriterXML>(pDialog.get());
    // The test for an empty vector comes first, because back() on one is undefined. The loop takes
    // off however many line feeds stand at the end.
    while (!unterminated.empty() && unterminated.back() == '\n')
        unterminated.pop_back();
    WriteFile(root / "CGUIStreamReaderXML" / "layouts_without_final_newline.xml", unterminated);
    // Destroys the last dialog while the framework is still up. Left to the end of main, it would
    // be destroyed after DeleteWrapperClasses.
    pDialog.reset();
    WriteFile(root / "CGUIStreamReaderXML" / "nested_too_deep.xml", NestedTooDeepDialog<CGUIStreamWriterXML>());
    WriteFile(root / "CGUIStreamReaderBinary" / "nested_too_deep.bin", NestedTooDeepDialog<CGUIStreamWriterBinary>());
    WriteFile(root / "CGUIStreamReaderXML" / "child_count_beyond_the_children.xml",
              ChildCountBeyondTheChildren<CGUIStreamWriterXML>());
    WriteFile(root / "CGUIStreamReaderBinary" / "child_count_beyond_the_children.bin",
              ChildCountBeyondTheChildren<CGUIStreamWriterBinary>());

    WriteResourceLists<CGUIStreamWriterXML>(root / "CGUIResourceManager", ".xml");
    WriteResourceLists<CGUIStreamWriterBinary>(root / "CGUIResourceManager", ".bin");
    WriteRendererImages(root / "Pexl_ImageLoader");
    WriteFrameworkImages(root / "CGUIImageLoader");
    WriteSounds(root / "CGUIWavLoader");
    WriteLanguageFiles(root / "CGUILocalisationTable");
    WriteKeyboardLayouts(root / "CGUIOnscreenKeyboardLayout");
    // Encoder output and the RIFF writer's layout of the same frames.
    CopyTestData(root / "CGUIVideoDecoderMJPEG", {"video/testsrc_64x48_ffmpeg.avi", "video/testsrc_64x48_riff.avi"});
    WritePsdDocuments(root / "CPSDImporter");
    WriteRuneSetFonts(root / "CRuneSetFont");
    // Stands behind the last seed, since the stream writers and font converters above work with
    // the framework that this call takes down.
    NStartup::DeleteWrapperClasses();
    return 0;
}
