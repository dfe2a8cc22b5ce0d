// The store's dialogs that configure a bought service before its purchase.
#include "client/gameclient/TGameClient.h"
#include "store/view/TStoreDialogController.h"

namespace dravo::client {

void TGameClient::createStoreDialogs()
{
    m_pStoreDialogController =
        std::make_shared<store::TStoreDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
}

} // namespace dravo::client
