#pragma once

#include <vector>

namespace dravo::qmlcomponents {

// Idle nodes of one class, used last in, first out. It never shrinks: the
// nodes of a busy frame wait here for the next one.
template<typename T>
class TQSGNodePool {
public:
    TQSGNodePool() = default;
    TQSGNodePool(const TQSGNodePool &) = delete;
    TQSGNodePool &operator=(const TQSGNodePool &) = delete;

    virtual ~TQSGNodePool()
    {
        while (!m_FreeNodes.empty()) {
            delete m_FreeNodes.back();
            m_FreeNodes.pop_back();
        }
    }

    T *take()
    {
        if (m_FreeNodes.empty())
            return new T();
        T *pNode = m_FreeNodes.back();
        m_FreeNodes.pop_back();
        return pNode;
    }

    // The node has no parent and no children any more.
    void giveBack(T *pNode) { m_FreeNodes.push_back(pNode); }

    std::size_t size() const { return m_FreeNodes.size(); }

private:
    std::vector<T *> m_FreeNodes;
};

} // namespace dravo::qmlcomponents
