#pragma once

#include <QQmlIncubator>

#include <functional>
#include <utility>

namespace dravo::qmlcomponents {

// An incubator that says when its object is ready or has failed, so that an
// item made asynchronously can be placed as soon as it exists.
class TQmlIncubatorWithCallbackOnReady : public QQmlIncubator {
public:
    explicit TQmlIncubatorWithCallbackOnReady(IncubationMode mode = Asynchronous)
        : QQmlIncubator(mode)
    {
    }

    void setCallbackOnReady(std::function<void()> callback) { m_Callback = std::move(callback); }

protected:
    void statusChanged(Status status) override
    {
        if ((status == Ready || status == Error) && m_Callback)
            m_Callback();
    }

private:
    std::function<void()> m_Callback;
};

} // namespace dravo::qmlcomponents
