#pragma once

// A player files' writer that the test can keep busy with a job of its own:
// whatever is asked while it is held waits in its queue, as saves wait
// behind a slow disk.
#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <functional>
#include <future>
#include <memory>

namespace dravo::test {

class THeldPlayerFileWriter {
public:
    THeldPlayerFileWriter() = default;
    THeldPlayerFileWriter(const THeldPlayerFileWriter &) = delete;
    THeldPlayerFileWriter &operator=(const THeldPlayerFileWriter &) = delete;
    ~THeldPlayerFileWriter() { letGo(); }

    const std::shared_ptr<::shared::TPlayerFileWriter> &writer() const { return m_pWriter; }

    // From now until letGo, nothing the writer is asked runs. A load that
    // waits for the writer meanwhile would wait for ever.
    void hold()
    {
        letGo();
        m_pGate = std::make_unique<std::promise<void>>();
        m_pWriter->run(
            [gate = m_pGate->get_future().share()] {
                gate.wait();
                return std::function<void()>();
            },
            nullptr);
    }
    void letGo()
    {
        if (m_pGate)
            m_pGate->set_value();
        m_pGate.reset();
    }
    // Lets it go and waits for everything asked, answers included.
    void letGoAndWait()
    {
        letGo();
        m_pWriter->waitUntilIdle();
    }

private:
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter = std::make_shared<::shared::TPlayerFileWriter>();
    std::unique_ptr<std::promise<void>> m_pGate;
};

} // namespace dravo::test
