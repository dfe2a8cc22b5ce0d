// Every test of this program draws with the software scene graph. The choice
// holds only before the scene graph starts, and showing any dialog can start
// it, so it is made once before the first test.
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

class TSoftwareSceneGraph : public ::testing::Environment {
public:
    void SetUp() override { QQuickWindow::setSceneGraphBackend(QStringLiteral("software")); }
};

const auto *const g_pSoftwareSceneGraph = ::testing::AddGlobalTestEnvironment(new TSoftwareSceneGraph);

} // namespace
