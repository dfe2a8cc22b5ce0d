#pragma once

#include "shared/exception/TMyException.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dravo::input {

// The file name and lines under which the path containers report a broken
// index; error reports group by them.
inline constexpr const char *PathContainerSource = "src/input/Container";
inline constexpr int GridIndexErrorLine = 133;
inline constexpr int GrowDownErrorLine = 196;
inline constexpr int GrowUpErrorLine = 210;

// A two-dimensional array addressed by x and y from (xmin, ymin) on, row
// after row. Access outside the array throws.
template<typename TElement>
class TGrid2D {
public:
    TGrid2D(std::int32_t xmin, std::int32_t ymin, std::int32_t dx, std::int32_t dy)
        : m_XMin(xmin)
        , m_YMin(ymin)
        , m_DX(dx)
        , m_DY(dy)
        , m_Elements(static_cast<std::size_t>(dx) * static_cast<std::size_t>(dy))
    {
    }

    TElement &at(std::int32_t x, std::int32_t y) { return m_Elements[index(x, y)]; }
    const TElement &at(std::int32_t x, std::int32_t y) const { return m_Elements[index(x, y)]; }
    std::int32_t xmin() const { return m_XMin; }
    std::int32_t ymin() const { return m_YMin; }
    std::int32_t dx() const { return m_DX; }
    std::int32_t dy() const { return m_DY; }

private:
    std::size_t index(std::int32_t x, std::int32_t y) const
    {
        const std::int64_t column = static_cast<std::int64_t>(x) - m_XMin;
        const std::int64_t row = static_cast<std::int64_t>(y) - m_YMin;
        if (column < 0 || column >= m_DX || row < 0 || row >= m_DY) {
            throw TMyException(PathContainerSource, GridIndexErrorLine,
                "index out of range (original x: " + std::to_string(x) + ", original y: " +
                    std::to_string(y) + ", x: " + std::to_string(column) + ", y: " + std::to_string(row) +
                    ", xmin: " + std::to_string(m_XMin) + ", ymin: " + std::to_string(m_YMin) +
                    ", dx: " + std::to_string(m_DX) + ", dy: " + std::to_string(m_DY) + ")");
        }
        return static_cast<std::size_t>(column + row * m_DX);
    }

    std::int32_t m_XMin;
    std::int32_t m_YMin;
    std::int32_t m_DX;
    std::int32_t m_DY;
    std::vector<TElement> m_Elements;
};

// An array addressed by integer indices from a lowest index on that grows
// downwards or upwards, by its growth step (or its capacity when the step is
// 0), whenever an index outside it is used.
template<typename TElement>
class TGrowableArray {
public:
    TGrowableArray(std::int32_t lowestIndex, std::int32_t capacity, std::int32_t growthStep, bool initialise,
        TElement defaultElement = TElement())
        : m_LowestIndex(lowestIndex)
        , m_GrowthStep(growthStep)
        , m_Initialise(initialise)
        , m_Default(defaultElement)
        , m_Elements(static_cast<std::size_t>(capacity), defaultElement)
    {
    }

    TElement &operator[](std::int32_t index)
    {
        while (index < m_LowestIndex)
            growDown();
        while (static_cast<std::int64_t>(index) >= static_cast<std::int64_t>(m_LowestIndex) + capacity())
            growUp();
        return m_Elements[static_cast<std::size_t>(index - m_LowestIndex)];
    }

    std::int32_t capacity() const { return static_cast<std::int32_t>(m_Elements.size()); }
    std::int32_t lowestIndex() const { return m_LowestIndex; }

private:
    std::int32_t extension() const { return m_GrowthStep != 0 ? m_GrowthStep : capacity(); }

    void checkSpace(std::int32_t extend, int line) const
    {
        // A step that does not grow the array would never reach the index.
        if (static_cast<std::int64_t>(capacity()) + extend < 0 || extend <= 0)
            throw TMyException(PathContainerSource, line, "assertion failed", "space", capacity(), "extend",
                extend, "space+extend>=0");
    }

    void growDown()
    {
        const std::int32_t extend = extension();
        checkSpace(extend, GrowDownErrorLine);
        m_Elements.insert(
            m_Elements.begin(), static_cast<std::size_t>(extend), m_Initialise ? m_Default : TElement());
        m_LowestIndex -= extend;
    }

    void growUp()
    {
        const std::int32_t extend = extension();
        checkSpace(extend, GrowUpErrorLine);
        m_Elements.resize(
            m_Elements.size() + static_cast<std::size_t>(extend), m_Initialise ? m_Default : TElement());
    }

    std::int32_t m_LowestIndex;
    std::int32_t m_GrowthStep;
    bool m_Initialise;
    TElement m_Default;
    std::vector<TElement> m_Elements;
};

} // namespace dravo::input
