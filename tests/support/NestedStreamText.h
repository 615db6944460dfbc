#pragma once

// Blocks nested to any depth, made from what a real writer gives for one
// level and for two (for the tests and the fuzz targets' seeds). A writer puts a child's block whole inside its
// parent's, so the parent's block is the part before the child, the child's
// block and the part after it; repeating those two parts nests the child
// deeper, as the writer itself would for so deep a tree.

#include <string>

#include "MemoryStreamFiles.h"

// block: the innermost block as written; pairBlock: the block of a parent
// that holds that block as its one child. The result nests depth blocks
// (depth >= 1), the innermost one last.
inline std::string NestedBlocks(const std::string& block, const std::string& pairBlock, size_t depth)
{
    // The child is the last block in its parent's: what follows it closes
    // the parent and is shorter than a block. A pair that does not hold the
    // block gives the block alone.
    const size_t inner = pairBlock.rfind(block);
    if (inner == std::string::npos || depth == 0)
        return block;
    const std::string before = pairBlock.substr(0, inner);
    const std::string after = pairBlock.substr(inner + block.size());
    std::string text;
    text.reserve(block.size() + (depth - 1) * (before.size() + after.size()));
    for (size_t i = 1; i < depth; ++i)
        text += before;
    text += block;
    for (size_t i = 1; i < depth; ++i)
        text += after;
    return text;
}

// What a writer gives for one object (with its parts and children), without
// a file around it.
template <class TWriter, class TObject>
std::string WrittenBlock(TObject& object)
{
    COutputFile output(1 << 16);
    TWriter writer;
    writer.SetStreamingFile(output.Get());
    object.WriteToStream(true);
    return output.Text();
}

// The blocks as a dialog file of the writer's form: "Dialog", file version 1,
// the blocks, "/Dialog".
template <class TWriter>
std::string DialogFileAround(const std::string& blocks)
{
    COutputFile head(256);
    COutputFile tail(256);
    {
        TWriter writer;
        writer.SetStreamingFile(head.Get());
        writer.WriteCommentTag("Dialog");
        writer.WriteStreamingFileHeader(1);
    }
    {
        TWriter writer;
        writer.SetStreamingFile(tail.Get());
        writer.WriteCommentTag("/Dialog");
    }
    return head.Text() + blocks + tail.Text();
}

// A dialog file of composites of the class, each the one child of the one
// above, depth levels in all.
template <class TWriter, class TComposite>
std::string NestedCompositesFile(size_t depth)
{
    TComposite inner(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 5);
    TComposite outer(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 5);
    new TComposite(&outer, 0.0f, 0.0f, 10.0f, 10.0f, 5);
    return DialogFileAround<TWriter>(NestedBlocks(WrittenBlock<TWriter>(inner), WrittenBlock<TWriter>(outer), depth));
}

// A project's dialog file of composites nested depth levels deep, each block
// as the project's writer gave the top block of the dialog file it is made
// from (a composite, up to its child count).
inline std::string NestedProjectDialog(const std::string& projectDialog, size_t depth)
{
    const size_t begin = projectDialog.find("<GUICompositeObject>");
    const size_t end = projectDialog.find("<ChildCount>");
    // No composite in it: the file as it was.
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return projectDialog;
    const std::string head = projectDialog.substr(begin, end - begin);
    std::string text = projectDialog.substr(0, begin);
    text.reserve(depth * (head.size() + 64));
    for (size_t i = 1; i <= depth; ++i)
        text += head + "<ChildCount>" + (i < depth ? "1" : "0") + "</ChildCount>\n";
    for (size_t i = 0; i < depth; ++i)
        text += "</Children>\n</GUICompositeObject>\n";
    return text + "</Dialog>\n";
}
