import QtQuick 2.15
import QtWebView 1.1

// A challenge page of the account-creation service, in a web view of its own.
WebView {
    id: root

    signal loaded()
    signal failed(string status)

    onLoadingChanged: {
        if (loadRequest.status === WebView.LoadSucceededStatus)
            root.loaded()
        else if (loadRequest.status === WebView.LoadFailedStatus)
            root.failed(loadRequest.url + " " + loadRequest.status + " " + loadRequest.errorString)
    }
}
