#pragma once

#include <memory>

namespace dravo::renderer {

enum EScenegraphDrawCommandKind : int {
    DRAW_COMMAND_BASE = 0,
    DRAW_COMMAND_WITH_CHILDS = 1,
    DRAW_COMMAND_CAMERA = 2,
    DRAW_COMMAND_OPACITY = 3,
    DRAW_COMMAND_SPRITE = 4,
    DRAW_COMMAND_COLORED_RECTANGLE = 5,
};

// One step of a frame's drawing: a sprite, a filled rectangle, or a group of
// children under a matrix or an opacity. Commands hold identifiers and numbers
// only, so a tree is cheap to build, clone, compare and drop every frame.
class IScenegraphDrawCommand {
public:
    virtual ~IScenegraphDrawCommand() = default;

    virtual int commandKind() const = 0;
    // Same kinds in the same places and the same leaf ids.
    virtual bool hasSameStructure(const IScenegraphDrawCommand &other) const = 0;
    virtual int id() const = 0;
    virtual bool hasChildren() const = 0;
    virtual std::unique_ptr<IScenegraphDrawCommand> clone() const = 0;
    // The node layer asks for another frame while this is set.
    virtual bool needsRepaint() const = 0;
};

// Keeps the draw-command tree of an item drawn elsewhere.
class IScenegraphDrawCommandProvider {
public:
    virtual ~IScenegraphDrawCommandProvider() = default;

    virtual const std::unique_ptr<IScenegraphDrawCommand> &rootDrawCommand() const = 0;
};

} // namespace dravo::renderer
