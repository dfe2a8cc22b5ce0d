/*
 * Declares the page for confirmation questions and login behaviour, a set of independent switches.
 * QML sets them directly through MEMBER properties, and the options see the result when
 * writeOptions is called.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// The confirmation questions and how logging in behaves.
class TMiscQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool askBeforeBuyingStoreProducts MEMBER m_askBeforeBuyingStoreProducts NOTIFY changed)
    Q_PROPERTY(bool askBeforeStowContainerContent MEMBER m_askBeforeStowContainerContent NOTIFY changed)
    Q_PROPERTY(bool askBeforeSortContainerRecursive MEMBER m_askBeforeSortContainerRecursive NOTIFY changed)
    Q_PROPERTY(bool askBeforeMoveContainerContentToManagedContainersRecursive MEMBER
            m_askBeforeMoveContainerContentToManagedContainersRecursive NOTIFY changed)
    Q_PROPERTY(bool stayLoggedInByDefault MEMBER m_stayLoggedInByDefault NOTIFY changed)
    Q_PROPERTY(bool optimizeConnectionStability MEMBER m_optimizeConnectionStability NOTIFY changed)
    Q_PROPERTY(bool quickLogin MEMBER m_quickLogin NOTIFY changed)

public:
    // Replaces edits that have not been written, which also makes it the way to discard them.
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

signals:
    void changed();

private:
    // Spelled as a vector because the base header declares the row type without defining it; that
    // is enough for a reference.
    static const std::vector<TOptionPageMember<TMiscQMLOptionsPage>> &members();

    // For the four questions true means the player is asked. All switches start as true and keep
    // that until readOptions runs.
    bool m_askBeforeBuyingStoreProducts = true;
    bool m_askBeforeStowContainerContent = true;
    bool m_askBeforeSortContainerRecursive = true;
    bool m_askBeforeMoveContainerContentToManagedContainersRecursive = true;
    bool m_stayLoggedInByDefault = true;
    bool m_optimizeConnectionStability = true;
    bool m_quickLogin = true;
};

} // namespace dravo::config
